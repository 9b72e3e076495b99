#pragma once
// Rows of the units table of the ready calculations; read through engine/calculation_units.h.

#include <array>
#include <span>
#include <string_view>

namespace qel::data {

// The unit of the result and of each input X1..X6 as the formula needs it. An empty unit: a
// pure number (a coefficient, a fraction, a count) or a length, area or angle whose unit the
// user chooses, the result then following the inputs' unit.
struct CalculationUnitsRow {
    int code;
    std::string_view result;
    std::array<std::string_view, 6> inputs;
};

std::span<const CalculationUnitsRow> calculationUnitsRows();

}  // namespace qel::data
