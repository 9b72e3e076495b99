#include "physical_constants.h"

#include <cstdio>

#include "engine/number_text.h"
#include "textfiles/text_strings.h"

namespace qel::settings {
namespace {

// The default correction of a noise band written with one decimal, as repairs write it.
std::string defaultNoiseToken(size_t band) {
    const long double value = workingValuesOf(PhysicalConstantTexts{}).noiseCorrections[band];
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

std::string defaultTextOf(PhysicalConstant constant) { return PhysicalConstantTexts{}[constant]; }

bool isNumberText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    long double ignored = 0;
    return i == text.size() && qel::readPlainNumber(text, ignored);
}

bool isValidNoiseCharacteristic(std::string_view text) {
    if (textfiles::trimSpaces(text).empty()) return false;
    bool complete = false;
    const auto tokens = noiseTokens(text, complete);
    if (!complete) return false;
    for (const std::string& token : tokens) {
        if (!isNumberText(token)) return false;
    }
    return true;
}

std::string repairedNoiseCharacteristic(std::string_view text) {
    if (textfiles::trimSpaces(text).empty())
        return defaultTextOf(PhysicalConstant::NoiseCharacteristic);
    bool complete = false;
    auto tokens = noiseTokens(text, complete);
    bool replaced = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].empty() || !isNumberText(tokens[i])) {
            tokens[i] = defaultNoiseToken(i);
            replaced = true;
        }
    }
    if (!replaced) return std::string(text);
    std::string joined = tokens[0];
    for (size_t i = 1; i < tokens.size(); ++i) joined += " " + tokens[i];
    return joined;
}

int firstInvalidPhysicalConstant(const PhysicalConstantTexts& texts) {
    for (int i = 0; i < kPhysicalConstantCount - 1; ++i) {
        if (!isNumberText(texts[physicalConstantAt(i)])) return i + 1;
    }
    return isValidNoiseCharacteristic(texts.noiseCharacteristic) ? 0 : kPhysicalConstantCount;
}

WorkingValues loadPhysicalConstants(PhysicalConstantTexts& texts) {
    for (int i = 0; i < kPhysicalConstantCount - 1; ++i) {
        std::string& text = texts[physicalConstantAt(i)];
        if (!isNumberText(text)) text = defaultTextOf(physicalConstantAt(i));
    }
    if (!isValidNoiseCharacteristic(texts.noiseCharacteristic))
        texts.noiseCharacteristic = repairedNoiseCharacteristic(texts.noiseCharacteristic);
    return workingValuesOf(texts);
}

}  // namespace qel::settings
