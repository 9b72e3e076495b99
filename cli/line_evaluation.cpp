#include "cli/line_evaluation.h"

#include "engine/evaluator.h"
#include "engine/number_text.h"
#include "engine/ready_calculations.h"
#include "engine/result_format.h"
#include "engine/time_addition.h"

namespace qel::cli {

LineOutcome EvaluateLine(std::string_view line, const EvaluationContext& context)
{
    LineOutcome outcome;
    if (TrimSpaces(line).empty())
        return outcome;
    try {
        const bool bracketed = line.find('[') != std::string_view::npos;
        if (bracketed && context.calculationCode == kTimeAdditionCode) {
            std::string timeText;
            if (AddTimeValues(line, context.calculationCode, timeText)) {
                outcome.status = LineOutcome::Status::Shown;
                outcome.text = TrimSpaces(timeText);
            }
            return outcome;
        }
        long double value = 0.0L;
        const bool evaluated = bracketed ? EvaluateReadyCalculation(line, context, value)
                                         : EvaluateExpression(line, context, value);
        if (evaluated) {
            outcome.status = LineOutcome::Status::Shown;
            outcome.text = FormatForDisplay(value, context);
        }
    } catch (const FloatingPointFault& fault) {
        outcome.status = LineOutcome::Status::FloatingPointFault;
        outcome.text = fault.what();
    }
    return outcome;
}

}  // namespace qel::cli
