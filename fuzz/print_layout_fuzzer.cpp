// The print layout of any list: texts of any length and alphabet, many rows (several pages),
// and any layout file name in the header.

#include <string>

#include "fuzz/list_rows.h"
#include "lists/print_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string layoutPath = input.ConsumeRandomLengthString(64);
    const qel::lists::ExpressionList list = qel::fuzz::listFromBytes(input, 130);
    qel::lists::printLayoutText(list, layoutPath);
    return 0;
}
