#pragma once
// Rows of the formula catalogue table; read through engine/formula_catalogue.h.

#include <array>
#include <span>
#include <string_view>

namespace qel::data {

// How many values past its bracket pairs a calculation takes.
enum class ExtraValues {
    None,       // no more values than pairs
    AnyNumber,  // as many as a line may hold (the levels of a noise sum)
};

// A template names a physical constant by its settings key in braces: {Ro-Voda}, {Cm-Voda},
// {Cm-Vozd}, {Cv-Vozd}, {RoMatTrub}; the field's current text takes its place. The last three
// columns are given only where they differ from one pair per input, no more values and an
// empty first pair.
struct FormulaCatalogueRow {
    int code;
    std::string_view title;
    int inputCount;
    std::string_view formula;  // empty for a calculation without a template
    std::array<std::string_view, 6> captions;
    int valuePairs = 0;  // the bracket pairs of its input; 0: one per input
    ExtraValues extraValues = ExtraValues::None;
    std::string_view firstValue = {};  // what the first pair holds from the start
};

std::span<const FormulaCatalogueRow> formulaCatalogueRows();

}  // namespace qel::data
