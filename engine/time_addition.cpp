#include "engine/time_addition.h"
#include "textfiles/text_strings.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/number_text.h"

namespace qel {

namespace {

struct ClockTime {
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
};

// Reads the first bracketed value [H:M:S] of the text and moves the text past it; nothing
// when it is malformed. Only the text up to the first "]" is looked at, so reading all values
// of a long line takes time in proportion to its length.
std::optional<ClockTime> takeValue(std::string_view& text) {
    const size_t end = text.find(']');
    std::string compact;
    for (char c :
         textfiles::trimBlanks(text.substr(0, end == std::string_view::npos ? end : end + 1)))
        if (c != ' ') compact += c;
    const size_t open = compact.find('[');
    const size_t close = compact.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    const size_t firstColon = compact.find(':', open);
    const size_t secondColon =
        firstColon == std::string::npos ? firstColon : compact.find(':', firstColon + 1);
    if (secondColon == std::string::npos || secondColon > close) return std::nullopt;
    const std::string_view view(compact);
    const auto hours = textfiles::parseDecimal<int>(view.substr(open + 1, firstColon - open - 1));
    const auto minutes =
        textfiles::parseDecimal<int>(view.substr(firstColon + 1, secondColon - firstColon - 1));
    const auto seconds =
        textfiles::parseDecimal<int>(view.substr(secondColon + 1, close - secondColon - 1));
    if (!hours || !minutes || !seconds) return std::nullopt;
    text = textfiles::trimBlanks(text.substr(end + 1));
    return ClockTime{*hours, *minutes, *seconds};
}

// Every value of the text; nothing when one cannot be read.
std::optional<std::vector<ClockTime>> takeAllValues(std::string_view text) {
    std::vector<ClockTime> values;
    while (!textfiles::trimBlanks(text).empty()) {
        const auto value = takeValue(text);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

void appendPart(std::string& out, long long part, bool leadingZero) {
    const long long magnitude = std::llabs(part);
    if (leadingZero && magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

std::string timeText(const ClockTime& time, bool negative) {
    std::string out = negative ? "[-" : "[";
    appendPart(out, time.hours, time.hours >= 0);
    out += ':';
    appendPart(out, time.minutes, true);
    out += ':';
    appendPart(out, time.seconds, true);
    return out + "]";
}

// Sums the absolute parts; each addition carries at most once, so 90 seconds plus 90 seconds
// are 2 minutes 60 seconds.
std::string sumOfValues(const std::string& text) {
    const auto values = takeAllValues(text);
    if (!values) return {};
    ClockTime sum;
    for (const ClockTime& value : *values) {
        sum.seconds += std::llabs(value.seconds);
        if (sum.seconds > 59) {
            sum.seconds -= 60;
            if (++sum.minutes > 59) {
                sum.minutes -= 60;
                ++sum.hours;
            }
        }
        sum.minutes += std::llabs(value.minutes);
        if (sum.minutes > 59) {
            sum.minutes -= 60;
            ++sum.hours;
        }
        sum.hours += std::llabs(value.hours);
    }
    return timeText(sum, false);
}

long long toSeconds(const ClockTime& value) {
    return value.seconds + (value.minutes > 0 ? 60 * value.minutes : 0) +
           (value.hours > 0 ? 3600 * value.hours : 0);
}

// The first value minus all the others.
std::string differenceOfValues(const std::string& text) {
    const auto values = takeAllValues(text);
    if (!values || values->empty()) return {};
    long long total = toSeconds(values->front());
    for (size_t i = 1; i < values->size(); ++i) total -= toSeconds((*values)[i]);
    ClockTime time;
    if (std::llabs(total) < 60) {
        time.seconds = total;
    } else {
        const long double minutes = static_cast<long double>(total) / 60;
        time.minutes = static_cast<long long>(std::trunc(minutes));
        time.seconds = std::llround((minutes - std::trunc(minutes)) * 60);
        if (std::llabs(total) >= 3600) {
            const long double hours = static_cast<long double>(time.minutes) / 60;
            time.hours = static_cast<long long>(std::trunc(hours));
            time.minutes = std::llround((hours - std::trunc(hours)) * 60);
        }
    }
    return timeText(time, total < 0);
}

}  // namespace

bool addTimeValues(std::string_view text, int calculationCode, std::string& timeText) {
    if (calculationCode != kTimeAdditionCode || text.empty()) return false;
    // Values with a "-" are moved to the subtrahends, each with the character in front of the
    // "-" (its bracket). The rest is built in one sweep, so a long line costs no more than
    // its length.
    std::string rest;
    std::string subtrahends;
    size_t from = 0;
    for (size_t minus = text.find('-'); minus != std::string_view::npos;
         minus = text.find('-', from)) {
        const size_t close = text.find(']', minus);
        if (close == std::string_view::npos) return false;
        rest.append(text.substr(from, minus - from));
        if (textfiles::trimBlanks(rest).empty()) rest.clear();
        subtrahends += ' ';
        if (!rest.empty()) {
            subtrahends += rest.back();
            rest.pop_back();
        }
        subtrahends.append(text.substr(minus, close + 1 - minus));
        from = close + 1;
    }
    rest.append(text.substr(from));
    if (subtrahends.empty()) {
        timeText = sumOfValues(rest);
    } else {
        // A malformed value among the positive ones fails the whole line.
        const std::string sum =
            textfiles::trimBlanks(rest).empty() ? std::string("[00:00:00]") : sumOfValues(rest);
        if (sum.empty()) return false;
        std::erase(subtrahends, '-');
        timeText = differenceOfValues(sum + " " + std::string(textfiles::trimBlanks(subtrahends)));
    }
    return !timeText.empty();
}

}  // namespace qel
