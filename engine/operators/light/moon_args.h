#pragma once
// The argument tables of the operators of moon.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_MoonArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "phase", "Phase", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "colour", "Farbe", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "halo", "Halo", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "positionX", "Position x", 0.0f, 1.0f, 0.75f},
    {5, 1, 1, MP_ArgKind::Position, "positionY", "Position y", 0.0f, 1.0f, 0.2f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
