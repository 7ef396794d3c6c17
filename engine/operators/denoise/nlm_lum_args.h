#pragma once
// The argument tables of the operators of nlm_lum.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_DeNoiseLumHDArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Schärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%", "scharf", "weich"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_MaskDeNoiseLumHDArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "maskStrength", "Maskenstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskSmoothing", "Maskenglättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskBrightness", "Maskenhelligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "-", "+"},
    {6, 0, 1, MP_ArgKind::Switch, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "-", "+"},
    {7, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_MaskDeNoiseArtifactsLumHDArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "maskStrength", "Maskenstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "maskSmoothing", "Maskenglättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "maskBrightness", "Maskenhelligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "maskInvert", "Maske umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, "", "-", "+"},
    {6, 0, 1, MP_ArgKind::Switch, "maskShow", "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%", "-", "+"},
    {7, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_DeNoiseLumIterHDArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Schärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%", "scharf", "weich"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "details", "Details", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_DeNoiseLumUHDArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Schärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%", "scharf", "weich"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_DeNoiseLumU2HDArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Schärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%", "scharf", "weich"},
    {1, 0, 1, MP_ArgKind::Count, "quality", "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
