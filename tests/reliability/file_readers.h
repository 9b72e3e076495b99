#pragma once
// Every file kind the program reads, each behind one function that reads a file at a path the
// way the program does and sums up what it took from it in one line of text. The hostile-file
// tables compare those lines, so one table serves all five readers.

#include <functional>
#include <string>
#include <vector>

namespace qel::reliability {

struct FileReader {
    const char* kind;
    std::function<std::string(const std::string& path)> read;
    // What a file the reader does not accept gives (wrong or missing mark, garbage).
    std::string refused;
    // What a file of the program holding nothing the reader looks for gives.
    std::string acceptedEmpty;
};

// "Qel.ini", a user settings file, a list file, "Qel.lit" and "fendra.ini".
const std::vector<FileReader>& fileReaders();

// The marks of all five kinds at once, so one file counts as each kind's own.
inline const std::string kEveryMark =
    "[Program]\r\nName=QEL (ver 1.7.0.24)\r\n[Library]\r\nNameDLL=libfendra.so\r\n";

}  // namespace qel::reliability
