#pragma once
// The argument tables of the operators of mosaics.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_FotoMosaikArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "tileSize", "Kachelgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Choice, "grid", "Raster", 0.0f, 1.0f, 0.3f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "colourFit", "Farbanpassung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_ThemeMosaikArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "theme", "Thema", 0.0f, 1.0f, 0.0f, 540.0f, 542.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "tileSize", "Kachelgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "colourFit", "Farbanpassung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
