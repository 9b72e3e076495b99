#include "engine/evaluator.h"

#include <string>

#include "engine/arithmetic_steps.h"
#include "engine/evaluation_pass.h"
#include "engine/function_step.h"
#include "engine/number_text.h"
#include "engine/preprocessor.h"

namespace qel {

namespace {

constexpr int kPassLimit = 10000;

// Passes shorten a text or lengthen it by a bounded factor (a constant's 23-character number
// text for "e"); only a user constant whose value names itself makes it grow without end.
// Such a text fails instead of exhausting memory.
size_t GrowthLimit(size_t preparedLength) { return 32 * preparedLength + 1024; }

// Tells the caller's busy hook that the passes run, and that they ended however they end.
class BusyScope {
public:
    explicit BusyScope(const std::function<void(bool)>& hook) : hook_(hook)
    {
        if (hook_)
            hook_(true);
    }
    ~BusyScope()
    {
        if (hook_)
            hook_(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    const std::function<void(bool)>& hook_;
};

}  // namespace

void MakePass(std::string& text, const EvaluationContext& context)
{
    DeleteSpaces(text);
    SimplifySigns(text);
    SubstituteConstants(text, context);
    FreeParentheses(text);
    ComputePowers(text);
    ComputeFactorials(text);
    ComputeAreaAndDiameter(text);
    PerformBinaryOperation(text);
    ApplyFunctions(text, context);
    const std::string_view trimmed = TrimSpaces(text);
    text.erase(static_cast<size_t>(trimmed.data() - text.data()) + trimmed.size());
    text.erase(0, static_cast<size_t>(trimmed.data() - text.data()));
}

Reduction ReduceExpression(std::string_view text, const EvaluationContext& context,
                           long double& value, std::string& leftover)
{
    std::string working;
    switch (PrepareExpression(text, working, value)) {
    case Preparation::Rejected:
        leftover = working;
        return Reduction::Rejected;
    case Preparation::Number: return Reduction::Value;
    case Preparation::Expression: break;
    }

    BusyScope busy(context.busyHook);
    const size_t growthLimit = GrowthLimit(working.size());
    std::string before;
    for (int pass = 0; pass < kPassLimit; ++pass) {
        before.assign(working);
        MakePass(working, context);
        if (ReadPlainNumber(working, value))
            return Reduction::Value;
        // A pass depends on nothing but the text: one that changes nothing will never change
        // anything, and the remaining passes would fail just the same.
        if (working == before)
            break;
        if (working.size() > growthLimit) {
            leftover = std::move(working);
            return Reduction::TooLong;
        }
    }
    leftover = std::move(working);
    return Reduction::Stuck;
}

bool EvaluateExpression(std::string_view text, const EvaluationContext& context,
                        long double& value)
{
    std::string leftover;
    return ReduceExpression(text, context, value, leftover) == Reduction::Value;
}

}  // namespace qel
