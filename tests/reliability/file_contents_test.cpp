// Files of the program with hostile contents: every encoding the readers meet, numbers out of
// range, duplicated keys and counts that promise more than the file holds. Each reader takes
// what makes sense and nothing else.

#include <gtest/gtest.h>

#include <string>

#include "lists/list_file.h"
#include "tests/reliability/file_readers.h"
#include "tests/textfiles/temp_folder.h"

namespace qel::reliability {
namespace {

using qel::tempfiles::putBytes;
using qel::tempfiles::TempFolder;

const std::string kMark = "[Program]\r\nName=QEL (ver 1.7.0.24)\r\n";
const std::string kBom = "\xEF\xBB\xBF";
// "Ду50" in Windows-1251 and in UTF-8.
const std::string kDuCp1251 =
    "\xC4\xF3"
    "50";
const std::string kDuUtf8 = "Ду50";

struct ContentCase {
    const char* kind;
    const char* what;
    std::string bytes;
    std::string expected;
};

const FileReader& readerOf(const std::string& kind) {
    for (const FileReader& reader : fileReaders())
        if (kind == reader.kind) return reader;
    throw std::invalid_argument(kind);
}

TEST(HostileContents, EachReaderTakesWhatMakesSenseAndNothingElse) {
    const ContentCase cases[] = {
        // "Qel.ini"
        {"Qel.ini", "Windows-1251", kMark + "[AutoLoad]\r\nFileName=" + kDuCp1251 + ".ini\r\n",
         "read; accuracy 12; autoload " + kDuUtf8 + ".ini"},
        {"Qel.ini", "UTF-8", kMark + "[AutoLoad]\r\nFileName=" + kDuUtf8 + ".ini\n",
         "read; accuracy 12; autoload " + kDuUtf8 + ".ini"},
        {"Qel.ini", "UTF-8 with mark", kBom + kMark + "[AutoLoad]\r\nFileName=" + kDuUtf8 + "\n",
         "read; accuracy 12; autoload " + kDuUtf8},
        {"Qel.ini", "invalid UTF-8 reads as Windows-1251",
         kMark + "[AutoLoad]\r\nFileName=\xD0\xD0\xE0\r\n", "read; accuracy 12; autoload РРа"},
        {"Qel.ini", "precision beyond 32 bits", kMark + "[General]\r\nAccuracy=99999999999\r\n",
         "read; accuracy 12; autoload "},
        {"Qel.ini", "duplicated key: the first wins",
         kMark + "[General]\r\nAccuracy=5\r\n[General]\r\nAccuracy=7\r\nAccuracy=8\r\n",
         "read; accuracy 5; autoload "},
        // User settings files
        {"user settings", "Windows-1251",
         kMark + "[UserStrings]\r\nCountStrings=1\r\nstr-1=" + kDuCp1251 + "\r\n",
         "read; accuracy 12; constants 0; entries " + kDuUtf8},
        {"user settings", "UTF-8 with mark",
         kBom + kMark + "[UserStrings]\r\nCountStrings=1\r\nstr-1=" + kDuUtf8 + "\r\n",
         "read; accuracy 12; constants 0; entries " + kDuUtf8},
        {"user settings", "counts out of range",
         kMark + "[UserConstants]\r\nCountConstants=-1\r\ncon-1=a/1\r\n"
                 "[UserStrings]\r\nCountStrings=99999999999\r\nstr-1=x\r\n",
         "read; accuracy 12; constants 0; entries"},
        {"user settings", "a count the keys cannot fill",
         kMark + "[UserStrings]\r\nCountStrings=2147483647\r\nstr-1=x\r\n",
         "read; accuracy 12; constants 0; entries x "},
        {"user settings", "remembered count not an integer",
         kMark + "[General]\r\nAccuracy=3\r\nMaxCountStrings=1e3\r\n",
         "count not integer; accuracy 3; constants 0; entries"},
        // List files
        {"list file", "Windows-1251",
         kMark + "[Strings]\r\nCountStrings=1\r\nstr-1=" + kDuCp1251 + "//!//!//!\r\n",
         "read; rows 1 " + kDuUtf8},
        {"list file", "UTF-8", kMark + "[Strings]\r\nCountStrings=1\r\nstr-1=" + kDuUtf8 + "//!\n",
         "read; rows 1 " + kDuUtf8},
        {"list file", "count beyond 32 bits",
         kMark + "[Strings]\r\nCountStrings=99999999999\r\nstr-1=1//!\r\n", "read; rows 1 "},
        {"list file", "negative count", kMark + "[Strings]\r\nCountStrings=-3\r\nstr-1=1//!\r\n",
         "read; rows 1 "},
        {"list file", "duplicated rows: the first wins",
         kMark + "[Strings]\r\nCountStrings=1\r\nstr-1=1//!\r\nstr-1=2//!\r\n", "read; rows 1 1"},
        // "Qel.lit"
        {"Qel.lit", "Windows-1251",
         kMark + "[LitPoints]\r\nLP-1=1:25/\r\n[Literature]\r\nLit-01=" + kDuCp1251 + "\r\n",
         "message; " + kDuUtf8 + "\r(25)\r"},
        {"Qel.lit", "UTF-8 with mark",
         kBom + kMark + "[LitPoints]\r\nLP-1=1:25/\r\n[Literature]\r\nLit-01=" + kDuUtf8 + "\r\n",
         "message; " + kDuUtf8 + "\r(25)\r"},
        {"Qel.lit", "a source number that names no source",
         kMark + "[LitPoints]\r\nLP-1=-1:/\r\n[Literature]\r\nLit-01=x\r\n",
         "message; \rОшибка чтения файла\r\rQel.lit\r\rили нет данных...\r\r\r"},
        // "fendra.ini"
        {"fendra.ini", "numbers out of range",
         "[Library]\r\nNameDLL=libfendra.so\r\n[Options]\r\nCurrentPage=8\r\n"
         "CurrentTable=99999999999\r\nCurrentCol=10\r\nCurrentRow=-1\r\n",
         "page 6; table 0; cell 10,1"},
        {"fendra.ini", "foreign section in Windows-1251, duplicated keys",
         "[" + kDuCp1251 +
             "]\r\nk=\xFF\r\n[Library]\r\nNameDLL=libfendra.so\r\n[Options]\r\n"
             "CurrentTable=5\r\nCurrentTable=2\r\n",
         "page 6; table 5; cell 1,1"},
        {"fendra.ini", "invalid UTF-8",
         "[Library]\nNameDLL=libfendra.so\n[Options]\nCurrentPage=2\n"
         "[X]\nk=\xC3\x28\n",
         "page 2; table 0; cell 1,1"},
    };
    TempFolder folder;
    const std::string path = folder.file("contents");
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.what);
        putBytes(path, c.bytes);
        EXPECT_EQ(readerOf(c.kind).read(path), c.expected);
    }
}

// A count far beyond what the file holds makes no more rows than the file has lines, the rows
// it holds first (it once made two thousand million rows).
TEST(HostileContents, AListCountTheFileCannotFillStaysWithinTheFile) {
    TempFolder folder;
    const std::string path = folder.file("count.sl");
    const std::string text =
        kMark + "[Strings]\r\nCountStrings=2147483647\r\nstr-1=1//!\r\nstr-2=2//!\r\n";
    putBytes(path, text);
    lists::ListFileContents contents;
    ASSERT_EQ(lists::readListFile(path, contents), lists::ListFileStatus::Read);
    ASSERT_GE(contents.rowTexts.size(), 2u);
    EXPECT_LE(contents.rowTexts.size(), 8u);  // the lines of the file
    EXPECT_EQ(contents.rowTexts[0], "1//!");
    EXPECT_EQ(contents.rowTexts[1], "2//!");
    for (size_t k = 2; k < contents.rowTexts.size(); ++k) EXPECT_EQ(contents.rowTexts[k], "");
}

}  // namespace
}  // namespace qel::reliability
