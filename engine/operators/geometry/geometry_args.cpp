// Argument tables of the geometry operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kLensCorrection[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kChromaticMove[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kAirbag[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {2, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kRotate[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Winkel", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Angle, "Twist", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Percent, "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kAddFrame[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Bildgröße", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kMotivFrame[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Kacheln", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Angle, "Farbton", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Percent, "Sättigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Helligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Unschärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Bildgröße", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kTrapez[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Vertikal Trapez", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Horizontal Trapez", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Vertikal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Horizontal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kOffset[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Horizontal", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Vertikal", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kPerspective[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Vertikal Neigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Horizontal Neigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kScissor[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Horizontal Scherung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Vertikal Scherung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kStretch[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Horizontal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Vertikal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kHorizon[] = {
    {0, 0, 1, MP_ArgKind::Angle, "Neigung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {1, 0, 1, MP_ArgKind::Percent, "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {2, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDissolve[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kHorMirror[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Spiegelung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Achse x", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "Achse y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kVerMirror[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Spiegelung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "Achse x", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "Achse y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kTwirl[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Angle, "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Percent, "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kMagnet[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%"},
    {3, 0, 1, MP_ArgKind::Position, "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kWaveDistort[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kGlasStruct[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

}  // namespace

void MP_RegisterGeometryArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelLensCorrection", kLensCorrection);
  MP_RegisterOperatorArgs("MP_calcPixelChromaticMove", kChromaticMove);
  MP_RegisterOperatorArgs("MP_calcPixelAirbag", kAirbag);
  MP_RegisterOperatorArgs("MP_calcPixelRotate", kRotate);
  MP_RegisterOperatorArgs("MP_calcPixelAddFrame", kAddFrame);
  MP_RegisterOperatorArgs("MP_calcPixelMotivFrame", kMotivFrame);
  MP_RegisterOperatorArgs("MP_calcPixelTrapez", kTrapez);
  MP_RegisterOperatorArgs("MP_calcPixelOffset", kOffset);
  MP_RegisterOperatorArgs("MP_calcPixelPerspective", kPerspective);
  MP_RegisterOperatorArgs("MP_calcPixelScissor", kScissor);
  MP_RegisterOperatorArgs("MP_calcPixelStretch", kStretch);
  MP_RegisterOperatorArgs("MP_calcPixelHorizon", kHorizon);
  MP_RegisterOperatorArgs("MP_calcPixelDissolve", kDissolve);
  MP_RegisterOperatorArgs("MP_calcPixelHorMirror", kHorMirror);
  MP_RegisterOperatorArgs("MP_calcPixelVerMirror", kVerMirror);
  MP_RegisterOperatorArgs("MP_calcPixelTwirl", kTwirl);
  MP_RegisterOperatorArgs("MP_calcPixelMagnet", kMagnet);
  MP_RegisterOperatorArgs("MP_calcPixelWaveDistort", kWaveDistort);
  MP_RegisterOperatorArgs("MP_calcPixelGlasStruct", kGlasStruct);
}
