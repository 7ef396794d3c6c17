#pragma once
// The argument tables of the operators of bw_points.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ManualbwpointArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Schwarzpunkt", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "radius", "Weißpunkt", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_AutomaticbwpointArgs[] = {
    MP_LayerModeArg(0),
    MP_LayerOpacityArg(0),
    MP_AreasArg(1),
};

inline constexpr MP_Arg MP_ManualRGBpointArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "blackPointRed", "Schwarzpunkt Rot", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "whitePointRed", "Weißpunkt Rot", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "blackPointGreen", "Schwarzpunkt Grün", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "whitePointGreen", "Weißpunkt Grün", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "blackPointBlue", "Schwarzpunkt Blau", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "whitePointBlue", "Weißpunkt Blau", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
