#pragma once
// The eight tables of the reference window's grid: how the selector names them, their titles
// and tab captions, and the layout of the grid for each.

#include <array>
#include <span>
#include <string_view>

namespace fendra {

enum class ScrollBars { Unchanged, Vertical, Both };

inline constexpr int kTableCount = 8;
inline constexpr int kCircularDuctTable = 6;
inline constexpr int kRectangularDuctTable = 7;

struct TableLayout {
    std::string_view selectorText;
    std::string_view title;       // shown above the grid
    std::string_view tabCaption;  // caption of the tab that holds the grid
    int fixedCols;
    int colCount;  // for the duct tables, before the velocity columns
    int rowCount;  // including the header row
    ScrollBars scrollBars;
    std::array<int, 9> colWidths;  // the first colCount entries count
    std::array<std::string_view, 9> headers;

    std::span<const int> widths() const { return std::span(colWidths).first(colCount); }
    std::span<const std::string_view> headerTexts() const {
        return std::span(headers).first(colCount);
    }
};

inline constexpr int kFixedRows = 1;
inline constexpr int kDefaultColWidth = 60;
inline constexpr int kDefaultRowHeight = 16;

const TableLayout& layoutOfTable(int table);  // table 0 to 7

// The table number of a selector text, compared exactly; -1 when no table has it.
int tableNumberOfText(std::string_view selectorText);

// The selector tree: a leaf for the constants, then the two groups with their tables.
struct SelectorGroup {
    std::string_view caption;  // empty: the tables stand at the top level
    std::span<const int> tables;
};
std::span<const SelectorGroup> selectorTree();

}  // namespace fendra
