#include "refbook/core/tsv_table.h"
#include "textfiles/text_strings.h"

namespace fendra {

std::vector<TsvRow> parseTsv(std::string_view text) {
    std::vector<TsvRow> rows;
    while (!text.empty()) {
        std::string_view line = qel::textfiles::takeLine(text);
        if (line.starts_with('#')) continue;
        TsvRow row;
        for (;;) {
            const auto tab = line.find('\t');
            row.emplace_back(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace fendra
