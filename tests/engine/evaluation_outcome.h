#pragma once
// What the input line would show for an expression: the formatted result, "fails", or the text
// of the floating-point fault.

#include <string>
#include <string_view>

#include "engine/evaluator.h"
#include "engine/result_format.h"

namespace qel::test {

inline std::string outcomeOf(std::string_view expression, const EvaluationContext& context = {}) {
    try {
        long double value = 0.0L;
        if (!evaluateExpression(expression, context, value)) return "fails";
        return formatForDisplay(value, context);
    } catch (const FloatingPointFault& fault) {
        return fault.what();
    }
}

inline EvaluationContext withAngle(AngleUnit unit) {
    EvaluationContext context;
    context.angleUnit = unit;
    return context;
}

inline EvaluationContext withConstants(std::vector<UserConstant> constants) {
    EvaluationContext context;
    context.userConstants = std::move(constants);
    return context;
}

}  // namespace qel::test
