#pragma once
// The program settings file "Qel.ini" in the start folder: the workstation's settings, read
// while the main window is created and written at every exit. Keys and rules as the Windows
// program has them, so that the same file serves both.

#include <string>
#include <string_view>

#include "engine/evaluation_context.h"
#include "textfiles/file_io.h"

namespace qel::textfiles {
class IniFile;
}

namespace qel::settings {

// The decimals a result may show; a stored accuracy is brought within them when read.
inline constexpr int kMinPrecision = 1;
inline constexpr int kMaxPrecision = 16;

inline constexpr const char* kProgramSettingsFileName = "Qel.ini";

// The look of the drop-down micro-calculator.
struct MicroCalcLook {
    std::string fontName;             // empty: the designed font
    std::string fontStyle = "0000";   // "1"/"0" for bold, italic, underline, strike-out
    int fontColor = 0;                // Windows colour 0x00BBGGRR
    int panelColor = 65535;           // yellow
    std::string options = "00000";    // the five option flags of the micro-calculator
};

// The values "Qel.ini" holds. Defaults are the start-up values when there is no valid file.
struct ProgramSettings {
    int windowLeft = -1;
    int windowTop = -1;
    // The main window's client area as the user left it; 0 for the designed size. A section of
    // this program's own ([Window]), which the Windows program does not read.
    int windowWidth = 0;
    int windowHeight = 0;
    bool autoLoad = false;
    std::string autoLoadFile;
    int showMode = 1;                  // as stored: the digit of the show-mode button
    std::string accuracy = "12";     // the precision field's text
    AngleUnit angleUnit = AngleUnit::Radians;
    bool stayOnTop = false;
    bool referenceBinding = false;     // on when a valid file lacks the key
    bool escExit = false;
    bool askExit = false;
    bool onlyFixPoint = false;
    int showMicroCalc = 0;             // any non-zero ticks the box; 1 also shows it at start
    MicroCalcLook microCalc;
};

enum class ProgramFileState { Missing, NotOurs, Read };

struct ProgramSettingsFile {
    ProgramFileState state = ProgramFileState::Missing;
    ProgramSettings values;
};

ProgramSettings readProgramSettings(const textfiles::IniFile& ini);  // the file's Name already checked
ProgramSettingsFile readProgramSettingsFile(const std::string& path);

// Writes the keys in their order over what the file holds; other keys and sections stay.
void writeProgramSettings(textfiles::IniFile& ini, const ProgramSettings& settings);
textfiles::FileResult writeProgramSettingsFile(const std::string& path, const ProgramSettings& settings);

// The show mode the main window starts in: the stored value v becomes v - 1 for 1..4, 4 for
// 0 and 0 for anything else, and the start-up step then advances it once (1, 2, 3, 4, 0, 1).
// A file that is not the program's still advances the designed 1 once; without a file the
// designed 1 stays. Net effect: 0..4 come back as written, anything else gives 1.
int startShowMode(const ProgramSettingsFile& file);
// The next show mode: 1 -> 2 -> 3 -> 4 -> 0 -> 1.
int nextShowMode(int mode);

}  // namespace qel::settings
