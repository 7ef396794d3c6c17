#pragma once
// The argument tables of the operators of hd_lum_sharpen.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_HDLumSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_MaskHDLumSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "maskStrength", "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskSmoothing", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskBrightness", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "-", "+"},
    {6, 0, 1, MP_ArgKind::Switch, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "-", "+"},
    {7, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_UHDLumSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_U2HDLumSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
