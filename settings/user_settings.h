#pragma once
// User settings files: named configurations with precision, angle unit, constants, memory and
// history. This is the file format only; the settings-file commands apply what is read to the
// windows and gather what is written from them.

#include <string>
#include <vector>

#include "settings/settings_model.h"
#include "textfiles/file_io.h"

namespace qel::textfiles {
class IniFile;
}

namespace qel::settings {

struct UserSettingsRead {
    enum class Outcome {
        Read,
        Missing,             // the file could not be read
        NotOurs,             // Program/Name lacks the program's mark
        TopicOutOfRange,     // read up to CurrentType, which names no node of the topic tree
        MaxCountNotInteger,  // read up to MaxCountStrings
    };
    Outcome outcome = Outcome::Read;
    std::string error;  // the error text of the two outcomes that stop the reading
    Settings values;
};

// Reads the file's keys over `base`, in the order of the file format, so that a reading that
// stops part way leaves what was read before applied and the rest as it was; a Radian value
// that is no unit leaves the unit too. The physical constants are loaded (silently repaired,
// working values computed).
UserSettingsRead readUserSettings(const textfiles::IniFile& ini, const Settings& base = {});
UserSettingsRead readUserSettingsFile(const std::string& path, const Settings& base = {});

// The number of stored entries: UserStrings/CountStrings of a file that is the program's, else
// 0 (what decides whether to ask about the expression history before loading).
int storedEntryCount(const std::string& path);

// Erases the sections the program owns and writes them anew; other sections stay.
void writeUserSettings(textfiles::IniFile& ini, const Settings& settings);
textfiles::FileResult writeUserSettingsFile(const std::string& path, const Settings& settings,
                                            const textfiles::BeforeRenameHook& beforeRename = {});

// True when writing `settings` would change what the file says: what a reading of it gives
// would differ (the window position, written but never read back, and the order of sections
// do not count). A file that cannot be read as the program's counts as different.
bool userSettingsFileDiffers(const std::string& path, const Settings& settings);

// The part of a stored entry that goes into the expression history: the text before the first
// separator, empty when there is none.
std::string historyPartOfEntry(std::string_view entry);

}  // namespace qel::settings
