#pragma once
// The argument tables of the operators of bokeh.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_BokehBlurArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "shape", "shape", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "size", "size", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", "rotation", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Level, "highlightWeight", "highlight weight", 0.0f, 1.0f, 0.0f},
    {4, 0, 1, MP_ArgKind::Level, "colourOfTheSpread", "colour of the spread", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "workingSize", "working size", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_BokehLightArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "shape", "shape", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "size", "size", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", "rotation", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Level, "highlightWeight", "highlight weight", 0.0f, 1.0f, 0.0f},
    {4, 0, 1, MP_ArgKind::Level, "colourOfTheSpread", "colour of the spread", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "workingSize", "working size", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};
