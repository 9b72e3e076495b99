#pragma once
// A small INI document with the semantics of the Windows profile routines: sections and keys
// are found without regard to ASCII case, the first of duplicated keys wins, values are trimmed
// and lose one pair of enclosing quotes, and writing a key or erasing a section leaves every
// other line as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fendra {

class IniDocument {
public:
    // Accepts LF and CR LF line ends; the text is UTF-8.
    static IniDocument Parse(std::string_view text);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    void EraseSection(std::string_view section);
    // Replaces the first line of the key, or appends the key to its section (the section is
    // appended to the document when missing).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The document with CR LF line ends.
    std::string Text() const;

private:
    struct Section {
        std::string header;              // the "[name]" line as read; empty for the lines before
        std::string name;                // the first section
        std::vector<std::string> lines;  // the lines after the header
    };

    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;

    std::vector<Section> sections_{Section{}};
};

// Whole-text helpers shared by the readers of the library's files.
std::string TrimBlanks(std::string_view text);  // drops control characters and blanks at both ends
bool SameAsciiCaseless(std::string_view a, std::string_view b);

// Reads a whole file; nullopt when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes through a temporary file in the same folder and a rename, so a failed write never
// leaves a half-written file behind. False when any step fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace fendra
