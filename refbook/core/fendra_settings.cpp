#include "refbook/core/fendra_settings.h"

#include "refbook/core/ini_document.h"
#include "refbook/core/text_encoding.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace fendra {
namespace {

constexpr std::string_view kLibrarySection = "Library";
constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kConverterSection = "Converter";

std::optional<int> ReadInteger(const std::string& text) {
    std::string_view digits = text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);  // "-" is taken by from_chars itself
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return value;
}

int ReadOption(const IniDocument& ini, std::string_view key, int lowest, int highest,
               int fallback) {
    const auto text = ini.Value(kOptionsSection, key);
    const auto value = text ? ReadInteger(*text) : std::nullopt;
    return value && *value >= lowest && *value <= highest ? *value : fallback;
}

bool NamesThisLibrary(const IniDocument& ini) {
    const auto name = ini.Value(kLibrarySection, "NameDLL");
    // Only as many characters as the file name has count, so a marker with a suffix is ours.
    return name && TrimBlanks(FirstCharacters(*name, CharacterCount(kLibraryFileName))) ==
                       kLibraryFileName;
}

// Rewrites the file at path with the change made to its INI text; the other sections stay.
// A file that exists but cannot be read is not overwritten.
template <typename Change>
bool UpdateSettingsFile(const std::string& path, Change change) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    const auto old = ReadWholeFile(path);
    if ((exists || error) && !old)
        return false;
    IniDocument ini = IniDocument::Parse(DecodeFileText(old.value_or("")));
    change(ini);
    return WriteFileAtomically(path, EncodeFileText(ini.Text()));
}

}  // namespace

FendraSettings ParseFendraSettings(std::string_view fileBytes) {
    const IniDocument ini = IniDocument::Parse(DecodeFileText(fileBytes));
    FendraSettings settings;
    if (!NamesThisLibrary(ini))
        return settings;
    settings.currentPage = ReadOption(ini, "CurrentPage", 0, 7, 6);
    settings.currentCol = ReadOption(ini, "CurrentCol", 1, 10, 1);
    settings.currentRow = ReadOption(ini, "CurrentRow", 1, 3, 1);
    settings.currentTable = ReadOption(ini, "CurrentTable", 0, 7, 0);
    return settings;
}

FendraSettings ReadFendraSettings(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    return bytes ? ParseFendraSettings(*bytes) : FendraSettings{};
}

bool WriteFendraSettings(const std::string& path, const FendraSettings& settings) {
    return UpdateSettingsFile(path, [&settings](IniDocument& ini) {
        ini.EraseSection(kLibrarySection);
        ini.EraseSection(kOptionsSection);
        ini.SetValue(kLibrarySection, "NameDLL", kLibraryFileName);
        ini.SetValue(kOptionsSection, "CurrentPage", std::to_string(settings.currentPage));
        ini.SetValue(kOptionsSection, "CurrentCol", std::to_string(settings.currentCol));
        ini.SetValue(kOptionsSection, "CurrentRow", std::to_string(settings.currentRow));
        ini.SetValue(kOptionsSection, "CurrentTable", std::to_string(settings.currentTable));
    });
}

std::string ReadConverterQuantity(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        return {};
    return IniDocument::Parse(DecodeFileText(*bytes)).Value(kConverterSection, "Quantity").value_or("");
}

bool WriteConverterQuantity(const std::string& path, std::string_view quantity) {
    return UpdateSettingsFile(path, [quantity](IniDocument& ini) {
        ini.SetValue(kConverterSection, "Quantity", quantity);
    });
}

}  // namespace fendra
