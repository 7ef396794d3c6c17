#pragma once
// The argument tables of the operators of light_shadow.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_LightShadowArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "highlightsClip", "Lichter abschneiden", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "shadowsClip", "Schatten abschneiden", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "highlightsFit", "Lichter anpassen", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "shadowsFit", "Schatten anpassen", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_ColorLightShadowArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "highlights", "Lichter", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "shadows", "Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_ExposureValueArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "exposure", "Belichtung", 0.0f, 1.0f, 0.5f, -10.0f, 10.0f, "EV", "-10 EV",
     "10 EV"},
    {1, 0, 1, MP_ArgKind::Level, "adjust", "Justieren", 0.0f, 1.0f, 0.5f, -1.0f, 1.0f, "EV", "-1 ev", "1 ev"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_AdjustLuminanceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "brightness1", "Helligkeit 1", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "brightness2", "Helligkeit 2", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness3", "Helligkeit 3", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "brightness4", "Helligkeit 4", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "brightness5", "Helligkeit 5", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "brightness6", "Helligkeit 6", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "brightness7", "Helligkeit 7", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "brightness8", "Helligkeit 8", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_ColorGradationArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "red", "Rot", 0.0f, 1.0f, 1.0f},
    {1, 0, 12, MP_ArgKind::Curve, "green", "Grün", 0.0f, 1.0f, 1.0f},
    {2, 0, 12, MP_ArgKind::Curve, "blue", "Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_LogColorGradationArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "red", "Rot", 0.0f, 1.0f, 1.0f},
    {1, 0, 12, MP_ArgKind::Curve, "green", "Grün", 0.0f, 1.0f, 1.0f},
    {2, 0, 12, MP_ArgKind::Curve, "blue", "Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
