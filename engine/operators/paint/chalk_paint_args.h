#pragma once
// The argument tables of the operators of chalk_paint.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ChalkPaintArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "texture", "Textur", 0.0f, 1.0f, 0.0f, 510.0f, 513.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "edgeHardness", "Kantenhärte", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "strokeSize", "Strichgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "brighten", "Aufhellung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "background", "Hintergrund", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 2, 1, MP_ArgKind::Colour, "boardColourRed", "Tafelfarbe Rot", 0.0f, 1.0f, 0.1f},
    {5, 3, 1, MP_ArgKind::Colour, "boardColourGreen", "Tafelfarbe Grün", 0.0f, 1.0f, 0.15f},
    {5, 4, 1, MP_ArgKind::Colour, "boardColourBlue", "Tafelfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
