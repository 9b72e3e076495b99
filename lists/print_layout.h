#pragma once
// The print layout of a list: a fixed-width text table (number, expression, result, note) in
// pages of 56 table lines, each page framed by a header naming the layout file and a footer.

#include "lists/expression_list.h"

#include <string>
#include <string_view>

namespace qel::lists {

// The whole layout as UTF-8 text with LF line ends (the file writer makes them CR LF).
// `layoutPath` is the path of the layout file itself, shown in every page header. Widths count
// characters, not bytes.
std::string PrintLayoutText(const ExpressionList& list, std::string_view layoutPath);

}  // namespace qel::lists
