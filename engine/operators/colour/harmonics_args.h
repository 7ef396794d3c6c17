#pragma once
// The argument tables of the operators of harmonics.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ColorHarmonicArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "referencePicture", "Referenzbild", 0.0f, 1.0f, 0.0f, 950.0f, 979.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "sky", "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "skin", "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

inline constexpr MP_Arg MP_ColorAHarmonicArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "referencePicture", "Referenzbild", 0.0f, 1.0f, 0.0f, 880.0f, 889.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "sky", "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "skin", "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

inline constexpr MP_Arg MP_ColorBHarmonicArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "referencePicture", "Referenzbild", 0.0f, 1.0f, 0.0f, 690.0f, 701.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "sky", "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "skin", "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

inline constexpr MP_Arg MP_ColorCHarmonicArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "referencePicture", "Referenzbild", 0.0f, 1.0f, 0.0f, 710.0f, 719.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "sky", "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "skin", "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

inline constexpr MP_Arg MP_ColorDHarmonicArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "referencePicture", "Referenzbild", 0.0f, 1.0f, 0.0f, 950.0f, 979.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "saturation", "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "sky", "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "skin", "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};
