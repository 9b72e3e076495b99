#pragma once
// The session kept between runs when no user settings file is current: the memory rows, the
// expression history, the user constants and the selected topic. It lives in sections of its
// own in "Qel.ini", which other readers of that file pass over, and is written whenever it
// changes, so that a crash loses at most the change in progress.

#include <string>
#include <vector>

#include "settings/user_constants.h"
#include "textfiles/file_io.h"

namespace qel::textfiles {
class IniFile;
}

namespace qel::settings {

struct Session {
    std::vector<std::string> memoryEntries;  // entry texts of the memory rows, in row order
    std::vector<std::string> history;        // the input line's expression history, newest first
    std::vector<UserConstantRow> userConstants;
    int currentConstant = 1;  // counted from 1
    int selectedTopic = 0;    // absolute index in the topic tree; 0 when none
    bool operator==(const Session&) const = default;
};

// The kept session; empty when the file holds none.
Session readSession(const textfiles::IniFile& ini);

// Replaces the kept session and writes the option (keys::kKeepSession). When keeping is off
// the session is removed and only the option stays.
void writeSession(textfiles::IniFile& ini, const Session& session, bool keep);
// The same as one atomic update of the file: its other sections and keys stay as they are.
textfiles::FileResult writeSessionFile(const std::string& path, const Session& session, bool keep);

}  // namespace qel::settings
