// Argument tables of the tonal operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kSoftAstroDetail[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "smoothing", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kSoftContrast[] = {
    // Up to 3: the iterative tone mapping's closing step smooths by ((k + 1) / N)^E x F.
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 3.0f, 0.75f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.375f, -100.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kLuminanceContrast[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Level, "Details", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "px"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kSoftDetail[] = {
    // Up to 3, as for the soft contrast: the iterative tone mapping's closing step.
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 3.0f, 0.4f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.75f, -100.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kSoftContour[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kSoftRGBContrast[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 200.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kSoftBorderlight[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Rand links", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Rand rechts", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Rand oben", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Rand unten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

}  // namespace

void MP_RegisterTonalArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelSoftAstroDetail", kSoftAstroDetail);
  MP_RegisterOperatorArgs("MP_calcPixelSoftContrast", kSoftContrast);
  MP_RegisterOperatorArgs("MP_calcPixelLuminanceContrast", kLuminanceContrast);
  MP_RegisterOperatorArgs("MP_calcPixelSoftDetail", kSoftDetail);
  MP_RegisterOperatorArgs("MP_calcPixelSoftContour", kSoftContour);
  MP_RegisterOperatorArgs("MP_calcPixelSoftRGBContrast", kSoftRGBContrast);
  MP_RegisterOperatorArgs("MP_calcPixelSoftBorderlight", kSoftBorderlight);
}
