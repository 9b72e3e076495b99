#include "lists/list_computation.h"

#include "engine/input_line.h"
#include "lists/row_references.h"
#include "textfiles/text_strings.h"

namespace qel::lists {

std::string substitutedExpression(const ExpressionList& list, int r) {
    return substituteReferences(list.row(r).expression,
                                [&list](long long n) -> std::optional<std::string_view> {
                                    if (n < 1 || n > list.rowCount()) return std::nullopt;
                                    return list.row(static_cast<int>(n)).result;
                                });
}

namespace {
RowOutcome evaluateRow(ExpressionList& list, int r, const std::string& text,
                       const RowEvaluator& evaluate) {
    list.setCell(r, ListColumn::Result, {});
    if (auto value = evaluate(text)) {
        list.setCell(r, ListColumn::Result, std::move(*value));
        return RowOutcome::Computed;
    }
    return RowOutcome::Failed;
}
}  // namespace

RowOutcome computeRowInRun(ExpressionList& list, int r, const RowEvaluator& evaluate) {
    const ListRow& row = list.row(r);
    if (row.switchedOff() || textfiles::isBlank(row.expression)) return RowOutcome::Skipped;
    const std::string text = substitutedExpression(list, r);
    if (text.find_first_of("[]") != std::string::npos) {
        list.setCell(r, ListColumn::Result, {});
        return RowOutcome::Failed;
    }
    return evaluateRow(list, r, text, evaluate);
}

RowOutcome computeSingleRow(ExpressionList& list, int r, const RowEvaluator& evaluate) {
    if (textfiles::isBlank(list.row(r).expression)) return RowOutcome::Skipped;
    return evaluateRow(list, r, substitutedExpression(list, r), evaluate);
}

std::string rowFailureText(const ExpressionList& list, int r,
                           const std::function<EvaluationContext()>& context) {
    const ListRow& row = list.row(r);
    if (row.switchedOff() || textfiles::isBlank(row.expression) || !textfiles::isBlank(row.result))
        return {};
    const LineResult line = evaluateExpressionLine(substitutedExpression(list, r), context());
    return line.ok() ? std::string() : failureText(*line.failure);
}

void computeAllRows(ExpressionList& list, const RowEvaluator& evaluate) {
    for (int r = 1; r <= list.rowCount(); ++r) computeRowInRun(list, r, evaluate);
}

}  // namespace qel::lists
