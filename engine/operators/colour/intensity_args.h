#pragma once
// The argument tables of the operators of intensity.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ColorIntensityArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Stärke", 0.0f, 1.0f, 0.5625f, -100.0f, 300.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_ColorVibranceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Dynamik", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_SmartColorVibranceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Dynamik", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
