#pragma once
// The print layout of a list: a fixed-width text table (number, expression, result, note) in
// pages of 56 table lines, each page framed by a header naming the layout file and a footer.

#include "lists/expression_list.h"
#include "textfiles/file_io.h"

#include <string>
#include <string_view>

namespace qel::lists {

// The whole layout as UTF-8 text with LF line ends. `layoutPath` is the path of the layout
// file itself, shown in every page header. Widths count characters, not bytes. Notes break
// between words where they can; expressions fill their column.
std::string printLayoutText(const ExpressionList& list, std::string_view layoutPath);

// How a layout file is written: Windows-1251 with CR LF line ends, as the Windows program
// reads it (UTF-8 with a byte-order mark when a character has no Windows-1251 code), or plain
// UTF-8 with LF line ends for Linux editors and terminals.
enum class LayoutEncoding { Windows1251, Utf8 };

std::string printLayoutBytes(std::string_view layoutText, LayoutEncoding encoding);

// Lays the list out and writes it to `path` atomically.
textfiles::FileResult writePrintLayout(const std::string& path, const ExpressionList& list,
                                       LayoutEncoding encoding);

}  // namespace qel::lists
