#pragma once
// The argument tables of the operators of percentile_points.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_WhitebalanceArgs[] = {
    {0, 2, 1, MP_ArgKind::Colour, "greyPointRed", "Graupunkt Rot", 0.0f, 1.0f, 0.5f},
    {0, 3, 1, MP_ArgKind::Colour, "greyPointGreen", "Graupunkt Grün", 0.0f, 1.0f, 0.5f},
    {0, 4, 1, MP_ArgKind::Colour, "greyPointBlue", "Graupunkt Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_PercentbwpointArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "blackPoint", "Schwarzpunkt", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "midpoint", "Mittelpunkt", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "whitePoint", "Weißpunkt", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
