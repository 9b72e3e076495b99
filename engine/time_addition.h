#pragma once
// Adding and subtracting clock times written as bracketed values: [01:30:00] [-00:20:00].

#include <string>
#include <string_view>

namespace qel {

// The calculation code whose input line holds clock times.
inline constexpr int kTimeAdditionCode = 50301;

// Only for kTimeAdditionCode: sums the values, subtracts the negative ones, and gives the time
// text such as "[02:15:10]" or "[-00:20:00]". False for any other code, an empty text or a
// malformed value.
bool addTimeValues(std::string_view text, int calculationCode, std::string& timeText);

}  // namespace qel
