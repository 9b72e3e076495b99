#pragma once
// evaluateExpression reduces an expression text to a number by rewriting it pass by pass:
// each pass replaces pieces whose parts are already plain numbers by the number text of
// their value, until the whole text reads as one number.

#include <string>
#include <string_view>

#include "engine/evaluation_context.h"
#include "engine/floating_point.h"

namespace qel {

// True with the value when the text reduces to a number; false (value meaningless) when it
// is empty, its parentheses do not pair up, or it cannot be reduced. Throws
// FloatingPointFault for ln(0), sqrt of a negative number, overflow and the like.
// context.busyHook(true) is called before the passes and busyHook(false) after them, however
// the evaluation ends; a text that already is a number makes no pass and no call.
bool evaluateExpression(std::string_view text, const EvaluationContext& context,
                        long double& value);

// How a reduction ended. TooLong: the text would take more passes over more characters than
// one evaluation may spend (a few tenths of a second), or grows past its bound. On anything
// but Value, `leftover` holds what was left of the text
// (for Rejected, the trimmed text without its comment), which is where a failure's reason is
// read from.
enum class Reduction { Value, Rejected, Stuck, TooLong };
Reduction reduceExpression(std::string_view text, const EvaluationContext& context,
                           long double& value, std::string& leftover);

}  // namespace qel
