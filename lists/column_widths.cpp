#include "lists/column_widths.h"

#include "textfiles/text_strings.h"

#include <limits>

namespace qel::lists {

std::string columnWidthsText(std::span<const int> widths) {
    std::string text;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(widths[i]);
    }
    return text;
}

std::vector<int> readColumnWidths(std::string_view text, std::span<const int> fallbacks) {
    std::vector<int> widths(fallbacks.begin(), fallbacks.end());
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const bool last = column + 1 == widths.size();
        const std::size_t blank = text.find(' ');
        std::string_view token;
        if (last) {
            token = text;
        } else if (blank != std::string_view::npos) {
            token = text.substr(0, blank + 1);
            text.remove_prefix(blank + 1);
        }
        const auto value = textfiles::parseDecimal<long long>(textfiles::trimBlanks(token));
        // A width must fit a grid column; anything else is as good as no number.
        if (value && *value >= 0 && *value <= std::numeric_limits<int>::max())
            widths[column] = static_cast<int>(*value);
    }
    return widths;
}

}  // namespace qel::lists
