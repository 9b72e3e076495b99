/*
 * Finds the drawing function for a schematic kind by name and runs it under a transform that maps
 * the 260 × 260 design square onto the given box. The painter is saved and restored around the
 * drawing, so neither the transform nor any pen or brush the drawing sets reaches the caller.
 */
#include "schematics.h"

#include "schematics_parts.h"

#include <QPainter>

namespace qel::artwork {
namespace {

// A kind's name and a function that draws in design coordinates centred on (130, 130).
struct Kind {
    const char* name;
    void (*draw)(QPainter&);
};

constexpr Kind kKinds[] = {
    {"pipe_flow", drawPipeFlow},
    {"duct_round", drawDuctRound},
    {"duct_rect", drawDuctRect},
    {"orifice", drawOrifice},
    {"pipe_length", drawPipeLength},
    {"duct_fitting", drawDuctFitting},
    {"pipe_wall_round", drawPipeWallRound},
    {"pipe_wall_rect", drawPipeWallRect},
    {"insulated_round", drawInsulatedRound},
    {"insulated_rect", drawInsulatedRect},
    {"pulley", drawPulley},
    {"heat_pipe", drawHeatPipe},
    {"elevator", drawElevator},
    {"building", drawBuilding},
    {"temperature_curves", drawTemperatureCurves},
    {"hot_surface", drawHotSurface},
    {"water_surface", drawWaterSurface},
    {"fan", drawFan},
    {"particle_in_flow", drawParticleInFlow},
    {"natural_draft", drawNaturalDraft},
    {"moist_air", drawMoistAir},
    {"thermometer", drawThermometer},
    {"barometer", drawBarometer},
    {"water_taps", drawWaterTaps},
    {"boiler", drawBoiler},
    {"chimney", drawChimney},
    {"smoke_fan", drawSmokeFan},
    {"noise_bands", drawNoiseBands},
    {"points", drawPoints},
    {"triangle_trapezoid", drawTriangleAndTrapezoid},
    {"triangle_angles", drawTriangleAngles},
    {"sector", drawSector},
    {"ring", drawRing},
    {"cylinder", drawCylinder},
    {"cone", drawCone},
    {"sphere", drawSphere},
    {"box", drawBox},
    {"frustum", drawFrustum},
    {"pyramid", drawPyramid},
    {"frustum_pyramid", drawFrustumPyramid},
    {"interpolation", drawInterpolation},
    {"probability", drawProbability},
};

}  // namespace

bool drawSchematic(QPainter& painter, const QRectF& box, const QString& kind) {
    // Linear search in table order; the first entry with an equal name is used.
    for (const Kind& k : kKinds) {
        if (kind != QLatin1String(k.name)) continue;
        painter.save();
        // Dividing by 270 rather than 260 leaves a small margin; the 250 × 318 schematic column
        // gives a scale of 250 / 270 ≈ 0.93.
        const double scale = std::min(box.width(), box.height()) / 270.0;
        painter.translate(box.center());
        painter.scale(scale, scale);
        // Applied last in the chain, so design point (130, 130) lands on the box centre.
        painter.translate(-130, -130);
        k.draw(painter);
        painter.restore();
        return true;
    }
    return false;
}

}  // namespace qel::artwork
