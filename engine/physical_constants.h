#pragma once
// The six physical constants the ready calculations and the formula templates use: their texts
// as the user typed them (with the designed defaults) and the working values the calculations
// read, parsed from those texts at full precision, so that a ready calculation and its template,
// which takes the same texts, give the same digits.

#include <array>
#include <string>
#include <string_view>

namespace qel {

// In the order of the options dialog and of the settings files.
enum class PhysicalConstant {
    WaterDensity,
    WaterHeatCapacity,
    AirHeatCapacityMass,
    AirHeatCapacityVolume,
    PipeMaterialDensity,
    NoiseCharacteristic,
};
inline constexpr int kPhysicalConstantCount = 6;

// The texts of the six constants. The templates splice the first five in unchanged; the noise
// characteristic is eight numbers separated by blanks, the A-weighting corrections of the
// eight octave bands, lowest band first.
struct PhysicalConstantTexts {
    std::string waterDensity = "970";                                        // kg/m3
    std::string waterHeatCapacity = "4.18";                                  // kJ/(kg*K)
    std::string airHeatCapacityMass = "1.005";                               // kJ/(kg*K)
    std::string airHeatCapacityVolume = "1.25";                              // kJ/(m3*K)
    std::string pipeMaterialDensity = "7900";                                // kg/m3
    std::string noiseCharacteristic = "-26.2 -16.1 -8.6 -3.2 0 1.2 1 -1.1";  // dBA

    std::string& operator[](PhysicalConstant constant);
    const std::string& operator[](PhysicalConstant constant) const;
    bool operator==(const PhysicalConstantTexts&) const = default;
};

// The thirteen working values, in their stored order.
struct WorkingValues {
    std::array<long double, 8> noiseCorrections{};
    long double waterDensity = 0;
    long double pipeMaterialDensity = 0;
    long double waterHeatCapacity = 0;
    long double airHeatCapacityMass = 0;
    long double airHeatCapacityVolume = 0;
    bool operator==(const WorkingValues&) const = default;
};

// The eight tokens of a noise characteristic: tokens 1 to 7 are the text before the next blank
// of the trimmed rest (the whole rest when it has none), token 8 is the whole trimmed rest.
// `complete` tells whether each of the first seven really ended at a blank.
std::array<std::string, 8> noiseTokens(std::string_view text, bool& complete);

// The working values of the texts as they stand; an empty noise characteristic gives the
// default corrections. Texts that are no numbers read as far as they are numbers.
WorkingValues workingValuesOf(const PhysicalConstantTexts& texts);

}  // namespace qel
