#pragma once
// The argument tables of the operators of relief.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_StructureMetalArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 25.0f, 31.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "scaling", "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "shift", "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {4, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_StructureWaveArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 400.0f, 403.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "shift", "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {3, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_StructurePuzzleArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 33.0f, 39.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "scaling", "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {3, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
