#pragma once
// Small text and number operations that the engine and several windows share. No state.
// Texts are UTF-8; positions in the comments count from 1 as the users of these helpers do.

#include <string>
#include <string_view>

#include "engine/floating_point.h"
#include "engine/number_text.h"

namespace qel {

// list + sl -> list.sl; list.txt + *.sl -> list.sl; list.SL + sl -> list.SL; empty when
// either is empty.
std::string changeFileExtension(std::string_view fileName, std::string_view extension);

// e raised to (exponent times ln |base|); callers ensure a positive base.
// Throws FloatingPointFault(Overflow) beyond the extended range.
long double powerOf(long double base, long double exponent);

// 1 for x at most 1; otherwise x rounded to the nearest integer (halves to even) n, and
// 1*2*...*n in extended precision. Throws FloatingPointFault(Overflow) beyond the range.
long double factorial(long double x);

// |x| below 10^-digits.
bool isNearZero(long double x, int digits);

}  // namespace qel
