// The reference library's settings file "fendra.ini" on any bytes, and the file codec: what a
// file decodes to must encode and decode to the same text again.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "refbook/core/fendra_settings.h"
#include "textfiles/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fendra::parseFendraSettings(bytes);
    std::string text = qel::textfiles::decodeFileText(bytes);
    std::erase(text, '\r');  // line ends come back as CR LF
    std::string again = qel::textfiles::decodeFileText(qel::textfiles::encodeFileText(text));
    std::erase(again, '\r');
    if (again != text) std::abort();
    return 0;
}
