#pragma once
// The argument tables of the operators of analog_grain.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_AnalogGrainArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "type", "Typ", 0.0f, 1.0f, 0.0f, 900.0f, 917.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "iso", "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.251f, 1.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "randomness", "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {4, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    {5, 2, 1, MP_ArgKind::Colour, "hueRed", "Farbton Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "hueGreen", "Farbton Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "hueBlue", "Farbton Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_AnalogHSVGrainArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "type", "Typ", 0.0f, 1.0f, 0.0f, 900.0f, 917.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "iso", "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.251f, 1.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "randomness", "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {4, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    {5, 2, 1, MP_ArgKind::Colour, "hueRed", "Farbton Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "hueGreen", "Farbton Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "hueBlue", "Farbton Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_AnalogHSLGrainArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "type", "Typ", 0.0f, 1.0f, 0.0f, 900.0f, 917.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "iso", "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.251f, 1.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "randomness", "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {4, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    {5, 2, 1, MP_ArgKind::Colour, "hueRed", "Farbton Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "hueGreen", "Farbton Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "hueBlue", "Farbton Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
