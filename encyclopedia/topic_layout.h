#pragma once
// How each of the twenty topics lays out its page: which grids, their sizes, fixed columns and
// column widths, the caption panels above them and the footnotes below. Pure data, no Qt.

#include <array>

namespace soleva {

inline constexpr int kTopicCount = 20;
inline constexpr int kMaxGrids = 4;
inline constexpr int kMaxColumns = 9;

enum class LayoutKind {
    Single,      // StrGrid1 alone fills the page
    Stacked,     // grids one under another, each under its caption panel
    SideBySide,  // two grids next to each other, each under its caption panel
    Footnotes,   // one grid with footnote panels below it
    Notes,       // one tall grid with the notes memo right below it
};

struct GridLayout {
    const char* caption = "";  // caption panel text (UTF-8); empty when the grid has no panel
    int rows = 0;              // counting the header row
    int columns = 0;
    int fixedColumns = 0;
    std::array<int, kMaxColumns> widths{};
    int height = 0;  // 0: as high as the page (with footnotes: as high as its rows)
    int left = 4;
    int width = 570;  // 0: as wide as the page
};

struct TopicLayout {
    LayoutKind kind = LayoutKind::Single;
    int gridCount = 1;
    std::array<GridLayout, kMaxGrids> grids{};
    std::array<const char*, 2> footnotes{};  // footnote panel texts, null when absent
    int footnoteLeft = 2;
    int footnoteWidth = 0;
};

// The layout of topic 1 to 20.
const TopicLayout& topicLayout(int topic);

}  // namespace soleva
