#pragma once
// Small text pieces the memory and list logic share. Texts are UTF-8; blanks and control
// characters (everything at or below the space) count as blanks, as the stored files expect.

#include <optional>
#include <string>
#include <string_view>

namespace qel::lists {

// The separator between the fields of a memory entry and of a list row text.
inline constexpr std::string_view kEntrySeparator = "//!";

std::string_view TrimBlanks(std::string_view text);
bool IsBlank(std::string_view text);

// A decimal integer with an optional sign and nothing else; nothing for any other text.
std::optional<long long> ParseInteger(std::string_view text);

// Replaces every occurrence of `from` (not empty) by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Byte offset of the character with 0-based index `index` in UTF-8 text (the size when the
// text is shorter), and the number of characters.
std::size_t Utf8Offset(std::string_view text, std::size_t index);
std::size_t Utf8Length(std::string_view text);

}  // namespace qel::lists
