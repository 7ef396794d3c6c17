// Argument tables of the texture structure operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kLightBorder[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 630.0f, 653.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {6, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kBokehGlow[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 1200.0f, 1223.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

constexpr MP_Arg kBokehHeartGlow[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 1255.0f, 1269.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

constexpr MP_Arg kBokehStarGlow[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 1270.0f, 1284.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

constexpr MP_Arg kStructureNeonLights[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 1230.0f, 1253.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "Seitenverhältnis", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {7, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {8, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

constexpr MP_Arg kLightWindow[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 790.0f, 799.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kFaultExposure[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 680.0f, 689.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {6, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureTone[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 140.0f, 171.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Schatten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Lichter", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureGradientTone[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 1310.0f, 1359.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Schatten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Lichter", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureDust[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 61.0f, 67.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Anzahl", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.75f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Variation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "Verschiebung x", 0.0f, 1.0f, 0.5f},
    {5, 1, 1, MP_ArgKind::Position, "Verschiebung y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kStructureLight[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 110.0f, 139.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kStructureGlow[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 600.0f, 623.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Lichtintensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {6, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureLaser[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 930.0f, 941.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {6, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureSpot[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 740.0f, 763.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Abfall", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {5, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    {6, 2, 1, MP_ArgKind::Colour, "Lichtfarbe Rot", 0.0f, 1.0f, 1.0f},
    {6, 3, 1, MP_ArgKind::Colour, "Lichtfarbe Grün", 0.0f, 1.0f, 1.0f},
    {6, 4, 1, MP_ArgKind::Colour, "Lichtfarbe Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kStructureFirework[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 720.0f, 737.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Streuung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {7, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureCoffee[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 1300.0f, 1309.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Streuung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {7, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureSparkler[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 1290.0f, 1299.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Streuung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {7, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kStructureDouble[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 280.0f, 291.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Ausschnitt x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Ausschnitt y", 0.0f, 1.0f, 0.5f},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kStructureFilmframe[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 300.0f, 329.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kStructureProjection[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 340.0f, 345.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Anteil", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Vergrößerung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Switch, "Umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, ""},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStructureVignette[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 240.0f, 260.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Verlauf", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStructureCloth[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 4.0f, 10.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStructureLinen[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 46.0f, 52.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStructureCrack[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 11.0f, 17.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStructureStone[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "texture scale", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "brightness amount", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Level, "displacement", 0.0f, 1.0f, 0.0f},
    {4, 0, 1, MP_ArgKind::Angle, "texture rotation", 0.0f, 1.0f, 0.0f},
    {5, 0, 1, MP_ArgKind::Position, "texture offset x", 0.0f, 1.0f, 0.5f},
    {5, 1, 1, MP_ArgKind::Position, "texture offset y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kStructurePaper[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 18.0f, 24.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "Tönungsfarbe Rot", 0.0f, 1.0f, 0.95f},
    {3, 3, 1, MP_ArgKind::Colour, "Tönungsfarbe Grün", 0.0f, 1.0f, 0.9f},
    {3, 4, 1, MP_ArgKind::Colour, "Tönungsfarbe Blau", 0.0f, 1.0f, 0.8f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStructureMetal[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 25.0f, 31.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {4, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kStructureWave[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 400.0f, 403.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Verschiebung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {3, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStructurePuzzle[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 33.0f, 39.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Skalierung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {3, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kAddMicroStructure[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {8, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

}  // namespace

void MP_RegisterStructureArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelLightBorder", kLightBorder);
  MP_RegisterOperatorArgs("MP_calcPixelBokehGlow", kBokehGlow);
  MP_RegisterOperatorArgs("MP_calcPixelBokehHeartGlow", kBokehHeartGlow);
  MP_RegisterOperatorArgs("MP_calcPixelBokehStarGlow", kBokehStarGlow);
  MP_RegisterOperatorArgs("MP_calcPixelStructureNeonLights", kStructureNeonLights);
  MP_RegisterOperatorArgs("MP_calcPixelLightWindow", kLightWindow);
  MP_RegisterOperatorArgs("MP_calcPixelFaultExposure", kFaultExposure);
  MP_RegisterOperatorArgs("MP_calcPixelStructureTone", kStructureTone);
  MP_RegisterOperatorArgs("MP_calcPixelStructureGradientTone", kStructureGradientTone);
  MP_RegisterOperatorArgs("MP_calcPixelStructureDust", kStructureDust);
  MP_RegisterOperatorArgs("MP_calcPixelStructureLight", kStructureLight);
  MP_RegisterOperatorArgs("MP_calcPixelStructureGlow", kStructureGlow);
  MP_RegisterOperatorArgs("MP_calcPixelStructureLaser", kStructureLaser);
  MP_RegisterOperatorArgs("MP_calcPixelStructureSpot", kStructureSpot);
  MP_RegisterOperatorArgs("MP_calcPixelStructureFirework", kStructureFirework);
  MP_RegisterOperatorArgs("MP_calcPixelStructureCoffee", kStructureCoffee);
  MP_RegisterOperatorArgs("MP_calcPixelStructureSparkler", kStructureSparkler);
  MP_RegisterOperatorArgs("MP_calcPixelStructureDouble", kStructureDouble);
  MP_RegisterOperatorArgs("MP_calcPixelStructureFilmframe", kStructureFilmframe);
  MP_RegisterOperatorArgs("MP_calcPixelStructureProjection", kStructureProjection);
  MP_RegisterOperatorArgs("MP_calcPixelStructureVignette", kStructureVignette);
  MP_RegisterOperatorArgs("MP_calcPixelStructureCloth", kStructureCloth);
  MP_RegisterOperatorArgs("MP_calcPixelStructureLinen", kStructureLinen);
  MP_RegisterOperatorArgs("MP_calcPixelStructureCrack", kStructureCrack);
  MP_RegisterOperatorArgs("MP_calcPixelStructureStone", kStructureStone);
  MP_RegisterOperatorArgs("MP_calcPixelStructurePaper", kStructurePaper);
  MP_RegisterOperatorArgs("MP_calcPixelStructureMetal", kStructureMetal);
  MP_RegisterOperatorArgs("MP_calcPixelStructureWave", kStructureWave);
  MP_RegisterOperatorArgs("MP_calcPixelStructurePuzzle", kStructurePuzzle);
  MP_RegisterOperatorArgs("MP_calcPixelAddMicroStructure", kAddMicroStructure);
}
