#include "app/dialogs/literature_references.h"
#include "textfiles/text_strings.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/number_text.h"
#include "settings/program_settings.h"
#include "textfiles/ini_file.h"
#include "textfiles/program_mark.h"

namespace qel::dialogs {
namespace {

using Outcome = LiteratureReferences::Outcome;

// Far more than a message box can show. Every colon of an item repeats the rest of the item as
// its note, so a hostile list of a megabyte would otherwise compose a message of gigabytes.
constexpr size_t kLongestMessage = 64 * 1024;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Character position (from 1) of the first ':', 0 when there is none.
size_t firstColonCharacterPosition(std::string_view text) {
    const size_t at = text.find(':');
    if (at == std::string_view::npos) return 0;
    size_t characters = 1;
    for (size_t i = 0; i < at; ++i)
        if (!isContinuationByte(text[i])) ++characters;
    return characters;
}

// "Lit-07" for 7, "Lit-12" for 12, "Lit-00" for a number that is not an integer.
std::string sourceKey(std::string_view number) {
    const std::optional<int> value = textfiles::parseProfileInteger(textfiles::trimBlanks(number));
    if (!value) return "Lit-00";
    return (*value < 10 ? "Lit-0" : "Lit-") + std::to_string(*value);
}

std::string sourceText(const textfiles::IniFile& file, std::string_view number) {
    static const std::string kMissingSource =
        std::string("\rОшибка чтения файла\r\r") + kLiteratureFileName + "\r\rили нет данных...\r";
    return file.readString("Literature", sourceKey(number), kMissingSource);
}

// Adds the sources of one item "number:note" to the message. An item with further colons
// ("1:2:3") names a source at every colon, each with the rest of the item as its note.
void appendItem(const textfiles::IniFile& file, std::string_view item, bool moreFollow,
                std::string& message) {
    for (size_t colon = item.find(':');
         colon != std::string_view::npos && message.size() <= kLongestMessage;
         colon = item.find(':')) {
        const std::string_view number = item.substr(0, colon);
        item.remove_prefix(colon + 1);
        message += sourceText(file, number) + "\r";
        message += item.empty() ? std::string("\r") : "(" + std::string(item) + ")\r";
        if (moreFollow) message += "\r";
    }
}

std::string composeMessage(const textfiles::IniFile& file, const std::string& list) {
    if (list.find(':') == std::string::npos) return list;
    std::string message;
    std::string_view rest = list;
    while (!rest.empty() && message.size() <= kLongestMessage) {
        // A list whose first ':' stands far from its start is a remark, not a list of items.
        if (firstColonCharacterPosition(rest) > 4) return std::string(rest);
        if (rest.find('/') == std::string_view::npos) {
            // What is left after the last "/" is read as a final item, so the reading always
            // ends (a user who forgets the closing "/" still sees that source).
            appendItem(file, rest, false, message);
            break;
        }
        for (size_t slash = rest.find('/');
             slash != std::string_view::npos && message.size() <= kLongestMessage;
             slash = rest.find('/')) {
            const std::string_view item = rest.substr(0, slash);
            rest.remove_prefix(slash + 1);
            appendItem(file, item, !rest.empty(), message);
        }
    }
    return message;
}

}  // namespace

LiteratureReferences composeLiteratureReferences(const textfiles::IniFile& file, int code) {
    LiteratureReferences result;
    if (!textfiles::hasProgramMark(file)) {
        result.outcome = Outcome::WrongMark;
        return result;
    }
    std::string list = file.readString("LitPoints", "LP-" + std::to_string(code));
    if (list.empty()) list = file.readString("LitPoints", "LP-0");
    if (list.empty()) list = file.readString("LitPoints", "LP");
    result.message = composeMessage(file, list);
    result.outcome = result.message.empty() ? Outcome::NoList : Outcome::Message;
    return result;
}

LiteratureReferences readLiteratureReferences(const std::string& path, int code) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    textfiles::IniFile file;
    file.load(path);  // an unreadable file reads as empty and fails the mark check
    return composeLiteratureReferences(file, code);
}

}  // namespace qel::dialogs
