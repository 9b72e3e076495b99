#pragma once
// The sheet of a ready calculation: its title, its formula as the formula window shows it,
// every input with its caption and the value typed, the result, and the calculation's picture.

#include "engine/formula_catalogue.h"
#include "reports/report_document.h"

#include <string>
#include <vector>

namespace qel::reports {

struct ReadyCalculationRecord {
    int code = 0;
    std::string input;        // the input line as calculated, "[20] [3,5]"
    std::string result;       // the result as shown
    std::string picturePath;  // empty when the calculation has no picture
    PhysicalConstantTexts constants;
};

// The bracketed values of an input line in order, each trimmed: "[20] [ 3,5 ]" gives 20, 3,5.
std::vector<std::string> bracketedValues(std::string_view input);

ReportDocument calculationSheet(const ReadyCalculationRecord& record, std::string date);

}  // namespace qel::reports
