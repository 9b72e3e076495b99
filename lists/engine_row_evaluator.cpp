#include "engine/evaluator.h"
#include "engine/result_format.h"
#include "lists/list_computation.h"

namespace qel::lists {

RowEvaluator engineRowEvaluator(std::function<EvaluationContext()> context) {
    return [context = std::move(context)](std::string_view text) -> std::optional<std::string> {
        const EvaluationContext current = context();
        long double value = 0;
        if (!evaluateExpression(text, current, value)) return std::nullopt;
        return formatForDisplay(value, current);
    };
}

}  // namespace qel::lists
