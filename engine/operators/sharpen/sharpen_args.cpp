// Argument tables of the sharpening and non-local-means operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kHDSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.5f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kHDLumSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kMaskHDLumSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Maske glätten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Luminanz addieren", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "Maske invertieren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, ""},
    {6, 0, 1, MP_ArgKind::Switch, "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kUHDLumSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kU2HDLumSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Qualität", 0.0f, 1.0f, 0.223f, 1.0f, 10.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kGradientHDSharpen[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Mischung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kGradientSoften[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Mischung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

constexpr MP_Arg kGradientSharpen[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 25.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Helligkeitsschutz", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Detailmodulation", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Farbton erhalten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kKernelSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kKernelRGBSharpen[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Percent, "Details", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {6, 0, 1, MP_ArgKind::Percent, "Kontrast", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(7),
    MP_LayerOpacityArg(7),
    MP_AreasArg(8),
};

constexpr MP_Arg kLocalKernelSharpen[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 16.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Wertschutz", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Gewichtung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

}  // namespace

void MP_RegisterSharpenArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelHDSharpen", kHDSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelHDLumSharpen", kHDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelMaskHDLumSharpen", kMaskHDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelUHDLumSharpen", kUHDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelU2HDLumSharpen", kU2HDLumSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelGradientHDSharpen", kGradientHDSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelGradientSoften", kGradientSoften);
  MP_RegisterOperatorArgs("MP_calcPixelGradientSharpen", kGradientSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelKernelSharpen", kKernelSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelKernelRGBSharpen", kKernelRGBSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelLocalKernelSharpen", kLocalKernelSharpen);
}
