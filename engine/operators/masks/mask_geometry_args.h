#pragma once
// The argument tables of the operators of mask_geometry.cpp: for each argument its
// cells, identifier, label, kind, range, start value and end texts, in the
// order of the operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_MaskGradientArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "extent", "Ausdehnung", 0.0f, 1.0f, 0.5f, 1.0f, 100.0f, "%", "schmal", "breit"},
    {1, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {2, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {3, 0, 1, MP_ArgKind::Position, "gradientX1", "Position x1", 0.0f, 1.0f, 0.1f},
    {3, 1, 1, MP_ArgKind::Position, "gradientY1", "Position y1", 0.0f, 1.0f, 0.5f},
    {3, 2, 1, MP_ArgKind::Position, "gradientX2", "Position x2", 0.0f, 1.0f, 0.9f},
    {3, 3, 1, MP_ArgKind::Position, "gradientY2", "Position y2", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_MaskVignetteArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "radius", "Radius", 0.0f, 1.0f, 0.5f, 1.0f, 100.0f, "%", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {2, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Position x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Position y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_MaskExpVignetteArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "radius", "Radius", 0.0f, 1.0f, 0.5f, 1.0f, 100.0f, "%", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "shape", "Form", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {4, 0, 1, MP_ArgKind::Position, "positionX", "Position x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "positionY", "Position y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

// The exponential vignette as a source for another mask (not in the
// catalogue): its fade in the row before the layer row.
inline constexpr MP_Arg MP_MaskExpVignetteSourceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "radius", "Radius", 0.0f, 1.0f, 0.5f, 1.0f, 100.0f, "%", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "shape", "Form", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {4, 0, 1, MP_ArgKind::Position, "positionX", "Position x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "positionY", "Position y", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "fade", "Abschwächung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_MaskSkinArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "tolerance", "Hauttöne", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "wenige",
     "viele"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_MaskProtectSkinArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "tolerance", "Hauttöne", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "wenige",
     "viele"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_MaskSkyArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "tolerance", "Himmelsfarben", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "wenige",
     "viele"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    {4, 0, 1, MP_ArgKind::Position, "centreX", "Horizont x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "centreY", "Horizont y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_MaskGrassArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "tolerance", "Organisches Grün", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_MaskAIDepthmapArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "depth", "Tiefe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    // Blurs by at most 5 px and steers the depth map too: shown as a share.
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "-", "+"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_MaskAISkyArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "-", "+"},
    {1, 0, 1, MP_ArgKind::Level, "maskSmooth", "Maske glätten", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "px", "0", "50"},
    {2, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {3, 0, 1, MP_ArgKind::Percent, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "0", "100"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
