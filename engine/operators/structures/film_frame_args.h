#pragma once
// The argument tables of the operators of film_frame.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_StructureFilmframeArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 300.0f, 329.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_StructureProjectionArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 340.0f, 345.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "share", "Anteil", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "magnification", "Vergrößerung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Switch, "invert", "Umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "-", "+"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
