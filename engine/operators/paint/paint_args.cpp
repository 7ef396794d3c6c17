// Argument tables of the painting operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kOilpaint[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.02f, 1.0f, 500.0f, "px"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kLightPaint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Lichtstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Kantenschwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtsättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "Leuchtweite", 0.0f, 1.0f, 0.3f, 1.0f, 10.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "Fotoanteil", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kComicPaint[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Linienempfindlichkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeitsfaltung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Posterisierung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 2, 1, MP_ArgKind::Colour, "Linienfarbe Rot", 0.0f, 1.0f, 0.0f},
    {4, 3, 1, MP_ArgKind::Colour, "Linienfarbe Grün", 0.0f, 1.0f, 0.0f},
    {4, 4, 1, MP_ArgKind::Colour, "Linienfarbe Blau", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kPencilPaint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Feinheit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Strichstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Gradation", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kColorPencilPaint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Feinheit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Strichstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Gradation", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kTiltFog[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 520.0f, 527.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Breite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Helligkeitsschutz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Verlauf x1", 0.0f, 1.0f, 0.0f},
    {4, 1, 1, MP_ArgKind::Position, "Verlauf y1", 0.0f, 1.0f, 0.5f},
    {4, 2, 1, MP_ArgKind::Position, "Verlauf x2", 0.0f, 1.0f, 1.0f},
    {4, 3, 1, MP_ArgKind::Position, "Verlauf y2", 0.0f, 1.0f, 0.5f},
    {5, 2, 1, MP_ArgKind::Colour, "Nebelfarbe Rot", 0.0f, 1.0f, 0.9f},
    {5, 3, 1, MP_ArgKind::Colour, "Nebelfarbe Grün", 0.0f, 1.0f, 0.9f},
    {5, 4, 1, MP_ArgKind::Colour, "Nebelfarbe Blau", 0.0f, 1.0f, 0.9f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kOelbild[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Tiefe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Grautoleranz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {3, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kPaintbrush[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 440.0f, 471.0f, ""},
    {1, 0, 1, MP_ArgKind::Count, "Durchgänge", 0.0f, 1.0f, 0.2f, 5.0f, 100.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Pinselgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Strichstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Variation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Wachs", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {6, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kAquaPaintbrush[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 770.0f, 785.0f, ""},
    {1, 0, 1, MP_ArgKind::Count, "Durchgänge", 0.0f, 1.0f, 0.2f, 2.0f, 21.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Strichstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Größenverlauf", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Streuung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Variation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kChalkPaint[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Textur", 0.0f, 1.0f, 0.0f, 510.0f, 513.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Kantenhärte", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Strichgröße", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Aufhellung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Hintergrund", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 2, 1, MP_ArgKind::Colour, "Tafelfarbe Rot", 0.0f, 1.0f, 0.1f},
    {5, 3, 1, MP_ArgKind::Colour, "Tafelfarbe Grün", 0.0f, 1.0f, 0.15f},
    {5, 4, 1, MP_ArgKind::Colour, "Tafelfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kPainting[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Pfadlänge", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Toleranz", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kHatching[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Strichanzahl", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Strichlänge", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Neigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Strichstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

}  // namespace

void MP_RegisterPaintArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelOilpaint", kOilpaint);
  MP_RegisterOperatorArgs("MP_calcPixelLightPaint", kLightPaint);
  MP_RegisterOperatorArgs("MP_calcPixelComicPaint", kComicPaint);
  MP_RegisterOperatorArgs("MP_calcPixelPencilPaint", kPencilPaint);
  MP_RegisterOperatorArgs("MP_calcPixelColorPencilPaint", kColorPencilPaint);
  MP_RegisterOperatorArgs("MP_calcPixelTiltFog", kTiltFog);
  MP_RegisterOperatorArgs("MP_calcPixelOelbild", kOelbild);
  MP_RegisterOperatorArgs("MP_calcPixelPaintbrush", kPaintbrush);
  MP_RegisterOperatorArgs("MP_calcPixelAquaPaintbrush", kAquaPaintbrush);
  MP_RegisterOperatorArgs("MP_calcPixelChalkPaint", kChalkPaint);
  MP_RegisterOperatorArgs("MP_calcPixelPainting", kPainting);
  MP_RegisterOperatorArgs("MP_calcPixelHatching", kHatching);
}
