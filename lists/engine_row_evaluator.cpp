#include "engine/evaluator.h"
#include "engine/result_format.h"
#include "lists/list_computation.h"

namespace qel::lists {

RowEvaluator EngineRowEvaluator(std::function<EvaluationContext()> context) {
    return [context = std::move(context)](std::string_view text) -> std::optional<std::string> {
        const EvaluationContext current = context();
        long double value = 0;
        if (!EvaluateExpression(text, current, value)) return std::nullopt;
        return FormatForDisplay(value, current);
    };
}

}  // namespace qel::lists
