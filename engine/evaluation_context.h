#pragma once
// What an evaluation needs from the settings, passed in by the caller at the moment of use.
// The engine reads no window and keeps no global state.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qel {

enum class AngleUnit { Radians = 0, Degrees = 1, Grads = 2 };

struct UserConstant {
    std::string name;   // UTF-8, used exactly as it stands in the constants table
    std::string value;  // value text, inserted unchanged
};

// The thirteen working values of the physical constants, in their stored order: the decimal
// values of the texts typed in the options dialog, read at full precision so that a ready
// calculation and its template, which takes the same texts, give the same digits.
struct WorkingValues {
    std::array<long double, 8> noiseCorrections{-26.2L, -16.1L, -8.6L, -3.2L, 0.0L, 1.2L, 1.0L, -1.1L};
    long double waterDensity = 970.0L;         // Ro-Voda, kg/m3
    long double pipeMaterialDensity = 7900.0L; // RoMatTrub, kg/m3
    long double waterHeatCapacity = 4.18L;     // Cm-Voda, kJ/(kg*K)
    long double airHeatCapacityMass = 1.005L;  // Cm-Vozd, kJ/(kg*K)
    long double airHeatCapacityVolume = 1.25L; // Cv-Vozd, kJ/(m3*K)
};

struct EvaluationContext {
    int accuracy = 12;                     // decimals, 1..16
    bool onlyFixedPoint = false;           // "Всегда с фиксированной точкой"
    AngleUnit angleUnit = AngleUnit::Radians;
    std::vector<UserConstant> userConstants; // in table order
    WorkingValues workingValues;
    int calculationCode = 0;               // selected ready calculation (bracketed input)
    // Called with true when a long evaluation starts and false when it ends, however it ends
    // (the windows show the busy pointer). May be empty.
    std::function<void(bool busy)> busyHook;
};

}  // namespace qel
