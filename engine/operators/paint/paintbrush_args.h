#pragma once
// The argument tables of the operators of paintbrush.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_PaintbrushArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "texture", "Textur", 0.0f, 1.0f, 0.0f, 440.0f, 471.0f, ""},
    {1, 0, 1, MP_ArgKind::Count, "passes", "Durchgänge", 0.0f, 1.0f, 0.2f, 5.0f, 100.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "brushSize", "Pinselgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "strokeWidth", "Strichstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "variation", "Variation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "wax", "Wachs", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {6, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

inline constexpr MP_Arg MP_AquaPaintbrushArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "texture", "Textur", 0.0f, 1.0f, 0.0f, 770.0f, 785.0f, ""},
    {1, 0, 1, MP_ArgKind::Count, "passes", "Durchgänge", 0.0f, 1.0f, 0.2f, 2.0f, 21.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "strokeWidth", "Strichstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "contrast", "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "sizeGradient", "Größenverlauf", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "scatter", "Streuung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "variation", "Variation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};
