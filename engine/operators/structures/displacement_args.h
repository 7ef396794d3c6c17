#pragma once
// The argument tables of the operators of displacement.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_StructureClothArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 4.0f, 10.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "scaling", "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "shift", "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_StructureLinenArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 46.0f, 52.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "scaling", "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "shift", "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_StructureCrackArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 11.0f, 17.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "scaling", "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "shift", "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_StructureStoneArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "textureScale", "texture scale", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "brightnessAmount", "brightness amount", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Level, "displacement", "displacement", 0.0f, 1.0f, 0.0f},
    {4, 0, 1, MP_ArgKind::Angle, "textureRotation", "texture rotation", 0.0f, 1.0f, 0.0f},
    {5, 0, 1, MP_ArgKind::Position, "textureOffsetX", "texture offset x", 0.0f, 1.0f, 0.5f},
    {5, 1, 1, MP_ArgKind::Position, "textureOffsetY", "texture offset y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_StructurePaperArgs[] = {
    {0, 0, 1, MP_ArgKind::Choice, "variant", "Variante", 0.0f, 1.0f, 0.0f, 18.0f, 24.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "scaling", "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "brightness", "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "tintColourRed", "Tönungsfarbe Rot", 0.0f, 1.0f, 0.95f},
    {3, 3, 1, MP_ArgKind::Colour, "tintColourGreen", "Tönungsfarbe Grün", 0.0f, 1.0f, 0.9f},
    {3, 4, 1, MP_ArgKind::Colour, "tintColourBlue", "Tönungsfarbe Blau", 0.0f, 1.0f, 0.8f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
