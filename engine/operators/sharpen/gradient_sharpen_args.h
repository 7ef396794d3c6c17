#pragma once
// The argument tables of the operators of gradient_sharpen.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_GradientSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 25.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "brightnessProtection", "Helligkeitsschutz", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f,
     "%"},
    {4, 0, 1, MP_ArgKind::Percent, "detailModulation", "Detailmodulation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "hueKeep", "Farbton erhalten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
