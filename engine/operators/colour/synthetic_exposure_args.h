#pragma once
// The argument tables of the operators of synthetic_exposure.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_SyntheticExposePictureArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "exposureValue", "exposure value", 0.0f, 1.0f, 0.5f},
};

inline constexpr MP_Arg MP_ReExposePictureArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "oldExposureValue", "old exposure value", 0.0f, 1.0f, 0.5f},
    {1, 0, 1, MP_ArgKind::Level, "newExposureValue", "new exposure value", 0.0f, 1.0f, 0.5f},
};
