#pragma once
// The literature references behind the topics and calculations, read from the user's file
// "Qel.lit" (an INI file): section LitPoints maps "LP-<code>" to a reference list such as
// "1:25-30/4:/" (source 1, pages 25-30; source 4 without a note), and section Literature holds
// the sources as "Lit-01", "Lit-02", ... A list without any ":" is a remark shown as it stands.

#include <string>

namespace qel::textfiles {
class IniFile;
}

namespace qel::dialogs {

inline constexpr const char* kLiteratureFileName = "Qel.lit";
inline constexpr const char* kNotLiteratureFileText =
    "Этот файл не является файлом со ссылками на используемую литературу для программы КЕЛ.";

struct LiteratureReferences {
    enum class Outcome {
        NoFile,     // no "Qel.lit": the command says where it looked and how to make one
        WrongMark,  // the file is not ours: show kNotLiteratureFileText as an error
        NoList,     // no list for the code, nor LP-0 nor LP: nothing to show
        Message,    // show `message` as information ("\r" breaks lines)
    };
    Outcome outcome = Outcome::NoFile;
    std::string message;
};

// The references of a calculation code from a literature file already read.
LiteratureReferences composeLiteratureReferences(const textfiles::IniFile& file, int code);

// Reads the literature file at `path` (released before returning) and composes as above.
LiteratureReferences readLiteratureReferences(const std::string& path, int code);

}  // namespace qel::dialogs
