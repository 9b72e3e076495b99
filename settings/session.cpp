#include "settings/session.h"

#include <algorithm>

#include "settings/program_settings.h"
#include "settings/settings_model.h"
#include "textfiles/ini_file.h"
#include "textfiles/program_mark.h"

namespace qel::settings {

using textfiles::IniFile;

namespace {

constexpr const char* kSessionSection = keys::kKeepSession.section;
constexpr const char* kMemorySection = "SessionMemory";
constexpr const char* kHistorySection = "SessionHistory";
constexpr const char* kConstantsSection = "SessionConstants";
constexpr const char* kCount = "Count";
constexpr const char* kRowPrefix = "row-";

constexpr SettingKey<int> kSelectedTopic{kSessionSection, "CurrentType", 0};
constexpr SettingKey<int> kCurrentConstant{kSessionSection, "CurrentConstant", 1};

std::string rowKey(size_t index) { return std::string(kRowPrefix) + std::to_string(index + 1); }

// The rows of a list section, bounded by the keys it really holds.
std::vector<std::string> readRows(const IniFile& ini, const char* section) {
    const int keys = static_cast<int>(ini.keys(section).size());
    const int count = std::clamp(ini.readInteger(section, kCount, 0), 0, keys);
    std::vector<std::string> rows;
    for (int k = 0; k < count; ++k)
        rows.push_back(ini.readString(section, rowKey(static_cast<size_t>(k))));
    return rows;
}

void writeRows(IniFile& ini, const char* section, const std::vector<std::string>& rows) {
    ini.eraseSection(section);
    ini.writeInteger(section, kCount, static_cast<int>(rows.size()));
    for (size_t k = 0; k < rows.size(); ++k) ini.writeString(section, rowKey(k), rows[k]);
}

}  // namespace

Session readSession(const IniFile& ini) {
    Session session;
    session.memoryEntries = readRows(ini, kMemorySection);
    session.history = readRows(ini, kHistorySection);
    for (const std::string& row : readRows(ini, kConstantsSection))
        session.userConstants.push_back(splitUserConstant(row));
    session.currentConstant = readKey(ini, kCurrentConstant);
    session.selectedTopic = readKey(ini, kSelectedTopic);
    return session;
}

void writeSession(IniFile& ini, const Session& session, bool keep) {
    writeKey(ini, keys::kKeepSession, keep);
    if (!keep) {
        ini.deleteKey(kSelectedTopic.section, kSelectedTopic.name);
        ini.deleteKey(kCurrentConstant.section, kCurrentConstant.name);
        for (const char* section : {kMemorySection, kHistorySection, kConstantsSection})
            ini.eraseSection(section);
        return;
    }
    writeKey(ini, kSelectedTopic, session.selectedTopic);
    writeKey(ini, kCurrentConstant, session.currentConstant);
    writeRows(ini, kMemorySection, session.memoryEntries);
    writeRows(ini, kHistorySection, session.history);
    std::vector<std::string> constants;
    for (const UserConstantRow& row : session.userConstants)
        constants.push_back(joinUserConstant(row));
    writeRows(ini, kConstantsSection, constants);
}

textfiles::FileResult writeSessionFile(const std::string& path, const Session& session, bool keep) {
    IniFile ini;
    if (textfiles::FileResult loaded = ini.loadForUpdate(path); !loaded) return loaded;
    // A session written before the first exit makes the file: it carries the program's mark,
    // or the next start would not take it for the program's own.
    if (!textfiles::hasProgramMark(ini)) textfiles::writeProgramMark(ini);
    writeSession(ini, session, keep);
    return ini.save(path);
}

}  // namespace qel::settings
