#include "engine/bracket_pattern.h"

#include "engine/formula_catalogue.h"
#include "engine/time_addition.h"

namespace qel {
namespace {

// n empty bracket pairs separated by single blanks.
std::string EmptyPairs(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i) pattern += i == 0 ? "[ ]" : " [ ]";
    return pattern;
}

constexpr int kConvectionCoefficientCode = 3058;

}  // namespace

std::string BracketPattern(int code) {
    switch (code) {
    case 5001:
    case 5002:
        return EmptyPairs(8);  // one level per octave band
    case kConvectionCoefficientCode:
        return "[2.56] " + EmptyPairs(2);  // the coefficient of a vertical surface
    case kTimeAdditionCode:
        return "[00:00:00] [00:00:00] [-00:00:00]";
    default:
        break;
    }
    const auto record = FormulaFor(code, PhysicalConstantTexts{});
    return record ? EmptyPairs(record->inputCount) : std::string();
}

std::optional<std::string> BracketCommandText(int code, std::string_view lineText) {
    const std::string pattern = BracketPattern(code);
    if (pattern.empty()) return std::nullopt;
    bool isPattern = lineText == pattern;
    if (code == kConvectionCoefficientCode)
        isPattern = isPattern || lineText == EmptyPairs(3) || lineText == "[2,56] " + EmptyPairs(2);
    return isPattern ? std::string() : pattern;
}

}  // namespace qel
