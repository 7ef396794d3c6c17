#pragma once
// The argument tables of the operators of offset_trapez_mirror.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_TrapezArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "verticalTrapezoid", "Vertikal Trapez", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "horizontalTrapezoid", "Horizontal Trapez", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    {2, 0, 1, MP_ArgKind::Percent, "verticalStretch", "Vertikal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "horizontalStretch", "Horizontal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_OffsetArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "horizontal", "Horizontal", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "vertical", "Vertikal", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_DissolveArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.505f, 1.0f, 100.0f, "px"},
    {1, 0, 1, MP_ArgKind::Level, "randomness", "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "", " ", " "},
    {2, 0, 1, MP_ArgKind::Level, "smoothing", "Glättung", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "", "hart", "weich"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_HorMirrorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "mirroring", "Spiegelung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "axisX", "Achse x", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "axisY", "Achse y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_VerMirrorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "mirroring", "Spiegelung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "axisX", "Achse x", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "axisY", "Achse y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
