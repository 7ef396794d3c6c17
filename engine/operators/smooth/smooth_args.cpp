// Argument tables of the smoothing and local-contrast operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kChromaticAberration[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.4f, 1.0f, 50.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Schärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kChannelSmooth[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Rot", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Grün", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Blau", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kImageSmooth[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Kantenschärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kGaussSmooth[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kGaussSaturationSmooth[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

constexpr MP_Arg kReduceVignette[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Durchläufe", 0.0f, 1.0f, 0.5f, 4.0f, 12.0f, ""},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};

constexpr MP_Arg kGaussAura[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.2f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Aura", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Abdunkeln", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kVeilingGlare[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kLocalContrast[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.5f, 1.0f, 500.0f, "px"},
    // Up to 1.75: the RAW development's clarity and micro detail continue past 0.25 at twice the slope.
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.75f, 0.5f, -100.0f, 300.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kMaskLocalContrast[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.25f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Maskenstärke", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Maskenglättung", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Maskenhelligkeit", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {5, 0, 1, MP_ArgKind::Switch, "Maske umkehren", 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, ""},
    {6, 0, 1, MP_ArgKind::Switch, "Maske anzeigen", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {7, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(8),
    MP_LayerOpacityArg(8),
    MP_AreasArg(9),
};

constexpr MP_Arg kLocalContour[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kColorContrast[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.25f, -200.0f, 600.0f, "%"},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kBalanceChroma[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Count, "Durchläufe", 0.0f, 1.0f, 0.2f, 1.0f, 20.0f, ""},
    {2, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kColorSmooth[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Kantenschärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "Zielfarbe Rot", 0.0f, 1.0f, 0.5f},
    {2, 3, 1, MP_ArgKind::Colour, "Zielfarbe Grün", 0.0f, 1.0f, 0.5f},
    {2, 4, 1, MP_ArgKind::Colour, "Zielfarbe Blau", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kSkySmooth[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Kantenschärfe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 2, 1, MP_ArgKind::Colour, "Zielfarbe Rot", 0.0f, 1.0f, 0.45f},
    {2, 3, 1, MP_ArgKind::Colour, "Zielfarbe Grün", 0.0f, 1.0f, 0.6f},
    {2, 4, 1, MP_ArgKind::Colour, "Zielfarbe Blau", 0.0f, 1.0f, 0.9f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

constexpr MP_Arg kImageBloom[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.1f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Level, "Farbtemperatur", 0.0f, 1.0f, 0.34f, 1000.0f, 16500.0f, "K"},
    {3, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

constexpr MP_Arg kNeonLight[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Abdunkeln", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {3, 2, 1, MP_ArgKind::Colour, "Neonfarbe Rot", 0.0f, 1.0f, 0.2f},
    {3, 3, 1, MP_ArgKind::Colour, "Neonfarbe Grün", 0.0f, 1.0f, 0.6f},
    {3, 4, 1, MP_ArgKind::Colour, "Neonfarbe Blau", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

}  // namespace

void MP_RegisterSmoothArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelChromaticAberration", kChromaticAberration);
  MP_RegisterOperatorArgs("MP_calcPixelChannelSmooth", kChannelSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelImageSmooth", kImageSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelGaussSmooth", kGaussSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelGaussSaturationSmooth", kGaussSaturationSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelReduceVignette", kReduceVignette);
  MP_RegisterOperatorArgs("MP_calcPixelGaussAura", kGaussAura);
  MP_RegisterOperatorArgs("MP_calcPixelVeilingGlare", kVeilingGlare);
  MP_RegisterOperatorArgs("MP_calcPixelLocalContrast", kLocalContrast);
  MP_RegisterOperatorArgs("MP_calcPixelMaskLocalContrast", kMaskLocalContrast);
  MP_RegisterOperatorArgs("MP_calcPixelLocalContour", kLocalContour);
  MP_RegisterOperatorArgs("MP_calcPixelColorContrast", kColorContrast);
  MP_RegisterOperatorArgs("MP_calcPixelBalanceChroma", kBalanceChroma);
  MP_RegisterOperatorArgs("MP_calcPixelColorSmooth", kColorSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelSkySmooth", kSkySmooth);
  MP_RegisterOperatorArgs("MP_calcPixelImageBloom", kImageBloom);
  MP_RegisterOperatorArgs("MP_calcPixelNeonLight", kNeonLight);
}
