#pragma once
// The argument tables of the operators of kernel_sharpen.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_KernelSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Verwacklung", 0.0f, 1.0f, 0.5f, 1.0f, 100.0f, "px", "gering", "stark"},
    {1, 0, 1, MP_ArgKind::Level, "kernelShape", "Typ", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "Lum.", "Gradient"},
    {2, 0, 1, MP_ArgKind::Percent, "amount", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%", "schwach", "stark"},
    {3, 0, 1, MP_ArgKind::Percent, "stepScale", "Feinheit", 0.0f, 1.0f, 0.499f, 1.0f, 200.0f, "%", "normal",
     "fein"},
    {4, 0, 1, MP_ArgKind::Percent, "falloff", "Qualität", 0.0f, 1.0f, 0.4975f, 1.0f, 200.0f, "%", "normal", "max"},
    {5, 0, 1, MP_ArgKind::Percent, "details", "Artefakte", 0.0f, 1.0f, 0.75f, 0.0f, 100.0f, "%", "stark",
     "schwach"},
    {6, 0, 1, MP_ArgKind::Percent, "weighting", "Rauschreduktion", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "schwach",
     "stark"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

inline constexpr MP_Arg MP_KernelRGBSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Verwacklung", 0.0f, 1.0f, 0.5f, 1.0f, 100.0f, "px", "gering", "stark"},
    {1, 0, 1, MP_ArgKind::Level, "kernelShape", "Typ", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "Lum.", "Gradient"},
    {2, 0, 1, MP_ArgKind::Percent, "amount", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%", "schwach", "stark"},
    {3, 0, 1, MP_ArgKind::Percent, "stepScale", "Feinheit", 0.0f, 1.0f, 0.499f, 1.0f, 200.0f, "%", "normal",
     "fein"},
    {4, 0, 1, MP_ArgKind::Percent, "falloff", "Qualität", 0.0f, 1.0f, 0.4975f, 1.0f, 200.0f, "%", "normal", "max"},
    {5, 0, 1, MP_ArgKind::Percent, "details", "Artefakte", 0.0f, 1.0f, 0.75f, 0.0f, 100.0f, "%", "stark",
     "schwach"},
    {6, 0, 1, MP_ArgKind::Percent, "weighting", "Rauschreduktion", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "schwach",
     "stark"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};
