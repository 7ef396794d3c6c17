#pragma once
// The argument tables of the operators of composite_corrections.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_PolfilterArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "highlights", "Lichter", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "colour", "Farbe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_PastellArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_ReduceFogArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_FlattenLuminanceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "gammaCorrection", "Gamma Korrektur", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "targetColourRed", "Zielfarbe Rot", 0.0f, 1.0f, 0.5f},
    {3, 3, 1, MP_ArgKind::Colour, "targetColourGreen", "Zielfarbe Grün", 0.0f, 1.0f, 0.5f},
    {3, 4, 1, MP_ArgKind::Colour, "targetColourBlue", "Zielfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_VelvetGaussSmoothArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "mix", "Mischung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "magnification", "Vergrößerung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "spread", "Spreizung", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_BWcorrectionArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "highlightsBrightness", "Lichter Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    {1, 0, 1, MP_ArgKind::Percent, "highlightsCyanRed", "Lichter Cyan/Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    {2, 0, 1, MP_ArgKind::Percent, "highlightsMagentaGreen", "Lichter Magenta/Grün", 0.0f, 1.0f, 0.5f, -100.0f,
     100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "highlightsYellowBlue", "Lichter Gelb/Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    {4, 0, 1, MP_ArgKind::Percent, "shadowsBrightness", "Schatten Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    {5, 0, 1, MP_ArgKind::Percent, "shadowsCyanRed", "Schatten Cyan/Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "shadowsMagentaGreen", "Schatten Magenta/Grün", 0.0f, 1.0f, 0.5f, -100.0f,
     100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "shadowsYellowBlue", "Schatten Gelb/Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_ToneCalibrateArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "luminance", "Luminanz", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "width", "Breite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "curvesShow", "Kurven anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "-", "+"},
    {6, 2, 1, MP_ArgKind::Colour, "calibrationColourRed", "Kalibrierfarbe Rot", 0.0f, 1.0f, 0.5f},
    {6, 3, 1, MP_ArgKind::Colour, "calibrationColourGreen", "Kalibrierfarbe Grün", 0.0f, 1.0f, 0.5f},
    {6, 4, 1, MP_ArgKind::Colour, "calibrationColourBlue", "Kalibrierfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

inline constexpr MP_Arg MP_AutoRGBTransformArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "intensity", "Helligkeit", 0.0f, 1.0f, 0.15f, 0.0f, 1000.0f, "‰"},
    {1, 0, 1, MP_ArgKind::Count, "radius", "Iterationen", 0.0f, 1.0f, 0.5f, 5.0f, 11.0f, ""},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
