#pragma once
// The arithmetic of the drop-down micro-calculator: an entry being typed, a pending operation
// and the value it applies to, as on a pocket calculator. The shown text never exceeds 20
// characters; the decimal separator is always ".".

#include <string>
#include <string_view>

namespace qel::dialogs {

class PocketCalculator {
public:
    static constexpr size_t kMaxLength = 20;

    // Keys: '0'..'9', '.', '+', '-', '*', '/', '=', 'C' (clear all), 'E' (clear the entry),
    // '<' (erase the last digit), '~' (change the sign). Others are ignored.
    // True when the key was '=' and it gave a result.
    bool press(char key);

    // Starts from a shown number (the edit's text); anything that is not a number starts at 0.
    void load(std::string_view text);

    // Groups the integer digits by three with blanks (only while the text stays in bounds).
    void setDigitGrouping(bool on) { grouping_ = on; }

    // The text to show: the entry, a result, or "Ошибка" after a division by zero or overflow.
    std::string display() const;

private:
    void pressDigit(char digit);
    void applyPending();
    void clearAll();
    double entryValue() const;

    std::string entry_ = "0";
    double accumulator_ = 0;
    char pending_ = 0;
    bool startNewEntry_ = true;
    bool error_ = false;
    bool grouping_ = false;
};

// The shortest text of a value that fits kMaxLength characters ("0.333333333333333", "1E+25").
std::string pocketNumberText(double value);

// The integer digits of a number text grouped by three: "1234567.5" gives "1 234 567.5".
std::string groupDigits(std::string_view text);

}  // namespace qel::dialogs
