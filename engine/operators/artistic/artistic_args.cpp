// Argument tables of the artistic operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kPosterize[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stufen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kWaxPaint[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kPlastics[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kUnderWater[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Tiefe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kSinePlasma[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Amplitude Rot", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Frequenz 1 Rot", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Frequenz 2 Rot", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Amplitude Grün", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Frequenz 1 Grün", 0.0f, 1.0f, 0.4f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Frequenz 2 Grün", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Amplitude Blau", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Frequenz 1 Blau", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {8, 0, 1, MP_ArgKind::Percent, "Frequenz 2 Blau", 0.0f, 1.0f, 0.4f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(9),
    MP_LayerOpacityArg(9),
    MP_AreasArg(10),
};

constexpr MP_Arg kColorSolarize[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Frequenz", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kMandelbrot[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Iterationen", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Vergrößerung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Farbversatz", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Farbbänder", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Farbdrehung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Count, "Kantenglättung", 0.0f, 1.0f, 0.0f, 1.0f, 10.0f, ""},
    {6, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.6f},
    {6, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    {7, 2, 1, MP_ArgKind::Colour, "Farbe Rot", 0.0f, 1.0f, 0.5f},
    {7, 3, 1, MP_ArgKind::Colour, "Farbe Grün", 0.0f, 1.0f, 0.7f},
    {7, 4, 1, MP_ArgKind::Colour, "Farbe Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kC64[] = {
    {0, 0, 1, MP_ArgKind::Level, "Blockgröße", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, "px"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kHalftone[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Zellgröße", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Punktstärke", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Punktgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kBubble[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Zellgröße", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Eigenfarbe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kKaleidoskop[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kPointilize[] = {
    {0, 0, 1, MP_ArgKind::Count, "Durchgänge", 0.0f, 1.0f, 0.2f, 1.0f, 50.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Eigenfarbe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kWarp[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Strahllänge", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {2, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kBorder[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Weichheit", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Breite", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "Rahmenfarbe Rot", 0.0f, 1.0f, 0.0f},
    {2, 3, 1, MP_ArgKind::Colour, "Rahmenfarbe Grün", 0.0f, 1.0f, 0.0f},
    {2, 4, 1, MP_ArgKind::Colour, "Rahmenfarbe Blau", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kOrnament[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Dichte", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Pinselgröße", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Amplitude", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "Kurvenanzahl", 0.0f, 1.0f, 0.25f, 1.0f, 40.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "Frequenz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Verjüngung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 10000.0f, ""},
    {7, 2, 1, MP_ArgKind::Colour, "Tönungsfarbe Rot", 0.0f, 1.0f, 0.9f},
    {7, 3, 1, MP_ArgKind::Colour, "Tönungsfarbe Grün", 0.0f, 1.0f, 0.8f},
    {7, 4, 1, MP_ArgKind::Colour, "Tönungsfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kCubify[] = {
    {0, 0, 1, MP_ArgKind::Level, "Würfelgröße", 0.0f, 1.0f, 0.4f, 1.0f, 8.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Eigenfarbe", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Level, "Abstand", 0.0f, 1.0f, 0.125f, 0.0f, 8.0f, "px"},
    {3, 0, 12, MP_ArgKind::Curve, "Helligkeit", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kAging[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Alter", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Körnungsmuster", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "Tönungsfarbe Rot", 0.0f, 1.0f, 0.7f},
    {2, 3, 1, MP_ArgKind::Colour, "Tönungsfarbe Grün", 0.0f, 1.0f, 0.55f},
    {2, 4, 1, MP_ArgKind::Colour, "Tönungsfarbe Blau", 0.0f, 1.0f, 0.35f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kFlags[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Flagge", 0.0f, 1.0f, 0.0f, 360.0f, 391.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kMotiv[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Motiv", 0.0f, 1.0f, 0.0f, 420.0f, 429.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kHWMotiv[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Motiv", 0.0f, 1.0f, 0.0f, 480.0f, 497.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kBlackWhite[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kAirBubbles[] = {
    {0, 0, 1, MP_ArgKind::Count, "Anzahl", 0.0f, 1.0f, 0.1f, 10.0f, 1000.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Streuung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kSoapBubbles[] = {
    {0, 0, 1, MP_ArgKind::Count, "Anzahl", 0.0f, 1.0f, 0.05f, 10.0f, 1000.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Streuung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kPopart[] = {
    {0, 0, 1, MP_ArgKind::Count, "Felder", 0.0f, 1.0f, 0.1f, 1.0f, 10.0f, ""},
    {1, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Farbspreizung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Posterisierung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kRybPopart[] = {
    {0, 0, 1, MP_ArgKind::Count, "Felder", 0.0f, 1.0f, 0.1f, 1.0f, 10.0f, ""},
    {1, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Farbspreizung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Posterisierung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kPsycho[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Farbwechsel", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kRybPsycho[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Farbwechsel", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kPolygonize[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Dichte", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Wachs", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Choice, "Form", 0.0f, 1.0f, 0.0f, 3.0f, 4.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "Umriss", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Detail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Toleranz", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 2, 1, MP_ArgKind::Colour, "Umrissfarbe Rot", 0.0f, 1.0f, 0.0f},
    {7, 3, 1, MP_ArgKind::Colour, "Umrissfarbe Grün", 0.0f, 1.0f, 0.0f},
    {7, 4, 1, MP_ArgKind::Colour, "Umrissfarbe Blau", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kFotoMosaik[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Kachelgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Choice, "Raster", 0.0f, 1.0f, 0.3f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Farbanpassung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kThemeMosaik[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Thema", 0.0f, 1.0f, 0.0f, 540.0f, 542.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Kachelgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Farbanpassung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

}  // namespace

void MP_RegisterArtisticArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelPosterize", kPosterize);
  MP_RegisterOperatorArgs("MP_calcPixelWaxPaint", kWaxPaint);
  MP_RegisterOperatorArgs("MP_calcPixelPlastics", kPlastics);
  MP_RegisterOperatorArgs("MP_calcPixelUnderWater", kUnderWater);
  MP_RegisterOperatorArgs("MP_calcPixelSinePlasma", kSinePlasma);
  MP_RegisterOperatorArgs("MP_calcPixelColorSolarize", kColorSolarize);
  MP_RegisterOperatorArgs("MP_calcPixelMandelbrot", kMandelbrot);
  MP_RegisterOperatorArgs("MP_calcPixelC64", kC64);
  MP_RegisterOperatorArgs("MP_calcPixelHalftone", kHalftone);
  MP_RegisterOperatorArgs("MP_calcPixelBubble", kBubble);
  MP_RegisterOperatorArgs("MP_calcPixelKaleidoskop", kKaleidoskop);
  MP_RegisterOperatorArgs("MP_calcPixelPointilize", kPointilize);
  MP_RegisterOperatorArgs("MP_calcPixelWarp", kWarp);
  MP_RegisterOperatorArgs("MP_calcPixelBorder", kBorder);
  MP_RegisterOperatorArgs("MP_calcPixelOrnament", kOrnament);
  MP_RegisterOperatorArgs("MP_calcPixelCubify", kCubify);
  MP_RegisterOperatorArgs("MP_calcPixelAging", kAging);
  MP_RegisterOperatorArgs("MP_calcPixelFlags", kFlags);
  MP_RegisterOperatorArgs("MP_calcPixelMotiv", kMotiv);
  MP_RegisterOperatorArgs("MP_calcPixelHWMotiv", kHWMotiv);
  MP_RegisterOperatorArgs("MP_calcPixelBlackWhite", kBlackWhite);
  MP_RegisterOperatorArgs("MP_calcPixelAirBubbles", kAirBubbles);
  MP_RegisterOperatorArgs("MP_calcPixelSoapBubbles", kSoapBubbles);
  MP_RegisterOperatorArgs("MP_calcPixelPopart", kPopart);
  MP_RegisterOperatorArgs("MP_calcPixelRybPopart", kRybPopart);
  MP_RegisterOperatorArgs("MP_calcPixelPsycho", kPsycho);
  MP_RegisterOperatorArgs("MP_calcPixelRybPsycho", kRybPsycho);
  MP_RegisterOperatorArgs("MP_calcPixelPolygonize", kPolygonize);
  MP_RegisterOperatorArgs("MP_calcPixelFotoMosaik", kFotoMosaik);
  MP_RegisterOperatorArgs("MP_calcPixelThemeMosaik", kThemeMosaik);
}
