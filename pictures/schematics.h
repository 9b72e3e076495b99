#pragma once
// Schematic drawings for the calculation pictures: pipe and duct sections, geometric bodies,
// plant items. Each draws into the given box, in one shared palette and line weight.

#include <QRectF>
#include <QString>

class QPainter;

namespace qel::artwork {

// Draws the schematic of this kind (a name from picture_kinds.tsv) into the box; false when
// the kind is unknown.
bool drawSchematic(QPainter& painter, const QRectF& box, const QString& kind);

}  // namespace qel::artwork
