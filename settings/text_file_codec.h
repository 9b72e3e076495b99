#pragma once
// How the program's text files look on disk. Inside the program text is UTF-8; on disk a file
// is Windows-1251 with CR LF line ends, as the Windows program writes it, unless it holds a
// character that Windows-1251 cannot hold: then it is UTF-8 with a byte-order mark. Both read.
// Every write goes to a temporary file in the same folder that is renamed over the old file,
// so a failed save never leaves a half-written file behind.

#include <functional>
#include <string>
#include <string_view>

namespace qel::settings {

enum class TextEncoding { Windows1251, Utf8WithBom };

// Bytes of a file to UTF-8 text. A UTF-8 byte-order mark, or bytes that are valid UTF-8 and
// hold something beyond ASCII, mean UTF-8 (the mark is dropped); anything else is
// Windows-1251. A UTF-16 little-endian byte-order mark (Notepad's "Unicode") is read as
// well. Line ends are left as they are. A byte that Windows-1251 leaves undefined
// (0x98) becomes U+FFFD.
std::string decodeFileText(std::string_view bytes);

// True when every character of the UTF-8 text has a Windows-1251 code.
bool fitsWindows1251(std::string_view utf8);

// UTF-8 text (LF or CR LF line ends) to the bytes of a file: CR LF line ends, Windows-1251
// when every character fits, else UTF-8 with a byte-order mark.
std::string encodeFileText(std::string_view utf8);
TextEncoding chosenEncoding(std::string_view utf8);

// Result of a file operation; on failure `error` says what went wrong and names the path.
struct FileResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Reads a whole file. A missing or unreadable file is a failure.
FileResult readFileBytes(const std::string& path, std::string& bytes);
FileResult readTextFile(const std::string& path, std::string& utf8);

// Called with the temporary file's path after it has been written and closed, right before
// the rename. Returning false abandons the save (the temporary file is removed and the old
// file stays). Tests use it to simulate a failure in the middle of a save.
using BeforeRenameHook = std::function<bool(const std::string& temporaryPath)>;

// Writes the bytes to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. A symbolic link at `path` is followed, so the file it points to is replaced. The new
// file keeps the old file's permissions.
FileResult writeFileAtomically(const std::string& path, std::string_view bytes,
                               const BeforeRenameHook& beforeRename = {});
FileResult writeTextFile(const std::string& path, std::string_view utf8,
                         const BeforeRenameHook& beforeRename = {});

}  // namespace qel::settings
