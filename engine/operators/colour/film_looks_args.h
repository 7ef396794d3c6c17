#pragma once
// The argument tables of the operators of film_looks.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_BalanceShadowLightArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "shadows", "Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "highlights", "Lichter", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_BalanceRGBShadowLightArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "shadowsRed", "Schatten Rot", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "highlightsRed", "Lichter Rot", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "shadowsGreen", "Schatten Grün", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "highlightsGreen", "Lichter Grün", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "shadowsBlue", "Schatten Blau", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "highlightsBlue", "Lichter Blau", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_BleachBypassArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "desaturation", "Entsättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_SinCityArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "greyCurve", "Graukurve", 0.0f, 1.0f, 1.0f},
    {1, 2, 1, MP_ArgKind::Colour, "targetColourRed", "Zielfarbe Rot", 0.0f, 1.0f, 0.8f},
    {1, 3, 1, MP_ArgKind::Colour, "targetColourGreen", "Zielfarbe Grün", 0.0f, 1.0f, 0.1f},
    {1, 4, 1, MP_ArgKind::Colour, "targetColourBlue", "Zielfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_InvSinCityArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "greyCurve", "Graukurve", 0.0f, 1.0f, 1.0f},
    {1, 2, 1, MP_ArgKind::Colour, "targetColourRed", "Zielfarbe Rot", 0.0f, 1.0f, 0.8f},
    {1, 3, 1, MP_ArgKind::Colour, "targetColourGreen", "Zielfarbe Grün", 0.0f, 1.0f, 0.1f},
    {1, 4, 1, MP_ArgKind::Colour, "targetColourBlue", "Zielfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
