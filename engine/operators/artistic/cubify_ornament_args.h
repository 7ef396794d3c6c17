#pragma once
// The argument tables of the operators of cubify_ornament.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_OrnamentArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "density", "Dichte", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "brushSize", "Pinselgröße", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "amplitude", "Amplitude", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "curveCount", "Kurvenanzahl", 0.0f, 1.0f, 0.25f, 1.0f, 40.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "frequency", "Frequenz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "taper", "Verjüngung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 10000.0f, ""},
    {7, 2, 1, MP_ArgKind::Colour, "tintColourRed", "Tönungsfarbe Rot", 0.0f, 1.0f, 0.9f},
    {7, 3, 1, MP_ArgKind::Colour, "tintColourGreen", "Tönungsfarbe Grün", 0.0f, 1.0f, 0.8f},
    {7, 4, 1, MP_ArgKind::Colour, "tintColourBlue", "Tönungsfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_CubifyArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "cubeSize", "Würfelgröße", 0.0f, 1.0f, 0.4f, 1.0f, 8.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "ownColour", "Eigenfarbe", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Level, "distance", "Abstand", 0.0f, 1.0f, 0.125f, 0.0f, 8.0f, "px"},
    {3, 0, 12, MP_ArgKind::Curve, "brightness", "Helligkeit", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
