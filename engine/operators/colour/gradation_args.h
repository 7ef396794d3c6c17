#pragma once
// The argument tables of the operators of gradation.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_GradationLagrangeArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "gradationCurve", "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_LogGradationLagrangeArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "gradationCurve", "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_GradationHSLLagrangeArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "gradationCurve", "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_GradationHSVLagrangeArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "gradationCurve", "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};
