// The arithmetic of the drop-down micro-calculator.
#include <gtest/gtest.h>

#include "app/dialogs/pocket_calculator.h"

using qel::dialogs::groupDigits;
using qel::dialogs::PocketCalculator;
using qel::dialogs::pocketNumberText;

namespace {

std::string keys(const std::string& keys, bool grouping = false, const std::string& start = "0") {
    PocketCalculator calculator;
    calculator.setDigitGrouping(grouping);
    calculator.load(start);
    for (const char key : keys) calculator.press(key);
    return calculator.display();
}

}  // namespace

TEST(PocketCalculator, KeySequences) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"", "0"},
        {"12+7=", "19"},
        {"2+3*4=", "20"},  // left to right, as a pocket calculator works
        {"1/3=", "0.333333333333333"},
        {"7-10=", "-3"},
        {"0.5*.5=", "0.25"},
        {"1..2", "1.2"},    // a second point is ignored
        {"5+*2=", "10"},    // a second operation replaces the first
        {"5+=", "10"},      // the entry stands for the missing operand
        {"2+3=4", "4"},     // a digit after "=" starts a new entry
        {"2+3=*2=", "10"},  // an operation after "=" goes on with the result
        {"12+7C", "0"},
        {"12+7E3=", "15"},  // clear entry keeps the pending operation
        {"123<<", "1"},
        {"5<<", "0"},
        {"5~", "-5"},
        {"5~~", "5"},
        {"1/0=", "Ошибка"},
        {"1/0=7", "7"},  // a digit after an error starts afresh
        {"1/0=+", "Ошибка"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(keys(c.keys), c.shown);
    }
}

TEST(PocketCalculator, NeverShowsMoreThanTwentyCharacters) {
    EXPECT_EQ(keys(std::string(25, '9')), std::string(20, '9'));
    EXPECT_EQ(keys("99999999999*99999999999="), "9.9999999998E+21");
    EXPECT_LE(keys("1/3=~", false).size(), 20u);
    // With grouping the blanks count too.
    const std::string grouped = keys(std::string(25, '9'), true);
    EXPECT_LE(grouped.size(), 20u);
    EXPECT_EQ(grouped, "999 999 999 999 999");
}

TEST(PocketCalculator, StartsFromTheShownNumber) {
    EXPECT_EQ(keys("+1=", false, "41"), "42");
    EXPECT_EQ(keys("+1=", false, "1 234"), "1235");
    EXPECT_EQ(keys("+1=", false, "abc"), "1");
}

TEST(PocketCalculator, GroupsIntegerDigitsByThree) {
    EXPECT_EQ(groupDigits("1234567.125"), "1 234 567.125");
    EXPECT_EQ(groupDigits("-123456"), "-123 456");
    EXPECT_EQ(groupDigits("999"), "999");
    EXPECT_EQ(groupDigits("1.5E+25"), "1.5E+25");
    EXPECT_EQ(keys("1234*1000=", true), "1 234 000");
    EXPECT_EQ(pocketNumberText(-0.0), "0");
}
