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

// The thirteen single-precision working values of the physical constants, in their stored order.
struct WorkingValues {
    std::array<float, 8> noiseCorrections{-26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};
    float waterDensity = 970.0f;        // Ro-Voda, kg/m3
    float pipeMaterialDensity = 7900.0f; // RoMatTrub, kg/m3
    float waterHeatCapacity = 4.18f;    // Cm-Voda, kJ/(kg*K)
    float airHeatCapacityMass = 1.005f; // Cm-Vozd, kJ/(kg*K)
    float airHeatCapacityVolume = 1.25f; // Cv-Vozd, kJ/(m3*K)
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
