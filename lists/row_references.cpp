#include "lists/row_references.h"

#include "textfiles/text_strings.h"

namespace qel::lists {

namespace {

// The next bracket pair from `from`: positions of its "[" and "]", when a "[" comes first.
struct Pair {
    std::size_t open;
    std::size_t close;
};
std::optional<Pair> nextPair(std::string_view text, std::size_t from) {
    const std::size_t open = text.find('[', from);
    const std::size_t close = text.find(']', from);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    return Pair{open, close};
}

std::optional<long long> referenceIn(std::string_view text, Pair pair) {
    return textfiles::parseDecimal<long long>(
        textfiles::trimBlanks(text.substr(pair.open + 1, pair.close - pair.open - 1)));
}

}  // namespace

bool refersTo(std::string_view expression, long long row) {
    std::size_t from = 0;
    while (const auto pair = nextPair(expression, from)) {
        if (referenceIn(expression, *pair) == row) return true;
        from = pair->close + 1;
    }
    return false;
}

std::string rewriteReferences(std::string_view expression, const ReferenceRule& rule) {
    const std::string_view text = textfiles::trimBlanks(expression);
    std::string out;
    out.reserve(text.size() + 4);
    std::size_t from = 0;
    while (const auto pair = nextPair(text, from)) {
        const auto n = referenceIn(text, *pair);
        if (!n) {
            out.append(text.substr(from, pair->close + 1 - from));
            from = pair->close + 1;
            continue;
        }
        out.append(text.substr(from, pair->open - from));
        out += '[';
        out += rule(*n);
        out += ']';
        from = pair->close + 1;
        while (from < text.size() && static_cast<unsigned char>(text[from]) <= ' ') ++from;
    }
    out.append(text.substr(std::min(from, text.size())));
    return out;
}

std::string substituteReferences(
    std::string_view expression,
    const std::function<std::optional<std::string_view>(long long row)>& resultOf) {
    const std::string_view text = textfiles::trimBlanks(expression);
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t from = 0;
    while (const auto pair = nextPair(text, from)) {
        out.append(text.substr(from, pair->open - from));
        if (const auto n = referenceIn(text, *pair))
            if (const auto result = resultOf(*n)) out.append(textfiles::trimBlanks(*result));
        from = pair->close + 1;
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace qel::lists
