#pragma once
// The argument tables of the operators of vignette.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_VignetteArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
    {1, 0, 1, MP_ArgKind::Level, "steepness", "steepness", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "aspectMix", "aspect mix", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "centre x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "centre y", 0.0f, 1.0f, 0.5f},
    {4, 0, 1, MP_ArgKind::Colour, "tintRed", "tint red", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Colour, "tintGreen", "tint green", 0.0f, 1.0f, 0.5f},
    {4, 2, 1, MP_ArgKind::Colour, "tintBlue", "tint blue", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_CenterLightArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "centreBright", "Zentrum hell", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "surroundingsBright", "Umgebung hell", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "imageFormat", "Bildformat", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
