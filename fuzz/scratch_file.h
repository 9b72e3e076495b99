#pragma once
// The file readers take a path, so each input is written to one scratch file of the fuzzing
// process and read from there through the same code the program uses.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace qel::fuzz {

inline const std::string& scratchPath(const char* extension) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("qel-fuzz-" + std::to_string(getpid()) + extension))
                                        .string();
    return path;
}

inline const std::string& writeScratchFile(const uint8_t* data, size_t size,
                                           const char* extension) {
    const std::string& path = scratchPath(extension);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace qel::fuzz
