#include "textfiles/text_strings.h"

#include <gtest/gtest.h>

namespace qel::textfiles {
namespace {

TEST(TextStrings, TrimsBlanksAndControlCharacters) {
    EXPECT_EQ(trimBlanks(" \t\r\n a b \x01"), "a b");
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a "), "  a");
    EXPECT_EQ(trimBlanks(" ё "), "ё");                    // bytes of letters are never blanks
    EXPECT_EQ(trimSpaces("  \t1000 \r  "), "\t1000 \r");  // spaces only
    EXPECT_EQ(collapseBlanks(" по трубопроводу,  м/с\t\r\n"), "по трубопроводу, м/с");
    EXPECT_TRUE(isBlank(" \t"));
    EXPECT_FALSE(isBlank(" x"));
    EXPECT_TRUE(sameCaseless("Qel.INI", "qel.ini"));
    EXPECT_FALSE(sameCaseless("Ёж", "ёж"));  // ASCII letters only
    EXPECT_FALSE(sameCaseless("a", "ab"));
}

TEST(TextStrings, ReadsDecimalIntegersWithinTheirType) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},         {"+7", 7},  {"-3", -3}, {"2147483647", 2147483647},
        {"2147483648", {}}, {"", {}},   {"+", {}},  {"+-1", {}},
        {"--1", {}},        {" 5", {}}, {"5 ", {}}, {"0x10", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDecimal<int>(c.text), c.value);
    }
    EXPECT_EQ(parseDecimal<long long>("2147483648"), 2147483648LL);
}

TEST(TextStrings, WalksUtf8ByCharacters) {
    const std::string text = "aё№😀b";
    EXPECT_EQ(utf8Length(text), 5u);
    EXPECT_EQ(utf8Offset(text, 2), 3u);
    EXPECT_EQ(utf8Offset(text, 9), text.size());
    EXPECT_EQ(firstCharacters(text, 4), "aё№😀");
    EXPECT_EQ(utf8Length("\xD0"), 1u);  // a cut character counts once
    std::string built;
    for (std::size_t pos = 0; pos < text.size();)
        appendUtf8(built, nextCodePoint(text, pos).value());
    EXPECT_EQ(built, text);
    std::string_view lines = "a\r\nb\nc";
    EXPECT_EQ(takeLine(lines), "a");
    EXPECT_EQ(takeLine(lines), "b");
    EXPECT_EQ(takeLine(lines), "c");
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace qel::textfiles
