#pragma once
// The formulas of the ready calculations, one row per code; used by engine/ready_calculations.cpp.
// Formulas are written with CheckedReal, whose every operation throws the fault the
// floating-point unit would raise (division by zero, overflow, invalid operation), so a table
// row reads like the formula itself.

#include <array>
#include <compare>
#include <optional>
#include <span>

#include "engine/evaluation_context.h"
#include "engine/floating_point.h"

namespace qel::data {

class CheckedReal {
public:
    constexpr CheckedReal(long double value = 0.0L) : value_(value) {}
    constexpr long double value() const { return value_; }

    friend CheckedReal operator+(CheckedReal a, CheckedReal b) {
        return checkedResult(a.value_ + b.value_);
    }
    friend CheckedReal operator-(CheckedReal a, CheckedReal b) {
        return checkedResult(a.value_ - b.value_);
    }
    friend CheckedReal operator*(CheckedReal a, CheckedReal b) {
        return checkedResult(a.value_ * b.value_);
    }
    friend CheckedReal operator/(CheckedReal a, CheckedReal b) {
        return checkedDivide(a.value_, b.value_);
    }
    friend CheckedReal operator-(CheckedReal a) { return -a.value_; }
    friend bool operator==(CheckedReal a, CheckedReal b) { return a.value_ == b.value_; }
    friend auto operator<=>(CheckedReal a, CheckedReal b) { return a.value_ <=> b.value_; }

private:
    long double value_;
};

inline constexpr CheckedReal kPi = 3.14159265358979323846264338327950288L;

CheckedReal sqrt(CheckedReal x);  // a negative argument is an invalid operation
CheckedReal ln(CheckedReal x);    // ln(0) divides by zero, a negative argument is invalid
CheckedReal lg(CheckedReal x);    // decimal logarithm, likewise
// e raised to (exponent times ln base); a negative base is an invalid operation. A zero base
// with a positive exponent gives 0 (the limit), not the division by zero of ln(0).
CheckedReal pow(CheckedReal base, CheckedReal exponent);
inline CheckedReal sq(CheckedReal x) { return x * x; }

// Everything a formula reads: the bracketed values X1..X10 (0 when not given), the number of
// values read, and the working values of the physical constants.
struct Inputs {
    std::array<CheckedReal, 11> x{};  // x[1]..x[10]; x[0] unused
    int count = 0;
    // Working values named by their settings keys: Ro-Voda, Cm-Voda, Cm-Vozd, Cv-Vozd,
    // RoMatTrub, and the eight corrections of HaraktShumomer.
    CheckedReal roVoda, cmVoda, cmVozd, cvVozd, roMatTrub;
    std::array<CheckedReal, 8> noiseCorrections{};
    const EvaluationContext* context = nullptr;  // angle unit of Sin and Cos

    CheckedReal operator[](int i) const { return x[i]; }
    CheckedReal sin(CheckedReal angle) const;  // the evaluator's sin, in the context's angle unit
    CheckedReal cos(CheckedReal angle) const;  // likewise cos
};

// No value: the calculation's own test rejected its inputs.
using Outcome = std::optional<CheckedReal>;
inline constexpr std::nullopt_t kFails = std::nullopt;

struct ReadyFormula {
    int code;
    Outcome (*compute)(const Inputs& X);
};

std::span<const ReadyFormula> readyFormulas();

}  // namespace qel::data
