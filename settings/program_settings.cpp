#include "program_settings.h"

#include <algorithm>

#include "engine/number_text.h"
#include "textfiles/ini_file.h"
#include "textfiles/program_mark.h"
#include "textfiles/text_strings.h"

namespace qel::settings {
namespace {

// Positions and sizes are brought within what a window system takes (Qt's largest widget
// size), so that a position plus a width can never overflow.
int windowMeasure(const textfiles::IniFile& ini, std::string_view section, std::string_view key,
                  int fallback) {
    constexpr int kLargest = 16777215;
    return std::clamp(ini.readInteger(section, key, fallback), -kLargest, kLargest);
}

}  // namespace

ProgramSettings readProgramSettings(const textfiles::IniFile& ini) {
    ProgramSettings s;
    s.windowLeft = windowMeasure(ini, "General", "MainFormLeft", -1);
    s.windowTop = windowMeasure(ini, "General", "MainFormTop", -1);
    s.windowWidth = std::max(windowMeasure(ini, "Window", "Width", 0), 0);
    s.windowHeight = std::max(windowMeasure(ini, "Window", "Height", 0), 0);
    s.autoLoad = ini.readString("AutoLoad", "True", "0") == "1";
    s.autoLoadFile = std::string(textfiles::trimBlanks(ini.readString("AutoLoad", "FileName")));
    s.showMode = ini.readInteger("General", "ShowMode", 1);
    s.accuracy = std::to_string(std::clamp(
        textfiles::parseProfileInteger(ini.readString("General", "Accuracy", "12")).value_or(12),
        kMinPrecision, kMaxPrecision));
    const std::string radian = ini.readString("General", "Radian", "0");
    s.angleUnit = radian == "1"   ? AngleUnit::Degrees
                  : radian == "2" ? AngleUnit::Grads
                                  : AngleUnit::Radians;
    s.stayOnTop = ini.readInteger("General", "StayOnTop", 0) == 1;
    s.referenceBinding = ini.readBool("General", "PrivStr", true);
    s.escExit = ini.readBool("General", "EscExit", false);
    s.askExit = ini.readBool("General", "AskExit", false);
    s.onlyFixPoint = ini.readInteger("General", "OnlyFixPoint", 0) == 1;
    s.showMicroCalc = ini.readInteger("General", "ShowMicroCalc", 0);
    MicroCalcLook& look = s.microCalc;
    look.fontName = ini.readString("General", "MicroCalcFontName");
    look.fontStyle = ini.readString("General", "MicroCalcFontStyle", "0000");
    if (look.fontStyle.size() < 4)
        look.fontStyle = "0000";
    look.fontColor = ini.readInteger("General", "MicroCalcFontColor", 0);
    look.panelColor = ini.readInteger("General", "MicroCalcColor", 65535);
    look.options = ini.readString("General", "MicroCalcOpt", "00000");
    if (look.options.size() <= 4)
        look.options = "00000";
    return s;
}

ProgramSettingsFile readProgramSettingsFile(const std::string& path) {
    textfiles::IniFile ini;
    if (!ini.load(path))
        return {ProgramFileState::Missing, {}};
    if (!textfiles::hasProgramMark(ini))
        return {ProgramFileState::NotOurs, {}};
    return {ProgramFileState::Read, readProgramSettings(ini)};
}

void writeProgramSettings(textfiles::IniFile& ini, const ProgramSettings& s) {
    textfiles::writeProgramMark(ini);
    ini.writeInteger("General", "MainFormLeft", s.windowLeft);
    ini.writeInteger("General", "MainFormTop", s.windowTop);
    ini.writeInteger("Window", "Width", s.windowWidth);
    ini.writeInteger("Window", "Height", s.windowHeight);
    ini.writeString("AutoLoad", "True", s.autoLoad ? "1" : "0");
    ini.writeString("AutoLoad", "FileName", textfiles::trimBlanks(s.autoLoadFile));
    ini.writeInteger("General", "ShowMode", s.showMode);
    ini.writeString("General", "Accuracy", s.accuracy);
    ini.writeInteger("General", "Radian", static_cast<int>(s.angleUnit));
    ini.writeBool("General", "StayOnTop", s.stayOnTop);
    ini.writeBool("General", "PrivStr", s.referenceBinding);
    ini.writeBool("General", "EscExit", s.escExit);
    ini.writeBool("General", "AskExit", s.askExit);
    ini.writeBool("General", "OnlyFixPoint", s.onlyFixPoint);
    ini.writeInteger("General", "ShowMicroCalc", s.showMicroCalc);
    const MicroCalcLook& look = s.microCalc;
    ini.writeString("General", "MicroCalcFontName", look.fontName);
    ini.writeString("General", "MicroCalcFontStyle", look.fontStyle);
    ini.writeInteger("General", "MicroCalcFontColor", look.fontColor);
    ini.writeInteger("General", "MicroCalcColor", look.panelColor);
    ini.writeString("General", "MicroCalcOpt", look.options);
}

textfiles::FileResult writeProgramSettingsFile(const std::string& path, const ProgramSettings& settings) {
    textfiles::IniFile ini;
    if (textfiles::FileResult loaded = ini.loadForUpdate(path); !loaded)
        return loaded;
    writeProgramSettings(ini, settings);
    return ini.save(path);
}

int nextShowMode(int mode) {
    if (mode == 4)
        return 0;
    return mode >= 0 && mode < 4 ? mode + 1 : 1;
}

int startShowMode(const ProgramSettingsFile& file) {
    switch (file.state) {
    case ProgramFileState::Missing: return 1;
    case ProgramFileState::NotOurs: return nextShowMode(1);
    case ProgramFileState::Read: break;
    }
    const int v = file.values.showMode;
    const int stored = v >= 1 && v <= 4 ? v - 1 : (v == 0 ? 4 : 0);
    return nextShowMode(stored);
}

}  // namespace qel::settings
