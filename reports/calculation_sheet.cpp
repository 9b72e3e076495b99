#include "reports/calculation_sheet.h"

#include "engine/calculation_units.h"
#include "textfiles/text_strings.h"

namespace qel::reports {

std::vector<std::string> bracketedValues(std::string_view input) {
    std::vector<std::string> values;
    for (auto open = input.find('['); open != std::string_view::npos; open = input.find('[')) {
        const auto close = input.find(']', open);
        if (close == std::string_view::npos) break;
        values.emplace_back(textfiles::trimBlanks(input.substr(open + 1, close - open - 1)));
        input.remove_prefix(close + 1);
    }
    return values;
}

ReportDocument calculationSheet(const ReadyCalculationRecord& record, std::string date) {
    ReportDocument document;
    document.title = textfiles::collapseBlanks(dialogTitle(record.code));
    document.source = "Готовый расчёт № " + std::to_string(record.code);
    document.date = std::move(date);
    document.blocks.emplace_back(Heading{document.title});
    const std::optional<TMasDatStr> formula = formulaFor(record.code, record.constants);
    document.blocks.emplace_back(Paragraph{"Формула: " + (formula && !formula->formula.empty()
                                                              ? formula->formula
                                                              : std::string(kNoTemplateText))});

    Table inputs;
    inputs.columns = {{"", 6}, {"Исходные данные", 64}, {"Значение", 30, Align::Right}};
    const std::vector<std::string> values = bracketedValues(record.input);
    const int count = formula ? formula->inputCount : 0;
    for (int i = 0; i < std::max<int>(count, static_cast<int>(values.size())); ++i) {
        const std::string caption = formula && i < 6 ? formula->captions[i] : std::string();
        inputs.rows.push_back({{"X" + std::to_string(i + 1), caption,
                                i < static_cast<int>(values.size()) ? values[i] : std::string()}});
    }
    document.blocks.emplace_back(std::move(inputs));

    const std::string unit = resultUnit(record.code);
    std::string result = "Результат: " + record.result;
    if (!unit.empty()) result += " " + unit;
    document.blocks.emplace_back(Paragraph{result, true});
    if (!record.picturePath.empty()) document.blocks.emplace_back(Picture{record.picturePath});
    return document;
}

}  // namespace qel::reports
