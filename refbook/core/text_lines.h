#pragma once
// Walking a text line by line, for the INI and TSV readers of the reference library.

#include <string_view>

namespace fendra {

// Takes the first line off the text and gives it without its LF or CR LF end.
inline std::string_view TakeLine(std::string_view& text) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

}  // namespace fendra
