// Argument tables of the style look operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kStyleIndianSummer[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Leuchten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kStyleButtercream[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "Tönungsfarbe Rot", 0.0f, 1.0f, 1.0f},
    {3, 3, 1, MP_ArgKind::Colour, "Tönungsfarbe Grün", 0.0f, 1.0f, 0.9f},
    {3, 4, 1, MP_ArgKind::Colour, "Tönungsfarbe Blau", 0.0f, 1.0f, 0.7f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStyleHolga[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStyleOrton[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kStyleLomo[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStyleDragan[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Verstärkung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Bleichen", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStyleLithPrint[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "Tonfarbe Rot", 0.0f, 1.0f, 0.7f},
    {3, 3, 1, MP_ArgKind::Colour, "Tonfarbe Grün", 0.0f, 1.0f, 0.5f},
    {3, 4, 1, MP_ArgKind::Colour, "Tonfarbe Blau", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStyleInfrared[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kStyleHighKey[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Lokaler Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Farbintensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Feinkontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Aufhellung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kStyleLowKey[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Lokaler Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Farbintensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Feinkontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStyleCross[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Körnung", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Randlicht", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

}  // namespace

void MP_RegisterLookArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelStyleIndianSummer", kStyleIndianSummer);
  MP_RegisterOperatorArgs("MP_calcPixelStyleButtercream", kStyleButtercream);
  MP_RegisterOperatorArgs("MP_calcPixelStyleHolga", kStyleHolga);
  MP_RegisterOperatorArgs("MP_calcPixelStyleOrton", kStyleOrton);
  MP_RegisterOperatorArgs("MP_calcPixelStyleLomo", kStyleLomo);
  MP_RegisterOperatorArgs("MP_calcPixelStyleDragan", kStyleDragan);
  MP_RegisterOperatorArgs("MP_calcPixelStyleLithPrint", kStyleLithPrint);
  MP_RegisterOperatorArgs("MP_calcPixelStyleInfrared", kStyleInfrared);
  MP_RegisterOperatorArgs("MP_calcPixelStyleHighKey", kStyleHighKey);
  MP_RegisterOperatorArgs("MP_calcPixelStyleLowKey", kStyleLowKey);
  MP_RegisterOperatorArgs("MP_calcPixelStyleCross", kStyleCross);
}
