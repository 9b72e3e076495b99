#pragma once
// Looks at a companion library before it is loaded. Loading maps the file into memory and runs
// its initialisers, so a truncated file ends the program with a bus error and an export that is
// data instead of code crashes it when called. The file is therefore read as an ELF shared object
// of this machine first: every header and mapped segment inside the file, and the export a
// function defined in an executable segment. Anything else is refused with its reason.

#include <string>
#include <string_view>

namespace qel::companion {

enum class LibraryFault {
    None,
    Unreadable,         // missing, not a regular file, or larger than any library could be
    NotElf,             // no ELF identification
    OtherMachine,       // another word size, byte order or processor
    NotSharedObject,    // an executable, object file or core dump
    Truncated,          // a header, section or segment reaches past the end of the file
    NoExport,           // the dynamic symbol table does not define the name
    ExportNotFunction,  // defined, but as data, or outside the executable segments
};

// Checks the file at path for an export of the given name.
LibraryFault checkLibrary(const std::string& path, std::string_view exportName);

// A sentence in Russian for the error box; empty for None.
std::string describeLibraryFault(LibraryFault fault);

}  // namespace qel::companion
