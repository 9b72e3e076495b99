#pragma once
// The stamp every INI file of the program carries in Program/Name, so that a settings file,
// a list or a literature file of another program is not taken for one of ours.

#include <string>

namespace qel::textfiles {

class IniFile;

inline constexpr const char* kProgramVersion = "1.7.0.24";

std::string programMark();  // "QEL (ver 1.7.0.24)"
// A file is the program's when the first three characters of its trimmed Program/Name are
// "QEL", letter case counting.
bool hasProgramMark(const IniFile& ini);
void writeProgramMark(IniFile& ini);

}  // namespace qel::textfiles
