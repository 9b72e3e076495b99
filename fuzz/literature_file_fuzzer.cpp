// The literature file "Qel.lit" on any file, for a calculation code from the input.

#include <fuzzer/FuzzedDataProvider.h>

#include "app/dialogs/literature_references.h"
#include "fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int code = input.ConsumeIntegralInRange(0, 200000);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const std::string& path = qel::fuzz::writeScratchFile(
        reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), ".lit");
    qel::dialogs::readLiteratureReferences(path, code);
    return 0;
}
