#pragma once
// The argument tables of the operators of reflection.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ReflectionArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "gering",
     "hoch"},
    {1, 0, 1, MP_ArgKind::Percent, "radius", "Winkel", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%", "1:1", "flach"},
    {2, 0, 1, MP_ArgKind::Percent, "strength", "Brechung", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%", "-", "+"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Horizont x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Horizont y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
