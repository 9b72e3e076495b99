#pragma once
// Turns a formula template of the catalogue into the formula as an engineer writes it:
// placeholders become short symbols named after the inputs, constants become their names,
// and the operators get their printed forms (2*pi*X1^2 → 2·π·d²).

#include <QString>
#include <QStringList>

namespace qel::artwork {

struct NamedInput {
    QString symbol;   // short symbol, e.g. "d" or "t₁"
    QString caption;  // the input's caption, e.g. "Диаметр трубопровода, мм"
};

// One symbol per input caption; equal symbols within one calculation get subscripts 1, 2 ...
QList<NamedInput> nameInputs(const QStringList& captions);

// The template with X1..X6 replaced by the symbols and the arithmetic written for print.
QString printedFormula(const QString& formulaTemplate, const QList<NamedInput>& inputs);

// Names standing in for the five physical-constant texts, with their legend lines.
struct ConstantName {
    QString symbol;
    QString legend;
};
const QList<ConstantName>& physicalConstantNames();  // in the order of PhysicalConstantTexts

}  // namespace qel::artwork
