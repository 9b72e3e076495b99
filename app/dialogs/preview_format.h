#pragma once
// How the formula insertion dialog shows a previewed value: always twelve decimals, whatever
// the precision setting, so that a preview reads the same on every workstation.

#include <string>

namespace qel::dialogs {

// Fixed form with 12 decimals; the exponent form of width 23 when that would read as 0 for a
// value that is not 0; then the zeros that carry nothing are dropped ("4", "0.333333333333").
std::string formatPreviewValue(long double value);

}  // namespace qel::dialogs
