#pragma once
// The argument tables of the operators of border_bw_solarize.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ColorSolarizeArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "frequency", "Frequenz", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_BorderArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "softness", "Weichheit", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "width", "Breite", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "frameColourRed", "Rahmenfarbe Rot", 0.0f, 1.0f, 0.0f},
    {2, 3, 1, MP_ArgKind::Colour, "frameColourGreen", "Rahmenfarbe Grün", 0.0f, 1.0f, 0.0f},
    {2, 4, 1, MP_ArgKind::Colour, "frameColourBlue", "Rahmenfarbe Blau", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_BlackWhiteArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "threshold", "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
