#include "engine/bracket_pattern.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct BracketCase {
    int code;
    const char* line;
    std::optional<std::string> expected;
};

TEST(BracketPattern, CommandFillsOrEmptiesTheLine) {
    const std::string eight = "[ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ]";
    const BracketCase cases[] = {
        {1, "", "[ ] [ ]"},
        {1, "[ ] [ ]", ""},
        {1, "[3.6] [100]", "[ ] [ ]"},
        {1, "[ ] [ ] ", "[ ] [ ]"},  // only the exact pattern empties the line
        {2010, "", "[ ]"},
        {50012, "", "[ ] [ ] [ ] [ ] [ ] [ ]"},
        {5001, "", eight},
        {5002, eight.c_str(), ""},
        {3058, "2+2", "[2.56] [ ] [ ]"},
        {3058, "[2.56] [ ] [ ]", ""},
        {3058, "[ ] [ ] [ ]", ""},
        {3058, "[2,56] [ ] [ ]", ""},
        {3058, "[3.26] [ ] [ ]", "[2.56] [ ] [ ]"},
        {3057, "", "[ ] [ ] [ ]"},  // its neighbour 3058 alone starts with a value
        {3057, "[2,56] [ ] [ ]", "[ ] [ ] [ ]"},
        {50301, "", "[00:00:00] [00:00:00] [-00:00:00]"},
        {50301, "[00:00:00] [00:00:00] [-00:00:00]", ""},
        {1000, "[1]", std::nullopt},  // a topic leaves the line alone
        {0, "", std::nullopt},        // "Гидравлика" is a topic with the code 0
        {99999, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " '" + c.line + "'");
        EXPECT_EQ(bracketCommandText(c.code, c.line), c.expected);
    }
}

TEST(BracketPattern, PatternOfTopicsIsEmpty) {
    EXPECT_EQ(bracketPattern(1000), "");
    EXPECT_EQ(bracketPattern(3058), "[2.56] [ ] [ ]");
    EXPECT_EQ(bracketPattern(8012), "[ ] [ ] [ ] [ ] [ ] [ ]");
}

}  // namespace
}  // namespace qel
