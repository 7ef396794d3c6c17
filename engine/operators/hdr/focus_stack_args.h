#pragma once
// The argument tables of the operators of focus_stack.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_HDRfocusstackpsflumArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackpsfrgbArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstacklinArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstacklumArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackrgbArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackvarArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackmseArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackmceArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackpyramidmseArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackpyramidmceArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackpyramidrgbArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRfocusstackpyramidvarArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_HDRlinBlurHorVerArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "totalRadiusInPixels", "total radius in pixels", 0.0f, MP_PARAMS_VALUE_LIMIT,
     0.0f},
    {1, 0, 1, MP_ArgKind::Count, "passes", "passes", 0.0f, MP_PARAMS_VALUE_LIMIT, 0.0f},
};
