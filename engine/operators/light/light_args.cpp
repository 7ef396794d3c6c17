// Argument tables of the light and nature operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kDaytime[] = {
    {0, 0, 1, MP_ArgKind::Level, "Uhrzeit", 0.0f, 1.0f, 0.65f, 0.0f, 24.0f, "h"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kYeartime[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Jahreszeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kFlash[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Dicke", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Verzweigung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Aura", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Zittern", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Choice, "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f, ""},
    {6, 0, 1, MP_ArgKind::Position, "Verlauf x1", 0.0f, 1.0f, 0.3f},
    {6, 1, 1, MP_ArgKind::Position, "Verlauf y1", 0.0f, 1.0f, 0.0f},
    {6, 2, 1, MP_ArgKind::Position, "Verlauf x2", 0.0f, 1.0f, 0.6f},
    {6, 3, 1, MP_ArgKind::Position, "Verlauf y2", 0.0f, 1.0f, 1.0f},
    {7, 2, 1, MP_ArgKind::Colour, "Blitzfarbe Rot", 0.0f, 1.0f, 0.8f},
    {7, 3, 1, MP_ArgKind::Colour, "Blitzfarbe Grün", 0.0f, 1.0f, 0.85f},
    {7, 4, 1, MP_ArgKind::Colour, "Blitzfarbe Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kKirlian[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {7, 2, 1, MP_ArgKind::Colour, "Farbton Rot", 0.0f, 1.0f, 0.5f},
    {7, 3, 1, MP_ArgKind::Colour, "Farbton Grün", 0.0f, 1.0f, 0.5f},
    {7, 4, 1, MP_ArgKind::Colour, "Farbton Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kFire[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Flammenlänge", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Wind", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Turbulenz", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 2, 1, MP_ArgKind::Colour, "Flammenfarbe Rot", 0.0f, 1.0f, 1.0f},
    {7, 3, 1, MP_ArgKind::Colour, "Flammenfarbe Grün", 0.0f, 1.0f, 0.5f},
    {7, 4, 1, MP_ArgKind::Colour, "Flammenfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kSmoke[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Dichte", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Wind", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Auftrieb", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Turbulenz", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 2, 1, MP_ArgKind::Colour, "Rauchfarbe Rot", 0.0f, 1.0f, 0.8f},
    {7, 3, 1, MP_ArgKind::Colour, "Rauchfarbe Grün", 0.0f, 1.0f, 0.8f},
    {7, 4, 1, MP_ArgKind::Colour, "Rauchfarbe Blau", 0.0f, 1.0f, 0.8f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kSoftKirlian[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Länge", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Feldstärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kFluidKirlian[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Länge", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Feldstärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kStars[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    {4, 2, 1, MP_ArgKind::Colour, "Farbton Rot", 0.0f, 1.0f, 0.5f},
    {4, 3, 1, MP_ArgKind::Colour, "Farbton Grün", 0.0f, 1.0f, 0.5f},
    {4, 4, 1, MP_ArgKind::Colour, "Farbton Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kReflection[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kMoon[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Phase", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Farbe", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Halo", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "Position x", 0.0f, 1.0f, 0.75f},
    {5, 1, 1, MP_ArgKind::Position, "Position y", 0.0f, 1.0f, 0.2f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kLensFlare[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Form", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "Strahlen", 0.0f, 1.0f, 0.2f, 3.0f, 50.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "Strahlstärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "Lichtquelle x", 0.0f, 1.0f, 0.3f},
    {5, 1, 1, MP_ArgKind::Position, "Lichtquelle y", 0.0f, 1.0f, 0.3f},
    {6, 2, 1, MP_ArgKind::Colour, "Lichtfarbe Rot", 0.0f, 1.0f, 1.0f},
    {6, 3, 1, MP_ArgKind::Colour, "Lichtfarbe Grün", 0.0f, 1.0f, 0.95f},
    {6, 4, 1, MP_ArgKind::Colour, "Lichtfarbe Blau", 0.0f, 1.0f, 0.85f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kLensGlow[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Form", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "Strahlen", 0.0f, 1.0f, 0.2f, 3.0f, 50.0f, ""},
    {4, 0, 1, MP_ArgKind::Percent, "Strahlstärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "Lichtquelle x", 0.0f, 1.0f, 0.3f},
    {5, 1, 1, MP_ArgKind::Position, "Lichtquelle y", 0.0f, 1.0f, 0.3f},
    {6, 2, 1, MP_ArgKind::Colour, "Lichtfarbe Rot", 0.0f, 1.0f, 1.0f},
    {6, 3, 1, MP_ArgKind::Colour, "Lichtfarbe Grün", 0.0f, 1.0f, 0.95f},
    {6, 4, 1, MP_ArgKind::Colour, "Lichtfarbe Blau", 0.0f, 1.0f, 0.85f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kRain[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Dichte", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Länge", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Neigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Transparenz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kSnow[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Dichte", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Flockengröße", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.7f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kRegenbogen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Bandbreite", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Linkes Ende", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Rechtes Ende", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Position, "Position x", 0.0f, 1.0f, 0.5f},
    {5, 1, 1, MP_ArgKind::Position, "Position y", 0.0f, 1.0f, 0.6f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kPolarLight[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Höhe", 0.0f, 1.0f, 0.4f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Welligkeit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Variante", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Grundlinie x1", 0.0f, 1.0f, 0.1f},
    {4, 1, 1, MP_ArgKind::Position, "Grundlinie y1", 0.0f, 1.0f, 0.6f},
    {4, 2, 1, MP_ArgKind::Position, "Grundlinie x2", 0.0f, 1.0f, 0.9f},
    {4, 3, 1, MP_ArgKind::Position, "Grundlinie y2", 0.0f, 1.0f, 0.5f},
    {5, 2, 1, MP_ArgKind::Colour, "Farbe Rot", 0.0f, 1.0f, 0.2f},
    {5, 3, 1, MP_ArgKind::Colour, "Farbe Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "Farbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

}  // namespace

void MP_RegisterLightArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelDaytime", kDaytime);
  MP_RegisterOperatorArgs("MP_calcPixelYeartime", kYeartime);
  MP_RegisterOperatorArgs("MP_calcPixelFlash", kFlash);
  MP_RegisterOperatorArgs("MP_calcPixelKirlian", kKirlian);
  MP_RegisterOperatorArgs("MP_calcPixelFire", kFire);
  MP_RegisterOperatorArgs("MP_calcPixelSmoke", kSmoke);
  MP_RegisterOperatorArgs("MP_calcPixelSoftKirlian", kSoftKirlian);
  MP_RegisterOperatorArgs("MP_calcPixelFluidKirlian", kFluidKirlian);
  MP_RegisterOperatorArgs("MP_calcPixelStars", kStars);
  MP_RegisterOperatorArgs("MP_calcPixelReflection", kReflection);
  MP_RegisterOperatorArgs("MP_calcPixelMoon", kMoon);
  MP_RegisterOperatorArgs("MP_calcPixelLensFlare", kLensFlare);
  MP_RegisterOperatorArgs("MP_calcPixelLensGlow", kLensGlow);
  MP_RegisterOperatorArgs("MP_calcPixelRain", kRain);
  MP_RegisterOperatorArgs("MP_calcPixelSnow", kSnow);
  MP_RegisterOperatorArgs("MP_calcPixelRegenbogen", kRegenbogen);
  MP_RegisterOperatorArgs("MP_calcPixelPolarLight", kPolarLight);
}
