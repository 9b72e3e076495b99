/*
 * Painter helpers for the schematics: arrows with filled heads, dimension lines built from two
 * such arrows, bold italic labels and half-dashed ellipses. Each saves and restores the painter,
 * so a caller's pen, brush and font survive the call.
 */
#include "drawing.h"

#include "palette.h"

#include <QLineF>
#include <QPolygonF>
#include <cmath>

namespace qel::artwork {

void arrow(QPainter& p, QPointF from, QPointF to, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.drawLine(from, to);
    const QLineF line(to, from);
    // Direction pointing back from the tip toward the tail, with dy negated because screen y grows
    // downward; the two head corners sit 0.45 rad either side of it.
    const double angle = std::atan2(-line.dy(), line.dx());
    // The head grows with the pen: width 2 gives 6 + 5 = 11.
    const double head = 6 + pen.widthF() * 2.5;
    const QPointF a = to + QPointF(std::cos(angle + 0.45) * head, -std::sin(angle + 0.45) * head);
    const QPointF b = to + QPointF(std::cos(angle - 0.45) * head, -std::sin(angle - 0.45) * head);
    p.setBrush(pen.color());
    p.drawPolygon(QPolygonF({to, a, b}));
    p.restore();
}

// Two arrows run outward from the midpoint, and the label sits 18 units along the unit normal of
// the line.
void dimension(QPainter& p, QPointF from, QPointF to, const QString& text) {
    p.save();
    const QPen pen = accentPen(2.0);
    arrow(p, (from + to) / 2, from, pen);
    arrow(p, (from + to) / 2, to, pen);
    const QLineF line(from, to);
    const QPointF normal = QLineF(line.normalVector()).unitVector().p2() - line.p1();
    label(p, (from + to) / 2 + normal * 18, text, 22, kAccent);
    p.restore();
}

void label(QPainter& p, QPointF centre, const QString& text, int pixelSize, const QColor& colour) {
    p.save();
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setItalic(true);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour.isValid() ? colour : kInk);
    const QRectF box(centre.x() - 120, centre.y() - pixelSize, 240, pixelSize * 2);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void ellipse3d(QPainter& p, const QRectF& r, bool backHidden) {
    p.save();
    QPen pen = p.pen();
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, 180 * 16, 180 * 16);  // front half
    if (backHidden) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawArc(r, 0, 180 * 16);
    p.restore();
}

}  // namespace qel::artwork
