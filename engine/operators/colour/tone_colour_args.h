#pragma once
// The argument tables of the operators of tone_colour.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_NegativeArgs[] = {
    MP_LayerModeArg(0),
    MP_LayerOpacityArg(0),
    MP_AreasArg(1),
};

inline constexpr MP_Arg MP_GammaColorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "gammaRed", "Gamma Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "gammaGreen", "Gamma Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "gammaBlue", "Gamma Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_SigmoidColorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "gammaRed", "Gamma Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "steepnessRed", "Steilheit Rot", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "gammaGreen", "Gamma Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "steepnessGreen", "Steilheit Grün", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "gammaBlue", "Gamma Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "steepnessBlue", "Steilheit Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_SepiaArgs[] = {
    {0, 0, 12, MP_ArgKind::Curve, "strengthCurve", "Stärkekurve", 0.0f, 1.0f, 1.0f},
    {1, 2, 1, MP_ArgKind::Colour, "toneColourRed", "Tonfarbe Rot", 0.0f, 1.0f, 0.7f},
    {1, 3, 1, MP_ArgKind::Colour, "toneColourGreen", "Tonfarbe Grün", 0.0f, 1.0f, 0.5f},
    {1, 4, 1, MP_ArgKind::Colour, "toneColourBlue", "Tonfarbe Blau", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

inline constexpr MP_Arg MP_ColorBalanceArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_ColorExchangeArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "redGreen", "Rot/Grün", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "redBlue", "Rot/Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "greenBlue", "Grün/Blau", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_ColorPaletteArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "orange", "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "yellow", "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "cyan", "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "magenta", "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "pink", "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_HSLColorPaletteArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "orange", "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "yellow", "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "cyan", "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "magenta", "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "pink", "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_HSLLuminancePaletteArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "orange", "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "yellow", "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "cyan", "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "magenta", "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "pink", "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_HSLHuePaletteArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "orange", "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "yellow", "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "cyan", "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "magenta", "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "pink", "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_ColorSpectrumArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "orange", "Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "yellow", "Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "cyan", "Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "magenta", "Magenta", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "pink", "Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

inline constexpr MP_Arg MP_ExtendedColorSpectrumArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "redOrange", "Rot/Orange", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "orangeYellow", "Orange/Gelb", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "yellowGreen", "Gelb/Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "greenCyan", "Grün/Cyan", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "cyanBlue", "Cyan/Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "blueViolet", "Blau/Violett", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "magentaPink", "Magenta/Rosa", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {7, 0, 1, MP_ArgKind::Percent, "pinkRed", "Rosa/Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};
