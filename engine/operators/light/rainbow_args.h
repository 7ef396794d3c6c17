#pragma once
// The argument tables of the operators of rainbow.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_RegenbogenArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "bandwidth", "Bandbreite", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "leftEnd", "Linkes Ende", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "rightEnd", "Rechtes Ende", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "positionX", "Position x", 0.0f, 1.0f, 0.5f},
    {5, 1, 1, MP_ArgKind::Position, "positionY", "Position y", 0.0f, 1.0f, 0.6f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_PolarLightArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "height", "Höhe", 0.0f, 1.0f, 0.4f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "waviness", "Welligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "variant", "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "baselineX1", "Grundlinie x1", 0.0f, 1.0f, 0.1f},
    {4, 1, 1, MP_ArgKind::Position, "baselineY1", "Grundlinie y1", 0.0f, 1.0f, 0.6f},
    {4, 2, 1, MP_ArgKind::Position, "baselineX2", "Grundlinie x2", 0.0f, 1.0f, 0.9f},
    {4, 3, 1, MP_ArgKind::Position, "baselineY2", "Grundlinie y2", 0.0f, 1.0f, 0.5f},
    {5, 2, 1, MP_ArgKind::Colour, "colourRed", "Farbe Rot", 0.0f, 1.0f, 0.2f},
    {5, 3, 1, MP_ArgKind::Colour, "colourGreen", "Farbe Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "colourBlue", "Farbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
