#include "textfiles/program_mark.h"

#include "textfiles/ini_file.h"
#include "textfiles/text_strings.h"

namespace qel::textfiles {

std::string programMark() { return std::string("QEL (ver ") + kProgramVersion + ")"; }

bool hasProgramMark(const IniFile& ini) {
    const std::string name = ini.readString("Program", "Name");
    return firstCharacters(trimBlanks(name), 3) == "QEL";
}

void writeProgramMark(IniFile& ini) { ini.writeString("Program", "Name", programMark()); }

}  // namespace qel::textfiles
