#include "engine/physical_constants.h"

#include "engine/number_text.h"
#include "textfiles/text_strings.h"

namespace qel {
namespace {

long double numberOf(std::string_view text) {
    long double value = 0;
    readPlainNumber(text, value);
    return value;
}

constexpr std::string PhysicalConstantTexts::*kMembers[kPhysicalConstantCount] = {
    &PhysicalConstantTexts::waterDensity,        &PhysicalConstantTexts::waterHeatCapacity,
    &PhysicalConstantTexts::airHeatCapacityMass, &PhysicalConstantTexts::airHeatCapacityVolume,
    &PhysicalConstantTexts::pipeMaterialDensity, &PhysicalConstantTexts::noiseCharacteristic,
};

}  // namespace

std::string& PhysicalConstantTexts::operator[](PhysicalConstant constant) {
    return this->*kMembers[static_cast<int>(constant)];
}

const std::string& PhysicalConstantTexts::operator[](PhysicalConstant constant) const {
    return this->*kMembers[static_cast<int>(constant)];
}

std::array<std::string, 8> noiseTokens(std::string_view text, bool& complete) {
    std::array<std::string, 8> tokens;
    complete = true;
    std::string_view rest = textfiles::trimSpaces(text);
    for (size_t i = 0; i < 7; ++i) {
        const size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) {
            complete = false;
            tokens[i] = std::string(rest);
            rest = {};
        } else {
            tokens[i] = std::string(rest.substr(0, blank));
            rest = textfiles::trimSpaces(rest.substr(blank));
        }
    }
    tokens[7] = std::string(rest);
    return tokens;
}

WorkingValues workingValuesOf(const PhysicalConstantTexts& texts) {
    const std::string& noise = textfiles::trimSpaces(texts.noiseCharacteristic).empty()
                                   ? PhysicalConstantTexts{}.noiseCharacteristic
                                   : texts.noiseCharacteristic;
    WorkingValues values;
    bool complete = false;
    const auto tokens = noiseTokens(noise, complete);
    for (size_t i = 0; i < tokens.size(); ++i) values.noiseCorrections[i] = numberOf(tokens[i]);
    values.waterDensity = numberOf(texts.waterDensity);
    values.waterHeatCapacity = numberOf(texts.waterHeatCapacity);
    values.airHeatCapacityMass = numberOf(texts.airHeatCapacityMass);
    values.airHeatCapacityVolume = numberOf(texts.airHeatCapacityVolume);
    values.pipeMaterialDensity = numberOf(texts.pipeMaterialDensity);
    return values;
}

}  // namespace qel
