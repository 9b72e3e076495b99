// Expressions at the edge of what an evaluation can take: deep nesting, the full 10,000
// passes, exponents beyond any range, and a user constant that names itself. Each ends with a
// value, a failure or a floating-point fault, in bounded time and memory.

#include <gtest/gtest.h>

#include <string>

#include "engine/evaluator.h"
#include "engine/floating_point.h"
#include "engine/ready_calculations.h"
#include "engine/time_addition.h"

namespace qel {
namespace {

enum class Ends { WithValue, WithFailure, WithFault };

Ends evaluate(const std::string& text, const EvaluationContext& context = {}) {
    try {
        long double value = 0;
        return evaluateExpression(text, context, value) ? Ends::WithValue : Ends::WithFailure;
    } catch (const FloatingPointFault&) {
        return Ends::WithFault;
    }
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += piece;
    return text;
}

TEST(EvaluationLimits, HostileExpressionsEndInBoundedTimeAndMemory) {
    const int depth = 5000;
    struct Case {
        const char* what;
        std::string text;
        Ends expected;
    } cases[] = {
        {"parentheses nested 2000 deep", repeated("(", 2000) + "1" + repeated("+1)", 2000),
         Ends::WithValue},
        // 5000 passes over 20,000 characters: more than one evaluation may spend.
        {"parentheses nested 5000 deep", repeated("(", depth) + "1" + repeated("+1)", depth),
         Ends::WithFailure},
        {"a number in two pairs, which no pass frees", "((1))", Ends::WithFailure},
        {"functions nested 2000 deep", repeated("sin(", 2000) + "0" + repeated(")", 2000),
         Ends::WithValue},
        {"functions nested 5000 deep", repeated("sin(", depth) + "0" + repeated(")", depth),
         Ends::WithFailure},
        {"unpaired nesting", repeated("(", depth) + "1", Ends::WithFailure},
        {"a sum of 5000 terms", "1" + repeated("+1", depth), Ends::WithValue},
        {"exponents beyond the range", "1E999999999999999999*1E999999999999999999",
         Ends::WithFailure},
        {"a power beyond the range", "10^10^10^10^10", Ends::WithFault},
        {"a factorial beyond the range", "100000!", Ends::WithFailure},
        {"256 KB of digits", std::string(1 << 18, '9'), Ends::WithFailure},
        {"16 KB of signs", repeated("+-", 1 << 13) + "1",
         Ends::WithFailure},  // refused as too long
        {"8 KB of signs", repeated("+-", 1 << 12) + "1", Ends::WithValue},
        {"256 KB of garbage", repeated("\x01[\xFF]=", 1 << 16), Ends::WithFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(evaluate(c.text), c.expected);
    }
}

// A constant whose value holds its own name grows the text at every pass: the evaluation
// runs out of passes or of room and fails, whatever the length of the line.
TEST(EvaluationLimits, AConstantNamingItselfFailsInsteadOfGrowingWithoutEnd) {
    EvaluationContext context;
    context.userConstants.push_back({"k", "2*k"});
    context.userConstants.push_back({"m", "m1"});
    const std::string texts[] = {"k", "m+1", "m" + repeated("+1", 120)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(evaluate(text, context), Ends::WithFailure);
    }
}

TEST(EvaluationLimits, BracketedInputOfAMegabyteEndsEveryCalculation) {
    EvaluationContext context;
    const std::string bracketed = repeated("[1] ", 1 << 18);
    for (int code : {1, 2, 3001, 5001}) {
        SCOPED_TRACE(code);
        context.calculationCode = code;
        long double value = 0;
        try {
            evaluateReadyCalculation(bracketed, context, value);
        } catch (const FloatingPointFault&) {}
    }
    std::string timeText;
    EXPECT_TRUE(addTimeValues(repeated("[00:00:01] ", 1 << 17), kTimeAdditionCode, timeText));
    EXPECT_EQ(timeText, "[36:24:32]");
    EXPECT_TRUE(
        addTimeValues(repeated("[00:00:02] [-00:00:01] ", 1 << 16), kTimeAdditionCode, timeText));
    EXPECT_EQ(timeText, "[18:12:16]");
}

}  // namespace
}  // namespace qel
