#pragma once
// The argument tables of the operators of bubbles.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_BubbleArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "cellSize", "Zellgröße", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "ownColour", "Eigenfarbe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_AirBubblesArgs[] = {
    {0, 0, 1, MP_ArgKind::Count, "count", "Anzahl", 0.0f, 1.0f, 0.1f, 10.0f, 1000.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "scatter", "Streuung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_SoapBubblesArgs[] = {
    {0, 0, 1, MP_ArgKind::Count, "count", "Anzahl", 0.0f, 1.0f, 0.05f, 10.0f, 1000.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "scatter", "Streuung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};
