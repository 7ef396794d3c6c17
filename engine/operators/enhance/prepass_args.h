#pragma once
// The argument tables of the operators of prepass.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_CombinedPrePassArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "smoothingStrengthOfFlatAreas", "smoothing strength of flat areas", 0.0f, 1.0f,
     0.0f},
    {1, 0, 1, MP_ArgKind::Level, "desaturationOfDarkAreas", "desaturation of dark areas", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Colour, "whiteValueRed", "white value red", -MP_PARAMS_VALUE_LIMIT,
     MP_PARAMS_VALUE_LIMIT, 0.0f},
    {2, 1, 1, MP_ArgKind::Colour, "whiteValueGreen", "white value green", -MP_PARAMS_VALUE_LIMIT,
     MP_PARAMS_VALUE_LIMIT, 0.0f},
    {2, 2, 1, MP_ArgKind::Colour, "whiteValueBlue", "white value blue", -MP_PARAMS_VALUE_LIMIT,
     MP_PARAMS_VALUE_LIMIT, 0.0f},
    {3, 0, 9, MP_ArgKind::Level, "firstColourMatrix", "first colour matrix", -MP_PARAMS_VALUE_LIMIT,
     MP_PARAMS_VALUE_LIMIT, 0.0f},
    {4, 0, 9, MP_ArgKind::Level, "secondColourMatrix", "second colour matrix", -MP_PARAMS_VALUE_LIMIT,
     MP_PARAMS_VALUE_LIMIT, 0.0f},
};
