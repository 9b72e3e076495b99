#include "engine/floating_point.h"

#include <cmath>

namespace qel {

const char* FloatingPointFault::what() const noexcept
{
    switch (kind_) {
    case Kind::InvalidOperation: return "Invalid floating point operation";
    case Kind::DivisionByZero: return "Floating point division by zero";
    case Kind::Overflow: return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

long double CheckedResult(long double value)
{
    if (std::isnan(value))
        throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation);
    if (std::isinf(value))
        throw FloatingPointFault(FloatingPointFault::Kind::Overflow);
    return value;
}

long double CheckedDivide(long double dividend, long double divisor)
{
    if (divisor == 0.0L)
        throw FloatingPointFault(dividend == 0.0L ? FloatingPointFault::Kind::InvalidOperation
                                                  : FloatingPointFault::Kind::DivisionByZero);
    return CheckedResult(dividend / divisor);
}

namespace {
void CheckLogArgument(long double x)
{
    if (x == 0.0L)
        throw FloatingPointFault(FloatingPointFault::Kind::DivisionByZero);
    if (x < 0.0L || std::isnan(x))
        throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation);
}
}  // namespace

long double CheckedLn(long double x)
{
    CheckLogArgument(x);
    return CheckedResult(std::log(x));
}

long double CheckedLog10(long double x)
{
    CheckLogArgument(x);
    return CheckedResult(std::log10(x));
}

long double CheckedSqrt(long double x)
{
    if (x < 0.0L)
        throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation);
    return CheckedResult(std::sqrt(x));
}

long double CheckedExp(long double x)
{
    return CheckedResult(std::exp(x));
}

}  // namespace qel
