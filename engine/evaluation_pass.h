#pragma once
// One pass of evaluateExpression over a prepared text: substitutions, parentheses, powers,
// factorials, F and D, one binary operation, functions, and a final trim. A pass depends on
// nothing but the text and the context, which is why a pass that changes nothing ends the
// evaluation at once.

#include <string>

#include "engine/evaluation_context.h"

namespace qel {

void makePass(std::string& text, const EvaluationContext& context);

}  // namespace qel
