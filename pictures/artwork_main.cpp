// Build-time generator of the calculation pictures Pict/<name>.jpg and the application icons.
// Everything is drawn from the engine's own topic tree and formula catalogue, so the pictures
// never drift from the formulas.
//   qel_artwork KINDS.tsv PICTURE_FOLDER ICON_FOLDER ICON_NAME

#include "engine/formula_catalogue.h"
#include "engine/topic_tree.h"
#include "formula_text.h"
#include "picture_painter.h"
#include "textfiles/text_strings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTextStream>
#include <cstdio>

namespace qel::artwork {
namespace {

struct KindRow {
    QString schematic;
    QString title;
};

QMap<QString, KindRow> readKinds(const QString& path) {
    QMap<QString, KindRow> kinds;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return kinds;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        kinds.insert(cells.value(0), {cells.value(1), cells.value(2)});
    }
    return kinds;
}

// One line of a catalogue text: its line breaks and runs of blanks become single spaces.
QString simplified(const std::string& text) {
    return QString::fromStdString(textfiles::collapseBlanks(text));
}

// The constant names in the template, spliced in where the options dialog's texts would go.
PhysicalConstantTexts constantSymbols() {
    const auto& names = physicalConstantNames();
    PhysicalConstantTexts texts;
    texts.waterDensity = names[0].symbol.toStdString();
    texts.waterHeatCapacity = names[1].symbol.toStdString();
    texts.airHeatCapacityMass = names[2].symbol.toStdString();
    texts.airHeatCapacityVolume = names[3].symbol.toStdString();
    texts.pipeMaterialDensity = names[4].symbol.toStdString();
    return texts;
}

// True when the symbol stands on its own in the formula, not as the start of a longer name.
bool usesSymbol(const QString& formula, const QString& symbol) {
    for (qsizetype at = formula.indexOf(symbol); at >= 0; at = formula.indexOf(symbol, at + 1)) {
        const qsizetype after = at + symbol.size();
        if (after >= formula.size() || !formula[after].isLetter()) return true;
    }
    return false;
}

FormulaBlock blockFor(const TopicNode& node, bool withHeading) {
    FormulaBlock block;
    if (withHeading) block.heading = QString::fromStdString(node.caption);
    const auto record = formulaFor(node.code, constantSymbols());
    if (!record || record->formula.empty()) {
        block.formula = QString::fromUtf8(kNoTemplateText);
        block.legend.push_back(QString::fromStdString(node.hint));
        return block;
    }
    QStringList captions;
    for (int i = 0; i < record->inputCount; ++i)
        captions.push_back(QString::fromStdString(record->captions[size_t(i)]));
    const QList<NamedInput> inputs = nameInputs(captions);
    block.formula = printedFormula(QString::fromStdString(record->formula), inputs);
    for (const NamedInput& input : inputs)
        block.legend.push_back(input.symbol + QStringLiteral(" — ") + input.caption);
    for (const ConstantName& constant : physicalConstantNames())
        if (usesSymbol(block.formula, constant.symbol)) block.legend.push_back(constant.legend);
    return block;
}

PictureContent contentFor(const QList<int>& users, const KindRow& kind) {
    const auto& tree = topicTree();
    PictureContent content;
    content.schematic = kind.schematic;
    const TopicNode& first = tree[size_t(users.first())];
    content.title = !kind.title.isEmpty()   ? kind.title
                    : isLeaf(users.first()) ? simplified(dialogTitle(first.code))
                                            : simplified(first.caption);
    if (isLeaf(users.first())) {
        for (int index : users)
            content.formulas.push_back(blockFor(tree[size_t(index)], users.size() > 1));
        return content;
    }
    // A topic picture tells what lies under the topic; one shared by several topics names them.
    content.description = simplified(first.hint);
    if (users.size() > 1) {
        content.description.clear();
        for (int index : users) content.children.push_back(simplified(tree[size_t(index)].caption));
        return content;
    }
    for (int child : childrenOf(users.first()))
        content.children.push_back(simplified(tree[size_t(child)].caption));
    return content;
}

bool save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format, 92)) return true;
    std::fprintf(stderr, "qel_artwork: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace
}  // namespace qel::artwork

int main(int argc, char** argv) {
    using namespace qel::artwork;
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: qel_artwork KINDS.tsv PICTURE_FOLDER ICON_FOLDER ICON_NAME\n");
        return 64;
    }
    const auto kinds = readKinds(args[1]);
    const QDir pictures(args[2]);
    QDir().mkpath(pictures.path());

    // The nodes sharing each picture name, in tree order.
    QMap<QString, QList<int>> users;
    QStringList order;
    const auto& tree = qel::topicTree();
    for (int i = 0; i < int(tree.size()); ++i) {
        const QString name = QString::fromStdString(tree[size_t(i)].picture);
        if (!users.contains(name)) order.push_back(name);
        users[name].push_back(i);
    }
    bool ok = true;
    for (const QString& name : order) {
        if (!kinds.contains(name)) {
            std::fprintf(stderr, "qel_artwork: no schematic for picture %s\n", qPrintable(name));
            ok = false;
            continue;
        }
        const QImage image = name == QLatin1String(qel::kStartPictureName)
                                 ? paintStartPicture()
                                 : paintPicture(contentFor(users[name], kinds[name]));
        ok &= save(image, pictures.filePath(name + QStringLiteral(".jpg")), "JPG");
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2").arg(args[3]).arg(size);
        QDir().mkpath(folder);
        ok &= save(paintIcon(size), folder + QLatin1Char('/') + args[4] + QStringLiteral(".png"),
                   "PNG");
    }
    return ok ? 0 : 1;
}
