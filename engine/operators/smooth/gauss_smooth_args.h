#pragma once
// The argument tables of the operators of gauss_smooth.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_GaussSmoothArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_GaussSaturationSmoothArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_ReduceVignetteArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "runs", "Durchläufe", 0.0f, 1.0f, 0.5f, 4.0f, 12.0f, ""},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_GaussAuraArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "aura", "Aura", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "darken", "Abdunkeln", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
