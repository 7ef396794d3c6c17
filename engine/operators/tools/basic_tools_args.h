#pragma once
// The argument tables of the operators of basic_tools.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_SharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_SubSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", "strength", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "neighbourhoodWeight", "neighbourhood weight", 0.0f, 1.0f, 0.0f},
    MP_AreasArg(2),
};

inline constexpr MP_Arg MP_BasicToolsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "gammaCorrection", "Gamma Korrektur", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
