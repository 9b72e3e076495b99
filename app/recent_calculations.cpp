#include "recent_calculations.h"

namespace qel::app {

std::string RecentCalculations::itemText(int entry, const std::string& text) const {
    return "№" + std::to_string(entry) + ". " + text;
}

bool RecentCalculations::record(const std::string& text, int selectedTopicIndex) {
    if (entryCount_ == kCapacity) return false;
    if (entryCount_ > 0 && topics_[entryCount_] == selectedTopicIndex && !items_.empty()) {
        items_.front() = itemText(entryCount_, text);
        return true;
    }
    ++entryCount_;
    topics_[entryCount_] = selectedTopicIndex;
    currentEntry_ = entryCount_;
    items_.insert(items_.begin(), itemText(entryCount_, text));
    return true;
}

void RecentCalculations::clear() {
    entryCount_ = 0;
    currentEntry_ = 0;
    topics_.fill(0);
    items_.clear();
}

std::optional<RecentCalculations::Target> RecentCalculations::stepBack(int selectedTopicIndex) {
    if (entryCount_ == 0) return std::nullopt;
    if (currentEntry_ < 2)
        currentEntry_ = entryCount_;
    else if (topics_[currentEntry_] == selectedTopicIndex)
        --currentEntry_;
    return Target{topics_[currentEntry_], entryCount_ - currentEntry_};
}

std::optional<RecentCalculations::Target> RecentCalculations::choose(int row) {
    if (row < 0 || row >= entryCount_) return std::nullopt;
    currentEntry_ = entryCount_ - row;
    return Target{topics_[currentEntry_], row};
}

}  // namespace qel::app
