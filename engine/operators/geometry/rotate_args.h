#pragma once
// The argument tables of the operators of rotate.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_RotateArgs[] = {
    {0, 0, 1, MP_ArgKind::Angle, "angle", "Winkel", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°", "links", "rechts"},
    {1, 0, 1, MP_ArgKind::Angle, "twist", "Twist", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°", "links", "rechts"},
    {2, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_HorizonArgs[] = {
    {0, 0, 1, MP_ArgKind::Angle, "tilt", "Neigung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°", "links", "rechts"},
    {1, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {2, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {2, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
