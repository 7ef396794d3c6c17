// Argument tables of the lens and focus operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kFocus[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Schärfebereich", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {2, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kBokehBlur[] = {
    {0, 0, 1, MP_ArgKind::Choice, "shape", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "size", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Level, "highlight weight", 0.0f, 1.0f, 0.0f},
    {4, 0, 1, MP_ArgKind::Level, "colour of the spread", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "working size", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kBokehLight[] = {
    {0, 0, 1, MP_ArgKind::Choice, "shape", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "size", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Angle, "rotation", 0.0f, 1.0f, 0.0f},
    {3, 0, 1, MP_ArgKind::Level, "highlight weight", 0.0f, 1.0f, 0.0f},
    {4, 0, 1, MP_ArgKind::Level, "colour of the spread", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "working size", 0.0f, 1.0f, 0.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTiltShift[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Übergang", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Level, "Farbtemperatur", 0.0f, 1.0f, 0.34f, 1000.0f, 16500.0f, "K"},
    {3, 0, 1, MP_ArgKind::Position, "Schärfeachse x1", 0.0f, 1.0f, 0.0f},
    {3, 1, 1, MP_ArgKind::Position, "Schärfeachse y1", 0.0f, 1.0f, 0.5f},
    {3, 2, 1, MP_ArgKind::Position, "Schärfeachse x2", 0.0f, 1.0f, 1.0f},
    {3, 3, 1, MP_ArgKind::Position, "Schärfeachse y2", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kTiltColor[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Bandbreite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Luminanz erhalten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Schärfeachse x1", 0.0f, 1.0f, 0.0f},
    {2, 1, 1, MP_ArgKind::Position, "Schärfeachse y1", 0.0f, 1.0f, 0.5f},
    {2, 2, 1, MP_ArgKind::Position, "Schärfeachse x2", 0.0f, 1.0f, 1.0f},
    {2, 3, 1, MP_ArgKind::Position, "Schärfeachse y2", 0.0f, 1.0f, 0.5f},
    {3, 2, 1, MP_ArgKind::Colour, "Tönungsfarbe Rot", 0.0f, 1.0f, 1.0f},
    {3, 3, 1, MP_ArgKind::Colour, "Tönungsfarbe Grün", 0.0f, 1.0f, 0.6f},
    {3, 4, 1, MP_ArgKind::Colour, "Tönungsfarbe Blau", 0.0f, 1.0f, 0.2f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kTiltGamma[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Gamma Korrektur", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Bandbreite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Schärfeachse x1", 0.0f, 1.0f, 0.0f},
    {2, 1, 1, MP_ArgKind::Position, "Schärfeachse y1", 0.0f, 1.0f, 0.5f},
    {2, 2, 1, MP_ArgKind::Position, "Schärfeachse x2", 0.0f, 1.0f, 1.0f},
    {2, 3, 1, MP_ArgKind::Position, "Schärfeachse y2", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

}  // namespace

void MP_RegisterLensArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelFocus", kFocus);
  MP_RegisterOperatorArgs("MP_calcPixelBokehBlur", kBokehBlur);
  MP_RegisterOperatorArgs("MP_calcPixelBokehLight", kBokehLight);
  MP_RegisterOperatorArgs("MP_calcPixelTiltShift", kTiltShift);
  MP_RegisterOperatorArgs("MP_calcPixelTiltColor", kTiltColor);
  MP_RegisterOperatorArgs("MP_calcPixelTiltGamma", kTiltGamma);
}
