#include "topic_layout.h"

namespace soleva {
namespace {

using K = LayoutKind;

// Widths are in pixels from column 0; rows count the header row; a height of 0 fills the page.
constexpr GridLayout grid(const char* caption, int rows, int columns, int fixed,
                          std::array<int, kMaxColumns> widths, int height, int left = 4,
                          int width = 570) {
    return GridLayout{caption, rows, columns, fixed, widths, height, left, width};
}

constexpr GridLayout page(int rows, int columns, int fixed, std::array<int, kMaxColumns> widths,
                          int height = 0) {
    return grid("", rows, columns, fixed, widths, height, 0, 0);
}

constexpr std::array<int, kMaxColumns> kSquareWidths{80, 80, 80, 80, 80, 80, 80};
constexpr std::array<int, kMaxColumns> kFourColumnWidths{45, 206, 140, 170};
constexpr std::array<int, kMaxColumns> kThreeColumnWidths{50, 301, 210};
constexpr std::array<int, kMaxColumns> kDensityWidths{60, 256, 245};
constexpr std::array<int, kMaxColumns> kSunWidths{30, 350, 188};
constexpr std::array<int, kMaxColumns> kEnglishUnitWidths{32, 265, 265};

constexpr std::array<TopicLayout, kTopicCount> kLayouts{{
    // 1. Decimal prefixes
    {K::Single, 1, {page(17, 5, 0, {180, 70, 116, 102, 102})}},
    // 2. Old Russian measures
    {K::Stacked,
     3,
     {grid("Таблица перевода линейных мер", 8, 7, 0, kSquareWidths, 174, 1, 575),
      grid("Таблица перевода квадратных мер", 8, 7, 0, kSquareWidths, 174, 1, 575),
      grid("Таблица перевода кубических мер", 8, 7, 0, kSquareWidths, 174, 1, 575)}},
    // 3. Chemical elements
    {K::Single, 1, {page(110, 7, 1, {40, 115, 50, 60, 80, 164, 58})}},
    // 4. Record-holding elements
    {K::Single, 1, {page(42, 5, 1, {30, 225, 95, 40, 180})}},
    // 5. Densities
    {K::Stacked,
     3,
     {grid("Твердые вещества", 28, 3, 1, kDensityWidths, 593),
      grid("Жидкости", 12, 3, 1, kDensityWidths, 257), grid("Газы", 9, 3, 1, kDensityWidths, 194)}},
    // 6. Melting and boiling points
    {K::Single, 1, {page(24, 4, 1, {48, 160, 180, 180})}},
    // 7. Gases
    {K::Single, 1, {page(18, 6, 1, {31, 156, 94, 98, 94, 94})}},
    // 8. Thermal conductivity
    {K::Stacked,
     4,
     {grid("Газы", 6, 4, 1, kFourColumnWidths, 130),
      grid("Металлы", 6, 4, 1, kFourColumnWidths, 130),
      grid("Жидкости", 6, 4, 1, kFourColumnWidths, 130),
      grid("Минералы и материалы", 6, 4, 1, kFourColumnWidths, 130)}},
    // 9. Heat of combustion
    {K::Stacked,
     2,
     {grid("Твердое и жидкое", 14, 4, 1, kFourColumnWidths, 298),
      grid("Газообразное", 3, 4, 1, kFourColumnWidths, 67)}},
    // 10. Resistivities
    {K::Stacked,
     3,
     {grid("Электропроводники при температуре 20°C", 18, 3, 1, kThreeColumnWidths, 382),
      grid("Полупроводники", 13, 4, 1, kFourColumnWidths, 277),
      grid("Пластмассы", 13, 3, 1, kThreeColumnWidths, 277)}},
    // 11. Electromagnetic spectrum
    {K::Single, 1, {page(23, 4, 1, {31, 110, 300, 130})}},
    // 12. Radioactive isotopes
    {K::SideBySide,
     2,
     {grid("Изотопы - наиболее значительные", 18, 4, 1, {35, 92, 59, 135}, 382, 2, 330),
      grid("- с наиб.продолж.пер.полурасп.", 18, 2, 0, {90, 147}, 382, 333, 244)}},
    // 13. Sun, Earth, Moon
    {K::Stacked,
     3,
     {grid("Солнце", 37, 3, 1, kSunWidths, 781, 1, 575),
      grid("Земля (одна из планет Солнечной системы)", 16, 3, 1, kSunWidths, 340, 1, 575),
      grid("Луна (естественный спутник Земли)", 19, 3, 1, kSunWidths, 403, 1, 575)}},
    // 14. Planets
    {K::Footnotes,
     1,
     {page(10, 9, 2, {30, 80, 180, 180, 140, 180, 180, 180, 160})},
     {"* Направление вращения обратно направлению обращения (п. 2, 7)", nullptr},
     2,
     596},
    // 15. Moons of the planets
    {K::Footnotes,
     1,
     {page(42, 6, 2, {30, 110, 180, 165, 140, 150}, 342)},
     {"*  Направление вращения обратно направлению обращения",
      "** В 1986 г. открыты еще 10 спутников"},
     2,
     597},
    // 16. Unit symbols
    {K::Single, 1, {page(71, 4, 1, {30, 215, 133, 192})}},
    // 17. Relations between units
    {K::Notes, 1, {grid("", 394, 4, 1, {45, 220, 115, 190}, 8278, 0, 577)}},
    // 18. Non-metric English units
    {K::Stacked,
     4,
     {grid("Длина", 11, 3, 1, kEnglishUnitWidths, 236),
      grid("Площадь", 5, 3, 1, kEnglishUnitWidths, 110),
      grid("Объем, вместимость", 21, 3, 1, kEnglishUnitWidths, 446),
      grid("Масса", 10, 3, 1, kEnglishUnitWidths, 215)}},
    // 19. Comparable magnitudes
    {K::Single, 1, {page(242, 3, 1, {42, 414, 115}, 600)}},
    // 20. Alloys
    {K::Single, 1, {page(26, 3, 1, {30, 261, 280}, 600)}},
}};

}  // namespace

const TopicLayout& topicLayout(int topic) {
    return kLayouts.at(static_cast<std::size_t>(topic - 1));
}

}  // namespace soleva
