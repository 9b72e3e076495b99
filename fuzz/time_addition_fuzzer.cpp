// addTimeValues on random clock-time input.

#include <cstdint>
#include <string>

#include "engine/time_addition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string timeText;
    qel::addTimeValues(std::string_view(reinterpret_cast<const char*>(data), size),
                       qel::kTimeAdditionCode, timeText);
    return 0;
}
