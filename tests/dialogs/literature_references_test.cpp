// Composing the literature message of a calculation from the literature file's sections.
#include <gtest/gtest.h>

#include <fstream>

#include "app/dialogs/literature_references.h"
#include "tests/textfiles/temp_folder.h"
#include "textfiles/ini_file.h"

using qel::dialogs::composeLiteratureReferences;
using qel::dialogs::LiteratureReferences;
using Outcome = LiteratureReferences::Outcome;

namespace {

const std::string kMissing = "\rОшибка чтения файла\r\rQel.lit\r\rили нет данных...\r";

LiteratureReferences compose(const std::string& points, int code,
                             const std::string& mark = "QEL (ver 1.7.0.24)") {
    qel::textfiles::IniFile file;
    file.parse("[Program]\nName=" + mark + "\n[LitPoints]\n" + points +
               "\n[Literature]\nLit-01=Справочник проектировщика\nLit-04=СНиП 2.04.01\n"
               "Lit-07=Седьмой источник\nLit-12=Двенадцатый источник\nLit-00=Нулевой\n");
    return composeLiteratureReferences(file, code);
}

}  // namespace

TEST(LiteratureReferences, ItemsGiveSourceNoteAndBlankLines) {
    const auto result = compose("LP-1=1:25-30/4:/", 1);
    EXPECT_EQ(result.outcome, Outcome::Message);
    EXPECT_EQ(result.message, "Справочник проектировщика\r(25-30)\r\rСНиП 2.04.01\r\r");
}

TEST(LiteratureReferences, SourceKeysAreTwoDigitNumbers) {
    const struct {
        const char* list;
        const char* source;
    } cases[] = {
        {"7:/", "Седьмой источник"},
        {"12:/", "Двенадцатый источник"},
        {"x:/", "Нулевой"},
        {"1.5:/", "Нулевой"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(compose(std::string("LP-5=") + c.list, 5).message,
                  std::string(c.source) + "\r\r");
    }
    // A source the file does not hold names the file in its place.
    EXPECT_EQ(compose("LP-5=3:/", 5).message, kMissing + "\r\r");
}

TEST(LiteratureReferences, FallsBackToLp0ThenLp) {
    EXPECT_EQ(compose("LP-1=1:/\nLP-0=4:/\nLP=7:/", 2).message, "СНиП 2.04.01\r\r");
    EXPECT_EQ(compose("LP-1=1:/\nLP-0=\nLP=7:/", 2).message, "Седьмой источник\r\r");
    EXPECT_EQ(compose("LP-1=1:/", 2).outcome, Outcome::NoList);
}

TEST(LiteratureReferences, RemarksAreShownAsTheyStand) {
    // No colon at all, or the first colon too far from the start for a source number.
    EXPECT_EQ(compose("LP-3=Формулы выведены автором", 3).message, "Формулы выведены автором");
    EXPECT_EQ(compose("LP-3=Примечание: см. 1", 3).message, "Примечание: см. 1");
    // A remark after the items replaces what was gathered before it.
    EXPECT_EQ(compose("LP-3=1:2/Смотрите: раздел 4", 3).message, "Смотрите: раздел 4");
}

TEST(LiteratureReferences, TextAfterTheLastSlashIsReadAsAFinalItem) {
    EXPECT_EQ(compose("LP-3=1:10/4:12", 3).message,
              "Справочник проектировщика\r(10)\r\rСНиП 2.04.01\r(12)\r");
    EXPECT_EQ(compose("LP-3=1:10/хвост", 3).message, "Справочник проектировщика\r(10)\r\r");
}

TEST(LiteratureReferences, FileMarkMustStartWithQel) {
    EXPECT_EQ(compose("LP-1=1:/", 1, "QEL").outcome, Outcome::Message);
    EXPECT_EQ(compose("LP-1=1:/", 1, "КЕЛ").outcome, Outcome::WrongMark);
    EXPECT_EQ(compose("LP-1=1:/", 1, "").outcome, Outcome::WrongMark);
}

TEST(LiteratureReferences, ReadsTheFileInEitherEncodingAndIgnoresAMissingOne) {
    const qel::tempfiles::TempFolder folder;
    const std::string path = folder.file("Qel.lit");
    EXPECT_EQ(qel::dialogs::readLiteratureReferences(path + ".none", 1).outcome, Outcome::NoFile);

    // "Справочник" in Windows-1251, as the Windows program's users keep the file.
    std::ofstream(path, std::ios::binary)
        << "[Program]\r\nName=QEL\r\n[LitPoints]\r\nLP-1=1:/\r\n[Literature]\r\nLit-01="
           "\xD1\xEF\xF0\xE0\xE2\xEE\xF7\xED\xE8\xEA\r\n";
    EXPECT_EQ(qel::dialogs::readLiteratureReferences(path, 1).message, "Справочник\r\r");
    // The same file saved by a UTF-8 editor.
    std::ofstream(path, std::ios::binary)
        << "[Program]\nName=QEL\n[LitPoints]\nLP-1=1:/\n[Literature]\nLit-01=Справочник\n";
    EXPECT_EQ(qel::dialogs::readLiteratureReferences(path, 1).message, "Справочник\r\r");
}
