#include "cli/list_command.h"

#include "cli/cli_options.h"
#include "engine/floating_point.h"
#include "lists/list_computation.h"
#include "lists/list_file.h"
#include "lists/print_layout.h"
#include "lists/text_pieces.h"
#include "settings/text_file_codec.h"

#include <algorithm>
#include <ostream>

namespace qel::cli {

int RunListFile(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    using namespace qel::lists;
    ListFileContents contents;
    switch (ReadListFile(invocation.listFile, contents)) {
        case ListFileStatus::Missing:
            err << "qelc: cannot read " << invocation.listFile << '\n';
            return kExitCannotEvaluate;
        case ListFileStatus::NotAListFile:
            err << "qelc: not a list file of the calculator: " << invocation.listFile << '\n';
            return kExitCannotEvaluate;
        case ListFileStatus::Read: break;
    }
    ExpressionList list;
    PlaceListRows(list, contents.rowTexts, false);

    int status = kExitOk;
    const EvaluationContext& context = invocation.context;
    try {
        ComputeAllRows(list, EngineRowEvaluator([&context] { return context; }));
    } catch (const FloatingPointFault& fault) {
        // As in the window, the fault ends the run; the rows are printed as far as they got.
        err << fault.what() << '\n';
        status = kExitFloatingPointFault;
    }
    for (int r = 1; r <= list.rowCount(); ++r)
        out << r << ". " << TrimBlanks(list.row(r).expression) << " = "
            << TrimBlanks(list.row(r).result) << '\n';

    if (!invocation.layoutFile.empty()) {
        const settings::FileResult written = settings::writeTextFile(
            invocation.layoutFile, PrintLayoutText(list, invocation.layoutFile));
        if (!written) {
            err << "qelc: " << written.error << '\n';
            status = std::max(status, kExitCannotEvaluate);
        }
    }
    return status;
}

}  // namespace qel::cli
