#pragma once
// The program settings file "Qel.ini" in the start folder: the workstation's settings, read
// while the main window is created and written at every exit. Keys and rules as the Windows
// program has them, so that the same file serves both.

#include <string>
#include <string_view>

#include "settings/settings_model.h"
#include "textfiles/file_io.h"

namespace qel::textfiles {
class IniFile;
}

namespace qel::settings {

inline constexpr const char* kProgramSettingsFileName = "Qel.ini";

enum class ProgramFileState { Missing, NotOurs, Read };

struct ProgramSettingsFile {
    ProgramFileState state = ProgramFileState::Missing;
    Settings values;  // the defaults unless the file was read
};

// The keys of "Qel.ini" over the defaults; the file's Name already checked.
Settings readProgramSettings(const textfiles::IniFile& ini);
ProgramSettingsFile readProgramSettingsFile(const std::string& path);

// Writes the keys in their order over what the file holds; other keys and sections stay.
void writeProgramSettings(textfiles::IniFile& ini, const Settings& settings);
textfiles::FileResult writeProgramSettingsFile(const std::string& path, const Settings& settings);

// The show mode the main window starts in: the stored value v becomes v - 1 for 1..4, 4 for
// 0 and 0 for anything else, and the start-up step then advances it once (1, 2, 3, 4, 0, 1).
// A file that is not the program's still advances the designed 1 once; without a file the
// designed 1 stays. Net effect: 0..4 come back as written, anything else gives 1.
int startShowMode(const ProgramSettingsFile& file);
// The next show mode: 1 -> 2 -> 3 -> 4 -> 0 -> 1.
int nextShowMode(int mode);

}  // namespace qel::settings
