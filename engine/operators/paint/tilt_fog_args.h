#pragma once
// The argument tables of the operators of tilt_fog.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_TiltFogArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "texture", "Textur", 0.0f, 1.0f, 0.0f, 520.0f, 527.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "width", "Breite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "brightnessProtection", "Helligkeitsschutz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f,
     "%"},
    {4, 0, 1, MP_ArgKind::Position, "gradientX1", "Verlauf x1", 0.0f, 1.0f, 0.0f},
    {4, 1, 1, MP_ArgKind::Position, "gradientY1", "Verlauf y1", 0.0f, 1.0f, 0.5f},
    {4, 2, 1, MP_ArgKind::Position, "gradientX2", "Verlauf x2", 0.0f, 1.0f, 1.0f},
    {4, 3, 1, MP_ArgKind::Position, "gradientY2", "Verlauf y2", 0.0f, 1.0f, 0.5f},
    {5, 2, 1, MP_ArgKind::Colour, "fogColourRed", "Nebelfarbe Rot", 0.0f, 1.0f, 0.9f},
    {5, 3, 1, MP_ArgKind::Colour, "fogColourGreen", "Nebelfarbe Grün", 0.0f, 1.0f, 0.9f},
    {5, 4, 1, MP_ArgKind::Colour, "fogColourBlue", "Nebelfarbe Blau", 0.0f, 1.0f, 0.9f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
