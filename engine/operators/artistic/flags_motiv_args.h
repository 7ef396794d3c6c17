#pragma once
// The argument tables of the operators of flags_motiv.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_FlagsArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "flag", "Flagge", 0.0f, 1.0f, 0.0f, 360.0f, 391.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_MotivArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "motif", "Motiv", 0.0f, 1.0f, 0.0f, 420.0f, 429.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_HWMotivArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "motif", "Motiv", 0.0f, 1.0f, 0.0f, 480.0f, 497.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
