#pragma once
// The argument tables of the operators of soft_contrast.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_SoftContrastArgs[] = {
    // Up to 3: the iterative tone mapping's closing step smooths by ((k + 1) / N)^E x F.
    {0, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 3.0f, 0.75f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.375f, -100.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_SoftDetailArgs[] = {
    // Up to 3, as for the soft contrast: the iterative tone mapping's closing step.
    {0, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 3.0f, 0.4f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "details", "Details", 0.0f, 1.0f, 0.75f, -100.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
