// Argument tables of the grain operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kAddGrain[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kFractalGrain[] = {
    {0, 0, 1, MP_ArgKind::Level, "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {2, 0, 1, MP_ArgKind::Count, "Iterationen", 0.0f, 1.0f, 0.5125f, 0.0f, 50.0f, ""},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kFractalHSVGrain[] = {
    {0, 0, 1, MP_ArgKind::Level, "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {2, 0, 1, MP_ArgKind::Count, "Iterationen", 0.0f, 1.0f, 0.5125f, 0.0f, 50.0f, ""},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kFractalHSLGrain[] = {
    {0, 0, 1, MP_ArgKind::Level, "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {2, 0, 1, MP_ArgKind::Count, "Iterationen", 0.0f, 1.0f, 0.5125f, 0.0f, 50.0f, ""},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kAnalogGrain[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Typ", 0.0f, 1.0f, 0.0f, 900.0f, 917.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.251f, 1.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {4, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    {5, 2, 1, MP_ArgKind::Colour, "Farbton Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "Farbton Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "Farbton Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kAnalogHSVGrain[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Typ", 0.0f, 1.0f, 0.0f, 900.0f, 917.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.251f, 1.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {4, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    {5, 2, 1, MP_ArgKind::Colour, "Farbton Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "Farbton Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "Farbton Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kAnalogHSLGrain[] = {
    {0, 0, 1, MP_ArgKind::Choice, "Typ", 0.0f, 1.0f, 0.0f, 900.0f, 917.0f, ""},
    {1, 0, 1, MP_ArgKind::Level, "ISO", 0.0f, 1.0f, 0.125f, 0.0f, 6400.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.251f, 1.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Count, "Zufall", 0.0f, 1.0f, 0.5f, 0.0f, 1000.0f, ""},
    {4, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    {5, 2, 1, MP_ArgKind::Colour, "Farbton Rot", 0.0f, 1.0f, 1.0f},
    {5, 3, 1, MP_ArgKind::Colour, "Farbton Grün", 0.0f, 1.0f, 1.0f},
    {5, 4, 1, MP_ArgKind::Colour, "Farbton Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

}  // namespace

void MP_RegisterGrainArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelAddGrain", kAddGrain);
  MP_RegisterOperatorArgs("MP_calcPixelFractalGrain", kFractalGrain);
  MP_RegisterOperatorArgs("MP_calcPixelFractalHSVGrain", kFractalHSVGrain);
  MP_RegisterOperatorArgs("MP_calcPixelFractalHSLGrain", kFractalHSLGrain);
  MP_RegisterOperatorArgs("MP_calcPixelAnalogGrain", kAnalogGrain);
  MP_RegisterOperatorArgs("MP_calcPixelAnalogHSVGrain", kAnalogHSVGrain);
  MP_RegisterOperatorArgs("MP_calcPixelAnalogHSLGrain", kAnalogHSLGrain);
}
