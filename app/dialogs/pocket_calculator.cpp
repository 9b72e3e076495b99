#include "app/dialogs/pocket_calculator.h"

#include <charconv>
#include <cmath>

#include "engine/number_text.h"

namespace qel::dialogs {
namespace {

constexpr const char* kErrorText = "Ошибка";

bool isOperation(char key) { return key == '+' || key == '-' || key == '*' || key == '/'; }

}  // namespace

std::string pocketNumberText(double value) {
    if (value == 0) return "0";  // also for -0
    for (int precision = 15; precision > 1; --precision) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::general, precision)
                             .ptr;
        std::string text(buffer, end);
        for (char& c : text)
            if (c == 'e') c = 'E';
        if (text.size() <= PocketCalculator::kMaxLength) return text;
    }
    return "0";
}

std::string groupDigits(std::string_view text) {
    if (text.find('E') != std::string_view::npos) return std::string(text);
    const size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    const size_t point = std::min(text.find('.'), text.size());
    std::string grouped(text.substr(0, sign));
    for (size_t i = sign; i < point; ++i) {
        if (i > sign && (point - i) % 3 == 0) grouped += ' ';
        grouped += text[i];
    }
    grouped += text.substr(point);
    return grouped;
}

std::string PocketCalculator::display() const {
    if (error_) return kErrorText;
    if (grouping_) {
        std::string grouped = groupDigits(entry_);
        if (grouped.size() <= kMaxLength) return grouped;
    }
    return entry_;
}

void PocketCalculator::load(std::string_view text) {
    clearAll();
    std::string digits;
    for (const char c : text)
        if (c != ' ') digits += c;
    long double value = 0;
    if (readPlainNumber(digits, value) && std::isfinite(static_cast<double>(value)))
        entry_ = pocketNumberText(static_cast<double>(value));
}

void PocketCalculator::clearAll() {
    entry_ = "0";
    accumulator_ = 0;
    pending_ = 0;
    startNewEntry_ = true;
    error_ = false;
}

double PocketCalculator::entryValue() const {
    long double value = 0;
    readPlainNumber(entry_, value);
    return static_cast<double>(value);
}

void PocketCalculator::pressDigit(char digit) {
    if (startNewEntry_) {
        entry_ = "0";
        startNewEntry_ = false;
    }
    std::string next = entry_;
    if (digit == '.') {
        if (next.find('.') != std::string::npos) return;
        next += '.';
    } else if (next == "0" || next == "-0") {
        next.back() = digit;
    } else {
        next += digit;
    }
    const bool fits =
        next.size() <= kMaxLength && (!grouping_ || groupDigits(next).size() <= kMaxLength);
    if (fits) entry_ = next;
}

void PocketCalculator::applyPending() {
    const double operand = entryValue();
    double result = accumulator_;
    switch (pending_) {
    case '+': result = accumulator_ + operand; break;
    case '-': result = accumulator_ - operand; break;
    case '*': result = accumulator_ * operand; break;
    case '/': result = operand == 0 ? NAN : accumulator_ / operand; break;
    default: result = operand; break;
    }
    pending_ = 0;
    startNewEntry_ = true;
    if (!std::isfinite(result)) {
        error_ = true;
        return;
    }
    accumulator_ = result;
    entry_ = pocketNumberText(result);
}

bool PocketCalculator::press(char key) {
    if (key == 'C' || (error_ && ((key >= '0' && key <= '9') || key == '.' || key == 'E'))) {
        clearAll();
        if (key == 'C' || key == 'E') return false;
    }
    if (error_) return false;
    if ((key >= '0' && key <= '9') || key == '.') {
        pressDigit(key);
    } else if (isOperation(key)) {
        // A second operation in a row only replaces the first.
        if (!startNewEntry_ || pending_ == 0) applyPending();
        pending_ = key;
    } else if (key == '=') {
        applyPending();
        return !error_;
    } else if (key == 'E') {
        entry_ = "0";
    } else if (key == '<') {
        if (startNewEntry_) return false;
        entry_.pop_back();
        if (entry_.empty() || entry_ == "-") entry_ = "0";
    } else if (key == '~') {
        if (entry_.front() == '-')
            entry_.erase(0, 1);
        else if (entry_ != "0" && entry_.size() < kMaxLength)
            entry_.insert(0, 1, '-');
    }
    return false;
}

}  // namespace qel::dialogs
