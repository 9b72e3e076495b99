// Inputs with which the fuzzers once broke the list logic.

#include <gtest/gtest.h>

#include "lists/expression_list.h"

namespace qel::lists {
namespace {

// Inserting or copying a row above a reference to the largest row number there is overflowed
// while renumbering it; such a reference names no row and stays as it is.
TEST(FuzzRegressions, ReferenceToTheLargestRowNumberSurvivesRowCommands) {
    const std::string largest = "[9223372036854775807]+[1]";
    for (int command = 0; command < 2; ++command) {
        SCOPED_TRACE(command == 0 ? "add" : "copy");
        ExpressionList list;
        list.resize(2);
        list.setRow(2, {largest, "", "", ""});
        if (command == 0)
            list.addRow(1);
        else
            list.copyRow(1);
        EXPECT_EQ(list.row(3).expression, "[9223372036854775807]+[2]");
    }
}

}  // namespace
}  // namespace qel::lists
