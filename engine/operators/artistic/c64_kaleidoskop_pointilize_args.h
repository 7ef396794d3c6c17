#pragma once
// The argument tables of the operators of c64_kaleidoskop_pointilize.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_C64Args[] = {
    {0, 0, 1, MP_ArgKind::Level, "blockSize", "Blockgröße", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, "px"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_KaleidoskopArgs[] = {
    {0, 0, 1, MP_ArgKind::Count, "corners", "Ecken", 0.0f, 1.0f, 0.25f, 3.0f, 16.0f, ""},
    {1, 0, 1, MP_ArgKind::Angle, "twist", "Twist", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_PointilizeArgs[] = {
    {0, 0, 1, MP_ArgKind::Count, "passes", "Durchgänge", 0.0f, 1.0f, 0.2f, 1.0f, 50.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "ownColour", "Eigenfarbe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
