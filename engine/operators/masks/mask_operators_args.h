#pragma once
// The argument tables of the operators of mask_operators.cpp: for each argument its
// cells, identifier, label, kind, range, start value and end texts, in the order
// of the operator's controls. The family's registration registers them; its
// bodies read them through MP_ArgView (framework/operator_args_view.h).
//
// The rows the masks share: "Maske glätten" blurs by up to 50 px and starts at
// 5 px; "Luminanz addieren" adds the shadows (left) or the highlights (right)
// and adds nothing in the middle; "Maske invertieren" is a switch; "Maske
// anzeigen" mixes the mask into the picture and starts at 0, so a mask added
// from the list leaves the picture as it is.

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_MaskRemoveArgs[] = {
    MP_LayerModeArg(0),
    MP_LayerOpacityArg(0),
    MP_AreasArg(1),
};

inline constexpr MP_Arg MP_MaskDetailArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskNonDetailArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "NonDetails", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskLuminanceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Luminanz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskSaturationArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskColorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Toleranz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "scharf", "weich"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {5, 2, 1, MP_ArgKind::Colour, "hueRed", "Farbton Rot", 0.0f, 1.0f, 0.5f},
    {5, 3, 1, MP_ArgKind::Colour, "hueGreen", "Farbton Grün", 0.0f, 1.0f, 0.5f},
    {5, 4, 1, MP_ArgKind::Colour, "hueBlue", "Farbton Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_MaskHighlightsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Lichter", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskMidtonesArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Mitteltöne", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskShadowsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskChannelRArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskChannelGArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskChannelBArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskMinMaxArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "low", "Schwarzpunkt", 0.0f, 1.0f, 0.251f, 0.0f, 999.0f, "‰", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "high", "Weißpunkt", 0.0f, 1.0f, 0.75f, 1.0f, 1000.0f, "‰", "-", "+"},
    {2, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {3, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {4, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {5, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_MaskGradationArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {1, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {4, 0, 12, MP_ArgKind::Curve, "gradation", "Luminanz", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskArtifactsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

// The detail mask as a source for another mask (not in the catalogue): its
// fade in the row before the layer row.
inline constexpr MP_Arg MP_MaskDetailSourceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "level", "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Percent, "addLuminance", "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%",
     "-", "+"},
    {3, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {4, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {5, 0, 1, MP_ArgKind::Level, "fade", "Abschwächung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
