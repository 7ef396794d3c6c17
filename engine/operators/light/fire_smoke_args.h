#pragma once
// The argument tables of the operators of fire_smoke.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_FireArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "flameLength", "Flammenlänge", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "sharpness", "Schärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "wind", "Wind", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "turbulence", "Turbulenz", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "reserve", "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 2, 1, MP_ArgKind::Colour, "flameColourRed", "Flammenfarbe Rot", 0.0f, 1.0f, 1.0f},
    {7, 3, 1, MP_ArgKind::Colour, "flameColourGreen", "Flammenfarbe Grün", 0.0f, 1.0f, 0.5f},
    {7, 4, 1, MP_ArgKind::Colour, "flameColourBlue", "Flammenfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_SmokeArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "smoothing", "Glättung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "reserve", "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "density", "Dichte", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "wind", "Wind", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "lift", "Auftrieb", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "turbulence", "Turbulenz", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "variant", "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 2, 1, MP_ArgKind::Colour, "smokeColourRed", "Rauchfarbe Rot", 0.0f, 1.0f, 0.8f},
    {7, 3, 1, MP_ArgKind::Colour, "smokeColourGreen", "Rauchfarbe Grün", 0.0f, 1.0f, 0.8f},
    {7, 4, 1, MP_ArgKind::Colour, "smokeColourBlue", "Rauchfarbe Blau", 0.0f, 1.0f, 0.8f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
