#pragma once
// Settings for an evaluation drawn from the fuzzer's bytes: accuracy, fixed point, angle unit,
// a few user constants and the working values, so the engine meets every combination a user
// can set, not only the defaults.

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/evaluation_context.h"

namespace qel::fuzz {

inline EvaluationContext contextFromBytes(FuzzedDataProvider& input) {
    EvaluationContext context;
    // A settings file may hold any integer as the precision, not only 1 to 16.
    context.accuracy =
        input.ConsumeBool() ? input.ConsumeIntegralInRange(1, 16) : input.ConsumeIntegral<int>();
    context.onlyFixedPoint = input.ConsumeBool();
    context.angleUnit = static_cast<AngleUnit>(input.ConsumeIntegralInRange(0, 2));
    const int constants = input.ConsumeIntegralInRange(0, 3);
    for (int k = 0; k < constants; ++k) {
        std::string name = input.ConsumeRandomLengthString(12);
        std::string value = input.ConsumeRandomLengthString(24);
        context.userConstants.push_back({std::move(name), std::move(value)});
    }
    if (input.ConsumeBool()) {
        for (long double& correction : context.workingValues.noiseCorrections)
            correction = input.ConsumeFloatingPoint<float>();
        context.workingValues.waterDensity = input.ConsumeFloatingPoint<float>();
        context.workingValues.pipeMaterialDensity = input.ConsumeFloatingPoint<float>();
        context.workingValues.waterHeatCapacity = input.ConsumeFloatingPoint<float>();
        context.workingValues.airHeatCapacityMass = input.ConsumeFloatingPoint<float>();
        context.workingValues.airHeatCapacityVolume = input.ConsumeFloatingPoint<float>();
    }
    return context;
}

}  // namespace qel::fuzz
