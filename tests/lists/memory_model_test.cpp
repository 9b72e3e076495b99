#include "lists/memory_model.h"

#include <gtest/gtest.h>

namespace qel::lists {
namespace {

MemoryModel modelWith(std::initializer_list<MemoryRow> rows) {
    MemoryModel model;
    int r = 0;
    for (const MemoryRow& row : rows) {
        if (++r > 1) model.insertEmptyRow(r);
        model.setRow(r, row);
    }
    return model;
}

std::vector<std::string> expressions(const MemoryModel& model) {
    std::vector<std::string> out;
    for (const MemoryRow& row : model.rows()) out.push_back(row.expression);
    return out;
}

TEST(MemoryEntry, SplitsByTheSeparatorRules) {
    struct Case {
        std::string text;
        MemoryRow expected;
    };
    const Case cases[] = {
        {"2+2", {"2+2", "", ""}},
        {"2+2//!4", {"2+2", "", ""}},  // one separator: expression only
        {" 2+2 //! 4 //! труба Ду50 ", {" 2+2 ", "4", "труба Ду50"}},
        {"//!5//!", {"", "5", ""}},
        {"a//!b//!c//!d", {"a", "b", "c//!d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitMemoryEntry(c.text), c.expected);
    }
}

TEST(MemoryEntry, JoinTrimsEveryField) {
    EXPECT_EQ(joinMemoryEntry({" 2*pi ", "6.28 ", " круг"}), "2*pi//!6.28//!круг");
    EXPECT_EQ(joinMemoryEntry({}), "//!//!");
}

TEST(MemoryModel, AppendingReusesTheLastRowOnlyWhenItIsBlank) {
    MemoryModel model;
    std::vector<int> selected;
    model.addListener([&](int row) { selected.push_back(row); });
    EXPECT_EQ(model.addEntry("2+2//!4//!", 0), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.addEntry("3*3//!9//!", 0), 2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.row(2), (MemoryRow{"3*3", "9", ""}));
    // The old last row is the one to select when a row is appended after it.
    EXPECT_EQ(selected, (std::vector<int>{0, 1}));
    EXPECT_EQ(model.addEntry("", 0), 0);
    EXPECT_EQ(model.rowCount(), 2);
}

TEST(MemoryModel, WritingToARowChangesOnlyTheNonEmptyFields) {
    MemoryModel model = modelWith({{"1+1", "2", "a"}, {"2*3", "6", "note"}});
    EXPECT_EQ(model.addEntry("//!5//!", 2), 2);
    EXPECT_EQ(model.row(2), (MemoryRow{"2*3", "5", "note"}));
    EXPECT_EQ(model.addEntry("x//!//!", 1), 1);
    EXPECT_EQ(model.row(1), (MemoryRow{"x", "2", "a"}));
    EXPECT_EQ(model.addEntry("//!7//!", 3), 0);  // beyond the last row
    EXPECT_EQ(model.rowCount(), 2);
}

TEST(MemoryModel, ResultsAndEntriesOfRowsBeyondTheLastAreEmpty) {
    MemoryModel model =
        modelWith({{"a", " 1 ", ""}, {"b", "2", ""}, {"c", "3", ""}, {"d", "4", ""}});
    EXPECT_EQ(model.result(1), " 1 ");
    EXPECT_EQ(model.result(7), "");
    EXPECT_EQ(model.result(0), "");
    EXPECT_EQ(model.entryText(1), "a//!1//!");
    EXPECT_EQ(model.entryText(9), "//!//!");
    EXPECT_EQ(model.findExpression("c"), 3);
    EXPECT_EQ(model.findExpression("c "), 0);
}

TEST(MemoryModel, InsertDeleteSwapAndClearKeepAtLeastOneRow) {
    MemoryModel model =
        modelWith({{"1", "", ""}, {"2", "", ""}, {"3", "", ""}, {"4", "", ""}, {"5", "", ""}});
    model.insertEmptyRow(3);
    EXPECT_EQ(expressions(model), (std::vector<std::string>{"1", "2", "", "3", "4", "5"}));
    model.deleteRow(3);
    model.swapRows(2, 3);
    EXPECT_EQ(expressions(model), (std::vector<std::string>{"1", "3", "2", "4", "5"}));
    int selected = -1;
    model.addListener([&](int row) { selected = row; });
    model.clear();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.row(1).isBlank());
    EXPECT_EQ(selected, 1);
    model.setRow(1, {"x", "1", ""});
    model.deleteRow(1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.row(1).isBlank());
}

TEST(MemoryModel, ColumnWidthTextsFallBackPerColumn) {
    struct Case {
        std::string text;
        std::array<int, 4> expected;
    };
    const Case cases[] = {
        {"", {40, 310, 108, 100}},
        {"50 300", {50, 310, 108, 300}},
        {"41 311 113 97", {41, 311, 113, 97}},
        {"41 abc 113 9 7", {41, 310, 113, 100}},
        {"-5 20 30 40", {40, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryModel model;
        model.readColumnWidthsText(c.text);
        EXPECT_EQ(model.columnWidths(), c.expected);
    }
    MemoryModel model;
    EXPECT_EQ(model.columnWidthsText(), "40 310 112 96");
}

TEST(MemoryInsert, PutsTheValueIntoTheLineByMode) {
    struct Case {
        std::string line;
        MemoryInsertMode mode;
        int point;
        std::string expected;
    };
    const Case cases[] = {
        {"", MemoryInsertMode::AtStart, 0, "5"},
        {"2*3", MemoryInsertMode::AtStart, 0, "5+2*3"},
        {"", MemoryInsertMode::AtEnd, 0, "5"},
        {"2*3", MemoryInsertMode::AtEnd, 0, "2*3+5"},
        {"2*3", MemoryInsertMode::AtCursor, 0, "52*3"},
        {"2*3", MemoryInsertMode::AtCursor, 3, "2*53"},
        {"2*3", MemoryInsertMode::AtCursor, 4, "2*35"},
        {"2*3", MemoryInsertMode::AtCursor, 40, "2*35"},
        {"ρ*3", MemoryInsertMode::AtCursor, 2, "ρ5*3"},
        {"2*3", MemoryInsertMode::Replace, 0, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " point " + std::to_string(c.point));
        EXPECT_EQ(insertIntoLine(c.line, "5", c.mode, c.point), c.expected);
    }
}

}  // namespace
}  // namespace qel::lists
