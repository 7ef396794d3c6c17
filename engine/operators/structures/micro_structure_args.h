#pragma once
// The argument tables of the operators of micro_structure.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_AddMicroStructureArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "intensity", "Typ", 0.0f, 1.0f, 0.5f, 1000.0f, 1055.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "radius", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "strength", "Grau", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "threshold", "Rot", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "smoothing", "Gelb", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "details", "Grün", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "contrast", "Cyan", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "brightness", "Blau", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {8, 0, 1, MP_ArgKind::Percent, "saturation", "Lila", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};
