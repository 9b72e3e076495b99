#pragma once
// Floating-point faults. The engine checks every operation that can meet one and throws
// FloatingPointFault; the command that started the work catches it and shows its text.
// Underflow and inexact results are not faults.

#include <exception>

namespace qel {

class FloatingPointFault : public std::exception {
public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit FloatingPointFault(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }
    // "Invalid floating point operation", "Floating point division by zero",
    // "Floating point overflow".
    const char* what() const noexcept override;

private:
    Kind kind_;
};

// The result of an operation on finite operands: an infinity is an overflow, a NaN an invalid
// operation. Returns the value when it is finite.
long double checkedResult(long double value);

// Arithmetic that throws the fault the floating-point unit would raise.
long double checkedDivide(long double dividend, long double divisor);  // x/0 and 0/0
long double checkedLn(long double x);     // ln(0) divides by zero, ln(-1) is invalid
long double checkedLog10(long double x);  // likewise
long double checkedSqrt(long double x);   // sqrt(-1) is invalid
long double checkedExp(long double x);    // overflow beyond the extended range

}  // namespace qel
