// Schematics of plane figures and bodies for the mathematics calculations, in the same
// 260 × 260 design square as the plant schematics.

#include "drawing.h"
#include "palette.h"
#include "schematics_parts.h"

#include <QPainterPath>
#include <cmath>

namespace qel::artwork {
namespace {

// Pale fill shared by the plane figures and bodies.
const QColor kFigure{0xdc, 0xe8, 0xf8};

// Sets the figure style; label, arrow and dimension restore the painter, so this style survives
// their calls.
void figure(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(kFigure);
}

}  // namespace

void drawPoints(QPainter& p) {  // two points in a plane and in space, and their distance
    p.setPen(inkPen(2));
    // Axes start at (30, 230): x runs right, y up, and z obliquely down-left to suggest depth.
    arrow(p, {30, 230}, {250, 230}, inkPen(2));
    arrow(p, {30, 230}, {30, 10}, inkPen(2));
    arrow(p, {30, 230}, {8, 252}, inkPen(2));
    label(p, {245, 245}, QStringLiteral("x"), 18);
    label(p, {45, 15}, QStringLiteral("y"), 18);
    label(p, {12, 245}, QStringLiteral("z"), 18);
    p.setPen(accentPen(3));
    // Segment between point 1 and point 2; the "s" label sits near its midpoint (140, 115).
    p.drawLine(QPointF(80, 170), QPointF(200, 60));
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(80, 170), 7, 7);
    p.drawEllipse(QPointF(200, 60), 7, 7);
    label(p, {70, 195}, QStringLiteral("1"), 20);
    label(p, {215, 45}, QStringLiteral("2"), 20);
    label(p, {160, 130}, QStringLiteral("s"), 24, kAccent);
}

void drawTriangleAndTrapezoid(QPainter& p) {  // triangle above, trapezoid below
    figure(p);
    p.drawPolygon(QPolygonF({{20, 115}, {120, 115}, {50, 15}}));
    label(p, {70, 130}, QStringLiteral("a"), 20);
    label(p, {100, 55}, QStringLiteral("b"), 20);
    label(p, {25, 60}, QStringLiteral("c"), 20);
    label(p, {42, 102}, QStringLiteral("γ"), 18, kAccent);
    figure(p);
    p.drawPolygon(QPolygonF({{20, 245}, {240, 245}, {190, 155}, {80, 155}}));
    label(p, {135, 140}, QStringLiteral("a"), 20);
    label(p, {130, 262}, QStringLiteral("b"), 20);
    p.setPen(QPen(kAccent, 2, Qt::DashLine));
    // The dashed height drops 90 units from the upper-left corner (80, 155) to the lower base.
    p.drawLine(QPointF(80, 155), QPointF(80, 245));
    label(p, {95, 200}, QStringLiteral("h"), 20, kAccent);
}

void drawTriangleAngles(QPainter& p) {  // triangle with its sides and opposite angles
    figure(p);
    p.drawPolygon(QPolygonF({{20, 220}, {240, 220}, {90, 40}}));
    label(p, {130, 240}, QStringLiteral("c"), 24);
    label(p, {180, 120}, QStringLiteral("a"), 24);
    label(p, {40, 125}, QStringLiteral("b"), 24);
    label(p, {50, 205}, QStringLiteral("α"), 22, kAccent);
    label(p, {205, 205}, QStringLiteral("β"), 22, kAccent);
    label(p, {92, 72}, QStringLiteral("γ"), 22, kAccent);
}

void drawSector(QPainter& p) {  // circular sector with radius, arc and angle
    figure(p);
    // Qt angles are in sixteenths of a degree and run counter-clockwise, so the sector spans 30°
    // to 130° of a 120-radius circle centred at (130, 150).
    p.drawPie(QRectF(10, 30, 240, 240), 30 * 16, 100 * 16);
    label(p, {70, 120}, QStringLiteral("r"), 24);
    label(p, {130, 18}, QStringLiteral("s"), 24, kAccent);
    label(p, {130, 110}, QStringLiteral("n°"), 22, kAccent);
    label(p, {135, 80}, QStringLiteral("F"), 24);
}

void drawRing(QPainter& p) {  // circular ring between two diameters
    figure(p);
    QPainterPath ring;
    ring.addEllipse(QPointF(130, 130), 110, 110);
    // With the path's default odd-even fill the inner circle stays unfilled, which gives the ring
    // its hole.
    ring.addEllipse(QPointF(130, 130), 60, 60);
    p.drawPath(ring);
    dimension(p, {20, 130}, {240, 130}, QStringLiteral("D"));
    dimension(p, {70, 165}, {190, 165}, QStringLiteral("d"));
}

void drawCylinder(QPainter& p) {
    figure(p);
    p.drawRect(QRectF(50, 50, 160, 170));
    p.drawEllipse(QRectF(50, 25, 160, 50));
    p.setPen(inkPen());
    p.setBrush(kFigure);
    // The lower half of the base ellipse is filled over the body's bottom edge, then ellipse3d
    // outlines it with the back half dashed.
    p.drawChord(QRectF(50, 195, 160, 50), 180 * 16, 180 * 16);
    ellipse3d(p, QRectF(50, 195, 160, 50), true);
    dimension(p, {235, 50}, {235, 220}, QStringLiteral("h"));
    // The radius runs from the axis at x 130 to the side at 210, half the 160-unit width.
    dimension(p, {130, 50}, {210, 50}, QStringLiteral("r"));
}

void drawCone(QPainter& p) {
    figure(p);
    p.drawPolygon(QPolygonF({{40, 210}, {220, 210}, {130, 20}}));
    // The base ellipse is centred at (130, 210), level with the triangle's base, and its
    // half-width of 90 matches the r dimension from 130 to 220.
    p.drawChord(QRectF(40, 185, 180, 50), 180 * 16, 180 * 16);
    ellipse3d(p, QRectF(40, 185, 180, 50), true);
    p.setPen(QPen(kAccent, 2, Qt::DashLine));
    // The dashed axis from the apex to the base centre marks h; the "l" label sits by the slanted
    // side.
    p.drawLine(QPointF(130, 20), QPointF(130, 210));
    label(p, {145, 130}, QStringLiteral("h"), 22, kAccent);
    label(p, {195, 110}, QStringLiteral("l"), 22);
    dimension(p, {130, 250}, {220, 250}, QStringLiteral("r"));
}

void drawSphere(QPainter& p) {
    figure(p);
    p.drawEllipse(QPointF(130, 130), 110, 110);
    p.setPen(inkPen(2));
    // The equator ellipse is 220 wide, as wide as the circle, and dashed on its back half.
    ellipse3d(p, QRectF(20, 105, 220, 50), true);
    dimension(p, {130, 130}, {240, 130}, QStringLiteral("r"));
}

void drawBox(QPainter& p) {  // rectangular parallelepiped
    figure(p);
    p.drawPolygon(QPolygonF({{30, 90}, {180, 90}, {180, 230}, {30, 230}}));
    // darker() with factors above 100 dims the colour; the side face gets the larger factor, so
    // the three faces read as lit differently.
    p.setBrush(kFigure.darker(108));
    p.drawPolygon(QPolygonF({{30, 90}, {90, 40}, {240, 40}, {180, 90}}));
    p.setBrush(kFigure.darker(118));
    p.drawPolygon(QPolygonF({{180, 90}, {240, 40}, {240, 180}, {180, 230}}));
    label(p, {105, 250}, QStringLiteral("a"), 22);
    label(p, {225, 220}, QStringLiteral("b"), 22);
    label(p, {15, 160}, QStringLiteral("c"), 22);
}

void drawFrustum(QPainter& p) {  // truncated cone
    figure(p);
    p.drawPolygon(QPolygonF({{30, 215}, {230, 215}, {180, 55}, {80, 55}}));
    // The top ellipse spans x 80 to 180, matching the polygon's upper corners, and the base chord
    // spans 30 to 230.
    p.drawEllipse(QRectF(80, 40, 100, 30));
    p.drawChord(QRectF(30, 195, 200, 40), 180 * 16, 180 * 16);
    ellipse3d(p, QRectF(30, 195, 200, 40), true);
    dimension(p, {245, 55}, {245, 215}, QStringLiteral("h"));
    label(p, {130, 20}, QStringLiteral("r"), 22, kAccent);
    label(p, {130, 250}, QStringLiteral("R"), 22, kAccent);
}

void drawPyramid(QPainter& p) {
    figure(p);
    p.drawPolygon(QPolygonF({{30, 200}, {170, 230}, {130, 30}}));
    p.setBrush(kFigure.darker(115));
    p.drawPolygon(QPolygonF({{170, 230}, {235, 185}, {130, 30}}));
    // Dashed lines reach the hidden back vertex (95, 160) from the two visible base corners.
    p.setPen(QPen(kInk, 2, Qt::DashLine));
    p.drawLine(QPointF(30, 200), QPointF(95, 160));
    p.drawLine(QPointF(95, 160), QPointF(235, 185));
    p.setPen(QPen(kAccent, 2, Qt::DashLine));
    // The height falls from the apex (130, 30) to (130, 195) inside the base.
    p.drawLine(QPointF(130, 30), QPointF(130, 195));
    label(p, {145, 120}, QStringLiteral("h"), 22, kAccent);
    label(p, {100, 240}, QStringLiteral("F"), 22);
}

void drawFrustumPyramid(QPainter& p) {  // truncated pyramid
    figure(p);
    // Front, right and top faces are drawn in that order in different shades; F₂ marks the top and
    // F₁ the base.
    p.drawPolygon(QPolygonF({{20, 210}, {170, 240}, {150, 80}, {80, 70}}));
    p.setBrush(kFigure.darker(115));
    p.drawPolygon(QPolygonF({{170, 240}, {240, 195}, {190, 62}, {150, 80}}));
    p.setBrush(kFigure.darker(105));
    p.drawPolygon(QPolygonF({{80, 70}, {150, 80}, {190, 62}, {120, 55}}));
    label(p, {135, 35}, QStringLiteral("F₂"), 22);
    label(p, {95, 255}, QStringLiteral("F₁"), 22);
    label(p, {40, 130}, QStringLiteral("h"), 22, kAccent);
}

void drawInterpolation(QPainter& p) {  // straight line through two known points
    p.setPen(inkPen(2));
    arrow(p, {20, 240}, {250, 240}, inkPen(2));
    arrow(p, {20, 240}, {20, 10}, inkPen(2));
    p.setPen(accentPen(3));
    // Both known points lie on this line: its slope is −150/180, so at x 70 y is 200 − 20·150/180
    // ≈ 183, at x 210 about 67, and the sought point at x 140 is at 125.
    p.drawLine(QPointF(50, 200), QPointF(230, 50));
    p.setBrush(kInk);
    p.setPen(inkPen(2));
    p.drawEllipse(QPointF(70, 183), 7, 7);
    p.drawEllipse(QPointF(210, 67), 7, 7);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(140, 125), 8, 8);
    // Dashed projections carry the sought point to its x on the horizontal axis and its y on the
    // vertical one.
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.drawLine(QPointF(140, 125), QPointF(140, 240));
    p.drawLine(QPointF(140, 125), QPointF(20, 125));
    label(p, {70, 210}, QStringLiteral("x₁, y₁"), 18);
    label(p, {205, 95}, QStringLiteral("x₂, y₂"), 18);
    label(p, {160, 255}, QStringLiteral("x"), 20, kAccent);
    label(p, {40, 110}, QStringLiteral("y"), 20, kAccent);
}

void drawProbability(QPainter& p) {  // binomial distribution bars
    p.setPen(inkPen());
    p.drawLine(QPointF(20, 230), QPointF(250, 230));
    // Heights are symmetric about the middle bar, index 3, which is the only one in the accent
    // colour.
    const int heights[] = {20, 70, 140, 180, 140, 70, 20};
    for (int i = 0; i < 7; ++i) {
        p.setBrush(i == 3 ? kAccent : kWater);
        // Bars are 24 wide on a 31-unit pitch, so they span x 30 to 30 + 6·31 + 24 = 240 on the
        // baseline at 230.
        p.drawRect(QRectF(30 + i * 31, 230 - heights[i], 24, heights[i]));
    }
    label(p, {130, 30}, QStringLiteral("C(n, k)"), 24, kAccent);
}

}  // namespace qel::artwork
