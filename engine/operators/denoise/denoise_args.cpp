// Argument tables of the denoising operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kDeNoiseAverage[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kSubDeNoiseAverage[] = {
    {0, 0, 1, MP_ArgKind::Level, "overall strength", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "mean share", 0.0f, 1.0f, 0.0f},
    MP_AreasArg(2),
};

constexpr MP_Arg kDeNoiseMedian[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kDeNoiseGapfill[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Iterationen", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Mittelwertanteil", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kDeNoiseVariance[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseMinMax[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kDeNoiseIterative[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 0.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Count, "Iterationen", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kDeNoiseHD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseUHD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseU2HD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseLumHD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kMaskDeNoiseLumHD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Maskenstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Maskenglättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Maskenhelligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "Maske umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, ""},
    {6, 0, 1, MP_ArgKind::Switch, "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kMaskDeNoiseArtifactsLumHD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.2f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Maskenstärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Maskenglättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Maskenhelligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "Maske umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, ""},
    {6, 0, 1, MP_ArgKind::Switch, "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kDeNoiseLumIterHD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kDeNoiseLumUHD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseLumU2HD[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Schärfe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kColorClouds[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseBanding[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 1.0f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseColor[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 25.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseFlatten[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kDeNoiseRecover[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

}  // namespace

void MP_RegisterDenoiseArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseAverage", kDeNoiseAverage);
  MP_RegisterOperatorArgs("MP_calcPixelSubDeNoiseAverage", kSubDeNoiseAverage);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseMedian", kDeNoiseMedian);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseGapfill", kDeNoiseGapfill);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseVariance", kDeNoiseVariance);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseMinMax", kDeNoiseMinMax);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseIterative", kDeNoiseIterative);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseHD", kDeNoiseHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseUHD", kDeNoiseUHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseU2HD", kDeNoiseU2HD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumHD", kDeNoiseLumHD);
  MP_RegisterOperatorArgs("MP_calcPixelMaskDeNoiseLumHD", kMaskDeNoiseLumHD);
  MP_RegisterOperatorArgs("MP_calcPixelMaskDeNoiseArtifactsLumHD", kMaskDeNoiseArtifactsLumHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumIterHD", kDeNoiseLumIterHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumUHD", kDeNoiseLumUHD);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseLumU2HD", kDeNoiseLumU2HD);
  MP_RegisterOperatorArgs("MP_calcPixelColorClouds", kColorClouds);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseBanding", kDeNoiseBanding);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseColor", kDeNoiseColor);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseFlatten", kDeNoiseFlatten);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseRecover", kDeNoiseRecover);
}
