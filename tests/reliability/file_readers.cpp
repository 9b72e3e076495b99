#include "tests/reliability/file_readers.h"

#include "app/dialogs/literature_references.h"
#include "lists/list_file.h"
#include "refbook/core/fendra_settings.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"

namespace qel::reliability {
namespace {

std::string readProgramFile(const std::string& path) {
    const settings::ProgramSettingsFile file = settings::readProgramSettingsFile(path);
    const char* states[] = {"missing", "not ours", "read"};
    return std::string(states[static_cast<int>(file.state)]) + "; accuracy " +
           file.values.accuracy + "; autoload " + file.values.autoLoadFile;
}

std::string readUserFile(const std::string& path) {
    const settings::UserSettingsRead file = settings::readUserSettingsFile(path);
    const char* outcomes[] = {"read", "missing", "not ours", "topic out of range",
                              "count not integer"};
    std::string summary = std::string(outcomes[static_cast<int>(file.outcome)]) + "; accuracy " +
                          file.values.accuracy + "; constants " +
                          std::to_string(file.values.userConstants.size()) + "; entries";
    for (const std::string& entry : file.values.entries) summary += " " + entry;
    return summary;
}

std::string readList(const std::string& path) {
    lists::ListFileContents contents;
    const char* statuses[] = {"read", "missing", "not a list file"};
    std::string summary = statuses[static_cast<int>(lists::readListFile(path, contents))];
    lists::ExpressionList list;
    lists::placeListRows(list, contents.rowTexts, false);
    summary += "; rows " + std::to_string(list.rowCount());
    for (const lists::ListRow& row : list.rows()) summary += " " + row.expression;
    return summary;
}

std::string readLiterature(const std::string& path) {
    const dialogs::LiteratureReferences references = dialogs::readLiteratureReferences(path, 1);
    const char* outcomes[] = {"no file", "wrong mark", "no list", "message"};
    return std::string(outcomes[static_cast<int>(references.outcome)]) + "; " + references.message;
}

std::string readFendra(const std::string& path) {
    const fendra::FendraSettings s = fendra::readFendraSettings(path);
    return "page " + std::to_string(s.currentPage) + "; table " + std::to_string(s.currentTable) +
           "; cell " + std::to_string(s.currentCol) + "," + std::to_string(s.currentRow);
}

}  // namespace

const std::vector<FileReader>& fileReaders() {
    static const std::vector<FileReader> readers{
        {"Qel.ini", readProgramFile, "not ours; accuracy 12; autoload ",
         "read; accuracy 12; autoload "},
        {"user settings", readUserFile, "not ours; accuracy 12; constants 0; entries",
         "read; accuracy 12; constants 0; entries"},
        {"list file", readList, "not a list file; rows 1 ", "read; rows 1 "},
        {"Qel.lit", readLiterature, "wrong mark; ", "no list; "},
        {"fendra.ini", readFendra, "page 6; table 0; cell 1,1", "page 6; table 0; cell 1,1"},
    };
    return readers;
}

}  // namespace qel::reliability
