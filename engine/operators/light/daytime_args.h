#pragma once
// The argument tables of the operators of daytime.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_DaytimeArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "timeOfDay", "Uhrzeit", 0.0f, 1.0f, 0.65f, 0.0f, 24.0f, "h", "0 Uhr", "24 Uhr"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_YeartimeArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "season", "Jahreszeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};
