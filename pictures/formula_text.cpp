/*
 * Turns input captions into short symbols and formula templates into printed text. symbolFor takes
 * the first keyword found in the lowered caption; nameInputs calls it for every caption, counting
 * first and numbering second, so repeated symbols get subscripts. printedFormula rewrites a
 * template in a fixed order of passes: exponents, placeholders, pi, small powers, then operators.
 */
#include "formula_text.h"

#include <QMap>
#include <QRegularExpression>

namespace qel::artwork {
namespace {

// Keyword of an input caption (lower case) → symbol; the first match wins, so the more
// specific keywords stand first.
struct SymbolRule {
    const char* keyword;
    const char* symbol;
};
// Matching is by substring, so order decides: a caption containing both a specific and a general
// keyword takes the symbol of whichever stands earlier.
constexpr SymbolRule kSymbolRules[] = {
    {"перепад", "Δt"},
    {"градус", "t"},
    {"разность температур", "Δt"},
    {"температур", "t"},
    {"тепловой поток", "Q"},
    {"теплопотер", "Q"},
    {"тепловая характеристика", "q"},
    {"расход воздуха", "L"},
    {"т/ч", "G"},
    {"расход", "V"},
    {"шероховат", "kэ"},
    {"эквивалентн", "d"},
    {"диаметр", "d"},
    {"скорость", "v"},
    {"площадь", "F"},
    {"периметр", "P"},
    {"длина дуги", "s"},
    {"длин", "l"},
    {"толщин", "δ"},
    {"высот", "h"},
    {"плотност", "ρ"},
    {"вязкост", "ν"},
    {"трения", "λ"},
    {"к.м.с", "Σζ"},
    {"уровень шума", "L"},
    {"напор", "H"},
    {"давлен", "p"},
    {"радиус", "r"},
    {"угол", "α"},
    {"угл", "α"},
    {"образующ", "l"},
    {"кпд", "η"},
    {"мощност", "N"},
    {"влажност", "φ"},
    {"влагосодерж", "d"},
    {"энтальпи", "I"},
    {"объем", "V"},
    {"сторон", "a"},
    {"размер", "a"},
    {"основани", "a"},
    {"коэффициент", "k"},
    {"коэф", "k"},
    {"число", "n"},
    {"количество", "n"},
    {"вероятност", "P"},
    {"значение", "y"},
    {"координат", "x"},
    {"x", "x"},
    {"y", "y"},
    {"z", "z"},
};

QString symbolFor(const QString& caption) {
    // The caption is lowered before the search, so a keyword only matches if it is written in
    // lower case.
    const QString lower = caption.toLower();
    for (const SymbolRule& rule : kSymbolRules)
        if (lower.contains(QString::fromUtf8(rule.keyword))) return QString::fromUtf8(rule.symbol);
    return QStringLiteral("x");
}

// Maps each decimal digit of n to its subscript by index into the digit string: 12 becomes ₁₂.
QString subscript(int n) {
    static const QString digits = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    QString out;
    for (QChar c : QString::number(n)) out += digits[c.digitValue()];
    return out;
}

// Characters other than digits and signs pass through unchanged, so "-3" gives ⁻³ and "a2" gives
// a².
QString superscript(const QString& text) {
    static const QString from = QStringLiteral("0123456789-+");
    static const QString to = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁺");
    QString out;
    for (QChar c : text) {
        const auto at = from.indexOf(c);
        out += at >= 0 ? to[at] : c;
    }
    return out;
}

}  // namespace

QList<NamedInput> nameInputs(const QStringList& captions) {
    QList<NamedInput> inputs;
    QMap<QString, int> uses;
    // The first pass counts how many captions share each symbol, so the second knows whether to
    // subscript before it reaches later duplicates: symbols d, d, v become d₁, d₂, v.
    for (const QString& caption : captions) ++uses[symbolFor(caption)];
    QMap<QString, int> seen;
    for (const QString& caption : captions) {
        QString symbol = symbolFor(caption);
        if (uses[symbol] > 1) symbol += subscript(++seen[symbol]);
        inputs.push_back({symbol, caption});
    }
    return inputs;
}

QString printedFormula(const QString& formulaTemplate, const QList<NamedInput>& inputs) {
    QString text = formulaTemplate;
    // Exponent notation first, while the placeholders still read as letters and digits.
    static const QRegularExpression exponent(QStringLiteral("(\\d)E([+-]?)0*(\\d+)"));
    QRegularExpressionMatch m;
    // Each replacement removes the "E", so the search restarts from the beginning and ends once no
    // digit-E-digits remains; "1.5E-03" becomes "1.5·10⁻³", with leading zeros and any "+" sign
    // dropped.
    while ((m = exponent.match(text)).hasMatch()) {
        const QString sign = m.captured(2) == QLatin1String("-") ? QStringLiteral("-") : QString();
        text.replace(m.capturedStart(), m.capturedLength(),
                     m.captured(1) + QStringLiteral("·10") + superscript(sign + m.captured(3)));
    }
    // Placeholders, highest number first so X1 never eats the start of X10-like names.
    for (int i = int(inputs.size()); i >= 1; --i)
        text.replace(QStringLiteral("X%1").arg(i), inputs[i - 1].symbol);
    text.replace(QStringLiteral("pi"), QStringLiteral("π"));
    // Only squares and cubes become superscripts; the lookahead leaves "^2.5" and "^23" as they
    // are.
    static const QRegularExpression smallPower(QStringLiteral("\\^([23])(?![\\d.])"));
    while ((m = smallPower.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), superscript(m.captured(1)));
    text.replace(QLatin1Char('*'), QStringLiteral("·"));
    text.replace(QLatin1Char('+'), QStringLiteral(" + "));
    // A minus between operands gets spaces; a sign after "(" or an operator keeps none.
    static const QRegularExpression binaryMinus(QStringLiteral("(?<=[\\w)²³.])-"));
    text.replace(binaryMinus, QStringLiteral(" − "));
    text.replace(QLatin1Char('-'), QStringLiteral("−"));
    return text;
}

// Built once on the first call; the returned reference stays valid for the rest of the program.
const QList<ConstantName>& physicalConstantNames() {
    static const QList<ConstantName> names = {
        {QStringLiteral("ρв"), QStringLiteral("ρв — плотность воды, кг/м3")},
        {QStringLiteral("cв"), QStringLiteral("cв — теплоемкость воды, кДж/(кг °С)")},
        {QStringLiteral("cвз"), QStringLiteral("cвз — теплоемкость воздуха, кДж/(кг °С)")},
        {QStringLiteral("cv"), QStringLiteral("cv — объемная теплоемкость воздуха, кДж/(м3 °С)")},
        {QStringLiteral("ρм"), QStringLiteral("ρм — плотность материала труб, кг/м3")},
    };
    return names;
}

}  // namespace qel::artwork
