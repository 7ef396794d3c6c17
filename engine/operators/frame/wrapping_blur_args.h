#pragma once
// The block MP_BlurShortBuffer (image/box_blur.h) reads: the total radius of
// its box passes in pixels and their number (radius per pass trunc(radius /
// passes)). Operators that blur a signed map with wrapping edges fill it
// through MP_ArgBlock (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_WrappingBlurArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {1, 0, 1, MP_ArgKind::Count, "passes", "Durchgänge", 0.0f, MP_PARAMS_VALUE_LIMIT, 1.0f},
};
