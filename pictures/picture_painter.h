#pragma once
// Paints one calculation picture: a title band, the schematic, and the formulas with their
// legend, or for a topic its description and the calculations under it.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace qel::artwork {

struct FormulaBlock {
    QString heading;  // the calculation's caption, shown when one picture serves several
    QString formula;  // printed formula, or a remark when the calculation has no template
    QStringList legend;
};

struct PictureContent {
    QString title;
    QString schematic;             // kind from picture_kinds.tsv
    QList<FormulaBlock> formulas;  // for calculations
    QString description;           // for topics
    QStringList children;          // for topics: what lies under them
};

inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 400;

QImage paintPicture(const PictureContent& content);
// The start picture: the program's name.
QImage paintStartPicture();
// The application icon at one size.
QImage paintIcon(int size);

}  // namespace qel::artwork
