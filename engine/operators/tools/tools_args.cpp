// Argument tables of the basic tool operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kSubSharpen[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "neighbourhood weight", 0.0f, 1.0f, 0.0f},
    MP_AreasArg(2),
};

constexpr MP_Arg kBasicTools[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gamma Korrektur", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kHighlightProtect[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kHighlightRecover[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kHSL[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kRYBHSL[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kAdjustHSL[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Toleranz", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 2, 1, MP_ArgKind::Colour, "Zielfarbe Rot", 0.0f, 1.0f, 0.8f},
    {4, 3, 1, MP_ArgKind::Colour, "Zielfarbe Grün", 0.0f, 1.0f, 0.3f},
    {4, 4, 1, MP_ArgKind::Colour, "Zielfarbe Blau", 0.0f, 1.0f, 0.2f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kHueShift[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Rot", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Angle, "Gelb", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Angle, "Grün", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {3, 0, 1, MP_ArgKind::Angle, "Cyan", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {4, 0, 1, MP_ArgKind::Angle, "Blau", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {5, 0, 1, MP_ArgKind::Angle, "Magenta", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kHueExpose[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kVignette[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
    {1, 0, 1, MP_ArgKind::Level, "steepness", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "aspect mix", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Position, "centre x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centre y", 0.0f, 1.0f, 0.5f},
    {4, 0, 1, MP_ArgKind::Colour, "tint red", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Colour, "tint green", 0.0f, 1.0f, 0.5f},
    {4, 2, 1, MP_ArgKind::Colour, "tint blue", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kCenterLight[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Zentrum hell", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Umgebung hell", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Bildformat", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kWhitebalance[] = {
    {0, 2, 1, MP_ArgKind::Colour, "Graupunkt Rot", 0.0f, 1.0f, 0.5f},
    {0, 3, 1, MP_ArgKind::Colour, "Graupunkt Grün", 0.0f, 1.0f, 0.5f},
    {0, 4, 1, MP_ArgKind::Colour, "Graupunkt Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kRemoveArtifacts[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Stufen", 0.0f, 1.0f, 0.5f, 1.0f, 9.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Farbstufen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDitherFS[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kPercentbwpoint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schwarzpunkt", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Mittelpunkt", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Weißpunkt", 0.0f, 1.0f, 1.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kErode[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Schärfe", 0.0f, 1.0f, 0.75f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDilate[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Schärfe", 0.0f, 1.0f, 0.75f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDoppler[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Weichheit", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

}  // namespace

void MP_RegisterToolArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelSharpen", kSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelSubSharpen", kSubSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelBasicTools", kBasicTools);
  MP_RegisterOperatorArgs("MP_calcPixelHighlightProtect", kHighlightProtect);
  MP_RegisterOperatorArgs("MP_calcPixelHighlightRecover", kHighlightRecover);
  MP_RegisterOperatorArgs("MP_calcPixelHSL", kHSL);
  MP_RegisterOperatorArgs("MP_calcPixelRYBHSL", kRYBHSL);
  MP_RegisterOperatorArgs("MP_calcPixelAdjustHSL", kAdjustHSL);
  MP_RegisterOperatorArgs("MP_calcPixelHueShift", kHueShift);
  MP_RegisterOperatorArgs("MP_calcPixelHueExpose", kHueExpose);
  MP_RegisterOperatorArgs("MP_calcPixelVignette", kVignette);
  MP_RegisterOperatorArgs("MP_calcPixelCenterLight", kCenterLight);
  MP_RegisterOperatorArgs("MP_calcPixelWhitebalance", kWhitebalance);
  MP_RegisterOperatorArgs("MP_calcPixelRemoveArtifacts", kRemoveArtifacts);
  MP_RegisterOperatorArgs("MP_calcPixelDitherFS", kDitherFS);
  MP_RegisterOperatorArgs("MP_calcPixelpercentbwpoint", kPercentbwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelErode", kErode);
  MP_RegisterOperatorArgs("MP_calcPixelDilate", kDilate);
  MP_RegisterOperatorArgs("MP_calcPixelDoppler", kDoppler);
}
