#pragma once
// The argument tables of the operators of raw_geometry.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_RAWGeometryArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "lensDistortion", "lens distortion", 0.0f, 1.0f, 0.5f},
    {1, 0, 1, MP_ArgKind::Level, "verticalPerspective", "vertical perspective", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "horizontalPerspective", "horizontal perspective", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Angle, "rotation", "rotation", 0.0f, 1.0f, 0.5f},
    {4, 0, 1, MP_ArgKind::Level, "scale", "scale", 0.0f, 1.0f, 0.0f},
    {5, 0, 1, MP_ArgKind::Level, "aspect", "aspect", 0.0f, 1.0f, 0.5f},
    {6, 0, 1, MP_ArgKind::Position, "shiftX", "shift x", 0.0f, 1.0f, 0.5f},
    {6, 1, 1, MP_ArgKind::Position, "shiftY", "shift y", 0.0f, 1.0f, 0.5f},
    {7, 0, 1, MP_ArgKind::Position, "centreX", "centre x", 0.0f, 1.0f, 0.5f},
    {7, 1, 1, MP_ArgKind::Position, "centreY", "centre y", 0.0f, 1.0f, 0.5f},
    {8, 0, 1, MP_ArgKind::Switch, "automaticFit", "automatic fit", 0.0f, 1.0f, 0.0f},
    {9, 0, 4, MP_ArgKind::Level, "trapezoidAndStretchCorrections", "trapezoid and stretch corrections", 0.0f, 1.0f,
     0.5f},
};
