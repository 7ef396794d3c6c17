#pragma once
// The argument tables of the operators of light_texture_glows.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_LightBorderArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 630.0f, 653.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {6, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_BokehGlowArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 1200.0f, 1223.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "aspectRatio", "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

inline constexpr MP_Arg MP_BokehHeartGlowArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 1255.0f, 1269.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "aspectRatio", "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

inline constexpr MP_Arg MP_BokehStarGlowArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 1270.0f, 1284.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "aspectRatio", "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

inline constexpr MP_Arg MP_StructureNeonLightsArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 1230.0f, 1253.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "aspectRatio", "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

inline constexpr MP_Arg MP_FaultExposureArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 680.0f, 689.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {6, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
