#pragma once
// Evaluating list rows: references are substituted by the results of the rows they name, the
// text goes to the engine, and the formatted value becomes the row's result.

#include "engine/evaluation_context.h"
#include "lists/expression_list.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel::lists {

// Text in, formatted result out; nothing when the evaluation fails. May throw
// qel::FloatingPointFault, which ends the command that asked.
using RowEvaluator = std::function<std::optional<std::string>(std::string_view text)>;

// The engine's evaluation, formatted as the main input line shows results. The context is
// asked for at every evaluation, so a change of the settings applies at once.
RowEvaluator engineRowEvaluator(std::function<EvaluationContext()> context);

// The row's expression with its references substituted.
std::string substitutedExpression(const ExpressionList& list, int r);

enum class RowOutcome { Skipped, Failed, Computed };

// One row as compute-all treats it: switched-off and empty rows are skipped and keep their
// result; otherwise the result is emptied, and a substituted text still holding a bracket is
// not evaluated (the result stays empty).
RowOutcome computeRowInRun(ExpressionList& list, int r, const RowEvaluator& evaluate);

// The current row as its own command treats it (the caller has refused a switched-off row):
// an empty expression is skipped; the substituted text is evaluated whatever it holds.
RowOutcome computeSingleRow(ExpressionList& list, int r, const RowEvaluator& evaluate);

// Why row r has no result, for its tool tip and the status line: empty when the row is switched
// off, blank, has a result or computes. The row is not changed; the context is asked for only
// when the row has to be computed.
std::string rowFailureText(const ExpressionList& list, int r,
                           const std::function<EvaluationContext()>& context);

// Every row from the first to the last, as one uninterrupted compute-all.
void computeAllRows(ExpressionList& list, const RowEvaluator& evaluate);

}  // namespace qel::lists
