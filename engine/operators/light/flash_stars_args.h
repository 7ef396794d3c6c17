#pragma once
// The argument tables of the operators of flash_stars.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_FlashArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "thickness", "Dicke", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "intensity", "Intensität", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "branching", "Verzweigung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "aura", "Aura", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "jitter", "Zittern", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, ""},
    {6, 0, 1, MP_ArgKind::Position, "gradientX1", "Verlauf x1", 0.0f, 1.0f, 0.3f},
    {6, 1, 1, MP_ArgKind::Position, "gradientY1", "Verlauf y1", 0.0f, 1.0f, 0.0f},
    {6, 2, 1, MP_ArgKind::Position, "gradientX2", "Verlauf x2", 0.0f, 1.0f, 0.6f},
    {6, 3, 1, MP_ArgKind::Position, "gradientY2", "Verlauf y2", 0.0f, 1.0f, 1.0f},
    {7, 2, 1, MP_ArgKind::Colour, "flashColourRed", "Blitzfarbe Rot", 0.0f, 1.0f, 0.8f},
    {7, 3, 1, MP_ArgKind::Colour, "flashColourGreen", "Blitzfarbe Grün", 0.0f, 1.0f, 0.85f},
    {7, 4, 1, MP_ArgKind::Colour, "flashColourBlue", "Blitzfarbe Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_StarsArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "intensity", "Dichte", 0.0f, 1.0f, 0.15f, 0.0f, 100.0f, "%", "gering", "hoch"},
    {1, 0, 1, MP_ArgKind::Percent, "radius", "Größe", 0.0f, 1.0f, 0.35f, 0.0f, 100.0f, "%", "klein", "groß"},
    {2, 0, 1, MP_ArgKind::Percent, "strength", "Himmelschärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%", "gering",
     "hoch"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Horizont x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Horizont y", 0.0f, 1.0f, 0.5f},
    {4, 2, 1, MP_ArgKind::Colour, "hueRed", "Himmelfarbe Rot", 0.0f, 1.0f, 0.2f},
    {4, 3, 1, MP_ArgKind::Colour, "hueGreen", "Himmelfarbe Grün", 0.0f, 1.0f, 0.3f},
    {4, 4, 1, MP_ArgKind::Colour, "hueBlue", "Himmelfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};
