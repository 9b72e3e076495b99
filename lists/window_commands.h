#pragma once
// Commands of the main window that the memory and list windows offer as well. The main window
// hands them in; a command left empty is shown disabled.

#include <functional>

namespace qel::lists {

struct SharedCommands {
    std::function<void()> about;      // the about box
    std::function<void()> help;       // the help document
    std::function<void()> functions;  // the functions list
    std::function<void()> options;    // the options dialog, opened as from the main window
    std::function<void()> reference;  // the unit-conversion reference library
};

}  // namespace qel::lists
