#include "refbook/core/duct_calculation.h"

#include <gtest/gtest.h>

#include <limits>

namespace fendra {
namespace {

struct FlowCheck {
    std::size_t velocityIndex;  // 0 is 0.1 m/s, 9 is 1.0, 10 is 2.0, 38 is 30.0
    const char* flow;
};

struct RowCase {
    const char* name;
    DuctShape shape;
    DuctInputs inputs;
    std::array<std::string, 5> figures;
    std::vector<FlowCheck> flows;
};

class RefbookDuctRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(RefbookDuctRowTest, GivesThePublishedFigures) {
    const RowCase& c = GetParam();
    const DuctRowFigures result = evaluateDuctRow(c.shape, c.inputs);
    ASSERT_TRUE(result.figures.has_value());
    EXPECT_EQ(*result.figures, c.figures);
    ASSERT_EQ(result.flows.size(), 39u);
    for (const FlowCheck& flow : c.flows)
        EXPECT_EQ(result.flows[flow.velocityIndex], flow.flow) << "velocity " << flow.velocityIndex;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RefbookDuctRowTest,
    testing::Values(RowCase{"Circular100",
                            DuctShape::Circular,
                            {"100", "0.5", "40"},
                            {"0.0077", "1.2347", "0.3142", "0.565487", "0.017593"},
                            {{0, "3"}, {9, "28"}, {10, "55"}, {38, "831"}}},
                    RowCase{"Rectangular100x150",
                            DuctShape::Rectangular,
                            {"100 150", "0.5", "40"},
                            {"0.015", "1.9671", "0.500", "0.820", "0.0264"},
                            {{0, "5"}, {9, "53"}, {10, "106"}, {38, "1593"}}},
                    // Blanks around the inputs and between the sides are dropped.
                    RowCase{"RectangularWithBlanks",
                            DuctShape::Rectangular,
                            {"  100   150 ", " 0.5", "40 "},
                            {"0.015", "1.9671", "0.500", "0.820", "0.0264"},
                            {{38, "1593"}}},
                    // An empty insulation spoils only its own two figures.
                    RowCase{"EmptyInsulation",
                            DuctShape::Circular,
                            {"100", "0.5", ""},
                            {"0.0077", "1.2347", "0.3142", "?", "?"},
                            {{0, "3"}, {38, "831"}}},
                    RowCase{"InsulationWithComma",
                            DuctShape::Rectangular,
                            {"100 150", "0.5", "4,0"},
                            {"0.015", "1.9671", "0.500", "?", "?"},
                            {{38, "1593"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefbookDuctRow, InvalidSizeOrWallMarksEveryFlowAndLeavesTheFiguresAlone) {
    const struct {
        DuctShape shape;
        DuctInputs inputs;
    } cases[] = {
        {DuctShape::Rectangular, {"100x150", "0.5", "40"}},  // no blank between the sides
        {DuctShape::Rectangular, {"100", "0.5", "40"}},
        {DuctShape::Rectangular, {"100 15a", "0.5", "40"}},
        {DuctShape::Rectangular, {"100 150", "1,5", "40"}},
        {DuctShape::Circular, {"100", "1,5", "40"}},
        {DuctShape::Circular, {"", "0.5", "40"}},
        {DuctShape::Circular, {"1e39", "0.5", "40"}},  // beyond single precision
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs.size + " / " + c.inputs.wall);
        const DuctRowFigures result = evaluateDuctRow(c.shape, c.inputs);
        EXPECT_FALSE(result.figures.has_value());
        EXPECT_EQ(result.flows, std::vector<std::string>(39, "?"));
    }
}

TEST(RefbookDuctRow, SectionTooLargeForSinglePrecisionShowsQuestionMarks) {
    const DuctRowFigures result = evaluateDuctRow(DuctShape::Circular, {"3e37", "0", "40"});
    ASSERT_TRUE(result.figures.has_value());
    EXPECT_EQ((*result.figures)[0], "?");
    EXPECT_EQ(result.flows.front(), "?");
}

TEST(RefbookAirVelocities, RunFromATenthToThirtyIn39Steps) {
    const auto& velocities = airVelocities();
    ASSERT_EQ(velocities.size(), 39u);
    EXPECT_EQ(velocityHeader(velocities.front()), "0.1 м/с");
    EXPECT_EQ(velocityHeader(velocities[8]), "0.9 м/с");
    // The tenth step of the single-precision accumulator lands just above 1.
    EXPECT_GT(velocities[9], 1.0f);
    EXPECT_EQ(velocityHeader(velocities[9]), "1.0 м/с");
    EXPECT_EQ(velocityHeader(velocities[10]), "2.0 м/с");
    EXPECT_EQ(velocityHeader(velocities.back()), "30.0 м/с");
}

TEST(RefbookReadCellNumber, AcceptsOnlyWholeDecimalNumbers) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"100", 100.0f},   {" 0.5 ", 0.5f}, {"-2", -2.0f}, {"+3", 3.0f}, {"1e2", 100.0f},
        {"2.5E-1", 0.25f}, {".5", 0.5f},    {"5.", 5.0f},  {"", {}},     {"   ", {}},
        {"1,5", {}},       {"100x150", {}}, {"1e", {}},    {"e5", {}},   {".", {}},
        {"1.2.3", {}},     {"--1", {}},     {"0x10", {}},  {"1 5", {}},  {"inf", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readCellNumber(c.text), c.value);
    }
}

TEST(RefbookFormatFixed, RoundsToTheGivenDecimalsAndMarksWhatIsNotANumber) {
    EXPECT_EQ(formatFixed(0.00769769L, 4), "0.0077");
    EXPECT_EQ(formatFixed(1592.6L, 0), "1593");
    EXPECT_EQ(formatFixed(0.5L, 3), "0.500");
    EXPECT_EQ(formatFixed(-2.71828L, 2), "-2.72");
    EXPECT_EQ(formatFixed(std::numeric_limits<long double>::infinity(), 2), "?");
    EXPECT_EQ(formatFixed(std::numeric_limits<long double>::quiet_NaN(), 2), "?");
}

}  // namespace
}  // namespace fendra
