#include "engine/function_step.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/floating_point.h"
#include "engine/myserv.h"
#include "engine/number_text.h"
#include "engine/rewrite_text.h"

namespace qel {

using namespace rewrite;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// In table order; a function's number is its position from 1.
constexpr std::array<std::string_view, 18> kFunctionNames = {
    "arcsin", "arccos", "arctg", "arcctg", "sin", "cos", "tg",  "ctg",  "sh",
    "ch",     "tgh",    "ctgh",  "lg",     "ln",  "exp", "abs", "sec",  "cosec"};

long double ToRadians(long double x, AngleUnit unit)
{
    switch (unit) {
    case AngleUnit::Degrees: return x * kPi / 180;
    case AngleUnit::Grads: return x * kPi / 200;
    case AngleUnit::Radians: break;
    }
    return x;
}

long double FromRadians(long double x, AngleUnit unit)
{
    switch (unit) {
    case AngleUnit::Degrees: return x * 180 / kPi;
    case AngleUnit::Grads: return x * 200 / kPi;
    case AngleUnit::Radians: break;
    }
    return x;
}

// Sine and cosine give 0 for angles of 2^63 and more, where no period is left to reduce.
constexpr long double kLargestReducibleAngle = 9223372036854775808.0L;

long double Sine(long double x, AngleUnit unit)
{
    const long double angle = ToRadians(x, unit);
    return std::fabs(angle) >= kLargestReducibleAngle ? 0.0L : std::sin(angle);
}

long double Cosine(long double x, AngleUnit unit)
{
    const long double angle = ToRadians(x, unit);
    return std::fabs(angle) >= kLargestReducibleAngle ? 0.0L : std::cos(angle);
}

// (e^x - e^-x)/2 written out would cancel nearly all digits for small x; sinh is the same
// function without that loss, and overflows where e^x/2 does.
long double HyperbolicSine(long double x)
{
    return std::fabs(x) <= 1e-16L ? 0.0L : CheckedResult(std::sinh(x));
}

long double HyperbolicCosine(long double x)
{
    return std::fabs(x) <= 1e-16L ? 1.0L : (CheckedExp(x) + CheckedExp(-x)) / 2;
}

long double HyperbolicTangent(long double x)
{
    return std::fabs(x) <= 1e-16L ? 0.0L : HyperbolicSine(x) / HyperbolicCosine(x);
}

}  // namespace

std::optional<long double> ComputeFunction(int number, long double x,
                                           const EvaluationContext& context)
{
    const AngleUnit unit = context.angleUnit;
    // tg and ctg treat a sine or cosine below 10^-(accuracy+2) as zero.
    const auto nearZero = [&context](long double value) {
        return IsNearZero(1, context.accuracy + 2, value);
    };
    switch (number) {
    case 1:
    case 2:
        if (x < -1 || x > 1)
            return std::nullopt;
        return FromRadians(number == 1 ? std::asin(x) : std::acos(x), unit);
    case 3: return FromRadians(std::atan(x), unit);
    case 4: return FromRadians(std::fabs(x) <= 1e-16L ? kPi / 2 : std::atan(1 / x), unit);
    case 5: return Sine(x, unit);
    case 6: return Cosine(x, unit);
    case 7: {
        const long double c = Cosine(x, unit);
        if (nearZero(c))
            return std::nullopt;
        return CheckedResult(Sine(x, unit) / c);
    }
    case 8: {
        const long double s = Sine(x, unit);
        long double c = Cosine(x, unit);
        if (nearZero(c))
            c = 0.0L;
        if (nearZero(s))
            return std::nullopt;
        return CheckedResult(c / s);
    }
    case 9: return CheckedResult(HyperbolicSine(x));
    case 10: return CheckedResult(HyperbolicCosine(x));
    case 11: return HyperbolicTangent(x);
    case 12: return CheckedDivide(1.0L, HyperbolicTangent(ToRadians(x, unit)));
    case 13: return CheckedLog10(x);
    case 14: return CheckedLn(x);
    case 15: return CheckedExp(x);
    case 16: return std::fabs(x);
    case 17: return CheckedDivide(1.0L, std::cos(ToRadians(x, unit)));
    case 18: return CheckedDivide(1.0L, std::sin(ToRadians(x, unit)));
    default: return std::nullopt;
    }
}

int FunctionNumber(std::string_view name)
{
    for (size_t index = 0; index < kFunctionNames.size(); ++index)
        if (kFunctionNames[index] == name)
            return static_cast<int>(index) + 1;
    return 0;
}

void ApplyFunctions(std::string& text, const EvaluationContext& context)
{
    for (size_t index = 0; index < kFunctionNames.size(); ++index) {
        const std::string_view name = kFunctionNames[index];
        for (size_t found = text.find(name); found != std::string::npos;
             found = text.find(name, found)) {
            const size_t nameEnd = found + name.size();
            const char before = Before(text, found);
            const bool callable =
                found == 0 || before == '(' || before == '^' || IsOperator(before);
            size_t callEnd = nameEnd;
            std::string_view argument;
            if (callable) {
                const size_t spaces = text.find_first_not_of(' ', nameEnd);
                text.erase(nameEnd, (spaces == std::string::npos ? text.size() : spaces) - nameEnd);
                if (At(text, nameEnd) != '(') {
                    // Not a call here (cos in cosec): look further on.
                    found = nameEnd;
                    continue;
                }
                // Only a plain number matters as argument; it ends where number characters do.
                const size_t argumentEnd = NumberCharactersEnd(text, nameEnd + 1);
                const bool closed = At(text, argumentEnd) == ')';
                if (!closed && argumentEnd != text.size()) {
                    found = nameEnd;
                    continue;
                }
                argument = std::string_view(text).substr(nameEnd + 1, argumentEnd - nameEnd - 1);
                callEnd = closed ? argumentEnd + 1 : argumentEnd;
            }
            argument = TrimSpaces(argument);
            long double x = 0.0L;
            if (argument.empty() || !ReadPlainNumber(argument, x)) {
                found = nameEnd;  // this occurrence waits; the next one may be ready
                continue;
            }
            const auto result = ComputeFunction(static_cast<int>(index) + 1,
                                                CheckedResult(static_cast<double>(x)), context);
            if (!result)
                break;  // not defined here: the rest of this function waits
            const long double value = CheckedResult(*result);
            char buffer[kNumberTextWidth + 8];
            const size_t length = WriteNumberText(buffer, value);
            const std::string_view written =
                buffer[0] == ' ' ? std::string_view(buffer + 1, length - 1)
                                 : std::string_view(buffer, length);
            found = ReplaceKeepingSign(text, found, callEnd, written, value < 0.0L);
        }
    }
}

}  // namespace qel
