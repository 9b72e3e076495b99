// Every template, filled with sample values and evaluated as an expression, must show the same
// digits as the bracketed computation of its code. A disagreement is a typo in one of the two,
// or a physical constant that the two routes read at different precisions.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/evaluator.h"
#include "engine/formula_catalogue.h"
#include "engine/ready_calculations.h"
#include "engine/result_format.h"
#include "engine/topic_tree.h"

namespace qel {
namespace {

// Sample inputs for which no calculation's own test holds. A few codes need others: the
// templates write squares as powers, and a power of a negative base cannot be evaluated, so
// differences that are squared are kept positive; the factorials take whole numbers. Two
// temperatures close together would leave only the digits that survive their difference.
const std::vector<std::string> kDefaultSample = {"3.7", "2.9", "1.3", "4.1", "5.3", "2.3"};
const std::map<int, std::vector<std::string>> kSampleFor = {
    {2021, {"108", "4", "2.9"}},           {2042, {"1.3", "2.9", "3.7"}},
    {3025, {"3.7", "-20", "18"}},          {3057, {"0.9", "90", "20"}},
    {50011, {"1.3", "2.9", "3.7", "4.1"}}, {50201, {"7", "3"}},
};

std::string filled(std::string formula, const std::vector<std::string>& sample) {
    for (std::size_t k = 0; k < sample.size(); ++k) {
        const std::string placeholder = "X" + std::to_string(k + 1);
        for (auto at = formula.find(placeholder); at != std::string::npos;
             at = formula.find(placeholder))
            formula.replace(at, placeholder.size(), sample[k]);
    }
    return formula;
}

std::string bracketedInput(const std::vector<std::string>& sample, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += (k == 0 ? "[" : " [") + sample[k] + "]";
    return text;
}

TEST(CrossCheck, TemplatesAgreeWithTheBracketedComputation) {
    int compared = 0;
    for (int i = 0; i < static_cast<int>(topicTree().size()); ++i) {
        const int code = topicTree()[i].code;
        if (!isLeaf(i) || !hasTemplate(code)) continue;
        const auto record = formulaFor(code, PhysicalConstantTexts{});
        const auto found = kSampleFor.find(code);
        const auto& sample = found == kSampleFor.end() ? kDefaultSample : found->second;
        const std::string expression = filled(record->formula, sample);
        const std::string bracketed = bracketedInput(sample, record->inputCount);
        SCOPED_TRACE(std::to_string(code) + ": " + expression + " vs " + bracketed);

        EvaluationContext context;
        context.calculationCode = code;
        long double fromTemplate = 0.0L;
        long double fromBrackets = 0.0L;
        ASSERT_TRUE(evaluateExpression(expression, context, fromTemplate));
        ASSERT_TRUE(evaluateReadyCalculation(bracketed, context, fromBrackets));
        // An expression carries 15 significant digits from step to step, so the two routes
        // meet in 13 digits, the exponent display at accuracy 12.
        EXPECT_NEAR(static_cast<double>(fromBrackets / fromTemplate), 1.0, 1e-13);
        EvaluationContext display;
        display.onlyFixedPoint = true;
        EXPECT_EQ(formatForDisplay(fromBrackets, display), formatForDisplay(fromTemplate, display));
        ++compared;
    }
    EXPECT_EQ(compared, 109);  // 115 calculations, six of them without a template
}

}  // namespace
}  // namespace qel
