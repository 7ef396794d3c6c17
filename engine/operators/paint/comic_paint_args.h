#pragma once
// The argument tables of the operators of comic_paint.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ComicPaintArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "lineSensitivity", "Linienempfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f,
     "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightnessFold", "Helligkeitsfaltung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "posterization", "Posterisierung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 2, 1, MP_ArgKind::Colour, "lineColourRed", "Linienfarbe Rot", 0.0f, 1.0f, 0.0f},
    {4, 3, 1, MP_ArgKind::Colour, "lineColourGreen", "Linienfarbe Grün", 0.0f, 1.0f, 0.0f},
    {4, 4, 1, MP_ArgKind::Colour, "lineColourBlue", "Linienfarbe Blau", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};
