#pragma once
// qelc --list FILE.sl [--layout OUT.txt] [--pdf OUT.pdf]: computes every row of a list file as the
// list window's compute-all does and prints "N. expression = result" per row.

#include <iosfwd>

namespace qel::cli {

struct Invocation;

int runListFile(const Invocation& invocation, std::ostream& out, std::ostream& err);

}  // namespace qel::cli
