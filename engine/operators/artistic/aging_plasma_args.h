#pragma once
// The argument tables of the operators of aging_plasma.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_SinePlasmaArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "amplitudeRed", "Amplitude Rot", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "frequency1Red", "Frequenz 1 Rot", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "frequency2Red", "Frequenz 2 Rot", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "amplitudeGreen", "Amplitude Grün", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "frequency1Green", "Frequenz 1 Grün", 0.0f, 1.0f, 0.4f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "frequency2Green", "Frequenz 2 Grün", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "amplitudeBlue", "Amplitude Blau", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "frequency1Blue", "Frequenz 1 Blau", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {8, 0, 1, MP_ArgKind::Percent, "frequency2Blue", "Frequenz 2 Blau", 0.0f, 1.0f, 0.4f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

inline constexpr MP_Arg MP_AgingArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "age", "Alter", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "grainPattern", "Körnungsmuster", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "tintColourRed", "Tönungsfarbe Rot", 0.0f, 1.0f, 0.7f},
    {2, 3, 1, MP_ArgKind::Colour, "tintColourGreen", "Tönungsfarbe Grün", 0.0f, 1.0f, 0.55f},
    {2, 4, 1, MP_ArgKind::Colour, "tintColourBlue", "Tönungsfarbe Blau", 0.0f, 1.0f, 0.35f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
