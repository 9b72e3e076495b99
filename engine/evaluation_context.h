#pragma once
// What an evaluation needs from the settings, passed in by the caller at the moment of use.
// The engine reads no window and keeps no global state.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physical_constants.h"

namespace qel {

enum class AngleUnit { Radians = 0, Degrees = 1, Grads = 2 };

struct UserConstant {
    std::string name;   // UTF-8, used exactly as it stands in the constants table
    std::string value;  // value text, inserted unchanged
};

// The decimals a result may show.
inline constexpr int kMinAccuracy = 1;
inline constexpr int kMaxAccuracy = 16;

struct EvaluationContext {
    int accuracy = 12;            // decimals, kMinAccuracy..kMaxAccuracy
    bool onlyFixedPoint = false;  // "Всегда с фиксированной точкой"
    AngleUnit angleUnit = AngleUnit::Radians;
    std::vector<UserConstant> userConstants;  // in table order
    WorkingValues workingValues = workingValuesOf(PhysicalConstantTexts{});
    int calculationCode = 0;  // selected ready calculation (bracketed input)
    // Called with true when a long evaluation starts and false when it ends, however it ends
    // (the windows show the busy pointer). May be empty.
    std::function<void(bool busy)> busyHook;
};

// The context's accuracy brought within the limits: a settings file may hold any integer, and
// the engine adds to it.
inline int usableAccuracy(const EvaluationContext& context) {
    return std::clamp(context.accuracy, kMinAccuracy, kMaxAccuracy);
}

}  // namespace qel
