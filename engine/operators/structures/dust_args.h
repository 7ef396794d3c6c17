#pragma once
// The argument tables of the operators of dust.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_StructureDustArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "texture", "Textur", 0.0f, 1.0f, 0.0f, 61.0f, 67.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "count", "Anzahl", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.75f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "variation", "Variation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "shiftX", "Verschiebung x", 0.0f, 1.0f, 0.5f},
    {5, 1, 1, MP_ArgKind::Position, "shiftY", "Verschiebung y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
