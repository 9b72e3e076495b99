#pragma once
// The individual schematics; each draws in a 260 × 260 design square.

class QPainter;

namespace qel::artwork {

void DrawPipeFlow(QPainter&);
void DrawDuctRound(QPainter&);
void DrawDuctRect(QPainter&);
void DrawOrifice(QPainter&);
void DrawPipeLength(QPainter&);
void DrawDuctFitting(QPainter&);
void DrawPipeWallRound(QPainter&);
void DrawPipeWallRect(QPainter&);
void DrawInsulatedRound(QPainter&);
void DrawInsulatedRect(QPainter&);
void DrawPulley(QPainter&);
void DrawHeatPipe(QPainter&);
void DrawElevator(QPainter&);
void DrawBuilding(QPainter&);
void DrawTemperatureCurves(QPainter&);
void DrawHotSurface(QPainter&);
void DrawWaterSurface(QPainter&);
void DrawFan(QPainter&);
void DrawParticleInFlow(QPainter&);
void DrawNaturalDraft(QPainter&);
void DrawMoistAir(QPainter&);
void DrawThermometer(QPainter&);
void DrawBarometer(QPainter&);
void DrawWaterTaps(QPainter&);
void DrawBoiler(QPainter&);
void DrawChimney(QPainter&);
void DrawSmokeFan(QPainter&);
void DrawNoiseBands(QPainter&);

void DrawPoints(QPainter&);
void DrawTriangleAndTrapezoid(QPainter&);
void DrawTriangleAngles(QPainter&);
void DrawSector(QPainter&);
void DrawRing(QPainter&);
void DrawCylinder(QPainter&);
void DrawCone(QPainter&);
void DrawSphere(QPainter&);
void DrawBox(QPainter&);
void DrawFrustum(QPainter&);
void DrawPyramid(QPainter&);
void DrawFrustumPyramid(QPainter&);
void DrawInterpolation(QPainter&);
void DrawProbability(QPainter&);

}  // namespace qel::artwork
