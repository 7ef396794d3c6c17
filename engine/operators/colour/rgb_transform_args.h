#pragma once
// The argument tables of the operators of rgb_transform.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_WeighedRGBArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_RGBTransformArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "intensity", "Schwarzpunkt Rot", 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, "‰"},
    {1, 0, 1, MP_ArgKind::Level, "radius", "Gamma Rot", 0.0f, 1.0f, 0.5f, -1000.0f, 1000.0f, "‰"},
    {2, 0, 1, MP_ArgKind::Level, "strength", "Weißpunkt Rot", 0.0f, 1.0f, 1.0f, 0.0f, 1000.0f, "‰"},
    {3, 0, 1, MP_ArgKind::Level, "threshold", "Schwarzpunkt Grün", 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, "‰"},
    {4, 0, 1, MP_ArgKind::Level, "smoothing", "Gamma Grün", 0.0f, 1.0f, 0.5f, -1000.0f, 1000.0f, "‰"},
    {5, 0, 1, MP_ArgKind::Level, "details", "Weißpunkt Grün", 0.0f, 1.0f, 1.0f, 0.0f, 1000.0f, "‰"},
    {6, 0, 1, MP_ArgKind::Level, "contrast", "Schwarzpunkt Blau", 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, "‰"},
    {7, 0, 1, MP_ArgKind::Level, "brightness", "Gamma Blau", 0.0f, 1.0f, 0.5f, -1000.0f, 1000.0f, "‰"},
    {8, 0, 1, MP_ArgKind::Level, "saturation", "Weißpunkt Blau", 0.0f, 1.0f, 1.0f, 0.0f, 1000.0f, "‰"},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};
