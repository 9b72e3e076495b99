#include "user_settings.h"
#include "textfiles/text_strings.h"

#include <algorithm>

#include "engine/number_text.h"
#include "textfiles/ini_file.h"
#include "textfiles/program_mark.h"
#include "settings/program_settings.h"

namespace qel::settings {
namespace {

constexpr const char* kOwnedSections[] = {"Program", "General", "Const", "UserConstants",
                                          "UserStrings"};

// A count read from a file, bounded by the keys its section really holds: a hostile count of
// two thousand million must not make two thousand million rows.
int boundedCount(const textfiles::IniFile& ini, const char* section, const char* key) {
    const int count = ini.readInteger(section, key, 0);
    const int keys = static_cast<int>(ini.keys(section).size());
    return std::clamp(count, 0, keys);
}

}  // namespace

UserSettingsRead readUserSettings(const textfiles::IniFile& ini) {
    UserSettingsRead read;
    if (!textfiles::hasProgramMark(ini)) {
        read.outcome = UserSettingsRead::Outcome::NotOurs;
        return read;
    }
    UserSettings& s = read.values;
    s.accuracy = ini.readString("General", "Accuracy", "12");
    s.onlyFixPoint = ini.readInteger("General", "OnlyFixPoint", 0) == 1;
    s.currentType = ini.readInteger("General", "CurrentType", 0);
    const std::string radian = ini.readString("General", "Radian", "0");
    if (radian == "0" || radian == "1" || radian == "2")
        s.angleUnit = static_cast<AngleUnit>(radian[0] - '0');
    const std::string maxCount = ini.readString("General", "MaxCountStrings", "255");
    const std::optional<int> parsedMaxCount = textfiles::parseProfileInteger(maxCount);
    if (!parsedMaxCount) {
        read.outcome = UserSettingsRead::Outcome::MaxCountNotInteger;
        read.error = textfiles::notAnIntegerMessage(maxCount);
        return read;
    }
    s.maxCountStrings = std::clamp(*parsedMaxCount, kMinRememberedExpressions,
                                   kMaxRememberedExpressions);
    s.memoryInsertType = ini.readInteger("General", "MemoryInsertType", 1);
    s.columnWidths = ini.readString("General", "ColWidths");
    for (int i = 0; i < kPhysicalConstantCount; ++i)
        s.constants[i] = ini.readString("Const", kPhysicalConstants[i].fileKey,
                                        kPhysicalConstants[i].defaultText);
    const int constantCount = boundedCount(ini, "UserConstants", "CountConstants");
    s.currentConstant = ini.readInteger("UserConstants", "CurrentConstant", 1);
    for (int k = 1; k <= constantCount; ++k)
        s.userConstants.push_back(
            splitUserConstant(ini.readString("UserConstants", "con-" + std::to_string(k), "/")));
    const int entryCount = boundedCount(ini, "UserStrings", "CountStrings");
    for (int k = 1; k <= entryCount; ++k)
        s.entries.emplace_back(
            textfiles::trimBlanks(ini.readString("UserStrings", "str-" + std::to_string(k))));
    return read;
}

UserSettingsRead readUserSettingsFile(const std::string& path) {
    textfiles::IniFile ini;
    if (!ini.load(path)) {
        UserSettingsRead read;
        read.outcome = UserSettingsRead::Outcome::Missing;
        return read;
    }
    return readUserSettings(ini);
}

int storedEntryCount(const std::string& path) {
    textfiles::IniFile ini;
    if (!ini.load(path) || !textfiles::hasProgramMark(ini))
        return 0;
    return ini.readInteger("UserStrings", "CountStrings", 0);
}

void writeUserSettings(textfiles::IniFile& ini, const UserSettings& s) {
    for (const char* section : kOwnedSections)
        ini.eraseSection(section);
    textfiles::writeProgramMark(ini);
    ini.writeInteger("General", "MainFormLeft", s.windowLeft);
    ini.writeInteger("General", "MainFormTop", s.windowTop);
    ini.writeString("General", "Accuracy", s.accuracy);
    ini.writeBool("General", "OnlyFixPoint", s.onlyFixPoint);
    ini.writeInteger("General", "CurrentType", s.currentType);
    ini.writeInteger("General", "Radian", static_cast<int>(s.angleUnit.value_or(AngleUnit::Radians)));
    ini.writeInteger("General", "MaxCountStrings", s.maxCountStrings);
    ini.writeInteger("General", "MemoryInsertType", s.memoryInsertType);
    ini.writeString("General", "ColWidths", s.columnWidths);
    for (int i = 0; i < kPhysicalConstantCount; ++i)
        ini.writeString("Const", kPhysicalConstants[i].fileKey, s.constants[i]);
    ini.writeInteger("UserConstants", "CountConstants", static_cast<int>(s.userConstants.size()));
    ini.writeInteger("UserConstants", "CurrentConstant", s.currentConstant);
    for (size_t k = 0; k < s.userConstants.size(); ++k)
        ini.writeString("UserConstants", "con-" + std::to_string(k + 1),
                        joinUserConstant(s.userConstants[k]));
    ini.writeInteger("UserStrings", "CountStrings", static_cast<int>(s.entries.size()));
    for (size_t k = 0; k < s.entries.size(); ++k)
        ini.writeString("UserStrings", "str-" + std::to_string(k + 1), s.entries[k]);
}

textfiles::FileResult writeUserSettingsFile(const std::string& path, const UserSettings& settings,
                                 const textfiles::BeforeRenameHook& beforeRename) {
    textfiles::IniFile ini;
    if (textfiles::FileResult loaded = ini.loadForUpdate(path); !loaded)
        return loaded;
    writeUserSettings(ini, settings);
    return ini.save(path, beforeRename);
}

std::string historyPartOfEntry(std::string_view entry) {
    const size_t separator = entry.find(textfiles::kEntrySeparator);
    return separator == std::string_view::npos ? std::string() : std::string(entry.substr(0, separator));
}

}  // namespace qel::settings
