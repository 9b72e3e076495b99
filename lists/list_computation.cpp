#include "lists/list_computation.h"

#include "engine/input_line.h"
#include "lists/row_references.h"
#include "textfiles/text_strings.h"

namespace qel::lists {

std::string SubstitutedExpression(const ExpressionList& list, int r) {
    return SubstituteReferences(list.row(r).expression,
                                [&list](long long n) -> std::optional<std::string_view> {
                                    if (n < 1 || n > list.rowCount()) return std::nullopt;
                                    return list.row(static_cast<int>(n)).result;
                                });
}

namespace {
RowOutcome Evaluate(ExpressionList& list, int r, const std::string& text,
                    const RowEvaluator& evaluate) {
    list.setCell(r, ListColumn::Result, {});
    if (auto value = evaluate(text)) {
        list.setCell(r, ListColumn::Result, std::move(*value));
        return RowOutcome::Computed;
    }
    return RowOutcome::Failed;
}
}  // namespace

RowOutcome ComputeRowInRun(ExpressionList& list, int r, const RowEvaluator& evaluate) {
    const ListRow& row = list.row(r);
    if (row.switchedOff() || textfiles::isBlank(row.expression)) return RowOutcome::Skipped;
    const std::string text = SubstitutedExpression(list, r);
    if (text.find_first_of("[]") != std::string::npos) {
        list.setCell(r, ListColumn::Result, {});
        return RowOutcome::Failed;
    }
    return Evaluate(list, r, text, evaluate);
}

RowOutcome ComputeSingleRow(ExpressionList& list, int r, const RowEvaluator& evaluate) {
    if (textfiles::isBlank(list.row(r).expression)) return RowOutcome::Skipped;
    return Evaluate(list, r, SubstitutedExpression(list, r), evaluate);
}

std::string RowFailureText(const ExpressionList& list, int r,
                           const std::function<EvaluationContext()>& context) {
    const ListRow& row = list.row(r);
    if (row.switchedOff() || textfiles::isBlank(row.expression) || !textfiles::isBlank(row.result))
        return {};
    const LineResult line = EvaluateExpressionLine(SubstitutedExpression(list, r), context());
    return line.ok() ? std::string() : FailureText(*line.failure);
}

void ComputeAllRows(ExpressionList& list, const RowEvaluator& evaluate) {
    for (int r = 1; r <= list.rowCount(); ++r) ComputeRowInRun(list, r, evaluate);
}

}  // namespace qel::lists
