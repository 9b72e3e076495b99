#include "engine/calculation_units.h"

#include "engine/data/calculation_units_table.h"
#include "engine/formula_catalogue.h"

namespace qel {
namespace {

const data::CalculationUnitsRow* RowOf(int code) {
    for (const auto& row : data::CalculationUnitsRows())
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

std::string ResultUnit(int code) {
    const auto* row = RowOf(code);
    return row == nullptr ? std::string() : std::string(row->result);
}

std::vector<std::string> InputUnits(int code) {
    const auto* row = RowOf(code);
    const auto record = FormulaFor(code, PhysicalConstantTexts{});
    if (row == nullptr || !record) return {};
    return {row->inputs.begin(), row->inputs.begin() + record->inputCount};
}

}  // namespace qel
