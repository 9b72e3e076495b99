#include "textfiles/file_io.h"
#include "tests/textfiles/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qel::textfiles {
namespace {

using tempfiles::bytesOf;
using tempfiles::putBytes;
using tempfiles::TempFolder;

TEST(FileIo, AtomicWriteReplacesTheFileAndKeepsItsMode) {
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

TEST(FileIo, FailureBeforeTheRenameLeavesTheOldFileIntact) {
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

TEST(FileIo, FailuresNameThePath) {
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

TEST(FileIo, WritingThroughASymbolicLinkReplacesTheLinkedFile) {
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
}  // namespace qel::textfiles

namespace qel::textfiles {
namespace {

TEST(FileIo, SavesRefuseReadOnlyAndNonRegularTargets) {
    TempFolder folder;
    const std::string readOnly = folder.file("ro.sl");
    putBytes(readOnly, "old");
    ::chmod(readOnly.c_str(), 0444);
    const std::string fifo = folder.file("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& path : {readOnly, fifo}) {
        SCOPED_TRACE(path);
        const FileResult result = writeTextFile(path, "new");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
    }
    EXPECT_EQ(bytesOf(readOnly), "old");
    std::string read;
    EXPECT_FALSE(readFileBytes(fifo, read)) << "a FIFO is refused without blocking";
    EXPECT_FALSE(readFileBytes(readOnly, read, 2)) << "larger than the limit";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(FileIo, HardLinkedFilesStayOneFile) {
    TempFolder folder;
    const std::string first = folder.file("a.ini");
    const std::string second = folder.file("b.ini");
    putBytes(first, "old old old");
    std::filesystem::create_hard_link(first, second);
    const FileStamp before = stampOf(first);
    ASSERT_TRUE(writeTextFile(first, "new"));
    EXPECT_EQ(bytesOf(second), "new");
    EXPECT_EQ(std::filesystem::hard_link_count(first), 2u);
    EXPECT_TRUE(changedSince(first, before));
    EXPECT_FALSE(changedSince(first, stampOf(first)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

}  // namespace
}  // namespace qel::textfiles
