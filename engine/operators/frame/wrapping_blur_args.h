#pragma once
// The block the wrapping box blurs of image/box_blur.h read
// (MP_BlurShortBuffer, MP_BlurUnsignedShortBuffer): the kernel size of their
// passes in pixels and the number of passes. Operators that blur a map with
// wrapping edges fill it through MP_ArgBlock (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_WrappingBlurArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {1, 0, 1, MP_ArgKind::Count, "passes", "Durchgänge", 0.0f, MP_PARAMS_VALUE_LIMIT, 1.0f},
};
