#pragma once
// How the program's text files look on disk. Inside the program text is UTF-8; on disk a file
// is Windows-1251 with CR LF line ends, as the Windows program writes it, unless it holds a
// character Windows-1251 cannot hold: then it is UTF-8 with a byte-order mark.

#include <string>
#include <string_view>

namespace qel::textfiles {

enum class TextEncoding { Windows1251, Utf8WithBom };

// Bytes of a file to UTF-8 text.
//  - A byte-order mark decides: UTF-8, UTF-16 little-endian (Notepad's "Unicode") or
//    UTF-16 big-endian; the mark is dropped and malformed pieces become U+FFFD.
//  - Without a mark the bytes are UTF-8 only when they are valid UTF-8 and every character
//    is one a Russian text of this program uses (ASCII, Latin-1 signs, Greek, Russian and
//    Ukrainian letters, punctuation, letter-like and mathematical signs). Windows-1251 text
//    is valid UTF-8 by accident whenever a capital letter stands before one of
//    "№ ё « » — – …": "Т№1" (D2 B9) would read as "ҹ1", a letter no such text holds.
//  - Anything else is Windows-1251. Its one undefined byte, 0x98, reads as U+0098 and is
//    written back as 0x98, so such a file survives a load and a save unchanged.
// Line ends are left as they are.
std::string decodeFileText(std::string_view bytes);

// True when every character of the UTF-8 text has a Windows-1251 code.
bool fitsWindows1251(std::string_view utf8);
TextEncoding chosenEncoding(std::string_view utf8);

// UTF-8 text (LF or CR LF line ends) to the bytes of a file: CR LF line ends, Windows-1251
// when every character fits and the bytes read back as the same text, else UTF-8 with a
// byte-order mark.
std::string encodeFileText(std::string_view utf8);

}  // namespace qel::textfiles
