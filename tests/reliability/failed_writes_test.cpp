// Every file the program writes, written when writing cannot succeed: the write reports the
// failure (naming the path where the writer gives a text), the old file stays byte for byte,
// and no temporary file is left beside it.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "lists/list_file.h"
#include "lists/print_layout.h"
#include "refbook/core/fendra_settings.h"
#include "settings/program_settings.h"
#include "settings/user_settings.h"
#include "tests/textfiles/temp_folder.h"

namespace qel::reliability {
namespace {

namespace fs = std::filesystem;
using qel::tempfiles::bytesOf;
using qel::tempfiles::putBytes;
using qel::tempfiles::TempFolder;
using textfiles::FileResult;

lists::ExpressionList threeRows() {
    lists::ExpressionList list;
    list.resize(3);
    list.setRow(1, {"2*3", "6", "", "первая"});
    list.setRow(2, {"[1]+1", "7", "", ""});
    list.setRow(3, {"[2]*[1]", "42", "#", "Ду50"});
    return list;
}

struct Writer {
    const char* kind;
    std::function<textfiles::FileResult(const std::string& path)> write;
};

const Writer kWriters[] = {
    {"Qel.ini",
     [](const std::string& path) {
         return settings::writeProgramSettingsFile(path, settings::Settings{});
     }},
    {"user settings",
     [](const std::string& path) {
         return settings::writeUserSettingsFile(path, settings::Settings{});
     }},
    {"list file",
     [](const std::string& path) {
         return lists::writeListFile(path, threeRows(), "40 380 101 39 108");
     }},
    {"print layout",
     [](const std::string& path) {
         return textfiles::writeTextFile(path, lists::printLayoutText(threeRows(), path));
     }},
    {"fendra.ini", [](const std::string& path) { return fendra::writeFendraSettings(path, {}); }},
};

const std::string kOldBytes = "[Program]\r\nName=QEL (ver 1.7.0.24)\r\n[Old]\r\nkept=1\r\n";

// Writing stops with EFBIG past `bytes` bytes, as on a full disk, until the guard goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

size_t entriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

void expectFailureKeepsTheOldFile(const Writer& writer, const std::string& path,
                                  const fs::path& folder,
                                  const std::function<textfiles::FileResult()>& write) {
    SCOPED_TRACE(writer.kind);
    const size_t entries = entriesIn(folder);
    const textfiles::FileResult result = write();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
    EXPECT_EQ(bytesOf(path), kOldBytes);
    EXPECT_EQ(entriesIn(folder), entries);
}

TEST(FailedWrites, AFullDiskLeavesTheOldFile) {
    for (const Writer& writer : kWriters) {
        TempFolder folder;
        const std::string path = folder.file("file");
        putBytes(path, kOldBytes);
        expectFailureKeepsTheOldFile(writer, path, folder.path(), [&] {
            const FileSizeLimit limit(16);
            return writer.write(path);
        });
    }
}

TEST(FailedWrites, ANameWithNoRoomForTheTemporaryFileLeavesTheOldFile) {
    for (const Writer& writer : kWriters) {
        TempFolder folder;
        // The longest name a file can have: the temporary name beside it is longer still.
        const std::string path = folder.file(std::string(NAME_MAX - 4, 'n') + ".ini");
        putBytes(path, kOldBytes);
        expectFailureKeepsTheOldFile(writer, path, folder.path(),
                                     [&] { return writer.write(path); });
    }
}

TEST(FailedWrites, AFolderInThePlaceOfTheFileStays) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.kind);
        TempFolder folder;
        const std::string path = folder.file("Qel.ini");
        fs::create_directory(path);
        putBytes(path + "/inside", "x");
        const textfiles::FileResult result = writer.write(path);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
        EXPECT_EQ(bytesOf(path + "/inside"), "x");
        EXPECT_EQ(entriesIn(folder.path()), 1u);
    }
}

TEST(FailedWrites, AReadOnlyFolderLeavesTheOldFile) {
    for (const Writer& writer : kWriters) {
        TempFolder folder;
        const std::string path = folder.file("file");
        putBytes(path, kOldBytes);
        chmod(folder.path().c_str(), 0555);
        expectFailureKeepsTheOldFile(writer, path, folder.path(), [&] {
            return qel::tempfiles::asUnprivileged([&] { return writer.write(path); });
        });
        chmod(folder.path().c_str(), 0755);
    }
}

}  // namespace
}  // namespace qel::reliability
