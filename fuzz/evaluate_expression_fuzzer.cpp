// evaluateExpression with random settings; a value that comes out is formatted as every
// window shows it. A floating-point fault is a normal outcome; anything else escaping is not.

#include "engine/evaluator.h"
#include "engine/result_format.h"
#include "fuzz/fuzz_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const qel::EvaluationContext context = qel::fuzz::contextFromBytes(input);
    const std::string text = input.ConsumeRemainingBytesAsString();
    try {
        long double value = 0;
        if (qel::evaluateExpression(text, context, value)) qel::formatForDisplay(value, context);
    } catch (const qel::FloatingPointFault&) {}
    return 0;
}
