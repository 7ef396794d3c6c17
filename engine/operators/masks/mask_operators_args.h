#pragma once
// The argument tables of the operators of mask_operators.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_MaskRemoveArgs[] = {
    MP_LayerModeArg(0),
    MP_LayerOpacityArg(0),
    MP_AreasArg(1),
};

inline constexpr MP_Arg MP_MaskDetailArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskNonDetailArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskLuminanceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskSaturationArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskColorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 2, 1, MP_ArgKind::Colour, "hueRed", "Farbton Rot", 0.0f, 1.0f, 0.5f},
    {5, 3, 1, MP_ArgKind::Colour, "hueGreen", "Farbton Grün", 0.0f, 1.0f, 0.5f},
    {5, 4, 1, MP_ArgKind::Colour, "hueBlue", "Farbton Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_MaskHighlightsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskMidtonesArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskShadowsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskChannelRArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskChannelGArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskChannelBArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskMinMaxArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "low", "Untergrenze", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "high", "Obergrenze", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_MaskGradationArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 12, MP_ArgKind::Curve, "gradation", "Gradation", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskArtifactsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

// The detail mask as a source for another mask (not in the catalogue): its
// fade in the row before the layer row.
inline constexpr MP_Arg MP_MaskDetailSourceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Empfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Lichter/Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Level, "fade", "Abschwächung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
