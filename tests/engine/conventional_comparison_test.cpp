// Random expressions against a conventional recursive-descent evaluator that follows this
// calculator's own conventions: powers go left to right and only positive bases are raised,
// a sign after an operator applies after the power (2*-3^2 is -18), x! rounds halves to even
// and is 1 up to x = 1, a division by zero fails, functions take their argument at double
// precision. Without the engine's mends to the literal
// operand rules about one expression in a hundred came out wrong; now none may.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>

#include "engine/evaluator.h"

namespace qel {
namespace {

// Builds texts that both evaluators read the same way: no sign at the start of an expression
// (there it belongs to the operand: -3! is 1) and no parentheses right inside parentheses.
class ExpressionWriter {
public:
    explicit ExpressionWriter(unsigned seed) : random_(seed) {}

    std::string Expression(int depth)
    {
        std::string text = Term(depth, false);
        for (int terms = Pick(3); terms > 0; --terms)
            text += std::string(1, "+-"[Pick(2)]) + Term(depth, true);
        return text;
    }

private:
    int Pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    std::string Term(int depth, bool signAllowed)
    {
        std::string text = Factor(depth, signAllowed);
        for (int factors = Pick(3); factors > 0; --factors)
            text += std::string(1, "*/"[Pick(2)]) + Factor(depth, true);
        return text;
    }

    std::string Factor(int depth, bool signAllowed)
    {
        std::string text = signAllowed && Pick(5) == 0 ? "-" : "";
        text += Postfix(depth);
        for (int powers = Pick(4) == 0 ? 1 + Pick(2) : 0; powers > 0; --powers)
            text += std::string("^") + (Pick(4) == 0 ? "-" : "") + Exponent(depth);
        return text;
    }

    std::string Postfix(int depth)
    {
        const bool group = depth > 0 && Pick(3) == 0;
        std::string text = group ? "(" + Compound(depth - 1) + ")" : Primary(depth);
        if (Pick(8) == 0)
            text += "!";
        return text;
    }

    std::string Exponent(int depth)
    {
        static const char* const small[] = {"2", "3", "0.5", "1.5", "pi"};
        return depth > 0 && Pick(4) == 0 ? "(" + Compound(0) + ")" : small[Pick(5)];
    }

    // An expression with at least one operation, so that its parentheses never hold a lone group.
    std::string Compound(int depth)
    {
        return Term(depth, false) + std::string(1, "+-*/"[Pick(4)]) + Term(depth, true);
    }

    std::string Primary(int depth)
    {
        static const char* const functions[] = {"sin", "cos", "abs", "arctg", "exp", "sh"};
        switch (depth > 0 ? Pick(6) : Pick(4)) {
        case 0: return std::to_string(1 + Pick(30));
        case 1: return std::to_string(Pick(10)) + "." + std::to_string(1 + Pick(9));
        case 2: return Pick(2) == 0 ? "pi" : "e";
        case 3: return std::to_string(1 + Pick(9));
        default: return std::string(functions[Pick(6)]) + "(" + Compound(depth - 1) + ")";
        }
    }

    std::mt19937 random_;
};

// The conventional reading. Gives nothing where the calculator must fail (a division by zero,
// a power of a base of 0 or less, a factorial above 1754, an overflow); sets `unsteady` where
// the calculator's 15-digit intermediate results may honestly differ (cancellation, a
// factorial near a half, a divisor or base near zero, the sine of a large angle, a huge
// power or exponential).
class ConventionalReader {
public:
    explicit ConventionalReader(const std::string& text) : text_(text) {}

    std::optional<long double> Read()
    {
        auto value = Expression();
        if (position_ != text_.size() || !value || !std::isfinite(*value))
            return std::nullopt;
        return value;
    }

    bool unsteady = false;

private:
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    void NoteCancellation(long double result, long double left, long double right)
    {
        if (std::fabs(result) < 1e-6L * std::max(std::fabs(left), std::fabs(right)))
            unsteady = true;
    }

    // Anything beyond the extended range is an overflow for the calculator.
    static std::optional<long double> Finite(long double value)
    {
        return std::isfinite(value) ? std::optional<long double>(value) : std::nullopt;
    }

    std::optional<long double> Expression()
    {
        auto value = Term();
        while (value && (Peek() == '+' || Peek() == '-')) {
            const char op = text_[position_++];
            const auto right = Term();
            if (!right)
                return std::nullopt;
            const long double result = op == '+' ? *value + *right : *value - *right;
            NoteCancellation(result, *value, *right);
            value = Finite(result);
        }
        return value;
    }

    std::optional<long double> Term()
    {
        auto value = Signed();
        while (value && (Peek() == '*' || Peek() == '/')) {
            const char op = text_[position_++];
            const auto right = Signed();
            if (!right)
                return std::nullopt;
            if (op == '/') {
                if (std::fabs(*right) < 1e-9L)
                    unsteady = true;
                if (*right == 0)
                    return std::nullopt;
            }
            value = Finite(op == '*' ? *value * *right : *value / *right);
        }
        return value;
    }

    std::optional<long double> Signed()
    {
        if (Peek() == '-') {
            ++position_;
            auto value = Signed();
            return value ? std::optional<long double>(-*value) : std::nullopt;
        }
        return Power();
    }

    std::optional<long double> Power()
    {
        auto value = Postfix();
        while (value && Peek() == '^') {
            ++position_;
            const bool negative = Peek() == '-';
            if (negative)
                ++position_;
            auto exponent = Postfix();
            if (std::fabs(*value) < 1e-9L)
                unsteady = true;
            if (!exponent || *value <= 0)
                return std::nullopt;
            if (std::fabs(*exponent * std::log(*value)) > 2000)
                unsteady = true;
            value = Finite(std::pow(*value, negative ? -*exponent : *exponent));
        }
        return value;
    }

    std::optional<long double> Postfix()
    {
        auto value = Primary();
        while (value && Peek() == '!') {
            ++position_;
            if (*value > 1754)
                return std::nullopt;
            if (std::fabs(*value - std::floor(*value) - 0.5L) < 1e-9L)
                unsteady = true;
            long double product = 1;
            for (long double factor = 2; factor <= std::nearbyint(*value); ++factor)
                product *= factor;
            value = Finite(product);
        }
        return value;
    }

    std::optional<long double> Primary()
    {
        if (Peek() == '(') {
            ++position_;
            auto value = Expression();
            ++position_;  // ")"
            return value;
        }
        const size_t start = position_;
        while (std::isalpha(static_cast<unsigned char>(Peek())))
            ++position_;
        const std::string name = text_.substr(start, position_ - start);
        if (name == "pi")
            return std::numbers::pi_v<long double>;
        if (name == "e")
            return std::numbers::e_v<long double>;
        if (!name.empty()) {
            ++position_;  // "("
            auto argument = Expression();
            ++position_;  // ")"
            if (!argument)
                return std::nullopt;
            // Functions take their argument at double precision.
            if (std::fabs(*argument) > std::numeric_limits<double>::max())
                return std::nullopt;
            const long double x = static_cast<double>(*argument);
            if ((name == "sin" || name == "cos") && std::fabs(x) > 1000)
                unsteady = true;  // 15 digits leave too little of the angle
            if ((name == "exp" || name == "sh") && std::fabs(x) > 50)
                unsteady = true;  // the rounding of x grows with it
            if (name == "sin")
                return std::sin(x);
            if (name == "cos")
                return std::cos(x);
            if (name == "abs")
                return std::fabs(x);
            if (name == "arctg")
                return std::atan(x);
            if (name == "sh")
                return Finite(std::sinh(x));
            return Finite(std::exp(x));
        }
        while (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.')
            ++position_;
        return std::stold(text_.substr(start, position_ - start));
    }

    const std::string& text_;
    size_t position_ = 0;
};

TEST(ConventionalComparison, RandomExpressionsGiveTheConventionalValue)
{
    ExpressionWriter writer(20261212);
    const EvaluationContext context;
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = writer.Expression(1 + i % 3);
        ConventionalReader reader(text);
        const auto expected = reader.Read();
        if (reader.unsteady)
            continue;
        std::optional<long double> actual;
        try {
            long double value = 0;
            if (EvaluateExpression(text, context, value))
                actual = value;
        } catch (const FloatingPointFault&) {
        }
        ++compared;
        SCOPED_TRACE(text);
        ASSERT_EQ(actual.has_value(), expected.has_value())
            << "calculator " << (actual ? static_cast<double>(*actual) : 0.0) << ", conventional "
            << (expected ? static_cast<double>(*expected) : 0.0);
        if (expected) {
            const long double tolerance = 1e-9L * std::max(1.0L, std::fabs(*expected));
            ASSERT_LE(std::fabs(*actual - *expected), tolerance)
                << "calculator " << static_cast<double>(*actual) << ", conventional "
                << static_cast<double>(*expected);
        }
    }
    EXPECT_GT(compared, 10000);  // most cases are steady enough to compare
}

}  // namespace
}  // namespace qel
