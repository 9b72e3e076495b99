#include <gtest/gtest.h>

#include "engine/time_addition.h"

namespace qel {
namespace {

TEST(AddTimeValues, SumsAndDifferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"[01:30:00] [00:45:10]", "[02:15:10]"},
        {"[00:00:50] [00:00:20]", "[00:01:10]"},
        {"[01:00:00] [-00:20:00]", "[00:40:00]"},
        {"[00:10:00] [-00:30:00]", "[-00:20:00]"},
        {"[00:00:00] [-01:01:40]", "[-1:01:40]"},
        {"[00:00:90] [00:00:90]", "[00:02:60]"},  // one carry per addition
        {"[00:00:00] [-00:00:30]", "[-00:00:30]"},
        {"[-00:20:00]", "[-00:20:00]"},  // nothing left to subtract from
        {"[02:00:00] [-00:30:00] [00:15:00] [-00:05:00]", "[01:40:00]"},
        {"[1:2:3]", "[01:02:03]"},
        {" [ 10 : 20 : 30 ] ", "[10:20:30]"},
        {"[100:00:00] [50:00:00]", "[150:00:00]"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        std::string timeText;
        ASSERT_TRUE(addTimeValues(text, kTimeAdditionCode, timeText));
        EXPECT_EQ(timeText, expected);
    }
}

TEST(AddTimeValues, FailsOnMalformedValuesAndOtherCodes) {
    const char* malformed[] = {"",
                               "[01:00:00] [xx:00:00]",
                               "[01:00]",
                               "01:00:00",
                               "[01:00:00",
                               "[1.5:00:00]",
                               "[xx:00:00] [-00:20:00]",
                               "[01:00:00] -",
                               "[99999999999:00:00]"};
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        std::string timeText;
        EXPECT_FALSE(addTimeValues(text, kTimeAdditionCode, timeText));
    }
    std::string timeText;
    EXPECT_FALSE(addTimeValues("[01:00:00]", 1, timeText));
}

}  // namespace
}  // namespace qel
