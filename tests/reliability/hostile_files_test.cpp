// Bad files of every kind the program reads: each is refused or read as far as it makes sense,
// never crashes, and gives the same answer as the same reader on a file it can make sense of.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/dialogs/literature_references.h"
#include "tests/reliability/file_readers.h"
#include "tests/textfiles/temp_folder.h"

namespace qel::reliability {
namespace {

using qel::tempfiles::putBytes;
using qel::tempfiles::TempFolder;

// Bytes that look like nothing: every byte value, NULs and line ends included.
std::string garbage(size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

class HostileFiles : public ::testing::TestWithParam<FileReader> {
protected:
    std::string readBytes(const std::string& bytes) {
        const std::string path = folder_.file("hostile");
        putBytes(path, bytes);
        return GetParam().read(path);
    }
    TempFolder folder_;
};

TEST_P(HostileFiles, AreRefusedOrReadAsFarAsTheyMakeSense) {
    const FileReader& reader = GetParam();
    const std::string megabyteLine(1 << 20, 'q');
    struct Case {
        const char* what;
        std::string bytes;
        const std::string& expected;
    } cases[] = {
        {"empty", "", reader.refused},
        {"truncated in the mark", kEveryMark.substr(0, 16), reader.refused},
        {"binary garbage", garbage(64 * 1024), reader.refused},
        {"a line of 1 MB", megabyteLine, reader.refused},
        {"garbage after the marks", kEveryMark + garbage(64 * 1024), reader.acceptedEmpty},
        {"a key of 1 MB", kEveryMark + "[Junk]\r\n" + megabyteLine + "=1\r\n",
         reader.acceptedEmpty},
        {"a value of 1 MB", kEveryMark + "[Junk]\r\nkey=" + megabyteLine + "\r\n",
         reader.acceptedEmpty},
        {"truncated mid-line", kEveryMark + "[Junk]\r\nkey=va", reader.acceptedEmpty},
        {"missing Name", "[Program]\r\nVersion=QEL\r\n", reader.refused},
        {"mark in the wrong section", "[General]\r\nName=QEL\r\nNameDLL=libfendra.so\r\n",
         reader.refused},
        {"duplicated section, the first one marked",
         kEveryMark + "[Program]\r\nName=KEL\r\n"
                      "[Library]\r\nNameDLL=libsoleva.so\r\n",
         reader.acceptedEmpty},
        {"duplicated keys, the first one wrong",
         "[Program]\r\nName=KEL\r\nName=QEL\r\n[Library]\r\nNameDLL=x\r\nNameDLL=libfendra.so\r\n",
         reader.refused},
        {"NUL before the marks", std::string(1, '\0') + kEveryMark, reader.refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readBytes(c.bytes), c.expected);
    }
}

// 50 MB of lines that make sense as INI text, behind the marks: read to the end, used for
// nothing. Generated here; never committed.
TEST_P(HostileFiles, AFileOf50MegabytesIsReadWithoutHarm) {
    std::string bytes = kEveryMark + "[Junk]\r\n";
    const std::string line = "key=" + std::string(1000, 'v') + "\r\n";
    bytes.reserve(50u << 20);
    for (int k = 0; bytes.size() < (50u << 20); ++k) bytes += std::to_string(k) + line;
    EXPECT_EQ(readBytes(bytes), GetParam().acceptedEmpty);
}

// Every colon of a literature item names a source with the rest of the item as its note, and
// every "/" ends an item: a list of a megabyte must still compose a message of a sensible size
// in a sensible time, not one of gigabytes.
TEST(HostileLiteratureFile, AListOfAMegabyteGivesABoundedMessage) {
    TempFolder folder;
    const std::string path = folder.file("Qel.lit");
    std::string colons;
    std::string slashes;
    while (colons.size() < (1u << 20)) {
        colons += "1:";
        slashes += "1:/x/";
    }
    for (const std::string& list : {colons, slashes}) {
        putBytes(path, "[Program]\r\nName=QEL\r\n[LitPoints]\r\nLP-1=" + list +
                           "\r\n[Literature]\r\nLit-01=Source\r\n");
        const dialogs::LiteratureReferences references = dialogs::readLiteratureReferences(path, 1);
        EXPECT_EQ(references.outcome, dialogs::LiteratureReferences::Outcome::Message);
        EXPECT_EQ(references.message.substr(0, 7), "Source\r");
        EXPECT_LT(references.message.size(), 4u << 20);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileKind, HostileFiles, ::testing::ValuesIn(fileReaders()),
                         [](const ::testing::TestParamInfo<FileReader>& info) {
                             std::string name;
                             for (char c : std::string(info.param.kind))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace qel::reliability
