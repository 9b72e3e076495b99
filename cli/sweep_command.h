#pragma once
// qelc --sweep: a parameter sweep of the ready calculation given with --code, printed as
// tab-separated lines of input, result and the reason of a failed point.

#include <iosfwd>
#include <string_view>

#include "cli/cli_options.h"

namespace qel::cli {

// "K=FROM:TO:STEP" or "K=FROM:TO:COUNT@log": K is the input (from 1) that varies.
bool applySweep(std::string_view value, Invocation& invocation);

}  // namespace qel::cli
