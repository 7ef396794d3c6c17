#pragma once
// The argument tables of the operators of colour_mix.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_OriginalBlendArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "amount", "Menge", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_ColorMixArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "amount", "Menge", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 2, 1, MP_ArgKind::Colour, "mixColourRed", "Mischfarbe Rot", 0.0f, 1.0f, 1.0f},
    {1, 3, 1, MP_ArgKind::Colour, "mixColourGreen", "Mischfarbe Grün", 0.0f, 1.0f, 0.8f},
    {1, 4, 1, MP_ArgKind::Colour, "mixColourBlue", "Mischfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_ColorTemperatureArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "intensity", "Temperatur", 0.0f, 1.0f, 0.353851852f, 1000.0f, 14500.0f, "K",
     "kalt", "warm"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_ColorTintArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_GreyscaleArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Rotanteil", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "radius", "Gelbanteil", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "strength", "Grünanteil", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "threshold", "Cyananteil", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "smoothing", "Blauanteil", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "details", "Violettanteil", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_ColorFilterArgs[] = {
    {0, 0, 1, MP_ArgKind::Angle, "filterHue", "Filterfarbton", 0.0f, 1.0f, 0.0f, 0.0f, 360.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "filterStrength", "Filterstärke", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "greyShare", "Grauanteil", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_RedEyesArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};
