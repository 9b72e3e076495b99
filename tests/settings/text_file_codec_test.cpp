#include "settings/text_file_codec.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qel::settings {
namespace {

using testing::bytesOf;
using testing::putBytes;
using testing::TempFolder;

TEST(TextFileCodec, DecodesEachEncodingTheProgramMeets) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"Windows-1251", "\xCF\xF0\xE8\xEC\xE5\xF0 \xB9" "1\r\n", "Пример №1\r\n"},
        {"plain ASCII", "Accuracy=12\r\n", "Accuracy=12\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFm\xC2\xB2", "m²"},
        {"UTF-8 without a mark", "\xD0\x9F\xD0\xB8=3.14", "Пи=3.14"},
        {"not UTF-8 after all", "\xD0\x9F\xFF", "Рџя"},
        {"byte Windows-1251 leaves undefined", "a\x98" "b", "a\xEF\xBF\xBD" "b"},
        {"UTF-16 with a mark", std::string("\xFF\xFE\x1F\x04=\x00" "1\x00", 8), "П=1"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeFileText(c.bytes), c.utf8);
    }
}

TEST(TextFileCodec, WritesWindows1251WhenEverythingFitsElseUtf8WithMark) {
    EXPECT_EQ(encodeFileText("[Const]\nRo-Voda=970\r\nПримечание\n"),
              "[Const]\r\nRo-Voda=970\r\n\xCF\xF0\xE8\xEC\xE5\xF7\xE0\xED\xE8\xE5\r\n");
    EXPECT_EQ(chosenEncoding("площадь, м2 №5 «ё»"), TextEncoding::Windows1251);
    for (const std::string text : {"площадь m²\n", "x≈1\n", "😀\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(chosenEncoding(text), TextEncoding::Utf8WithBom);
        const std::string bytes = encodeFileText(text);
        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        std::string back = decodeFileText(bytes);
        EXPECT_EQ(back.substr(0, back.size() - 2), text.substr(0, text.size() - 1));
    }
}

TEST(TextFileCodec, AtomicWriteReplacesTheFileAndKeepsItsMode) {
    TempFolder folder;
    const std::string path = folder.file("a.ini");
    putBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeTextFile(path, "новое"));
    EXPECT_EQ(bytesOf(path), "\xED\xEE\xE2\xEE\xE5");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(TextFileCodec, FailureBeforeTheRenameLeavesTheOldFileIntact) {
    TempFolder folder;
    const std::string path = folder.file("keep.ini");
    putBytes(path, "[Program]\r\nName=QEL (ver 1.7.0.24)\r\n");
    std::string seenTemporary;
    const FileResult result = writeTextFile(path, "[Program]\nName=broken\n", [&](const std::string& t) {
        seenTemporary = t;
        EXPECT_EQ(bytesOf(t), "[Program]\r\nName=broken\r\n");  // fully written by now
        return false;
    });
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(path), std::string::npos);
    EXPECT_EQ(bytesOf(path), "[Program]\r\nName=QEL (ver 1.7.0.24)\r\n");
    EXPECT_FALSE(std::filesystem::exists(seenTemporary));
}

TEST(TextFileCodec, FailuresNameThePath) {
    TempFolder folder;
    const std::string missingFolder = folder.file("no/such/folder/x.ini");
    FileResult written = writeTextFile(missingFolder, "x");
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find(missingFolder), std::string::npos);

    std::string text;
    FileResult read = readTextFile(folder.file("absent.ini"), text);
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find("absent.ini"), std::string::npos);
    EXPECT_FALSE(readTextFile(folder.path().string(), text));  // a folder is not a file
}

TEST(TextFileCodec, WritingThroughASymbolicLinkReplacesTheLinkedFile) {
    TempFolder folder;
    const std::string real = folder.file("real.ini");
    const std::string link = folder.file("link.ini");
    putBytes(real, "old");
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(writeTextFile(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(bytesOf(real), "new");
}

}  // namespace
}  // namespace qel::settings
