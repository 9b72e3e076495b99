#include "cli/sweep_command.h"

#include <charconv>
#include <ostream>

#include "engine/formula_catalogue.h"
#include "sweep/parameter_sweep.h"
#include "sweep/sweep_table.h"

namespace qel::cli {

namespace {

// The texts between "[" and "]", in order.
std::vector<std::string> bracketedValues(std::string_view line) {
    std::vector<std::string> values;
    for (size_t open = line.find('['); open != std::string_view::npos;
         open = line.find('[', open + 1)) {
        const size_t close = line.find(']', open);
        if (close == std::string_view::npos) break;
        values.emplace_back(line.substr(open + 1, close - open - 1));
        open = close;
    }
    return values;
}

int runSweepCommand(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    sweep::SweepRequest request = invocation.sweep;
    request.code = invocation.context.calculationCode;
    if (request.code == 0) {
        err << "qelc: --sweep needs --code\n";
        return kExitUsage;
    }
    if (invocation.expressions.size() > 1) {
        err << "qelc: --sweep takes one line of bracketed values\n";
        return kExitUsage;
    }
    if (!invocation.expressions.empty())
        request.inputs = bracketedValues(invocation.expressions.front());
    // The varied input may be left out of the line.
    const std::optional<TMasDatStr> formula = formulaFor(request.code, {});
    if (formula && static_cast<int>(request.inputs.size()) == formula->inputCount - 1 &&
        request.variedInput <= static_cast<int>(request.inputs.size()))
        request.inputs.insert(request.inputs.begin() + request.variedInput, std::string());
    const sweep::SweepOutcome outcome = sweep::runSweep(request, invocation.context);
    if (!outcome.error.empty()) {
        err << "error: cannot sweep: " << outcome.error << '\n';
        return kExitCannotEvaluate;
    }
    const sweep::SweepSeries& series = outcome.series.front();
    out << sweep::pointLines(series);
    for (const sweep::SweepPoint& point : series.points)
        if (!point.result) return kExitCannotEvaluate;
    return kExitOk;
}

}  // namespace

bool applySweep(std::string_view value, Invocation& invocation) {
    const size_t equals = value.find('=');
    if (equals == std::string_view::npos) return false;
    int input = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + equals, input);
    if (error != std::errc() || end != value.data() + equals || input < 1 || input > 6)
        return false;
    std::string rangeError;
    if (!sweep::parseRange(value.substr(equals + 1), invocation.sweep.range, rangeError))
        return false;
    invocation.sweep.variedInput = input - 1;
    invocation.action = runSweepCommand;
    return true;
}

}  // namespace qel::cli
