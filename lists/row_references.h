#pragma once
// Row references "[N]" in list expressions: renumbering them when rows are inserted, deleted
// or moved, and substituting the results of the rows they name before an evaluation.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel::lists {

// True when the expression holds a reference to `row`.
bool refersTo(std::string_view expression, long long row);

// What a reference to row n becomes inside its brackets: a row number, or "?".
using ReferenceRule = std::function<std::string(long long n)>;

// Rewrites the trimmed expression: every reference "[n]" (blanks around n allowed) becomes
// "[" + rule(n) + "]", blanks right after a rewritten pair are dropped. A pair with no integer
// inside is kept as it stands and the scan goes on past it, so every reference substitution
// would use is renumbered; a "]" before the next "[" ends the scan, as it ends substitution.
std::string rewriteReferences(std::string_view expression, const ReferenceRule& rule);

// The trimmed expression with every bracket pair replaced, left to right while a "[" comes
// before a "]": an empty pair is dropped; a pair whose trimmed inner text is an integer naming
// an existing row becomes that row's trimmed result; any other pair is dropped.
std::string substituteReferences(
    std::string_view expression,
    const std::function<std::optional<std::string_view>(long long row)>& resultOf);

}  // namespace qel::lists
