#pragma once
// The argument tables of the operators of fractal_grain.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_FractalGrainArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "iso", "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "randomness", "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {2, 0, 1, MP_ArgKind::Count, "iterations", "Iterationen", 0.0f, 1.0f, 0.5125f, 0.0f, 50.0f, ""},
    {3, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_FractalHSVGrainArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "iso", "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "randomness", "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {2, 0, 1, MP_ArgKind::Count, "iterations", "Iterationen", 0.0f, 1.0f, 0.5125f, 0.0f, 50.0f, ""},
    {3, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_FractalHSLGrainArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "iso", "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "randomness", "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {2, 0, 1, MP_ArgKind::Count, "iterations", "Iterationen", 0.0f, 1.0f, 0.5125f, 0.0f, 50.0f, ""},
    {3, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
