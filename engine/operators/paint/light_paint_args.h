#pragma once
// The argument tables of the operators of light_paint.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_LightPaintArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "lightStrength", "Lichtstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "edgeThreshold", "Kantenschwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "lightSaturation", "Lichtsättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "glowReach", "Leuchtweite", 0.0f, 1.0f, 0.3f, 1.0f, 10.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "photoShare", "Fotoanteil", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};
