#include "cli/list_pdf.h"

#include "companion/library_check.h"
#include "reports/list_pdf_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace qel::cli {

namespace {

// The module lies in the program folder, beside qelc's own executable (the launcher on the PATH
// only starts it there).
std::string modulePath() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return (self.parent_path() / reports::kListPdfModuleFile).string();
}

}  // namespace

bool writeListPdf(const lists::ExpressionList& list, const std::string& listFile,
                  const std::string& pdfPath, std::string& error) {
    const std::string path = modulePath();
    // A damaged module is refused before it is mapped: loading it could end qelc with a bus error.
    if (companion::checkLibrary(path, reports::kListPdfExport) != companion::LibraryFault::None) {
        error = "the PDF module is missing or damaged: " + path;
        return false;
    }
    // Kept loaded to the end of qelc: Qt leaves handlers behind that run at exit.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto write = module ? reinterpret_cast<reports::WriteListPdfFunction>(
                                    dlsym(module, reports::kListPdfExport))
                              : nullptr;
    if (!write) {
        const char* reason = dlerror();
        error = "cannot load the PDF module " + path + (reason ? std::string(": ") + reason : "");
        return false;
    }
    return write(list, listFile, pdfPath, error);
}

}  // namespace qel::cli
