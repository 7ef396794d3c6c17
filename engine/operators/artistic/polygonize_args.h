#pragma once
// The argument tables of the operators of polygonize.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_PolygonizeArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 50.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "density", "Dichte", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "wax", "Wachs", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Choice, "shape", "Form", 0.0f, 1.0f, 0.0f, 3.0f, 4.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "outline", "Umriss", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "detail", "Detail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "tolerance", "Toleranz", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 2, 1, MP_ArgKind::Colour, "outlineColourRed", "Umrissfarbe Rot", 0.0f, 1.0f, 0.0f},
    {7, 3, 1, MP_ArgKind::Colour, "outlineColourGreen", "Umrissfarbe Grün", 0.0f, 1.0f, 0.0f},
    {7, 4, 1, MP_ArgKind::Colour, "outlineColourBlue", "Umrissfarbe Blau", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
