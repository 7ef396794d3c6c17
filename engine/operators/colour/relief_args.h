#pragma once
// The argument tables of the operators of relief.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_LightTunerArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_SoftReliefArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "softening", "Weichzeichnung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "tint", "Tönung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {4, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    {5, 2, 1, MP_ArgKind::Colour, "tintColourRed", "Tönungsfarbe Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "tintColourGreen", "Tönungsfarbe Grün", 0.0f, 1.0f, 0.9f},
    {5, 4, 1, MP_ArgKind::Colour, "tintColourBlue", "Tönungsfarbe Blau", 0.0f, 1.0f, 0.7f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_AddReflectorArgs[] = {
    {0, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {0, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    {1, 2, 1, MP_ArgKind::Colour, "reflectorColourRed", "Reflektorfarbe Rot", 0.0f, 1.0f, 1.0f},
    {1, 3, 1, MP_ArgKind::Colour, "reflectorColourGreen", "Reflektorfarbe Grün", 0.0f, 1.0f, 0.9f},
    {1, 4, 1, MP_ArgKind::Colour, "reflectorColourBlue", "Reflektorfarbe Blau", 0.0f, 1.0f, 0.7f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
