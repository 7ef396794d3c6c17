#pragma once
// The argument tables of the operators of colour_smooth.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ColorSmoothArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "edgeSharpness", "Kantenschärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "targetColourRed", "Zielfarbe Rot", 0.0f, 1.0f, 0.5f},
    {2, 3, 1, MP_ArgKind::Colour, "targetColourGreen", "Zielfarbe Grün", 0.0f, 1.0f, 0.5f},
    {2, 4, 1, MP_ArgKind::Colour, "targetColourBlue", "Zielfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_SkySmoothArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "edgeSharpness", "Kantenschärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "targetColourRed", "Zielfarbe Rot", 0.0f, 1.0f, 0.45f},
    {2, 3, 1, MP_ArgKind::Colour, "targetColourGreen", "Zielfarbe Grün", 0.0f, 1.0f, 0.6f},
    {2, 4, 1, MP_ArgKind::Colour, "targetColourBlue", "Zielfarbe Blau", 0.0f, 1.0f, 0.9f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
