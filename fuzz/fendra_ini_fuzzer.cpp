// The reference library's settings file "fendra.ini" on any bytes, and the document it keeps
// when it writes its own sections back.

#include <cstdint>
#include <string_view>

#include "refbook/core/fendra_settings.h"
#include "refbook/core/ini_document.h"
#include "refbook/core/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fendra::ParseFendraSettings(bytes);
    fendra::IniDocument ini = fendra::IniDocument::Parse(fendra::DecodeFileText(bytes));
    ini.EraseSection("Library");
    ini.SetValue("Options", "CurrentPage", "6");
    fendra::EncodeFileText(ini.Text());
    return 0;
}
