#pragma once
// The argument tables of the operators of firework.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_StructureFireworkArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "texture", "Textur", 0.0f, 1.0f, 0.0f, 720.0f, 737.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "scatter", "Streuung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {7, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_StructureSparklerArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "texture", "Textur", 0.0f, 1.0f, 0.0f, 1290.0f, 1299.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Angle, "hue", "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "scatter", "Streuung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {7, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
