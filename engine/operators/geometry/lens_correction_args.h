#pragma once
// The argument tables of the operators of lens_correction.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_LensCorrectionArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", "Stärke", 0.0f, 1.0f, 0.5f, -1000.0f, 1000.0f, "‰", "Tonne",
     "Kissen"},
    {1, 0, 1, MP_ArgKind::Position, "centreX", "Position x", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "centreY", "Position y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
