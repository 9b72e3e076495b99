#include "refbook/core/table_catalogue.h"

#include <algorithm>

namespace fendra {
namespace {

constexpr std::array<std::string_view, 9> kPipeHeaders = {
    "Dу,мм", "Наружн.диаметр,мм", "Толщ.стенки,мм", "Номин.внутр.диаметр,мм", "Масса 1 п.м.,кг"};

constexpr std::array<std::string_view, 9> ductHeaders(std::string_view sizeHeader) {
    return {"№п.п.",
            sizeHeader,
            "Толщина стенки,мм",
            "Толщина изоляции,мм",
            "Сечение,м2",
            "Вес 1п.м.,кг",
            "Площадь поверхности,м2",
            "Площадь покровного слоя,м2",
            "Объем изоляции,м3"};
}

constexpr std::array<TableLayout, kTableCount> kTables = {{
    {"Константы",
     "Основные фундаментальные константы",
     "Константы",
     1,
     4,
     29,
     ScrollBars::Unchanged,
     {35, 285, 140, 94},
     {"№п.п.", "Наименование", "Значение", "Размерность"}},
    {"ГОСТ 3262-75*, легкие",
     "Стальные водогазопроводные (газовые), ГОСТ 3262-75*, легкие",
     "Трубы ГОСТ 3262-75*, легкие",
     0,
     5,
     14,
     ScrollBars::Vertical,
     {45, 144, 120, 134, 110},
     kPipeHeaders},
    {"ГОСТ 3262-75*, обыкновенные",
     "Стальные водогазопроводные (газовые), ГОСТ 3262-75*, обыкновенные",
     "Трубы ГОСТ 3262-75*, обыкновенные",
     0,
     5,
     14,
     ScrollBars::Vertical,
     {45, 144, 120, 134, 110},
     kPipeHeaders},
    {"ГОСТ 3262-75*, усиленные",
     "Стальные водогазопроводные (газовые), ГОСТ 3262-75*, усиленные",
     "Трубы ГОСТ 3262-75*, усиленные",
     0,
     5,
     14,
     ScrollBars::Vertical,
     {45, 144, 120, 134, 110},
     kPipeHeaders},
    {"ГОСТ 10704-91",
     "Стальные электросварные, ГОСТ 10704-91",
     "Трубы ГОСТ 10704-91",
     0,
     5,
     26,
     ScrollBars::Vertical,
     {45, 144, 120, 134, 110},
     kPipeHeaders},
    {"ГОСТ 24751-81 (СТ СЗВ 666-77)",
     "Номинальные размеры поперечных сечений присоединений ГОСТ 24751-81 (СТ СЗВ 666-77)",
     "Сечения ГОСТ 24751-81 (СТ СЗВ 666-77)",
     1,
     5,
     88,
     ScrollBars::Vertical,
     {45, 127, 127, 127, 127},
     {"№п.п.", "Ряд R5: Размеры A,B,d,мм", "Ряд R10: Размеры A,B,d,мм", "Ряд R20: Размеры A,B,d,мм",
      "Ряд R40: Размеры A,B,d,мм"}},
    {"круглые: Fs(м2), Fп(м2), M(кг), L(м3/ч)",
     "Воздуховоды круглые: Fs(м2), Fп(м2), M(кг), L(м3/ч)",
     "Воздуховоды круглые: Fs(м2), Fп(м2), M(кг), L(м3/ч)",
     1,
     9,
     28,
     ScrollBars::Both,
     {30, 64, 44, 44, 64, 80, 64, 75, 80},
     ductHeaders("Диаметр,мм")},
    {"прямоугольные: Fs(м2), Fп(м2), M(кг), L(м3/ч)",
     "Воздуховоды прямоугольные: Fs(м2), Fп(м2), M(кг), L(м3/ч)",
     "Воздуховоды прямоугольные: Fs(м2), Fп(м2), M(кг), L(м3/ч)",
     1,
     9,
     50,
     ScrollBars::Both,
     {30, 80, 50, 50, 64, 80, 64, 64, 80},
     ductHeaders("Размеры,(A B),мм")},
}};

constexpr int kConstantsLeaf[] = {0};
constexpr int kPipeLeaves[] = {1, 2, 3, 4};
constexpr int kDuctLeaves[] = {5, 6, 7};
constexpr SelectorGroup kSelectorTree[] = {
    {"", kConstantsLeaf},
    {"Трубы (сортамент)", kPipeLeaves},
    {"Воздуховоды (сортамент)", kDuctLeaves},
};

}  // namespace

const TableLayout& layoutOfTable(int table) { return kTables.at(static_cast<std::size_t>(table)); }

int tableNumberOfText(std::string_view selectorText) {
    const auto found = std::ranges::find(kTables, selectorText, &TableLayout::selectorText);
    return found == kTables.end() ? -1 : static_cast<int>(found - kTables.begin());
}

std::span<const SelectorGroup> selectorTree() { return kSelectorTree; }

}  // namespace fendra
