#pragma once
// The individual schematics; each draws in a 260 × 260 design square.

class QPainter;

namespace qel::artwork {

void drawPipeFlow(QPainter&);
void drawDuctRound(QPainter&);
void drawDuctRect(QPainter&);
void drawOrifice(QPainter&);
void drawPipeLength(QPainter&);
void drawDuctFitting(QPainter&);
void drawPipeWallRound(QPainter&);
void drawPipeWallRect(QPainter&);
void drawInsulatedRound(QPainter&);
void drawInsulatedRect(QPainter&);
void drawPulley(QPainter&);
void drawHeatPipe(QPainter&);
void drawElevator(QPainter&);
void drawBuilding(QPainter&);
void drawTemperatureCurves(QPainter&);
void drawHotSurface(QPainter&);
void drawWaterSurface(QPainter&);
void drawFan(QPainter&);
void drawParticleInFlow(QPainter&);
void drawNaturalDraft(QPainter&);
void drawMoistAir(QPainter&);
void drawThermometer(QPainter&);
void drawBarometer(QPainter&);
void drawWaterTaps(QPainter&);
void drawBoiler(QPainter&);
void drawChimney(QPainter&);
void drawSmokeFan(QPainter&);
void drawNoiseBands(QPainter&);

void drawPoints(QPainter&);
void drawTriangleAndTrapezoid(QPainter&);
void drawTriangleAngles(QPainter&);
void drawSector(QPainter&);
void drawRing(QPainter&);
void drawCylinder(QPainter&);
void drawCone(QPainter&);
void drawSphere(QPainter&);
void drawBox(QPainter&);
void drawFrustum(QPainter&);
void drawPyramid(QPainter&);
void drawFrustumPyramid(QPainter&);
void drawInterpolation(QPainter&);
void drawProbability(QPainter&);

}  // namespace qel::artwork
