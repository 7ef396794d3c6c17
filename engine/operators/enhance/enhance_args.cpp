// Argument tables of the enhance operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kCombinedPrePass[] = {
    {0, 0, 1, MP_ArgKind::Level, "smoothing strength of flat areas", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "desaturation of dark areas", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Colour, "white value red", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {2, 1, 1, MP_ArgKind::Colour, "white value green", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {2, 2, 1, MP_ArgKind::Colour, "white value blue", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {3, 0, 9, MP_ArgKind::Level, "first colour matrix", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {4, 0, 9, MP_ArgKind::Level, "second colour matrix", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 0.0f},
};

constexpr MP_Arg kRAWGeometry[] = {
    {0, 0, 1, MP_ArgKind::Level, "lens distortion", 0.0f, 1.0f, 0.5f},
    {1, 0, 1, MP_ArgKind::Level, "vertical perspective", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "horizontal perspective", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Angle, "rotation", 0.0f, 1.0f, 0.5f},
    {4, 0, 1, MP_ArgKind::Level, "scale", 0.0f, 1.0f, 0.0f},
    {5, 0, 1, MP_ArgKind::Level, "aspect", 0.0f, 1.0f, 0.5f},
    {6, 0, 1, MP_ArgKind::Position, "shift x", 0.0f, 1.0f, 0.5f},
    {6, 1, 1, MP_ArgKind::Position, "shift y", 0.0f, 1.0f, 0.5f},
    {7, 0, 1, MP_ArgKind::Position, "centre x", 0.0f, 1.0f, 0.5f},
    {7, 1, 1, MP_ArgKind::Position, "centre y", 0.0f, 1.0f, 0.5f},
    {8, 0, 1, MP_ArgKind::Switch, "automatic fit", 0.0f, 1.0f, 0.0f},
    {9, 0, 4, MP_ArgKind::Level, "trapezoid and stretch corrections", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kEnhance[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Detail", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kColorEnhance[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Detail", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Mikrokontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "Zielfarbe Rot", 0.0f, 1.0f, 0.5f},
    {3, 3, 1, MP_ArgKind::Colour, "Zielfarbe Grün", 0.0f, 1.0f, 0.5f},
    {3, 4, 1, MP_ArgKind::Colour, "Zielfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kArtworkEnhance[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Detail", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

}  // namespace

void MP_RegisterEnhanceArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelCombinedPrePass", kCombinedPrePass);
  MP_RegisterOperatorArgs("MP_calcPixelRAWGeometry", kRAWGeometry);
  MP_RegisterOperatorArgs("MP_calcPixelEnhance", kEnhance);
  MP_RegisterOperatorArgs("MP_calcPixelColorEnhance", kColorEnhance);
  MP_RegisterOperatorArgs("MP_calcPixelArtworkEnhance", kArtworkEnhance);
}
