// The list file reader on any file: the rows it reads are placed into a list, replacing and
// adding, and the list is laid out for printing.

#include "fuzz/scratch_file.h"
#include "lists/list_file.h"
#include "lists/print_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = qel::fuzz::writeScratchFile(data, size, ".sl");
    qel::lists::ListFileContents contents;
    if (qel::lists::readListFile(path, contents) != qel::lists::ListFileStatus::Read) return 0;
    qel::lists::ExpressionList list;
    qel::lists::placeListRows(list, contents.rowTexts, false);
    qel::lists::placeListRows(list, contents.rowTexts, true);
    qel::lists::printLayoutText(list, path);
    return 0;
}
