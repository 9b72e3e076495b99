#pragma once
// Text encodings of the files the reference library reads and writes. Inside the library text
// is UTF-8; on disk it is Windows-1251 when every character fits, otherwise UTF-8 with a
// byte-order mark, so nothing a user typed is ever replaced.

#include <string>
#include <string_view>

namespace fendra {

// File bytes to UTF-8: a byte-order mark, or valid UTF-8 holding non-ASCII bytes, is read as
// UTF-8 (invalid sequences after a mark become U+FFFD); anything else as Windows-1251.
std::string DecodeFileText(std::string_view bytes);

// UTF-8 text to file bytes: Windows-1251 when every character has a code there, otherwise the
// UTF-8 text behind a byte-order mark. Line ends are left as they are.
std::string EncodeFileText(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text; the first count characters of it.
std::size_t CharacterCount(std::string_view utf8);
std::string FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace fendra
