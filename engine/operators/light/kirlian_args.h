#pragma once
// The argument tables of the operators of kirlian.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_KirlianArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "intensity", "Glättung", 0.0f, 1.0f, 0.4f, 0.0f, 25.0f, "", "hart", "weich"},
    {1, 0, 1, MP_ArgKind::Percent, "radius", "Länge", 0.0f, 1.0f, 0.5f, 1.0f, 100.0f, "%", "kurz", "lang"},
    {2, 0, 1, MP_ArgKind::Percent, "strength", "Leuchten", 0.0f, 1.0f, 0.35f, 1.0f, 100.0f, "%", "gering", "hoch"},
    {3, 0, 1, MP_ArgKind::Percent, "threshold", "Original", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%", "gering", "hoch"},
    {4, 0, 1, MP_ArgKind::Choice, "smoothing", "Basis", 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, "", "dunkel", "hell"},
    {5, 0, 1, MP_ArgKind::Percent, "details", "Kohäsion", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%", "-", "+"},
    {6, 0, 1, MP_ArgKind::Percent, "contrast", "Unruhe", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "klar", "hoch"},
    {7, 2, 1, MP_ArgKind::Colour, "hueRed", "Farbton Rot", 0.0f, 1.0f, 1.0f},
    {7, 3, 1, MP_ArgKind::Colour, "hueGreen", "Farbton Grün", 0.0f, 1.0f, 1.0f},
    {7, 4, 1, MP_ArgKind::Colour, "hueBlue", "Farbton Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
