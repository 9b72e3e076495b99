// The shared text and number helpers.

#include <gtest/gtest.h>

#include "engine/myserv.h"

namespace qel {
namespace {

TEST(CheckAndTrim, ChecksThenTidies)
{
    struct Case {
        int kind;
        int mode;
        const char* text;
        bool result;
        const char* after;
    };
    const Case cases[] = {
        {2, 3, " 12.5 ", true, "12.5"},  {2, 3, " 12,5 ", false, "12,5"},
        {0, 4, "2.5000", true, "2.5"},   {0, 4, "1.5E+0003", true, "1.5E+0003"},
        {0, 4, "20.", true, "20"},       {0, 5, "007", true, "7"},
        {0, 5, ".5", true, "0.5"},       {0, 5, "000", true, "0"},
        {0, 1, "  a  ", true, "a  "},    {0, 2, "  a  ", true, "  a"},
        {1, 0, " 42 ", true, " 42 "},    {1, 0, "4.2", false, "4.2"},
        {1, 3, "x", false, "x"},         {3, 6, "1,5", false, "1.5"},
        {2, 7, " 1,5 ", false, "1.5"},   {0, 0, " a ", true, " a "},
        {0, 3, "", true, ""},            {2, 3, "", false, ""},
        {1, 0, "99999999999", false, "99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.kind) + " mode " +
                     std::to_string(c.mode));
        std::string text = c.text;
        EXPECT_EQ(CheckAndTrim(c.kind, c.mode, text), c.result);
        EXPECT_EQ(text, c.after);
    }
}

TEST(ChangeFileExtension, ReplacesOrAppends)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"list", "sl", "list.sl"},          {"list.txt", "*.sl", "list.sl"},
        {"list.SL", "sl", "list.SL"},       {"list.", "sl", "list.sl"},
        {"list*", ".ini", "list.ini"},      {"", "sl", ""},
        {"list", "", ""},                   {"list", "*.", ""},
        {"a.b.c", "ini", "a.b.ini"},        {"list", "tar.gz", "listtar.gz"},
        {"/home/me/my.files/list", "sl", "/home/me/my.files/list.sl"},
    };
    for (const auto& [name, extension, expected] : cases) {
        SCOPED_TRACE(std::string(name) + " + " + extension);
        EXPECT_EQ(ChangeFileExtension(name, extension), expected);
    }
}

TEST(TextToVariant, GivesADoubleOnlyForAPlainNumber)
{
    Variant variant = 7.0;
    EXPECT_TRUE(TextToVariant(" 2.5 ", variant));
    EXPECT_EQ(std::get<double>(variant), 2.5);
    EXPECT_FALSE(TextToVariant("2,5", variant));
    EXPECT_EQ(std::get<int>(variant), 0);
    EXPECT_FALSE(TextToVariant("  ", variant));
    EXPECT_EQ(std::get<int>(variant), 0);
}

TEST(PowerAndFactorial, ExtendedPrecision)
{
    EXPECT_NEAR(static_cast<double>(PowerOf(2, 10)), 1024.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(PowerOf(-2, 2)), 4.0, 1e-12);  // the base's absolute value
    EXPECT_THROW(PowerOf(10, 5000), FloatingPointFault);
    const std::pair<long double, long double> factorials[] = {
        {0.4L, 1}, {2.5L, 2}, {3.5L, 24}, {-3, 1}, {1, 1}, {5, 120}, {20, 2432902008176640000.0L}};
    for (const auto& [x, expected] : factorials)
        EXPECT_EQ(Factorial(x), expected) << static_cast<double>(x);
    EXPECT_THROW(Factorial(1755), FloatingPointFault);
    EXPECT_THROW(Factorial(1e300L), FloatingPointFault);
}

TEST(ReplaceText, ByMode)
{
    const std::tuple<int, const char*, const char*, const char*, const char*> cases[] = {
        {1, "ab", "x", "1abab2ab", "1x2x"},
        {1, "  ", " ", "a      b", "a b"},
        {1, "a", "aa", "a-a", "aa-aa"},       // a replacement holding the text ends too
        {2, "ab", "xy", "aabbc", "xyc"},
        {2, "а", "я", "ааб", "яб"},           // characters, not bytes
        {2, "ab", "x", "ab", "x"},
        {3, "a", "aa", "aba", "aabaa"},
        {3, "ab", "", "abab", ""},
        {0, ",", ".", "1,5,2", "1.5.2"},
        {0, "ab", "b", "aab", "b"},           // searched again from the start
        {1, "", "x", "abc", "abc"},
        {1, "a", "x", "", ""},
    };
    for (const auto& [mode, find, replacement, text, expected] : cases) {
        SCOPED_TRACE(std::string(text) + " mode " + std::to_string(mode));
        EXPECT_EQ(ReplaceText(mode, find, replacement, text), expected);
    }
}

TEST(SplitAtText, ByMode)
{
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {1, "//!", "2+2//!4//!", "2+2"},  {2, "//!", "2+2//!4//!", "4//!"},
        {20, "//!", "2+2//!4//!", "4//!"}, {10, "//!", "//!4", ""},
        {1, "//!", "//!4", "//!4"},       {10, "//!", "abc", "abc"},
        {2, "//!", "abc", "abc"},         {5, "//!", "2+2//!4", "2+2//!4"},
        {1, "", "abc", "abc"},            {1, "x", "", ""},
    };
    for (const auto& [mode, separator, text, expected] : cases) {
        SCOPED_TRACE(std::string(text) + " mode " + std::to_string(mode));
        EXPECT_EQ(SplitAtText(mode, separator, text), expected);
    }
}

TEST(RepeatTextAndIsNearZero, SmallHelpers)
{
    EXPECT_EQ(RepeatText(3, "ab"), "ababab");
    EXPECT_EQ(RepeatText(0, "ab"), "");
    EXPECT_EQ(RepeatText(-2, "ab"), "");
    EXPECT_EQ(RepeatText(4, ""), "");
    EXPECT_TRUE(IsNearZero(1, 14, 1e-15L));
    EXPECT_FALSE(IsNearZero(1, 14, 1e-14L));
    EXPECT_TRUE(IsNearZero(1, 14, -1e-15L));
    EXPECT_FALSE(IsNearZero(0, 14, 1e-15L));
    EXPECT_TRUE(IsNearZero(0, 14, 0.0L));
}

}  // namespace
}  // namespace qel
