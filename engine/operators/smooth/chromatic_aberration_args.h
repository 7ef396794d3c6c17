#pragma once
// The argument tables of the operators of chromatic_aberration.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ChromaticAberrationArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.4f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "sharpness", "Schärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
