#pragma once
// A fresh folder per test, removed afterwards, with small helpers to put bytes into files and
// to write as an ordinary user.

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "textfiles/file_io.h"

namespace qel::tempfiles {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("qel-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void putBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `write` as the unprivileged user "nobody" when this process is the superuser (in a
// child process, so that permissions count as they do for a user), else in this process.
inline textfiles::FileResult asUnprivileged(const std::function<textfiles::FileResult()>& write) {
    if (::geteuid() != 0) return write();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {false, "pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        constexpr id_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        const textfiles::FileResult result = write();
        const std::string report = (result.ok ? "1" : "0") + result.error;
        const bool sent = ::write(pipeEnds[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.empty()) return {false, "the unprivileged writer did not report"};
    return {report[0] == '1', report.substr(1)};
}

}  // namespace qel::tempfiles
