#pragma once
// The argument tables of the operators of local_contrast.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_LocalContrastArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.5f, 1.0f, 500.0f, "px"},
    // Up to 1.75: the RAW development's clarity and micro detail continue past 0.25 at twice the slope.
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.75f, 0.5f, -100.0f, 300.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_MaskLocalContrastArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "maskStrength", "Maskenstärke", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskSmoothing", "Maskenglättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskBrightness", "Maskenhelligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "-", "+"},
    {6, 0, 1, MP_ArgKind::Switch, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "-", "+"},
    {7, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
