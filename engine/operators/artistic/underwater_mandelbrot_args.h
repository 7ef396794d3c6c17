#pragma once
// The argument tables of the operators of underwater_mandelbrot.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_UnderWaterArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "depth", "Tiefe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_MandelbrotArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "iterations", "Iterationen", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "magnification", "Vergrößerung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "colourOffset", "Farbversatz", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "colourBands", "Farbbänder", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "colourRotation", "Farbdrehung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Count, "edgeSmoothing", "Kantenglättung", 0.0f, 1.0f, 0.0f, 1.0f, 10.0f, ""},
    {6, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.6f},
    {6, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    {7, 2, 1, MP_ArgKind::Colour, "colourRed", "Farbe Rot", 0.0f, 1.0f, 0.5f},
    {7, 3, 1, MP_ArgKind::Colour, "colourGreen", "Farbe Grün", 0.0f, 1.0f, 0.7f},
    {7, 4, 1, MP_ArgKind::Colour, "colourBlue", "Farbe Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
