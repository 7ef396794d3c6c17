#pragma once
// The argument tables of the operators of hue_sectors.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_HueShiftArgs[] = {
    {0, 0, 1, MP_ArgKind::Angle, "red", "Rot", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Angle, "yellow", "Gelb", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Angle, "green", "Grün", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Angle, "cyan", "Cyan", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Angle, "blue", "Blau", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Angle, "magenta", "Magenta", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_HueExposeArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "yellow", "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "cyan", "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "magenta", "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
