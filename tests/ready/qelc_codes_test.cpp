// qelc's --code and --list-codes, driven through its option table and line evaluation.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "engine/input_line.h"

namespace qel::cli {
namespace {

Invocation parsed(std::vector<std::string_view> arguments,
                  ParseOutcome expected = ParseOutcome::Run) {
    Invocation invocation;
    std::string error;
    EXPECT_EQ(parseArguments(arguments, invocation, error), expected) << error;
    return invocation;
}

TEST(QelcCodes, BracketedLinesAreComputedAsTheChosenCalculation) {
    const struct {
        std::vector<std::string_view> arguments;
        std::string line;
        std::string shown;  // empty: the line cannot be evaluated
    } cases[] = {
        {{"--code", "1"}, "[100] [50]", "14.147106052613"},
        {{"--code=1"}, "[3.6] [100]", "0.127323954474"},
        {{"--code", "50301"}, "[01:30:00] [00:45:10]", "[02:15:10]"},
        {{"--code", "50027", "--angle", "deg"}, "[2] [3] [30]", "1.5"},
        {{"--code", "3057"}, "[0.9] [100] [20]", "7.656336984242"},  // temperatures in °С
        {{"--code", "5001"}, "[60]", "33.8"},  // the 63 Hz correction as typed, -26.2
        {{"--code", "1"}, "2*50", "100"},      // a line without brackets is an ordinary expression
        {{"--code", "1"}, "[100] [0]", ""},
        {{}, "[100] [50]", ""},  // no calculation chosen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LineResult result = evaluateInputLine(c.line, parsed(c.arguments).context);
        EXPECT_EQ(result.ok(), !c.shown.empty());
        EXPECT_EQ(result.shown, c.shown);
    }
    parsed({"--code", "1000"}, ParseOutcome::BadUsage);  // a topic, not a calculation
    parsed({"--code", "x"}, ParseOutcome::BadUsage);
}

TEST(QelcCodes, ListCodesPrintsEveryCalculationOnItsOwnLine) {
    const Invocation invocation = parsed({"--list-codes"});
    ASSERT_TRUE(invocation.action);
    std::ostringstream out, err;
    EXPECT_EQ(invocation.action(invocation, out, err), kExitOk);
    std::vector<std::string> lines;
    std::istringstream listing(out.str());
    for (std::string line; std::getline(listing, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 115u);
    EXPECT_EQ(lines[2], "1001\tАэродинамика / Плотность воздуха\t[Температура воздуха, °C]");
    EXPECT_EQ(lines.back(), "50001\tМатематика / Интерполяция (линейная)\t[M1] [N1] [M2] [N2] [Y]");
    EXPECT_TRUE(err.str().empty());
}

}  // namespace
}  // namespace qel::cli
