#include "engine/bracket_pattern.h"

#include "engine/formula_catalogue.h"
#include "engine/time_addition.h"

namespace qel {
namespace {

// The pairs of a calculation separated by single blanks, the first holding `firstValue`.
std::string Pairs(int count, std::string_view firstValue) {
    std::string pattern;
    for (int i = 0; i < count; ++i) {
        if (i > 0) pattern += ' ';
        pattern += i == 0 && !firstValue.empty() ? "[" + std::string(firstValue) + "]" : "[ ]";
    }
    return pattern;
}

}  // namespace

std::string BracketPattern(int code) {
    if (code == kTimeAdditionCode) return "[00:00:00] [00:00:00] [-00:00:00]";
    const auto values = ValueCountOf(code);
    return values ? Pairs(values->pairs, values->firstValue) : std::string();
}

std::optional<std::string> BracketCommandText(int code, std::string_view lineText) {
    const std::string pattern = BracketPattern(code);
    if (pattern.empty()) return std::nullopt;
    bool isPattern = lineText == pattern;
    // A first value given from the start also counts as the pattern when left out or written
    // with a decimal comma.
    if (const auto values = ValueCountOf(code); values && !values->firstValue.empty()) {
        std::string withComma = values->firstValue;
        for (char& c : withComma)
            if (c == '.') c = ',';
        isPattern = isPattern || lineText == Pairs(values->pairs, "") ||
                    lineText == Pairs(values->pairs, withComma);
    }
    return isPattern ? std::string() : pattern;
}

}  // namespace qel
