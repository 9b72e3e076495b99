// evaluateReadyCalculation with a random code: mostly one of the ready calculations (a random
// integer would almost never name one), sometimes any integer at all.

#include <vector>

#include "engine/floating_point.h"
#include "engine/ready_calculations.h"
#include "engine/result_format.h"
#include "engine/topic_tree.h"
#include "fuzz/fuzz_context.h"

namespace {
std::vector<int> calculationCodes() {
    std::vector<int> codes;
    for (const qel::TopicNode& node : qel::topicTree())
        if (qel::isCalculationCode(node.code)) codes.push_back(node.code);
    return codes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<int> codes = calculationCodes();
    FuzzedDataProvider input(data, size);
    qel::EvaluationContext context = qel::fuzz::contextFromBytes(input);
    context.calculationCode = input.ConsumeBool()
                                  ? codes[input.ConsumeIntegralInRange<size_t>(0, codes.size() - 1)]
                                  : input.ConsumeIntegral<int>();
    const std::string text = input.ConsumeRemainingBytesAsString();
    try {
        long double value = 0;
        if (qel::evaluateReadyCalculation(text, context, value))
            qel::formatForDisplay(value, context);
    } catch (const qel::FloatingPointFault&) {}
    return 0;
}
