#pragma once
// The argument tables of the operators of luminance_contrast.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_SoftAstroDetailArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "smoothing", "smoothing", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_LuminanceContrastArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Level, "details", "Details", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "px"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
