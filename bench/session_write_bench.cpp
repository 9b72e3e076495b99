// One session write as the program does it after every change of the memory: "Qel.ini" read,
// the session sections replaced, the file written beside and renamed over the old one (with
// its flush to disk). The memory holds 255 rows of realistic length, the history as many
// expressions, and ten user constants.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "settings/program_settings.h"
#include "settings/session.h"

namespace {

qel::settings::Session fullSession() {
    qel::settings::Session session;
    for (int row = 1; row <= 255; ++row) {
        const std::string expression = "(1.25*" + std::to_string(row) + "+[12])^0.5/3.6";
        session.memoryEntries.push_back(expression + "//!" + std::to_string(row * 1.0371) +
                                        "//!Расход воздуха, помещение " + std::to_string(row));
        session.history.push_back(expression);
    }
    for (int k = 1; k <= 10; ++k)
        session.userConstants.push_back({"Кзап" + std::to_string(k), "1.1" + std::to_string(k)});
    session.selectedTopic = 42;
    return session;
}

void sessionWrite(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "qel-session-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Qel.ini").string();
    qel::settings::writeProgramSettingsFile(path, qel::settings::Settings{});
    qel::settings::Session session = fullSession();
    int change = 0;
    for (auto _ : state) {
        session.memoryEntries.back() = "2+" + std::to_string(++change) + "//!x//!";
        if (!qel::settings::writeSessionFile(path, session, true))
            state.SkipWithError("the write failed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}
BENCHMARK(sessionWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
