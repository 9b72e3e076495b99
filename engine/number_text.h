#pragma once
// Reading and writing numbers as the engine's texts hold them. The decimal separator is
// always "."; nothing here depends on the locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace qel {

// A plain number: optional leading spaces, an optional "+" or "-", decimal digits with at
// most one "." (either side may be empty), then optionally "E" or "e", an optional sign and
// at least one digit; nothing may follow. A lone sign or an empty text is not a number;
// "." reads as 0; an exponent without a mantissa digit, such as "E5", is no number. A value
// beyond the extended range is not a number; one below it reads as 0.
bool readPlainNumber(std::string_view text, long double& value);
bool isPlainNumber(std::string_view text);

// Exponent form of width W: sign character (" " or "-"), one digit, ".", D-1 digits, "E", the
// exponent's sign and four exponent digits, D = W-8 kept within 2..18; padded with spaces on
// the left up to W.
std::string exponentForm(long double value, int width);

// The number text every rewriting step writes back: exponent form of width 23 (15
// significant digits), e.g. " 6.00000000000000E+0000".
inline constexpr int kNumberTextWidth = 23;
std::string numberText(long double value);
// The same into a buffer of at least kNumberTextWidth characters; gives the length written.
size_t writeNumberText(char* out, long double value);

// Fixed form with the given decimals (0..18): optional "-", integer digits, "." and exactly
// that many decimals; digits beyond the 18th significant one are written as 0. Values of
// 1E36 and more in absolute value come out in exponent form of width decimals+9.
std::string fixedForm(long double value, int decimals);

}  // namespace qel
