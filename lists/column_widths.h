#pragma once
// Column widths of the memory and list grids as the settings and list files store them: the
// widths in decimal, separated by single blanks.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel::lists {

std::string columnWidthsText(std::span<const int> widths);

// Reads one token per column: the text up to its first blank (the last column takes the whole
// rest), the text being cut after that blank each time. A token that is no integer, and a
// column with no blank left before it, takes its fallback width; "50 300" over four columns
// therefore gives 50, fallback, fallback, 300. An empty text gives all fallbacks.
std::vector<int> readColumnWidths(std::string_view text, std::span<const int> fallbacks);

}  // namespace qel::lists
