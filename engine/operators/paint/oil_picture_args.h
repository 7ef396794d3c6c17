#pragma once
// The argument tables of the operators of oil_picture.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_OelbildArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "depth", "Tiefe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "greyTolerance", "Grautoleranz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {3, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
