#pragma once
// qelc --convert VALUE UNIT [TO_UNIT...]: the value in the given units, or in every unit of its
// quantity when none is given, one "value unit" line each.

#include <iosfwd>
#include <string_view>

namespace qel::cli {

struct Invocation;

// Takes the value (decimal point or comma) and makes the conversion the invocation's action;
// the units are the arguments that follow.
bool applyConvert(std::string_view value, Invocation& invocation);

int runConversion(const Invocation& invocation, std::ostream& out, std::ostream& err);

}  // namespace qel::cli
