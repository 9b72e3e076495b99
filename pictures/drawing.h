#pragma once
// Drawing primitives shared by the schematics: arrows, dimension lines, labels.

#include <QPainter>
#include <QPointF>
#include <QString>

namespace qel::artwork {

void arrow(QPainter& p, QPointF from, QPointF to, const QPen& pen);
// A dimension line with ticks at both ends and its label beside the middle.
void dimension(QPainter& p, QPointF from, QPointF to, const QString& label);
// A label centred on a point, in the picture's label face.
void label(QPainter& p, QPointF centre, const QString& text, int pixelSize = 22,
           const QColor& colour = QColor());
// An ellipse seen at an angle: the front half solid, the back half dashed.
void ellipse3d(QPainter& p, const QRectF& r, bool backHidden);

}  // namespace qel::artwork
