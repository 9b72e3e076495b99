#include "engine/floating_point.h"

#include <cmath>

namespace qel {

const char* FloatingPointFault::what() const noexcept {
    switch (kind_) {
    case Kind::InvalidOperation: return "Invalid floating point operation";
    case Kind::DivisionByZero: return "Floating point division by zero";
    case Kind::Overflow: return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

long double checkedResult(long double value) {
    if (std::isnan(value)) throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation);
    if (std::isinf(value)) throw FloatingPointFault(FloatingPointFault::Kind::Overflow);
    return value;
}

long double checkedDivide(long double dividend, long double divisor) {
    if (divisor == 0.0L)
        throw FloatingPointFault(dividend == 0.0L ? FloatingPointFault::Kind::InvalidOperation
                                                  : FloatingPointFault::Kind::DivisionByZero);
    return checkedResult(dividend / divisor);
}

namespace {
void checkLogArgument(long double x) {
    if (x == 0.0L) throw FloatingPointFault(FloatingPointFault::Kind::DivisionByZero);
    if (x < 0.0L || std::isnan(x))
        throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation);
}
}  // namespace

long double checkedLn(long double x) {
    checkLogArgument(x);
    return checkedResult(std::log(x));
}

long double checkedLog10(long double x) {
    checkLogArgument(x);
    return checkedResult(std::log10(x));
}

long double checkedSqrt(long double x) {
    if (x < 0.0L) throw FloatingPointFault(FloatingPointFault::Kind::InvalidOperation);
    return checkedResult(std::sqrt(x));
}

long double checkedExp(long double x) { return checkedResult(std::exp(x)); }

}  // namespace qel
