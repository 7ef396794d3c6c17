#pragma once
// The argument tables of the operators of bloom.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ImageBloomArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Level, "colourTemperature", "Farbtemperatur", 0.0f, 1.0f, 0.34f, 1000.0f, 16500.0f, "K"},
    {3, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_NeonLightArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "darken", "Abdunkeln", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "neonColourRed", "Neonfarbe Rot", 0.0f, 1.0f, 0.2f},
    {3, 3, 1, MP_ArgKind::Colour, "neonColourGreen", "Neonfarbe Grün", 0.0f, 1.0f, 0.6f},
    {3, 4, 1, MP_ArgKind::Colour, "neonColourBlue", "Neonfarbe Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
