#include "textfiles/ini_file.h"

#include "textfiles/text_strings.h"

// Byte strings only: the text is UTF-8 already, SimpleIni converts nothing.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

namespace qel::textfiles {
namespace {

// The Windows reader drops one pair of quotes around a whole value.
std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

// SimpleIni's CSimpleIniA compares names without regard to ASCII letter case. Multi-key mode
// keeps every duplicate so that the first one can be read, as Windows reads it.
struct IniFile::Data {
    CSimpleIniA ini{true, true, false};
    Data() { ini.SetSpaces(false); }
};

IniFile::IniFile() : data_(std::make_unique<Data>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

FileResult IniFile::load(const std::string& path, std::uintmax_t limit) {
    std::string utf8;
    const FileResult result = readTextFile(path, utf8, limit);
    parse(utf8);
    return result;
}

FileResult IniFile::loadForUpdate(const std::string& path, std::uintmax_t limit) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) {
        parse({});
        return {};
    }
    return load(path, limit);
}

void IniFile::parse(std::string_view utf8) {
    data_ = std::make_unique<Data>();
    // The parser stops at a NUL byte, which is where a binary file stops making sense.
    const std::string text(utf8.substr(0, utf8.find('\0')));
    data_->ini.LoadData(text.data(), text.size());
}

FileResult IniFile::save(const std::string& path, const BeforeRenameHook& beforeRename) const {
    return writeTextFile(path, text(), beforeRename);
}

std::string IniFile::text() const {
    std::string saved;
    data_->ini.Save(saved, false);
    // SimpleIni puts two empty lines between sections; one reads better.
    std::string out;
    out.reserve(saved.size());
    for (char c : saved) {
        if (c == '\n' && out.size() >= 2 && out[out.size() - 1] == '\n' &&
            out[out.size() - 2] == '\n')
            continue;
        out += c;
    }
    return out;
}

bool IniFile::hasSection(std::string_view section) const {
    return data_->ini.SectionExists(std::string(section).c_str());
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return data_->ini.KeyExists(std::string(section).c_str(), std::string(key).c_str());
}

std::vector<std::string> IniFile::sections() const {
    CSimpleIniA::TNamesDepend names;
    data_->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> result;
    for (const auto& name : names) result.emplace_back(name.pItem);
    return result;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    CSimpleIniA::TNamesDepend names;
    data_->ini.GetAllKeys(std::string(section).c_str(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> result;
    std::set<std::string> seen;  // lower-cased, so that long sections stay fast
    for (const auto& name : names) {
        // Duplicates of a key are listed once, under their first spelling.
        if (seen.insert(lowerAscii(name.pItem)).second) result.emplace_back(name.pItem);
    }
    return result;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const char* value =
        data_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    if (value == nullptr) return std::string(defaultValue);
    return std::string(unquote(trimBlanks(value)));
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    if (!hasKey(section, key)) return defaultValue;
    return parseProfileInteger(readString(section, key)).value_or(defaultValue);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    // Line breaks cannot live inside a value; they would start new lines of the file.
    std::string flat(value);
    std::replace(flat.begin(), flat.end(), '\r', ' ');
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    // An existing key keeps its spelling; a new one is written as given.
    std::string name(key);
    if (hasKey(section, key)) {
        CSimpleIniA::TNamesDepend names;
        data_->ini.GetAllKeys(std::string(section).c_str(), names);
        int firstOrder = std::numeric_limits<int>::max();
        for (const auto& existing : names) {
            if (sameCaseless(existing.pItem, key) && existing.nOrder < firstOrder) {
                firstOrder = existing.nOrder;
                name = existing.pItem;
            }
        }
    }
    data_->ini.SetValue(std::string(section).c_str(), name.c_str(), flat.c_str(), nullptr, true);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section) {
    data_->ini.Delete(std::string(section).c_str(), nullptr);
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    data_->ini.Delete(std::string(section).c_str(), std::string(key).c_str(), true);
}

std::string notAnIntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

}  // namespace qel::textfiles
