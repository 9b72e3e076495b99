#include "schematics.h"

#include "schematics_parts.h"

#include <QPainter>

namespace qel::artwork {
namespace {

struct Kind {
    const char* name;
    void (*draw)(QPainter&);
};

constexpr Kind kKinds[] = {
    {"pipe_flow", DrawPipeFlow},           {"duct_round", DrawDuctRound},
    {"duct_rect", DrawDuctRect},           {"orifice", DrawOrifice},
    {"pipe_length", DrawPipeLength},       {"duct_fitting", DrawDuctFitting},
    {"pipe_wall_round", DrawPipeWallRound}, {"pipe_wall_rect", DrawPipeWallRect},
    {"insulated_round", DrawInsulatedRound}, {"insulated_rect", DrawInsulatedRect},
    {"pulley", DrawPulley},                {"heat_pipe", DrawHeatPipe},
    {"elevator", DrawElevator},            {"building", DrawBuilding},
    {"temperature_curves", DrawTemperatureCurves}, {"hot_surface", DrawHotSurface},
    {"water_surface", DrawWaterSurface},   {"fan", DrawFan},
    {"particle_in_flow", DrawParticleInFlow}, {"natural_draft", DrawNaturalDraft},
    {"moist_air", DrawMoistAir},           {"thermometer", DrawThermometer},
    {"barometer", DrawBarometer},          {"water_taps", DrawWaterTaps},
    {"boiler", DrawBoiler},                {"chimney", DrawChimney},
    {"smoke_fan", DrawSmokeFan},           {"noise_bands", DrawNoiseBands},
    {"points", DrawPoints},                {"triangle_trapezoid", DrawTriangleAndTrapezoid},
    {"triangle_angles", DrawTriangleAngles}, {"sector", DrawSector},
    {"ring", DrawRing},                    {"cylinder", DrawCylinder},
    {"cone", DrawCone},                    {"sphere", DrawSphere},
    {"box", DrawBox},                      {"frustum", DrawFrustum},
    {"pyramid", DrawPyramid},              {"frustum_pyramid", DrawFrustumPyramid},
    {"interpolation", DrawInterpolation},  {"probability", DrawProbability},
};

}  // namespace

bool DrawSchematic(QPainter& painter, const QRectF& box, const QString& kind) {
    for (const Kind& k : kKinds) {
        if (kind != QLatin1String(k.name))
            continue;
        painter.save();
        const double scale = std::min(box.width(), box.height()) / 270.0;
        painter.translate(box.center());
        painter.scale(scale, scale);
        painter.translate(-130, -130);
        k.draw(painter);
        painter.restore();
        return true;
    }
    return false;
}

}  // namespace qel::artwork
