// Argument tables of the colour and exposure operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kOriginalBlend[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Menge", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kSyntheticExposePicture[] = {
    {0, 0, 1, MP_ArgKind::Level, "exposure value", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kReExposePicture[] = {
    {0, 0, 1, MP_ArgKind::Level, "old exposure value", 0.0f, 1.0f, 0.5f},
    {1, 0, 1, MP_ArgKind::Level, "new exposure value", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kLocalWhitebalance[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kColorIntensity[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kColorVibrance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kSmartColorVibrance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kColorMix[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Menge", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 2, 1, MP_ArgKind::Colour, "Mischfarbe Rot", 0.0f, 1.0f, 1.0f},
    {1, 3, 1, MP_ArgKind::Colour, "Mischfarbe Grün", 0.0f, 1.0f, 0.8f},
    {1, 4, 1, MP_ArgKind::Colour, "Mischfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kColorTemperature[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kPolfilter[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Lichter", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Farbe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kPastell[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kWeighedBW[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kHalfWeighedBW[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Spreizung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kWeighedRGB[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kReduceFog[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kFlattenLuminance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gamma Korrektur", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "Zielfarbe Rot", 0.0f, 1.0f, 0.5f},
    {3, 3, 1, MP_ArgKind::Colour, "Zielfarbe Grün", 0.0f, 1.0f, 0.5f},
    {3, 4, 1, MP_ArgKind::Colour, "Zielfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kColorTint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_ArgTable kBwpoint{};

constexpr MP_Arg kManualbwpoint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kAutomaticbwpoint[] = {
    MP_LayerModeArg(0),
    MP_LayerOpacityArg(0),
    MP_AreasArg(1),
};

constexpr MP_Arg kManualRGBpoint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schwarzpunkt Rot", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Weißpunkt Rot", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Schwarzpunkt Grün", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Weißpunkt Grün", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Schwarzpunkt Blau", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Weißpunkt Blau", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kLightShadow[] = {
    {0, 0, 1, MP_ArgKind::Level, "Lichter abschneiden", 0.0f, 1.0f, 1.0f, 50.0f, 100.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "Schatten abschneiden", 0.0f, 1.0f, 0.0f, 0.0f, 50.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Lichter anpassen", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schatten anpassen", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kColorLightShadow[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Lichter", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kExposureValue[] = {
    {0, 0, 1, MP_ArgKind::Level, "Belichtung", 0.0f, 1.0f, 0.5f, -10.0f, 10.0f, "EV"},
    {1, 0, 1, MP_ArgKind::Level, "Justieren", 0.0f, 1.0f, 0.5f, -1.0f, 1.0f, "EV"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kBalanceShadowLight[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schatten", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Lichter", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kBalanceRGBShadowLight[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schatten Rot", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Lichter Rot", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Schatten Grün", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Lichter Grün", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Schatten Blau", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Lichter Blau", 0.0f, 1.0f, 0.5f, 0.0f, 200.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kColorHarmonic[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Referenzbild", 0.0f, 1.0f, 0.0f, 950.0f, 979.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kColorAHarmonic[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Referenzbild", 0.0f, 1.0f, 0.0f, 880.0f, 889.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kColorBHarmonic[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Referenzbild", 0.0f, 1.0f, 0.0f, 690.0f, 701.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kColorCHarmonic[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Referenzbild", 0.0f, 1.0f, 0.0f, 710.0f, 719.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kColorDHarmonic[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Referenzbild", 0.0f, 1.0f, 0.0f, 950.0f, 979.0f, ""},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Himmel", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Haut", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kVelvetGaussSmooth[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Mischung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Vergrößerung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Spreizung", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kBWcorrection[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Lichter Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Lichter Cyan/Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichter Magenta/Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Lichter Gelb/Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Schatten Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Schatten Cyan/Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Schatten Magenta/Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Schatten Gelb/Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kToneCalibrate[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Luminanz", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Breite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "Kurven anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, ""},
    {6, 2, 1, MP_ArgKind::Colour, "Kalibrierfarbe Rot", 0.0f, 1.0f, 0.5f},
    {6, 3, 1, MP_ArgKind::Colour, "Kalibrierfarbe Grün", 0.0f, 1.0f, 0.5f},
    {6, 4, 1, MP_ArgKind::Colour, "Kalibrierfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kRGBTransform[] = {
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

constexpr MP_Arg kAutoRGBTransform[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kHistogramEqualize[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kGradationLagrange[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kLogGradationLagrange[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kGradationHSLLagrange[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kGradationHSVLagrange[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Gradationskurve", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kAdjustLuminance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Helligkeit 1", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit 2", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Helligkeit 3", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Helligkeit 4", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Helligkeit 5", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Helligkeit 6", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Helligkeit 7", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Helligkeit 8", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kColorGradation[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Rot", 0.0f, 1.0f, 1.0f},
    {1, 0, 12, MP_ArgKind::Curve, "Grün", 0.0f, 1.0f, 1.0f},
    {2, 0, 12, MP_ArgKind::Curve, "Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kLogColorGradation[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Rot", 0.0f, 1.0f, 1.0f},
    {1, 0, 12, MP_ArgKind::Curve, "Grün", 0.0f, 1.0f, 1.0f},
    {2, 0, 12, MP_ArgKind::Curve, "Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDynamicLuminance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kDoubleDynamicLuminance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Kompression", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kBleachBypass[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Entsättigung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kLightTuner[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kSoftRelief[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Weichzeichnung", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Tönung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {4, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    {5, 2, 1, MP_ArgKind::Colour, "Tönungsfarbe Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "Tönungsfarbe Grün", 0.0f, 1.0f, 0.9f},
    {5, 4, 1, MP_ArgKind::Colour, "Tönungsfarbe Blau", 0.0f, 1.0f, 0.7f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kAddReflector[] = {
    {0, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {0, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    {1, 2, 1, MP_ArgKind::Colour, "Reflektorfarbe Rot", 0.0f, 1.0f, 1.0f},
    {1, 3, 1, MP_ArgKind::Colour, "Reflektorfarbe Grün", 0.0f, 1.0f, 0.9f},
    {1, 4, 1, MP_ArgKind::Colour, "Reflektorfarbe Blau", 0.0f, 1.0f, 0.7f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kGreyscale[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kColorFilter[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Filterfarbton", 0.0f, 1.0f, 0.0f, 0.0f, 360.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "Filterstärke", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Grauanteil", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kNegative[] = {
    MP_LayerModeArg(0),
    MP_LayerOpacityArg(0),
    MP_AreasArg(1),
};

constexpr MP_Arg kGammaColor[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Gamma Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Gamma Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gamma Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kSigmoidColor[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Gamma Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Steilheit Rot", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gamma Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Steilheit Grün", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Gamma Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Steilheit Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kSepia[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Stärkekurve", 0.0f, 1.0f, 1.0f},
    {1, 2, 1, MP_ArgKind::Colour, "Tonfarbe Rot", 0.0f, 1.0f, 0.7f},
    {1, 3, 1, MP_ArgKind::Colour, "Tonfarbe Grün", 0.0f, 1.0f, 0.5f},
    {1, 4, 1, MP_ArgKind::Colour, "Tonfarbe Blau", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kColorBalance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kColorExchange[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot/Grün", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Rot/Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Grün/Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kColorPalette[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kHSLColorPalette[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kHSLLuminancePalette[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kHSLHuePalette[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kColorSpectrum[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kExtendedColorSpectrum[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot/Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Orange/Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Gelb/Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Grün/Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Cyan/Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Blau/Violett", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Magenta/Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "Rosa/Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kChromaticZoom[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kDirBlur[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Richtung x1", 0.0f, 1.0f, 0.4f},
    {1, 1, 1, MP_ArgKind::Position, "Richtung y1", 0.0f, 1.0f, 0.5f},
    {1, 2, 1, MP_ArgKind::Position, "Richtung x2", 0.0f, 1.0f, 0.6f},
    {1, 3, 1, MP_ArgKind::Position, "Richtung y2", 0.0f, 1.0f, 0.5f},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kHorBlur[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Richtung x1", 0.0f, 1.0f, 0.4f},
    {1, 1, 1, MP_ArgKind::Position, "Richtung y1", 0.0f, 1.0f, 0.5f},
    {1, 2, 1, MP_ArgKind::Position, "Richtung x2", 0.0f, 1.0f, 0.6f},
    {1, 3, 1, MP_ArgKind::Position, "Richtung y2", 0.0f, 1.0f, 0.5f},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kVerBlur[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Richtung x1", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "Richtung y1", 0.0f, 1.0f, 0.4f},
    {1, 2, 1, MP_ArgKind::Position, "Richtung x2", 0.0f, 1.0f, 0.5f},
    {1, 3, 1, MP_ArgKind::Position, "Richtung y2", 0.0f, 1.0f, 0.6f},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDirSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Richtung x1", 0.0f, 1.0f, 0.4f},
    {1, 1, 1, MP_ArgKind::Position, "Richtung y1", 0.0f, 1.0f, 0.5f},
    {1, 2, 1, MP_ArgKind::Position, "Richtung x2", 0.0f, 1.0f, 0.6f},
    {1, 3, 1, MP_ArgKind::Position, "Richtung y2", 0.0f, 1.0f, 0.5f},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kRadialBlur[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Bogenlänge", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kColorSpaceConversion[] = {
    {3, 0, 9, MP_ArgKind::Level, "first matrix", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {4, 0, 9, MP_ArgKind::Level, "second matrix", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 0.0f},
};

constexpr MP_Arg kSinCity[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Graukurve", 0.0f, 1.0f, 1.0f},
    {1, 2, 1, MP_ArgKind::Colour, "Zielfarbe Rot", 0.0f, 1.0f, 0.8f},
    {1, 3, 1, MP_ArgKind::Colour, "Zielfarbe Grün", 0.0f, 1.0f, 0.1f},
    {1, 4, 1, MP_ArgKind::Colour, "Zielfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kInvSinCity[] = {
    {0, 0, 12, MP_ArgKind::Curve, "Graukurve", 0.0f, 1.0f, 1.0f},
    {1, 2, 1, MP_ArgKind::Colour, "Zielfarbe Rot", 0.0f, 1.0f, 0.8f},
    {1, 3, 1, MP_ArgKind::Colour, "Zielfarbe Grün", 0.0f, 1.0f, 0.1f},
    {1, 4, 1, MP_ArgKind::Colour, "Zielfarbe Blau", 0.0f, 1.0f, 0.1f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kRedEyes[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

}  // namespace

void MP_RegisterColourArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelOriginalBlend", kOriginalBlend);
  MP_RegisterOperatorArgs("MP_calcPixelSyntheticExposePicture", kSyntheticExposePicture);
  MP_RegisterOperatorArgs("MP_calcPixelReExposePicture", kReExposePicture);
  MP_RegisterOperatorArgs("MP_calcPixelLocalWhitebalance", kLocalWhitebalance);
  MP_RegisterOperatorArgs("MP_calcPixelColorIntensity", kColorIntensity);
  MP_RegisterOperatorArgs("MP_calcPixelColorVibrance", kColorVibrance);
  MP_RegisterOperatorArgs("MP_calcPixelSmartColorVibrance", kSmartColorVibrance);
  MP_RegisterOperatorArgs("MP_calcPixelColorMix", kColorMix);
  MP_RegisterOperatorArgs("MP_calcPixelColorTemperature", kColorTemperature);
  MP_RegisterOperatorArgs("MP_calcPixelPolfilter", kPolfilter);
  MP_RegisterOperatorArgs("MP_calcPixelPastell", kPastell);
  MP_RegisterOperatorArgs("MP_calcPixelWeighedBW", kWeighedBW);
  MP_RegisterOperatorArgs("MP_calcPixelHalfWeighedBW", kHalfWeighedBW);
  MP_RegisterOperatorArgs("MP_calcPixelWeighedRGB", kWeighedRGB);
  MP_RegisterOperatorArgs("MP_calcPixelReduceFog", kReduceFog);
  MP_RegisterOperatorArgs("MP_calcPixelFlattenLuminance", kFlattenLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelColorTint", kColorTint);
  MP_RegisterOperatorArgs("MP_calcPixelbwpoint", kBwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelmanualbwpoint", kManualbwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelautomaticbwpoint", kAutomaticbwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelManualRGBpoint", kManualRGBpoint);
  MP_RegisterOperatorArgs("MP_calcPixelLightShadow", kLightShadow);
  MP_RegisterOperatorArgs("MP_calcPixelColorLightShadow", kColorLightShadow);
  MP_RegisterOperatorArgs("MP_calcPixelExposureValue", kExposureValue);
  MP_RegisterOperatorArgs("MP_calcPixelBalanceShadowLight", kBalanceShadowLight);
  MP_RegisterOperatorArgs("MP_calcPixelBalanceRGBShadowLight", kBalanceRGBShadowLight);
  MP_RegisterOperatorArgs("MP_calcPixelColorHarmonic", kColorHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorAHarmonic", kColorAHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorBHarmonic", kColorBHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorCHarmonic", kColorCHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelColorDHarmonic", kColorDHarmonic);
  MP_RegisterOperatorArgs("MP_calcPixelVelvetGaussSmooth", kVelvetGaussSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelBWcorrection", kBWcorrection);
  MP_RegisterOperatorArgs("MP_calcPixelToneCalibrate", kToneCalibrate);
  MP_RegisterOperatorArgs("MP_calcPixelRGBTransform", kRGBTransform);
  MP_RegisterOperatorArgs("MP_calcPixelAutoRGBTransform", kAutoRGBTransform);
  MP_RegisterOperatorArgs("MP_calcPixelHistogramEqualize", kHistogramEqualize);
  MP_RegisterOperatorArgs("MP_calcPixelGradationLagrange", kGradationLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelLogGradationLagrange", kLogGradationLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelGradationHSLLagrange", kGradationHSLLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelGradationHSVLagrange", kGradationHSVLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelAdjustLuminance", kAdjustLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelColorGradation", kColorGradation);
  MP_RegisterOperatorArgs("MP_calcPixelLogColorGradation", kLogColorGradation);
  MP_RegisterOperatorArgs("MP_calcPixelDynamicLuminance", kDynamicLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelDoubleDynamicLuminance", kDoubleDynamicLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelBleachBypass", kBleachBypass);
  MP_RegisterOperatorArgs("MP_calcPixelLightTuner", kLightTuner);
  MP_RegisterOperatorArgs("MP_calcPixelSoftRelief", kSoftRelief);
  MP_RegisterOperatorArgs("MP_calcPixelAddReflector", kAddReflector);
  MP_RegisterOperatorArgs("MP_calcPixelGreyscale", kGreyscale);
  MP_RegisterOperatorArgs("MP_calcPixelColorFilter", kColorFilter);
  MP_RegisterOperatorArgs("MP_calcPixelNegative", kNegative);
  MP_RegisterOperatorArgs("MP_calcPixelGammaColor", kGammaColor);
  MP_RegisterOperatorArgs("MP_calcPixelSigmoidColor", kSigmoidColor);
  MP_RegisterOperatorArgs("MP_calcPixelSepia", kSepia);
  MP_RegisterOperatorArgs("MP_calcPixelColorBalance", kColorBalance);
  MP_RegisterOperatorArgs("MP_calcPixelColorExchange", kColorExchange);
  MP_RegisterOperatorArgs("MP_calcPixelColorPalette", kColorPalette);
  MP_RegisterOperatorArgs("MP_calcPixelHSLColorPalette", kHSLColorPalette);
  MP_RegisterOperatorArgs("MP_calcPixelHSLLuminancePalette", kHSLLuminancePalette);
  MP_RegisterOperatorArgs("MP_calcPixelHSLHuePalette", kHSLHuePalette);
  MP_RegisterOperatorArgs("MP_calcPixelColorSpectrum", kColorSpectrum);
  MP_RegisterOperatorArgs("MP_calcPixelExtendedColorSpectrum", kExtendedColorSpectrum);
  MP_RegisterOperatorArgs("MP_calcPixelChromaticZoom", kChromaticZoom);
  MP_RegisterOperatorArgs("MP_calcPixelDirBlur", kDirBlur);
  MP_RegisterOperatorArgs("MP_calcPixelHorBlur", kHorBlur);
  MP_RegisterOperatorArgs("MP_calcPixelVerBlur", kVerBlur);
  MP_RegisterOperatorArgs("MP_calcPixelDirSharpen", kDirSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelRadialBlur", kRadialBlur);
  MP_RegisterOperatorArgs("MP_calcPixelColorSpaceConversion", kColorSpaceConversion);
  MP_RegisterOperatorArgs("MP_calcPixelSinCity", kSinCity);
  MP_RegisterOperatorArgs("MP_calcPixelInvSinCity", kInvSinCity);
  MP_RegisterOperatorArgs("MP_calcPixelRedEyes", kRedEyes);
}
