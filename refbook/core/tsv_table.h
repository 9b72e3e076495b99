#pragma once
// The library's reference tables are kept as UTF-8 text with tab-separated fields, one row a
// line. Lines starting with "#" describe the table and are skipped.

#include <string>
#include <string_view>
#include <vector>

namespace fendra {

using TsvRow = std::vector<std::string>;

std::vector<TsvRow> parseTsv(std::string_view text);

}  // namespace fendra
