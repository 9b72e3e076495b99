#include "physical_constants.h"

#include <vector>

#include "engine/number_text.h"

namespace qel::settings {
namespace {

constexpr std::array<const char*, 8> kNoiseDefaultTokens{"-26.2", "-16.1", "-8.6", "-3.2",
                                                         "0.0",   "1.2",   "1.0",  "-1.1"};

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The eight tokens of a noise characteristic: tokens 1 to 7 are the text before the next blank
// of the trimmed rest (the whole rest when it has none), token 8 is the whole trimmed rest.
// `complete` tells whether each of the first seven really ended at a blank.
std::array<std::string, 8> noiseTokens(std::string_view text, bool& complete) {
    std::array<std::string, 8> tokens;
    complete = true;
    std::string_view rest = trimBlanks(text);
    for (size_t i = 0; i < 7; ++i) {
        const size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) {
            complete = false;
            tokens[i] = std::string(rest);
            rest = {};
        } else {
            tokens[i] = std::string(rest.substr(0, blank));
            rest = trimBlanks(rest.substr(blank));
        }
    }
    tokens[7] = std::string(rest);
    return tokens;
}

long double numberOf(std::string_view text) {
    long double value = 0;
    qel::ReadPlainNumber(text, value);
    return value;
}

}  // namespace

PhysicalConstantTexts defaultPhysicalConstantTexts() {
    PhysicalConstantTexts texts;
    for (int i = 0; i < kPhysicalConstantCount; ++i)
        texts[i] = kPhysicalConstants[i].defaultText;
    return texts;
}

bool isNumberText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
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
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    long double ignored = 0;
    return i == text.size() && qel::ReadPlainNumber(text, ignored);
}

bool isValidNoiseCharacteristic(std::string_view text) {
    if (trimBlanks(text).empty())
        return false;
    bool complete = false;
    const auto tokens = noiseTokens(text, complete);
    if (!complete)
        return false;
    for (const std::string& token : tokens) {
        if (!isNumberText(token))
            return false;
    }
    return true;
}

std::string repairedNoiseCharacteristic(std::string_view text) {
    if (trimBlanks(text).empty())
        return kPhysicalConstants[5].defaultText;
    bool complete = false;
    auto tokens = noiseTokens(text, complete);
    bool replaced = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].empty() || !isNumberText(tokens[i])) {
            tokens[i] = kNoiseDefaultTokens[i];
            replaced = true;
        }
    }
    if (!replaced)
        return std::string(text);
    std::string joined = tokens[0];
    for (size_t i = 1; i < tokens.size(); ++i)
        joined += " " + tokens[i];
    return joined;
}

int firstInvalidPhysicalConstant(const PhysicalConstantTexts& texts) {
    for (int i = 0; i < 5; ++i) {
        if (!isNumberText(texts[i]))
            return i + 1;
    }
    return isValidNoiseCharacteristic(texts[5]) ? 0 : 6;
}

WorkingValues workingValuesOf(const PhysicalConstantTexts& texts) {
    WorkingValues values;
    if (!trimBlanks(texts[5]).empty()) {
        bool complete = false;
        const auto tokens = noiseTokens(texts[5], complete);
        for (size_t i = 0; i < tokens.size(); ++i)
            values.noiseCorrections[i] = numberOf(tokens[i]);
    }
    values.waterDensity = numberOf(texts[0]);
    values.waterHeatCapacity = numberOf(texts[1]);
    values.airHeatCapacityMass = numberOf(texts[2]);
    values.airHeatCapacityVolume = numberOf(texts[3]);
    values.pipeMaterialDensity = numberOf(texts[4]);
    return values;
}

WorkingValues loadPhysicalConstants(PhysicalConstantTexts& texts) {
    for (int i = 0; i < 5; ++i) {
        if (!isNumberText(texts[i]))
            texts[i] = kPhysicalConstants[i].defaultText;
    }
    if (!isValidNoiseCharacteristic(texts[5]))
        texts[5] = repairedNoiseCharacteristic(texts[5]);
    return workingValuesOf(texts);
}

}  // namespace qel::settings
