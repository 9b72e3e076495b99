#pragma once
// The figures of one row of the duct tables: cross-section, mass, surface, covering layer and
// insulation volume per metre, and the volume flow at each air velocity. Inputs and the
// cross-section are single precision, as the published tables were computed; everything else
// is worked out in extended precision from those inputs.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fendra {

enum class DuctShape { Circular, Rectangular };

// A grid cell as a number: blanks at both ends are dropped, the rest must be a whole decimal
// number with "." as separator, optional sign and optional exponent. Anything else (a comma,
// an empty cell, a value beyond single precision) gives nullopt.
std::optional<float> readCellNumber(std::string_view text);

// The 39 air velocities, m/s: 0.1 to 1.0 in steps of 0.1, then 2 to 30 in steps of 1, as a
// single-precision accumulator produces them.
const std::vector<float>& airVelocities();

// Header of a velocity column, such as "0.1 м/с" or "30.0 м/с".
std::string velocityHeader(float velocity);

// value in fixed-point with the given decimals and no leading blanks; "?" when not finite.
std::string formatFixed(long double value, int decimals);

struct DuctInputs {
    std::string size;        // diameter "D", or the sides "A B", mm
    std::string wall;        // wall thickness, mm
    std::string insulation;  // insulation thickness, mm
};

struct DuctRowFigures {
    // Columns 4 to 8 (section, mass, surface, covering layer, insulation volume); empty when
    // the size or wall is invalid, so that the cells keep what they held.
    std::optional<std::array<std::string, 5>> figures;
    std::vector<std::string> flows;  // one per air velocity, "?" when the row is invalid
};

DuctRowFigures evaluateDuctRow(DuctShape shape, const DuctInputs& inputs);

}  // namespace fendra
