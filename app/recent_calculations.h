#pragma once
// The recent calculations list of the main window: up to 255 ready calculations, newest at the
// top, each remembering the topic that was selected when it was recorded. Qt-free; the window
// mirrors items() into its drop-down list.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qel::app {

class RecentCalculations {
public:
    static constexpr int kCapacity = 255;

    // Where a step back or a chosen row leads: the topic to select in the tree and the list row
    // (from 0, top = newest) to select.
    struct Target {
        int topicIndex = 0;
        int row = 0;
    };

    // Records "=result" style text for the selected topic. A calculation repeated on the topic
    // of the newest entry replaces that entry's text; otherwise a new entry goes on top. Nothing
    // happens once 255 entries are recorded (false). The new or replaced entry is the top row.
    bool record(const std::string& text, int selectedTopicIndex);

    // Empties the list and the topic table.
    void clear();

    // One step back towards older entries, wrapping from the oldest to the newest. Stays on
    // the current entry when the user has moved to another topic since it was chosen.
    std::optional<Target> stepBack(int selectedTopicIndex);

    // The user chose a row of the list (0 = top).
    std::optional<Target> choose(int row);

    int entryCount() const { return entryCount_; }
    int currentEntry() const { return currentEntry_; }
    int topicOfEntry(int entry) const { return topics_.at(entry); }  // entry 1..255
    const std::vector<std::string>& items() const { return items_; }

private:
    std::string itemText(int entry, const std::string& text) const;

    int entryCount_ = 0;
    int currentEntry_ = 0;
    std::array<int, kCapacity + 1> topics_{};  // position 0 unused; entries count from 1
    std::vector<std::string> items_;           // newest first
};

}  // namespace qel::app
