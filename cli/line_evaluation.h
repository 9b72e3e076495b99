#pragma once
// One line of qelc's input to the text the calculator's input line would show.

#include <string>
#include <string_view>

#include "engine/evaluation_context.h"

namespace qel::cli {

struct LineOutcome {
    enum class Status { Shown, CannotEvaluate, FloatingPointFault };
    Status status = Status::CannotEvaluate;
    std::string text;  // the shown result, or the fault's text
};

// Bracketed lines go to the time addition when the calculation code asks for it, else to the
// ready calculation of that code; every other line to EvaluateExpression. Numbers are shown
// by FormatForDisplay.
LineOutcome EvaluateLine(std::string_view line, const EvaluationContext& context);

}  // namespace qel::cli
