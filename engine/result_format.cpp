#include "engine/result_format.h"
#include "textfiles/text_strings.h"

#include <algorithm>

#include "engine/number_text.h"

namespace qel {

namespace {

bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

}  // namespace

std::string formatResult(int mode, unsigned char accuracy, long double value) {
    const int width = accuracy + 9;
    if (mode == 0) return exponentForm(value, width);

    std::string text = fixedForm(value, accuracy);
    long double shown = 0.0L;
    if (contains(text, 'E') || (value != 0.0L && readPlainNumber(text, shown) && shown == 0.0L))
        text = exponentForm(value, width);
    if (contains(text, '.') && !contains(text, 'E') && !contains(text, 'e')) {
        text.erase(textfiles::trimRight(text).size());
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

std::string tidyNumberText(std::string_view text) {
    if (text.empty() || contains(text, 'E')) return std::string(text);
    std::string tidy(textfiles::trimBlanks(text));
    if (contains(tidy, '.')) {
        size_t leading = 0;
        while (leading < tidy.size() && tidy[leading] == '0' &&
               tidy.find('.', leading) != leading + 1)
            ++leading;
        tidy.erase(0, leading);
        while (!tidy.empty() && tidy.back() == '0') tidy.pop_back();
        while (!tidy.empty() && tidy.back() == '.') tidy.pop_back();
    } else if (tidy.size() > 1) {
        const size_t leading = tidy.find_first_not_of('0');
        tidy.erase(0, leading == std::string::npos ? tidy.size() - 1 : leading);
    }
    return tidy;
}

std::string formatForDisplay(long double value, const EvaluationContext& context) {
    const int mode = context.onlyFixedPoint ? 0 : 1;
    // The options dialog keeps the accuracy within 1..16.
    const auto accuracy = static_cast<unsigned char>(usableAccuracy(context));
    return std::string(textfiles::trimBlanks(tidyNumberText(formatResult(mode, accuracy, value))));
}

}  // namespace qel
