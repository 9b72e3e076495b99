#pragma once
// How a computed value is shown: formatResult writes it with the chosen accuracy, and
// tidyNumberText removes the zeros that carry nothing.

#include <string>
#include <string_view>

#include "engine/evaluation_context.h"

namespace qel {

// Mode 0: exponent form of width accuracy+9. Mode 1: fixed form with `accuracy` decimals,
// or the exponent form when that would read as 0 for a value that is not 0 or when it is
// 1E36 or more; trailing zeros of a fixed text are dropped.
std::string formatResult(int mode, unsigned char accuracy, long double value);

// Drops leading and trailing zeros of a fixed number text; a text with "E" stays as it is.
std::string tidyNumberText(std::string_view text);

// What every window and qelc shows for a result: formatResult (mode 0 when
// context.onlyFixedPoint, else 1; context.accuracy), then tidyNumberText, then trimmed.
std::string formatForDisplay(long double value, const EvaluationContext& context);

}  // namespace qel
