#pragma once
// Small text and number operations that the engine and several windows share. No state.
// Texts are UTF-8; positions in the comments count from 1 as the users of these helpers do.

#include <string>
#include <string_view>
#include <variant>

#include "engine/floating_point.h"
#include "engine/number_text.h"

namespace qel {

// Check kind: 0 none, 1 decimal integer, 2 or 3 plain number. Tidy mode 0..7:
// 1 trim left, 2 trim right, 3 both, 4 drop trailing zeros of a fixed number,
// 5 drop leading zeros, 6 "," to ".", 7 trim and "," to ".".
// Rewrites the text by the tidy mode; true when the check passed (or there was none).
bool CheckAndTrim(int checkKind, int tidyMode, std::string& text);

// list + sl -> list.sl; list.txt + *.sl -> list.sl; list.SL + sl -> list.SL; empty when
// either is empty.
std::string ChangeFileExtension(std::string_view fileName, std::string_view extension);

// The small tagged value TextToVariant gives: the integer 0 or a double.
using Variant = std::variant<int, double>;
// Sets the variant to the integer 0; a trimmed plain number makes it that number as a double
// and gives true; anything else (an empty text included) gives false.
bool TextToVariant(std::string_view text, Variant& variant);

// e raised to (exponent times ln |base|); callers ensure a positive base.
// Throws FloatingPointFault(Overflow) beyond the extended range.
long double PowerOf(long double base, long double exponent);

// 1 for x at most 1; otherwise x rounded to the nearest integer (halves to even) n, and
// 1*2*...*n in extended precision. Throws FloatingPointFault(Overflow) beyond the range.
long double Factorial(long double x);

// Mode 1: runs of the text to find collapse into one replacement; mode 2: character by
// character; mode 3: left to right, replacements never searched again; other modes: replace
// the first occurrence until none is left.
std::string ReplaceText(int mode, std::string_view find, std::string_view replacement,
                        std::string_view text);

// Mode 1: the part before the separator (the whole text when it starts the text or is
// missing); mode 10: likewise but empty when it starts the text; modes 2 and 20: the part
// after it (the whole text when missing); other modes: the text.
std::string SplitAtText(int mode, std::string_view separator, std::string_view text);

// The text repeated count times; empty for a count of 0 or less.
std::string RepeatText(int count, std::string_view text);

// Mode 1: |x| below 10^-digits; other modes: x is exactly 0.
bool IsNearZero(int mode, int digits, long double x);

}  // namespace qel
