#pragma once
// The argument tables of the operators of colour_space_conversion.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ColorSpaceConversionArgs[] = {
    {3, 0, 9, MP_ArgKind::Level, "firstMatrix", "first matrix", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT,
     0.0f},
    {4, 0, 9, MP_ArgKind::Level, "secondMatrix", "second matrix", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT,
     0.0f},
};
