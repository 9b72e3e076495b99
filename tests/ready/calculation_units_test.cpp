// The units table against the catalogue: every calculation has its units, and every title and
// caption names the unit its formula needs.

#include "engine/calculation_units.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/data/calculation_units_table.h"
#include "engine/formula_catalogue.h"
#include "engine/topic_tree.h"

namespace qel {
namespace {

// "°C" is written with a Latin or a Cyrillic letter in the captions; blanks may be doubled.
std::string normalized(std::string text) {
    for (auto at = text.find("°C"); at != std::string::npos; at = text.find("°C"))
        text.replace(at, 3, "°С");
    for (auto at = text.find("  "); at != std::string::npos; at = text.find("  "))
        text.erase(at, 1);
    return text;
}

// A text names a unit at its end, after a comma before further words, or in parentheses.
bool namesUnit(const std::string& text, const std::string& unit) {
    const std::string t = normalized(text), u = normalized(unit);
    const bool atEnd = t.size() > u.size() && t.compare(t.size() - u.size(), u.size(), u) == 0 &&
                       std::string(" ,").find(t[t.size() - u.size() - 1]) != std::string::npos;
    return atEnd || t.find(", " + u + " ") != std::string::npos ||
           t.find("(" + u + ")") != std::string::npos;
}

TEST(CalculationUnits, EveryCalculationHasItsUnitsOnce) {
    std::multiset<int> inTable;
    for (const auto& row : data::calculationUnitsRows()) inTable.insert(row.code);
    std::multiset<int> inTree;
    for (int i = 0; i < static_cast<int>(topicTree().size()); ++i)
        if (isLeaf(i)) inTree.insert(topicTree()[i].code);
    EXPECT_EQ(inTable, inTree);
    EXPECT_EQ(inTable.size(), 115u);
    for (const auto& row : data::calculationUnitsRows()) {
        const auto record = formulaFor(row.code, PhysicalConstantTexts{});
        ASSERT_TRUE(record) << row.code;
        for (int k = record->inputCount; k < 6; ++k) EXPECT_TRUE(row.inputs[k].empty()) << row.code;
    }
}

TEST(CalculationUnits, TitlesAndCaptionsNameTheUnitsOfTheFormula) {
    for (const auto& row : data::calculationUnitsRows()) {
        SCOPED_TRACE(row.code);
        if (!row.result.empty()) {
            EXPECT_TRUE(namesUnit(dialogTitle(row.code), std::string(row.result)))
                << dialogTitle(row.code);
        }
        const auto record = formulaFor(row.code, PhysicalConstantTexts{});
        for (int k = 0; k < record->inputCount; ++k) {
            if (!row.inputs[k].empty()) {
                EXPECT_TRUE(namesUnit(record->captions[k], std::string(row.inputs[k])))
                    << record->captions[k];
            }
        }
    }
}

TEST(CalculationUnits, AccessorsGiveTheUnitsOfACode) {
    EXPECT_EQ(resultUnit(1046), "м2");
    EXPECT_EQ(inputUnits(1046), (std::vector<std::string>{"кВт", "м/с", "°С", "°С"}));
    EXPECT_EQ(resultUnit(8021), "м");
    EXPECT_EQ(inputUnits(8021), (std::vector<std::string>{"Па", "Па", "°С", "°С"}));
    EXPECT_EQ(resultUnit(3057), "Вт/(м2 °С)");
    EXPECT_EQ(resultUnit(4021), "");  // a pure number
    EXPECT_EQ(inputUnits(2002), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(resultUnit(1000), "");  // a topic
    EXPECT_TRUE(inputUnits(1000).empty());
}

}  // namespace
}  // namespace qel
