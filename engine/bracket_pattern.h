#pragma once
// The bracket command of the topic tree: fills the input line with one empty bracket pair per
// input of the selected calculation, or empties the line when it already holds that pattern.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

// The pattern of a ready calculation: "[ ] [ ]" for two inputs; eight pairs for 5001 and 5002;
// "[2.56] [ ] [ ]" for 3058; "[00:00:00] [00:00:00] [-00:00:00]" for 50301. Empty for a topic or
// an unknown code.
std::string bracketPattern(int code);

// The text the input line gets from the bracket command: empty when the line equals the pattern
// (where the first pair holds a value, as for 3058, also "[ ] [ ] [ ]" and "[2,56] [ ] [ ]"), else
// the pattern. Nothing for a topic or an unknown code: the line and the focus stay as they are.
std::optional<std::string> bracketCommandText(int code, std::string_view lineText);

}  // namespace qel
