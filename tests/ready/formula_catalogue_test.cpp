#include "engine/formula_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/topic_tree.h"

namespace qel {
namespace {

std::vector<int> calculationCodes() {
    std::vector<int> codes;
    for (int i = 0; i < static_cast<int>(topicTree().size()); ++i)
        if (isLeaf(i)) codes.push_back(topicTree()[i].code);
    return codes;
}

TEST(FormulaCatalogue, SixCalculationsHaveNoTemplate) {
    std::set<int> withoutTemplate;
    for (int code : calculationCodes())
        if (!hasTemplate(code)) withoutTemplate.insert(code);
    EXPECT_EQ(withoutTemplate, (std::set<int>{5001, 5002, 6003, 6011, 50026, 50301}));
    EXPECT_FALSE(hasTemplate(1000));
    EXPECT_EQ(dialogTitle(1000), "");
    EXPECT_FALSE(formulaFor(1000, PhysicalConstantTexts{}).has_value());
}

TEST(FormulaCatalogue, RecordsAreComplete) {
    for (int code : calculationCodes()) {
        SCOPED_TRACE(code);
        const auto record = formulaFor(code, PhysicalConstantTexts{});
        ASSERT_TRUE(record.has_value());
        EXPECT_FALSE(dialogTitle(code).empty());
        ASSERT_GE(record->inputCount, 1);
        ASSERT_LE(record->inputCount, 6);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(record->captions[k].empty(), k >= record->inputCount);
        // A template uses exactly the inputs X1..Xn and nothing of the constant markers is left.
        if (record->formula.empty()) continue;
        EXPECT_EQ(record->formula.find_first_of("{}"), std::string::npos);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(record->formula.find("X" + std::to_string(k)) != std::string::npos,
                      k <= record->inputCount);
    }
}

TEST(FormulaCatalogue, ConstantsAreJoinedInWithNothingAdded) {
    PhysicalConstantTexts constants;
    constants.waterDensity = "1000";
    constants.waterHeatCapacity = "4.19";
    constants.airHeatCapacityMass = "1.01";
    constants.airHeatCapacityVolume = "1.3";
    constants.pipeMaterialDensity = "7850";
    const std::pair<int, std::string> cases[] = {
        {62, "10*((X1*1000)^2/(X2*1000000/9806.65))^0.25"},
        {152, "4.19*1000*pi*(X1/1000)^2*X2*X3/4"},
        {1016, "(4*X1/(1.01*353/(273.15+X4)*pi*X2*X3))^0.5*1000"},
        {3030, "X2*X3*1.3/(X1*3.6)"},
        {2022, "7850*X4/1000000*((X1+2*X3)*(X2+2*X3)-X1*X2)"},
        {1, "X1/(3600*pi*((X2/1000)^2)/4)"},
    };
    for (const auto& [code, formula] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(formulaFor(code, constants)->formula, formula);
    }
    EXPECT_EQ(formulaFor(151, PhysicalConstantTexts{})->formula, "4.18*970*X1*X2/3600");
}

TEST(FormulaCatalogue, TitlesAndCaptionsAreKeptAsWritten) {
    const PhysicalConstantTexts constants;
    EXPECT_EQ(formulaFor(2010, constants)->captions[0], "Диаметр трубопровода,  мм");
    EXPECT_EQ(formulaFor(7024, constants)->captions[1], "Влагосодержание, г/(кг сух.возд.)");
    EXPECT_EQ(formulaFor(50030, constants)->captions[1], "Сторона  \"b\"");
    EXPECT_EQ(dialogTitle(5002), "Вычисление суммарного уровеня шума,  дБ или дБА");
    const auto distance = formulaFor(50012, constants);
    EXPECT_EQ(distance->inputCount, 6);
    EXPECT_EQ(distance->captions[0], "Точка 1: координата  x");
    EXPECT_EQ(distance->captions[5], "Точка 2: координата  z");
    EXPECT_EQ(formulaFor(50301, constants)->inputCount, 2);
}

}  // namespace
}  // namespace qel
