// Result texts: formatResult, tidyNumberText and what the input line shows.

#include <gtest/gtest.h>

#include <limits>

#include "engine/evaluator.h"
#include "engine/result_format.h"

namespace qel {
namespace {

TEST(FormatResult, FixedFormFallsBackToExponentForm) {
    struct Case {
        int mode;
        int accuracy;
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {1, 12, 4.0L, "4"},
        {1, 12, 1.0L / 3, "0.333333333333"},
        {1, 12, 2.0L / 3, "0.666666666667"},
        {1, 12, 1e-20L, " 1.000000000000E-0020"},
        {1, 12, 1e40L, " 1.000000000000E+0040"},
        {1, 12, 2.5L, "2.5"},
        {1, 12, 100.0L, "100"},
        {1, 12, -0.5L, "-0.5"},
        {1, 12, 0.0L, "0"},
        {1, 12, -1e-20L, "-1.000000000000E-0020"},
        {1, 12, 1e35L, "100000000000000000000000000000000000"},
        {1, 12, 1e36L, " 1.000000000000E+0036"},
        {1, 3, 1.0L / 3, "0.333"},
        {1, 3, 0.0004L, " 4.000E-0004"},
        {1, 3, 0.0006L, "0.001"},
        {1, 16, 0.1L, "0.1"},
        {1, 1, 2.25L, "2.2"},
        {0, 12, 4.0L, " 4.000000000000E+0000"},
        {0, 3, -1234.5678L, "-1.235E+0003"},
        {0, 16, 1.0L / 3, " 3.3333333333333333E-0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatResult(c.mode, static_cast<unsigned char>(c.accuracy), c.value), c.text);
    }
}

TEST(TidyNumberText, DropsZerosThatCarryNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {" 2.500 ", "2.5"},
        {"0.500", "0.5"},
        {"00.50", "0.5"},
        {"100", "100"},
        {"007", "7"},
        {"000", "0"},
        {"100.000", "100"},
        {"-0.50", "-0.5"},
        {".50", ".5"},
        {"0.000", "0"},
        {"5", "5"},
        {" 1.500000000000E+0003", " 1.500000000000E+0003"},
    };
    for (const auto& [text, tidy] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(tidyNumberText(text), tidy);
    }
}

TEST(FormatForDisplay, FollowsAccuracyAndFixedPointSetting) {
    EvaluationContext context;
    EXPECT_EQ(formatForDisplay(1e-20L, context), "1.000000000000E-0020");
    EXPECT_EQ(formatForDisplay(0.1L + 0.2L, context), "0.3");
    context.accuracy = 3;
    EXPECT_EQ(formatForDisplay(2.0L / 3, context), "0.667");
    context.onlyFixedPoint = true;
    EXPECT_EQ(formatForDisplay(4.0L, context), "4.000E+0000");
}

// A settings file may hold any integer as the accuracy; tg adds two to it to judge a pole.
TEST(FormatForDisplay, AccuracyBeyondTheLimitsActsAsTheNearestLimit) {
    const auto shown = [](int accuracy) {
        EvaluationContext context;
        context.accuracy = accuracy;
        long double value = 0;
        EXPECT_TRUE(evaluateExpression("tg(1)+ctg(1)", context, value));
        return formatForDisplay(value, context);
    };
    EXPECT_EQ(shown(std::numeric_limits<int>::max()), shown(kMaxAccuracy));
    EXPECT_EQ(shown(std::numeric_limits<int>::min()), shown(kMinAccuracy));
    EXPECT_EQ(shown(kMinAccuracy), "2.2");
}

}  // namespace
}  // namespace qel
