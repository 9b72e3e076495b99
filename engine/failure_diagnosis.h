#pragma once
// Reading the reason of a failed evaluation from what is left of its text. Only a failure
// pays for it: the passes themselves keep no record.

#include <optional>
#include <string>
#include <string_view>

#include "engine/evaluation_context.h"
#include "engine/evaluation_failure.h"
#include "engine/evaluator.h"

namespace qel {

// The reason for a reduction that ended with `how` (not Value) and left `leftover`.
EvaluationFailure diagnoseFailure(Reduction how, std::string_view leftover,
                                  const EvaluationContext& context);

// evaluateExpression with the reason: nothing and the value on success, else the failure.
// Throws FloatingPointFault as evaluateExpression does.
std::optional<EvaluationFailure> evaluateWithReason(std::string_view text,
                                                    const EvaluationContext& context,
                                                    long double& value);

}  // namespace qel
