#include "settings/physical_constants.h"
#include "settings/user_constants.h"

#include <gtest/gtest.h>

namespace qel::settings {
namespace {

TEST(PhysicalConstants, NumberTextsAreThoseThePlatformReaderAcceptsWhole) {
    for (const char* good : {"970", "  4.18", "-1", "+.5", "5.", "1e3", "1.5E-07", "0"})
        EXPECT_TRUE(isNumberText(good)) << good;
    for (const char* bad :
         {"", " ", "4,18", "4.18 ", "1e", "e5", ".", "-", "1..2", "abc", "1e5x", "1e99999"})
        EXPECT_FALSE(isNumberText(bad)) << bad;
}

TEST(PhysicalConstants, NoiseCharacteristicNeedsExactlyEightNumbers) {
    EXPECT_TRUE(isValidNoiseCharacteristic("-26.2 -16.1 -8.6 -3.2 0 1.2 1 -1.1"));
    EXPECT_TRUE(isValidNoiseCharacteristic("  1   2 3 4 5 6 7 8  "));
    EXPECT_FALSE(isValidNoiseCharacteristic("1 2 3 4 5 6 7"));
    EXPECT_FALSE(isValidNoiseCharacteristic("1 2 3 4 5 6 7 8 9"));
    EXPECT_FALSE(isValidNoiseCharacteristic("1 x 3 4 5 6 7 8"));
    EXPECT_FALSE(isValidNoiseCharacteristic("   "));
}

TEST(PhysicalConstants, RepairReplacesOnlyTheBadTokens) {
    struct Case {
        const char* typed;
        const char* repaired;
    } cases[] = {
        {"-26 -16 -8 -3 0 1 1", "-26 -16 -8 -3 0 1 1 -1.1"},
        {"-20 a -8 -3 1 2 3 -4", "-20 -16.1 -8 -3 1 2 3 -4"},
        {"", "-26.2 -16.1 -8.6 -3.2 0 1.2 1 -1.1"},
        {"x", "-26.2 -16.1 -8.6 -3.2 0.0 1.2 1.0 -1.1"},
        {"1  2 3 4 5 6 7 8", "1  2 3 4 5 6 7 8"},  // nothing replaced: left as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(repairedNoiseCharacteristic(c.typed), c.repaired);
    }
}

TEST(PhysicalConstants, ValidationNamesTheFirstBadFieldAndLoadingRepairsSilently) {
    PhysicalConstantTexts texts;
    EXPECT_EQ(firstInvalidPhysicalConstant(texts), 0);
    texts.waterHeatCapacity = "4,18";
    texts.pipeMaterialDensity = "x";
    EXPECT_EQ(firstInvalidPhysicalConstant(texts), 2);
    texts.noiseCharacteristic = "1 2 3";
    const WorkingValues values = loadPhysicalConstants(texts);
    EXPECT_EQ(texts.waterHeatCapacity, "4.18");
    EXPECT_EQ(texts.pipeMaterialDensity, "7900");
    EXPECT_EQ(texts.noiseCharacteristic, "1 2 3 -3.2 0.0 1.2 1.0 -1.1");
    EXPECT_EQ(values.noiseCorrections[0], 1.0L);
    EXPECT_EQ(values.noiseCorrections[7], -1.1L);
    EXPECT_EQ(values.waterHeatCapacity, 4.18L);

    PhysicalConstantTexts custom{"983.2", "4.19", "1.01", "1.2", "7850", "1 2 3 4 5 6 7 8"};
    const WorkingValues w = workingValuesOf(custom);
    EXPECT_EQ(w.waterDensity, 983.2L);
    EXPECT_EQ(w.waterHeatCapacity, 4.19L);
    EXPECT_EQ(w.airHeatCapacityMass, 1.01L);
    EXPECT_EQ(w.airHeatCapacityVolume, 1.2L);
    EXPECT_EQ(w.pipeMaterialDensity, 7850.0L);
    EXPECT_EQ(w.noiseCorrections[4], 5.0L);
}

TEST(UserConstants, NamesMustStartWithALetterAndAvoidTheSystemNames) {
    for (const char* accepted : {"PI", "Пи", "x1", "G", "E", "я", "Яблоко", "a_b"})
        EXPECT_TRUE(isAcceptedUserConstantName(accepted)) << accepted;
    for (const char* refused : {"pi", "g", "e", "1x", "Ёж", "ёлка", "_a", " a", "≈", "ωx"})
        EXPECT_FALSE(isAcceptedUserConstantName(refused)) << refused;
}

TEST(UserConstants, CheckTrimsDropsEmptyRowsAndPointsAtTheFirstBadCell) {
    std::vector<UserConstantRow> rows{{" a ", " 1 "}, {"", ""}, {"b", "2"}, {"  ", ""}};
    // Row 6 is current. Removing row 5 leaves the number alone; the last empty row has moved
    // up to row 6 by then, so removing it moves the current row up to 5.
    int current = 6;
    UserConstantsCheck check = checkUserConstants(rows, current);
    EXPECT_TRUE(check.valid);
    EXPECT_EQ(rows, (std::vector<UserConstantRow>{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(current, 5);

    int removedCurrent = 5;  // the empty second row was current
    rows = {{"a", "1"}, {"", ""}, {"b", "2"}};
    checkUserConstants(rows, removedCurrent);
    EXPECT_EQ(removedCurrent, 4);

    rows = {{"pi", "x"}, {"1b", "2"}};
    check = checkUserConstants(rows, current);
    EXPECT_FALSE(check.valid);
    EXPECT_EQ(check.row, 4);  // values first
    EXPECT_EQ(check.column, 2);
    rows = {{"ok", "1"}, {"1b", "2"}};
    check = checkUserConstants(rows, current);
    EXPECT_EQ(check.row, 5);
    EXPECT_EQ(check.column, 1);
    rows = {{"", "5"}, {"name", ""}};  // a name without a value and the reverse are fine
    EXPECT_TRUE(checkUserConstants(rows, current).valid);
}

}  // namespace
}  // namespace qel::settings
