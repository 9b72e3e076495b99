// Build-time generator of the help document: the hand-written text of Qel.html.in with the
// list of ready calculations filled in from the engine's topic tree and formula catalogue.
//   qel_helpgen TEMPLATE OUTPUT

#include "engine/calculation_units.h"
#include "engine/formula_catalogue.h"
#include "engine/topic_tree.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The caption path below the top-level topic: "Диаметр воздуховода / по L (м3/ч)".
std::string PathBelowTop(int index) {
    std::string path;
    for (int at = index; at >= 0 && qel::TopicTree()[size_t(at)].parent >= 0;
         at = qel::TopicTree()[size_t(at)].parent)
        path = qel::TopicTree()[size_t(at)].caption + (path.empty() ? "" : " / " + path);
    return path;
}

std::string InputsOf(const qel::TopicNode& node) {
    const auto record = qel::FormulaFor(node.code, {});
    if (!record)
        return Escaped(node.hint);
    std::string inputs;
    for (int i = 0; i < record->inputCount; ++i)
        inputs += (i ? "<br>" : "") + ("[" + Escaped(record->captions[size_t(i)]) + "]");
    return inputs;
}

// The result's unit, or a dash for a pure number or a result in the inputs' own unit.
std::string ResultOf(int code) {
    const std::string unit = qel::ResultUnit(code);
    return unit.empty() ? "—" : Escaped(unit);
}

std::string CalculationsTable(int& count) {
    std::ostringstream html;
    html << "<table>\n<tr><th>Код</th><th>Расчет</th><th>Исходные данные (в скобках)</th>"
            "<th>Формула</th><th>Результат</th></tr>\n";
    const auto& tree = qel::TopicTree();
    for (int i = 0; i < int(tree.size()); ++i) {
        const qel::TopicNode& node = tree[size_t(i)];
        if (node.parent < 0) {
            html << "<tr class=\"group\"><td colspan=\"5\">" << Escaped(node.caption) << "</td></tr>\n";
            continue;
        }
        if (!qel::IsLeaf(i))
            continue;
        ++count;
        const auto record = qel::FormulaFor(node.code, {});
        const std::string formula = record && !record->formula.empty()
                                        ? "<code>" + Escaped(record->formula) + "</code>"
                                        : Escaped(qel::kNoTemplateText);
        html << "<tr><td>" << node.code << "</td><td>" << Escaped(PathBelowTop(i)) << "</td><td>"
             << InputsOf(node) << "</td><td>" << formula << "</td><td>" << ResultOf(node.code)
             << "</td></tr>\n";
    }
    html << "</table>\n<p>В формулах X1…X6 — исходные данные по порядку; значения физических "
            "констант подставлены по умолчанию (их можно изменить в настройках).</p>\n";
    return html.str();
}

void Replace(std::string& text, const std::string& marker, const std::string& value) {
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qel_helpgen TEMPLATE OUTPUT\n");
        return 64;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (!in || text.empty()) {
        std::fprintf(stderr, "qel_helpgen: cannot read %s\n", argv[1]);
        return 1;
    }
    int count = 0;
    const std::string table = CalculationsTable(count);
    Replace(text, "@CALCULATIONS@", table);
    Replace(text, "@CALCULATION_COUNT@", std::to_string(count));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "qel_helpgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
