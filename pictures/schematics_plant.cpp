// Schematics of building-services items: pipes, ducts, fittings, plant. Each draws in a
// 260 × 260 design square that the caller scales into the picture.

#include "drawing.h"
#include "palette.h"
#include "schematics_parts.h"

#include <QPainterPath>
#include <cmath>

namespace qel::artwork {
namespace {

void pipeSide(QPainter& p, QRectF r, const QColor& fill) {
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawRect(r);
    p.setBrush(fill);
    p.drawRect(r.adjusted(0, 8, 0, -8));
}

}  // namespace

void drawPipeFlow(QPainter& p) {  // liquid in a pipe: flow, diameter, velocity
    pipeSide(p, QRectF(10, 80, 240, 100), kWater);
    arrow(p, {40, 130}, {200, 130}, inkPen(4));
    label(p, {120, 110}, QStringLiteral("v"));
    dimension(p, {225, 88}, {225, 172}, QStringLiteral("d"));
    label(p, {120, 215}, QStringLiteral("V, Q"), 22, kAccent);
}

void drawDuctRound(QPainter& p) {  // round duct section with air
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawEllipse(QPointF(130, 130), 100, 100);
    p.setBrush(kAir);
    p.drawEllipse(QPointF(130, 130), 92, 92);
    dimension(p, {38, 130}, {222, 130}, QStringLiteral("d"));
    label(p, {130, 85}, QStringLiteral("L, v"));
}

void drawDuctRect(QPainter& p) {  // rectangular duct section
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawRect(QRectF(20, 60, 220, 140));
    p.setBrush(kAir);
    p.drawRect(QRectF(28, 68, 204, 124));
    dimension(p, {28, 225}, {232, 225}, QStringLiteral("a"));
    dimension(p, {250, 68}, {250, 192}, QStringLiteral("b"));
    label(p, {130, 130}, QStringLiteral("F"));
}

void drawOrifice(QPainter& p) {  // throttle washer in a pipe
    pipeSide(p, QRectF(10, 80, 240, 100), kWater);
    p.setPen(inkPen());
    p.setBrush(kInk);
    p.drawRect(QRectF(124, 88, 12, 30));
    p.drawRect(QRectF(124, 142, 12, 30));
    arrow(p, {30, 130}, {100, 130}, inkPen(4));
    dimension(p, {160, 118}, {160, 142}, QStringLiteral("dш"));
    label(p, {130, 215}, QStringLiteral("G, ΔH"), 22, kAccent);
}

void drawPipeLength(QPainter& p) {  // pipe run with friction losses over its length
    pipeSide(p, QRectF(10, 90, 240, 80), kWater);
    arrow(p, {40, 130}, {200, 130}, inkPen(4));
    dimension(p, {10, 200}, {250, 200}, QStringLiteral("l"));
    label(p, {60, 60}, QStringLiteral("p₁"), 22, kAccent);
    label(p, {200, 60}, QStringLiteral("p₂ = p₁ − Δp"), 20, kAccent);
}

void drawDuctFitting(QPainter& p) {  // duct elbow: local resistance
    p.setPen(inkPen());
    p.setBrush(kAir);
    QPainterPath path;
    path.moveTo(20, 60);
    path.lineTo(150, 60);
    path.arcTo(QRectF(90, 60, 120, 120), 90, -90);
    path.lineTo(210, 250);
    path.lineTo(150, 250);
    path.lineTo(150, 120);
    path.lineTo(20, 120);
    path.closeSubpath();
    p.drawPath(path);
    arrow(p, {30, 90}, {120, 90}, inkPen(4));
    arrow(p, {180, 160}, {180, 235}, inkPen(4));
    label(p, {80, 160}, QStringLiteral("Σζ"), 28, kAccent);
}

void drawPipeWallRound(QPainter& p) {  // round pipe section: wall thickness
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawEllipse(QPointF(130, 130), 105, 105);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(130, 130), 80, 80);
    dimension(p, {25, 130}, {235, 130}, QStringLiteral("D"));
    dimension(p, {130, 25}, {130, 50}, QStringLiteral("δ"));
}

void drawPipeWallRect(QPainter& p) {  // rectangular duct section: wall thickness
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawRect(QRectF(25, 55, 210, 150));
    p.setBrush(kPaper);
    p.drawRect(QRectF(41, 71, 178, 118));
    dimension(p, {25, 230}, {235, 230}, QStringLiteral("a"));
    dimension(p, {250, 55}, {250, 205}, QStringLiteral("b"));
    dimension(p, {130, 55}, {130, 71}, QStringLiteral("δ"));
}

void drawInsulatedRound(QPainter& p) {  // pipe with an insulation layer and cover
    p.setPen(inkPen());
    p.setBrush(kInsulation);
    p.drawEllipse(QPointF(130, 130), 110, 110);
    p.setBrush(kMetal);
    p.drawEllipse(QPointF(130, 130), 60, 60);
    p.setBrush(kWater);
    p.drawEllipse(QPointF(130, 130), 50, 50);
    dimension(p, {70, 130}, {190, 130}, QStringLiteral("d"));
    dimension(p, {130, 20}, {130, 70}, QStringLiteral("δиз"));
}

void drawInsulatedRect(QPainter& p) {  // duct with an insulation layer
    p.setPen(inkPen());
    p.setBrush(kInsulation);
    p.drawRect(QRectF(15, 35, 230, 190));
    p.setBrush(kMetal);
    p.drawRect(QRectF(55, 75, 150, 110));
    p.setBrush(kAir);
    p.drawRect(QRectF(61, 81, 138, 98));
    dimension(p, {55, 130}, {205, 130}, QStringLiteral("a"));
    dimension(p, {130, 35}, {130, 75}, QStringLiteral("δиз"));
}

void drawPulley(QPainter& p) {  // belt drive: two pulleys and the belt
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawEllipse(QPointF(70, 140), 50, 50);
    p.drawEllipse(QPointF(205, 140), 32, 32);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(70, 140), 6, 6);
    p.drawEllipse(QPointF(205, 140), 5, 5);
    p.setPen(QPen(kInk, 5));
    p.drawLine(QPointF(70, 90), QPointF(205, 108));
    p.drawLine(QPointF(70, 190), QPointF(205, 172));
    dimension(p, {70, 230}, {205, 230}, QStringLiteral("a"));
    label(p, {70, 140 - 25}, QStringLiteral("D₁"), 20, kAccent);
    label(p, {205, 140 - 17}, QStringLiteral("D₂"), 18, kAccent);
}

void drawHeatPipe(QPainter& p) {  // supply and return pipes carrying heat
    p.setPen(inkPen());
    p.setBrush(QColor(0xf5, 0xa0, 0x8c));
    p.drawRect(QRectF(10, 60, 200, 40));
    p.setBrush(kWater);
    p.drawRect(QRectF(10, 160, 200, 40));
    p.setBrush(kMetal);
    p.drawRect(QRectF(200, 50, 50, 160));
    arrow(p, {30, 80}, {180, 80}, accentPen(4));
    arrow(p, {180, 180}, {30, 180}, inkPen(4));
    label(p, {110, 40}, QStringLiteral("Tп"), 22, kAccent);
    label(p, {110, 228}, QStringLiteral("Tо"));
    label(p, {225, 130}, QStringLiteral("Q"), 26, kAccent);
}

void drawElevator(QPainter& p) {  // water-jet elevator: nozzle, mixing throat, diffuser
    p.setPen(inkPen());
    p.setBrush(kWater);
    QPolygonF body({{10, 100},
                    {90, 100},
                    {120, 118},
                    {170, 118},
                    {250, 90},
                    {250, 170},
                    {170, 142},
                    {120, 142},
                    {90, 160},
                    {10, 160}});
    p.drawPolygon(body);
    p.setBrush(kMetal);
    p.drawPolygon(QPolygonF({{10, 112}, {80, 112}, {100, 126}, {100, 134}, {80, 148}, {10, 148}}));
    p.setBrush(kWater);
    p.drawRect(QRectF(105, 160, 20, 70));
    arrow(p, {20, 130}, {90, 130}, accentPen(4));
    arrow(p, {115, 225}, {115, 150}, inkPen(3));
    arrow(p, {180, 130}, {245, 130}, inkPen(4));
    label(p, {100, 80}, QStringLiteral("dс"), 20, kAccent);
    label(p, {150, 80}, QStringLiteral("dг"), 20, kAccent);
    label(p, {165, 205}, QStringLiteral("u"), 24);
}

void drawBuilding(QPainter& p) {  // building outline with heat leaving it
    p.setPen(inkPen());
    p.setBrush(QColor(0xe8, 0xdc, 0xc8));
    p.drawRect(QRectF(50, 110, 160, 130));
    p.setBrush(kAccent.lighter(150));
    p.drawPolygon(QPolygonF({{35, 115}, {130, 40}, {225, 115}}));
    p.setBrush(kAir);
    for (int x : {70, 150}) p.drawRect(QRectF(x, 140, 40, 40));
    arrow(p, {212, 170}, {255, 170}, accentPen(3));
    arrow(p, {48, 170}, {5, 170}, accentPen(3));
    label(p, {130, 215}, QStringLiteral("V, tв"), 20);
}

void drawTemperatureCurves(QPainter& p) {  // heat exchanger temperatures along the surface
    p.setPen(inkPen());
    p.drawLine(QPointF(30, 230), QPointF(240, 230));
    p.drawLine(QPointF(30, 230), QPointF(30, 20));
    QPainterPath hot, cold;
    hot.moveTo(30, 50);
    hot.cubicTo(90, 90, 160, 110, 240, 120);
    cold.moveTo(30, 200);
    cold.cubicTo(90, 180, 160, 165, 240, 160);
    p.setBrush(Qt::NoBrush);
    p.setPen(accentPen(4));
    p.drawPath(hot);
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xc0), 4));
    p.drawPath(cold);
    dimension(p, {45, 55}, {45, 195}, QStringLiteral("Δtб"));
    dimension(p, {225, 122}, {225, 158}, QStringLiteral("Δtм"));
}

void drawHotSurface(QPainter& p) {  // hot surface giving off radiant and convective heat
    p.setPen(inkPen());
    p.setBrush(QColor(0xf5, 0xa0, 0x8c));
    p.drawRect(QRectF(20, 180, 220, 50));
    for (int x : {50, 110, 170}) {
        QPainterPath wave;
        wave.moveTo(x, 170);
        wave.cubicTo(x - 15, 140, x + 15, 120, x, 90);
        wave.cubicTo(x - 15, 60, x + 15, 40, x, 20);
        p.setPen(accentPen(3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    arrow(p, {215, 170}, {245, 40}, inkPen(3));
    label(p, {130, 205}, QStringLiteral("tп, F"), 22);
}

void drawWaterSurface(QPainter& p) {  // tank of heated water giving off heat and vapour
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawRect(QRectF(30, 110, 200, 130));
    p.setBrush(kWater);
    p.drawRect(QRectF(38, 130, 184, 102));
    for (int x : {70, 130, 190}) arrow(p, {double(x), 120}, {double(x), 40}, accentPen(3));
    label(p, {130, 180}, QStringLiteral("tв, F"), 22);
}

void drawFan(QPainter& p) {  // fan wheel in its casing with the motor
    p.setPen(inkPen());
    p.setBrush(kMetal);
    QPainterPath casing;
    casing.moveTo(130, 30);
    casing.arcTo(QRectF(30, 30, 200, 200), 90, 270);
    casing.lineTo(230, 30);
    casing.closeSubpath();
    p.drawPath(casing);
    p.setBrush(kAir);
    p.drawEllipse(QPointF(130, 130), 60, 60);
    p.setPen(inkPen(4));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(130 + 20 * std::cos(a), 130 + 20 * std::sin(a)),
                   QPointF(130 + 56 * std::cos(a + 0.4), 130 + 56 * std::sin(a + 0.4)));
    }
    label(p, {130, 250}, QStringLiteral("L, p, η → N"), 20, kAccent);
}

void drawParticleInFlow(QPainter& p) {  // particles carried by rising air
    p.setPen(inkPen());
    p.setBrush(kAir);
    p.drawRect(QRectF(70, 10, 120, 240));
    p.setBrush(QColor(0x7a, 0x5c, 0x3a));
    for (auto pt : {QPointF(110, 90), QPointF(150, 140), QPointF(120, 190), QPointF(160, 60)})
        p.drawEllipse(pt, 9, 9);
    arrow(p, {40, 230}, {40, 40}, accentPen(4));
    label(p, {225, 130}, QStringLiteral("v"), 26, kAccent);
}

void drawNaturalDraft(QPainter& p) {  // vertical channel: warm air rises, cold air sinks
    p.setPen(inkPen());
    p.setBrush(kAir);
    p.drawRect(QRectF(100, 20, 60, 220));
    arrow(p, {130, 220}, {130, 40}, accentPen(4));
    dimension(p, {60, 20}, {60, 240}, QStringLiteral("h"));
    label(p, {210, 70}, QStringLiteral("tн"), 22);
    label(p, {210, 190}, QStringLiteral("tв"), 22, kAccent);
}

void drawMoistAir(QPainter& p) {  // thermometer and a water drop: moist air properties
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(50, 20, 40, 180), 20, 20);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(70, 215), 28, 28);
    p.drawRect(QRectF(62, 90, 16, 110));
    QPainterPath drop;
    drop.moveTo(185, 40);
    drop.cubicTo(150, 110, 140, 150, 185, 200);
    drop.cubicTo(230, 150, 220, 110, 185, 40);
    p.setBrush(kWater);
    p.setPen(inkPen());
    p.drawPath(drop);
    label(p, {185, 150}, QStringLiteral("φ, d"), 22);
}

void drawThermometer(QPainter& p) {  // a thermometer with both scales
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(110, 15, 40, 190), 20, 20);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(130, 220), 30, 30);
    p.drawRect(QRectF(122, 80, 16, 130));
    p.setPen(inkPen(2));
    for (int y = 40; y <= 190; y += 25) {
        p.drawLine(QPointF(95, y), QPointF(108, y));
        p.drawLine(QPointF(152, y), QPointF(165, y));
    }
    label(p, {60, 110}, QStringLiteral("°C"), 28);
    label(p, {205, 110}, QStringLiteral("°F"), 28, kAccent);
}

void drawBarometer(QPainter& p) {  // mercury column under the air's pressure
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(115, 20, 30, 190));
    p.setBrush(kMetal);
    p.drawRect(QRectF(60, 200, 140, 45));
    p.setBrush(QColor(0x7f, 0x8c, 0x99));
    p.drawRect(QRectF(115, 70, 30, 150));
    dimension(p, {180, 70}, {180, 200}, QStringLiteral("h"));
    label(p, {60, 60}, QStringLiteral("B"), 28, kAccent);
}

void drawWaterTaps(QPainter& p) {  // water fittings served by one main
    p.setPen(inkPen());
    p.setBrush(kWater);
    p.drawRect(QRectF(10, 200, 240, 26));
    for (int x : {40, 110, 180}) {
        p.drawRect(QRectF(x, 110, 16, 90));
        p.setBrush(kMetal);
        p.drawRect(QRectF(x - 10, 100, 44, 16));
        p.setBrush(kWater);
    }
    label(p, {130, 60}, QStringLiteral("N, P, q₀"), 22, kAccent);
}

void drawBoiler(QPainter& p) {  // boiler furnace with a flame and its fuel
    p.setPen(inkPen());
    p.setBrush(kMetal);
    p.drawRect(QRectF(40, 60, 180, 180));
    p.setBrush(QColor(0xf7, 0xb0, 0x3b));
    QPainterPath flame;
    flame.moveTo(130, 90);
    flame.cubicTo(80, 160, 90, 220, 130, 225);
    flame.cubicTo(170, 220, 180, 160, 130, 90);
    p.drawPath(flame);
    p.drawRect(QRectF(150, 20, 30, 40));
    label(p, {130, 40}, QStringLiteral("B"), 26, kAccent);
}

void drawChimney(QPainter& p) {  // chimney with flue gas rising
    p.setPen(inkPen());
    p.setBrush(QColor(0xc9, 0x8b, 0x6b));
    p.drawPolygon(QPolygonF({{95, 245}, {165, 245}, {150, 30}, {110, 30}}));
    arrow(p, {130, 200}, {130, 10}, accentPen(4));
    dimension(p, {60, 245}, {60, 30}, QStringLiteral("H"));
    dimension(p, {110, 20}, {150, 20}, QStringLiteral("D₀"));
}

void drawSmokeFan(QPainter& p) {  // flue-gas fan drawing from the boiler
    drawFan(p);
    label(p, {200, 40}, QStringLiteral("tг"), 22, kAccent);
}

void drawNoiseBands(QPainter& p) {  // octave band levels
    p.setPen(inkPen());
    p.drawLine(QPointF(20, 230), QPointF(250, 230));
    p.drawLine(QPointF(20, 230), QPointF(20, 20));
    const int heights[] = {150, 170, 140, 120, 110, 90, 70, 55};
    for (int i = 0; i < 8; ++i) {
        p.setBrush(i % 2 ? kWater : kWater.darker(115));
        p.drawRect(QRectF(28 + i * 27, 230 - heights[i], 22, heights[i]));
    }
    label(p, {140, 250}, QStringLiteral("63 … 8000 Гц"), 18);
    label(p, {200, 30}, QStringLiteral("дБ"), 22, kAccent);
}

}  // namespace qel::artwork
