#pragma once
// Rows of the formula catalogue table; read through engine/formula_catalogue.h.

#include <array>
#include <span>
#include <string_view>

namespace qel::data {

// A template names a physical constant by its settings key in braces: {Ro-Voda}, {Cm-Voda},
// {Cm-Vozd}, {Cv-Vozd}, {RoMatTrub}; the field's current text takes its place.
struct FormulaCatalogueRow {
    int code;
    std::string_view title;
    int inputCount;
    std::string_view formula;  // empty for a calculation without a template
    std::array<std::string_view, 6> captions;
};

std::span<const FormulaCatalogueRow> FormulaCatalogueRows();

}  // namespace qel::data
