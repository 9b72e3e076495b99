#include "refbook/core/duct_calculation.h"

#include "textfiles/text_strings.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace fendra {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kSteelDensity = 7900;  // kg/m3
constexpr std::string_view kInvalid = "?";

// Sign, digits with at most one point (at least one digit), optional exponent with digits.
bool isPlainNumber(std::string_view text) {
    std::size_t pos = 0;
    const auto digitsFrom = [&](std::size_t& at) {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - start;
    };
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    std::size_t mantissaDigits = digitsFrom(pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        mantissaDigits += digitsFrom(pos);
    }
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (digitsFrom(pos) == 0) return false;
    }
    return pos == text.size();
}

struct RowFigures {
    float section;  // m2, single precision
    long double mass, surface;
};

struct InsulationFigures {
    long double coveringArea, volume;
};

// Circular: D diameter; rectangular: A and B sides. All in mm.
RowFigures circularFigures(float d, float s) {
    const long double inner = (static_cast<long double>(d) - 2 * s) / 1000;
    const long double outer = static_cast<long double>(d) / 1000;
    return {static_cast<float>(inner * inner * kPi / 4),
            (outer * outer - inner * inner) * kSteelDensity * kPi / 4, kPi * d / 1000};
}

InsulationFigures circularInsulation(float d, float delta) {
    const long double covered = (2.0L * delta + d) / 1000;
    const long double bare = static_cast<long double>(d) / 1000;
    return {(2.0L * delta + d) * kPi / 1000, (covered * covered - bare * bare) * kPi / 4};
}

RowFigures rectangularFigures(float a, float b, float s) {
    const long double la = a, lb = b, ls = s;
    // 15.8 = 2 * 7.9: the two walls of each pair of sides, steel of 7900 kg/m3.
    return {static_cast<float>((la - 2 * ls) / 1000 * (lb - 2 * ls) / 1000),
            (la * ls + ls * (lb - 2 * ls)) * 15.8L / 1000, (la + lb) * 2 / 1000};
}

InsulationFigures rectangularInsulation(float a, float b, float delta) {
    const long double la = a, lb = b, ld = delta;
    return {(la + lb + 4 * ld) * 2 / 1000, ld * (la + lb + 2 * ld) * 2 / 1000000};
}

// The sides "A B": the trimmed text must hold a blank; A is before the first one, B after it.
std::optional<std::pair<float, float>> readSides(std::string_view text) {
    const std::string trimmed(qel::textfiles::trimBlanks(text));
    const auto blank = trimmed.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const auto a = readCellNumber(std::string_view(trimmed).substr(0, blank));
    const auto b = readCellNumber(std::string_view(trimmed).substr(blank + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

}  // namespace

std::optional<float> readCellNumber(std::string_view text) {
    const std::string trimmed(qel::textfiles::trimBlanks(text));
    if (!isPlainNumber(trimmed)) return std::nullopt;
    std::string_view digits = trimmed;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    long double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

const std::vector<float>& airVelocities() {
    static const std::vector<float> velocities = [] {
        std::vector<float> list;
        float velocity = 0;
        do {
            // The step is added in extended precision and stored back in single precision, so
            // the tenth step lands just above 1 and the steps of 1 start there.
            velocity = static_cast<float>(velocity + (velocity < 1 ? 0.1L : 1.0L));
            list.push_back(velocity);
        } while (velocity < 30);
        return list;
    }();
    return velocities;
}

std::string velocityHeader(float velocity) { return formatFixed(velocity, 1) + " м/с"; }

std::string formatFixed(long double value, int decimals) {
    if (!std::isfinite(value)) return std::string(kInvalid);
    char buffer[128];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return std::string(kInvalid);
    return std::string(buffer, end);
}

DuctRowFigures evaluateDuctRow(DuctShape shape, const DuctInputs& inputs) {
    const auto& velocities = airVelocities();
    DuctRowFigures result;
    const auto wall = readCellNumber(inputs.wall);
    const auto delta = readCellNumber(inputs.insulation);
    std::optional<RowFigures> row;
    std::optional<InsulationFigures> insulation;
    int sectionDecimals = 4, surfaceDecimals = 4, coveringDecimals = 6, volumeDecimals = 6;
    if (shape == DuctShape::Circular) {
        const auto d = readCellNumber(inputs.size);
        if (d && wall) row = circularFigures(*d, *wall);
        if (d && delta) insulation = circularInsulation(*d, *delta);
    } else {
        sectionDecimals = 3;
        surfaceDecimals = 3;
        coveringDecimals = 3;
        volumeDecimals = 4;
        const auto sides = readSides(inputs.size);
        if (sides && wall) row = rectangularFigures(sides->first, sides->second, *wall);
        if (sides && delta) insulation = rectangularInsulation(sides->first, sides->second, *delta);
    }
    if (!row) {
        result.flows.assign(velocities.size(), std::string(kInvalid));
        return result;
    }
    result.figures = std::array{
        formatFixed(row->section, sectionDecimals), formatFixed(row->mass, 4),
        formatFixed(row->surface, surfaceDecimals),
        insulation ? formatFixed(insulation->coveringArea, coveringDecimals)
                   : std::string(kInvalid),
        insulation ? formatFixed(insulation->volume, volumeDecimals) : std::string(kInvalid)};
    result.flows.reserve(velocities.size());
    for (const float velocity : velocities)
        result.flows.push_back(formatFixed(3600.0L * row->section * velocity, 0));
    return result;
}

}  // namespace fendra
