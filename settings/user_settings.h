#pragma once
// User settings files: named configurations with precision, angle unit, constants, memory and
// history. This is the file format only; the settings-file commands apply what is read to the
// windows and gather what is written from them.

#include <optional>
#include <string>
#include <vector>

#include "engine/evaluation_context.h"
#include "settings/physical_constants.h"
#include "textfiles/file_io.h"
#include "settings/user_constants.h"

namespace qel::textfiles {
class IniFile;
}

namespace qel::settings {

inline constexpr int kMinRememberedExpressions = 10;
inline constexpr int kMaxRememberedExpressions = 255;

struct UserSettings {
    int windowLeft = -1;                   // written, never read back
    int windowTop = -1;
    std::string accuracy = "12";           // the precision field's text, as it stands
    bool onlyFixPoint = false;
    int currentType = 0;                   // selected topic index
    std::optional<AngleUnit> angleUnit;    // read: none when the file's value is no unit
    int maxCountStrings = 255;             // slider position
    int memoryInsertType = 1;              // drop-down position + 1
    std::string columnWidths;              // "40 310 108 100"
    PhysicalConstantTexts constants = defaultPhysicalConstantTexts();
    std::vector<UserConstantRow> userConstants;
    int currentConstant = 1;               // counted from 1
    std::vector<std::string> entries;      // memory entry texts
};

struct UserSettingsRead {
    enum class Outcome {
        Read,
        Missing,             // the file could not be read
        NotOurs,             // Program/Name lacks the program's mark
        MaxCountNotInteger,  // read up to MaxCountStrings; `error` holds the conversion error
    };
    Outcome outcome = Outcome::Read;
    std::string error;
    UserSettings values;
};

UserSettingsRead readUserSettings(const textfiles::IniFile& ini);
UserSettingsRead readUserSettingsFile(const std::string& path);

// The number of stored entries: UserStrings/CountStrings of a file that is the program's, else
// 0 (what decides whether to ask about the expression history before loading).
int storedEntryCount(const std::string& path);

// Erases the sections the program owns and writes them anew; other sections stay.
void writeUserSettings(textfiles::IniFile& ini, const UserSettings& settings);
textfiles::FileResult writeUserSettingsFile(const std::string& path, const UserSettings& settings,
                                 const textfiles::BeforeRenameHook& beforeRename = {});

// The part of a stored entry that goes into the expression history: the text before the first
// separator, empty when there is none.
std::string historyPartOfEntry(std::string_view entry);

}  // namespace qel::settings
