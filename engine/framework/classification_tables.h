#pragma once
// The constant name tables behind the operator classes (classification.h).

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/name_table.h"

// ---- Neutral test ----------------------------------------------------------
// An operator of the table is neutral when every term of its rule holds.
// Terms read p[row][col] of the block; bounds are single-precision values.
enum class MP_NeutralOp : uint8_t {
  AtMost,   // p <= a
  AtLeast,  // p >= a
  Within,   // a <= p <= b
  Near,     // |p - a| <= 0.001 (difference in single precision)
  Equal,    // |p - p[row2][col2]| <= 0.001
};

struct MP_NeutralTerm {
  MP_NeutralOp op;
  uint8_t row, col;
  float a, b;
  uint8_t row2, col2;
};

inline constexpr int MP_MAX_NEUTRAL_TERMS = 10;

struct MP_NeutralRule {
  std::array<MP_NeutralTerm, MP_MAX_NEUTRAL_TERMS> terms;
  int count;
};

namespace MP_neutral_detail {
constexpr float kOff = 0.001f;
constexpr float kMidLo = 0.499f, kMidHi = 0.501f;

constexpr MP_NeutralTerm AtMost(int r, float a = kOff) {
  return {MP_NeutralOp::AtMost, uint8_t(r), 0, a, 0, 0, 0};
}
constexpr MP_NeutralTerm AtLeast(int r, float a) { return {MP_NeutralOp::AtLeast, uint8_t(r), 0, a, 0, 0, 0}; }
constexpr MP_NeutralTerm Mid(int r, float lo = kMidLo, float hi = kMidHi) {
  return {MP_NeutralOp::Within, uint8_t(r), 0, lo, hi, 0, 0};
}
constexpr MP_NeutralTerm Near(int r, float a) { return {MP_NeutralOp::Near, uint8_t(r), 0, a, 0, 0, 0}; }
constexpr MP_NeutralTerm Equal(int r, int c, int r2, int c2) {
  return {MP_NeutralOp::Equal, uint8_t(r), uint8_t(c), 0, 0, uint8_t(r2), uint8_t(c2)};
}

template <class... T>
constexpr MP_NeutralRule Rule(T... t) {
  static_assert(sizeof...(T) <= MP_MAX_NEUTRAL_TERMS);
  return MP_NeutralRule{{t...}, int(sizeof...(T))};
}
// Rows first..last of value 0 in the middle band, then the layer row at most 0.001.
template <int First, int Last, int Layer>
constexpr MP_NeutralRule MidRows(float lo = kMidLo, float hi = kMidHi) {
  MP_NeutralRule r{};
  for (int k = First; k <= Last; ++k) r.terms[r.count++] = Mid(k, lo, hi);
  r.terms[r.count++] = AtMost(Layer);
  return r;
}
}  // namespace MP_neutral_detail

// Rule numbers, the index into MP_NeutralRules.
enum : uint8_t {
  kLayer0and2,
  kAddGrain,
  kRedEyes,
  kLocalWhitebalance,
  kImageSmooth,
  kImageBloom,
  kColorMix,
  kLightShadow,
  kManualBwPoint,
  kRadialBlur,
  kColorLightShadow,
  kColorBalance,
  kHsl,
  kHue,
  kPalette,
  kBwCorrection,
  kGradation,
  kSoftContrast,
  kLocalContrast,
  kSoftRgbContrast,
  kWhitebalance,
  kColorTemperature,
  kNeutralRuleCount
};

inline constexpr MP_NeutralRule MP_NeutralRules[kNeutralRuleCount] = {
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(0), AtMost(2));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(0), AtMost(3));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(0), AtMost(1));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(1), AtMost(2));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(1), AtMost(3));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(1), AtMost(4));
    }(),
    // ColorMix: row 0 must be exactly 0 or below.
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(0, 0.0f), AtMost(2));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtLeast(0, 0.999f), AtMost(1), Mid(2), Mid(3), AtMost(4));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(0), AtLeast(1, 0.999f), AtMost(2));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(AtMost(0), Mid(1), AtMost(2));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(Mid(0), Mid(1), AtMost(2));
    }(),
    MP_neutral_detail::MidRows<0, 2, 3>(),
    MP_neutral_detail::MidRows<0, 2, 4>(),  // row 3 is not tested
    MP_neutral_detail::MidRows<0, 5, 6>(),
    MP_neutral_detail::MidRows<0, 7, 8>(),
    MP_neutral_detail::MidRows<0, 7, 8>(0.4999f, 0.5001f),  // narrower band
    // The curve in row 0 is the identity: each of the six points has x = y.
    [] {
      using namespace MP_neutral_detail;
      return Rule(Equal(0, 0, 0, 1), Equal(0, 2, 0, 3), Equal(0, 4, 0, 5), Equal(0, 6, 0, 7), Equal(0, 8, 0, 9),
                  Equal(0, 10, 0, 11), AtMost(1));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(Near(1, 0.5f), AtMost(3));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(Near(1, 0.25f), AtMost(3));
    }(),
    [] {
      using namespace MP_neutral_detail;
      return Rule(Near(1, 0.0f), AtMost(3));
    }(),
    // Whitebalance: the three values of row 0 from 2 on agree pairwise.
    [] {
      using namespace MP_neutral_detail;
      return Rule(Equal(0, 2, 0, 3), Equal(0, 2, 0, 4), Equal(0, 3, 0, 4), AtMost(1));
    }(),
    // ColorTemperature: the slider's default, 5777 K on its 1000..14500 K scale.
    [] {
      using namespace MP_neutral_detail;
      return Rule(Near(0, 0.353851852f), AtMost(2));
    }(),
};

inline constexpr auto MP_NeutralTable = MP_MakeNameMap<uint8_t>({
    {"MP_calcPixelSharpen", kLayer0and2},
    {"MP_calcPixelDeNoiseAverage", kLayer0and2},
    {"MP_calcPixelDeNoiseMedian", kLayer0and2},
    {"MP_calcPixelDeNoiseMinMax", kLayer0and2},
    {"MP_calcPixelColorTint", kLayer0and2},
    {"MP_calcPixelAIJpgArtifacts", kLayer0and2},
    {"MP_calcPixelAIDayToNight", kLayer0and2},
    {"MP_calcPixelAIOptimize", kLayer0and2},
    {"MP_calcPixelAISunlight", kLayer0and2},
    {"MP_calcPixelAICompress", kLayer0and2},
    {"MP_calcPixelAIMicrodetails", kLayer0and2},
    {"MP_calcPixelAISharpen", kLayer0and2},
    {"MP_calcPixelAIDenoise", kLayer0and2},
    {"MP_calcPixelAIGlamour", kLayer0and2},
    {"MP_calcPixelAIDetails", kLayer0and2},
    {"MP_calcPixelAIColorBalance", kLayer0and2},
    {"MP_calcPixelAIColorAge", kLayer0and2},
    {"MP_calcPixelAIBlueShadow", kLayer0and2},
    {"MP_calcPixelAIDeHaze", kLayer0and2},
    {"MP_calcPixelAIHDRContrast", kLayer0and2},
    {"MP_calcPixelAIArtwork2", kLayer0and2},
    {"MP_calcPixelAIArtwork5", kLayer0and2},
    {"MP_calcPixelAIArtwork6", kLayer0and2},
    {"MP_calcPixelAIArtwork9", kLayer0and2},
    {"MP_calcPixelAIFairytale", kLayer0and2},
    {"MP_calcPixelAddGrain", kAddGrain},
    {"MP_calcPixelRedEyes", kRedEyes},
    {"MP_calcPixelLocalWhitebalance", kLocalWhitebalance},
    {"MP_calcPixelImageSmooth", kImageSmooth},
    {"MP_calcPixelImageBloom", kImageBloom},
    {"MP_calcPixelColorMix", kColorMix},
    {"MP_calcPixelLightShadow", kLightShadow},
    {"MP_calcPixelmanualbwpoint", kManualBwPoint},
    {"MP_calcPixelRadialBlur", kRadialBlur},
    {"MP_calcPixelColorLightShadow", kColorLightShadow},
    {"MP_calcPixelColorBalance", kColorBalance},
    {"MP_calcPixelHSL", kHsl},
    {"MP_calcPixelRYBHSL", kHsl},
    {"MP_calcPixelBasicTools", kHsl},
    {"MP_calcPixelHueShift", kHue},
    {"MP_calcPixelHueExpose", kHue},
    {"MP_calcPixelColorPalette", kPalette},
    {"MP_calcPixelHSLColorPalette", kPalette},
    {"MP_calcPixelHSLLuminancePalette", kPalette},
    {"MP_calcPixelHSLHuePalette", kPalette},
    {"MP_calcPixelColorSpectrum", kPalette},
    {"MP_calcPixelExtendedColorSpectrum", kPalette},
    {"MP_calcPixelBWcorrection", kBwCorrection},
    {"MP_calcPixelGradationLagrange", kGradation},
    {"MP_calcPixelLogGradationLagrange", kGradation},
    {"MP_calcPixelGradationHSLLagrange", kGradation},
    {"MP_calcPixelGradationHSVLagrange", kGradation},
    {"MP_calcPixelSoftContrast", kSoftContrast},
    {"MP_calcPixelSoftDetail", kSoftContrast},
    {"MP_calcPixelLocalContour", kSoftContrast},
    {"MP_calcPixelLocalContrast", kLocalContrast},
    {"MP_calcPixelColorContrast", kLocalContrast},
    {"MP_calcPixelSoftRGBContrast", kSoftRgbContrast},
    {"MP_calcPixelWhitebalance", kWhitebalance},
    {"MP_calcPixelColorTemperature", kColorTemperature},
});
static_assert(MP_NeutralTable.size() == 60);

// ---- Whole-image test ------------------------------------------------------
inline constexpr auto MP_WholeImageOperators = MP_MakeNameSet({
    "MP_calcPixelRAWGeometry",
    "MP_calcPixelRotate",
    "MP_calcPixelChromaticZoom",
    "MP_calcPixelKaleidoskop",
    "MP_calcPixelAddFrame",
    "MP_calcPixelMotivFrame",
    "MP_calcPixelTrapez",
    "MP_calcPixelOffset",
    "MP_calcPixelPerspective",
    "MP_calcPixelScissor",
    "MP_calcPixelStretch",
    "MP_calcPixelHorizon",
    "MP_calcPixelPointilize",
    "MP_calcPixelDissolve",
    "MP_calcPixelHorMirror",
    "MP_calcPixelVerMirror",
    "MP_calcPixelTwirl",
    "MP_calcPixelVignette",
    "MP_calcPixelMagnet",
    "MP_calcPixelWarp",
    "MP_calcPixelDirBlur",
    "MP_calcPixelHorBlur",
    "MP_calcPixelVerBlur",
    "MP_calcPixelDirSharpen",
    "MP_calcPixelGradientSharpen",
    "MP_calcPixelKernelSharpen",
    "MP_calcPixelKernelRGBSharpen",
    "MP_calcPixelLocalKernelSharpen",
    "MP_calcPixelAIMDSharpen",
    "MP_calcPixelAirbag",
    "MP_calcPixelFocus",
    "MP_calcPixelBorder",
    "MP_calcPixelRadialBlur",
    "MP_calcPixelLensCorrection",
    "MP_calcPixelChromaticMove",
    "MP_calcPixelUnderWater",
    "MP_calcPixelSinePlasma",
    "MP_calcPixelWaveDistort",
    "MP_calcPixelCenterLight",
    "MP_calcPixelTiltFog",
    "MP_calcPixelFlash",
    "MP_calcPixelTiltColor",
    "MP_calcPixelTiltGamma",
    "MP_calcPixelTiltShift",
    "MP_calcPixelMandelbrot",
    "MP_calcPixelPopart",
    "MP_calcPixelRybPopart",
    "MP_calcPixelOelbild",
    "MP_calcPixelPaintbrush",
    "MP_calcPixelAquaPaintbrush",
    "MP_calcPixelChalkPaint",
    "MP_calcPixelKirlian",
    "MP_calcPixelFire",
    "MP_calcPixelSmoke",
    "MP_calcPixelSoftKirlian",
    "MP_calcPixelFluidKirlian",
    "MP_calcPixelGaussSmooth",
    "MP_calcPixelGaussSaturationSmooth",
    "MP_calcPixelReduceVignette",
    "MP_calcPixelGaussAura",
    "MP_calcPixelVelvetGaussSmooth",
    "MP_calcPixelFotoMosaik",
    "MP_calcPixelThemeMosaik",
    "MP_calcPixelLightPaint",
});
static_assert(MP_WholeImageOperators.size() == 64);

// ---- CPU-only test ---------------------------------------------------------
// May run on an OpenCL device.
inline constexpr auto MP_DeviceOperators = MP_MakeNameSet({
    "MP_calcPixelChromaticAberration",
    "MP_calcPixelColorClouds",
    "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelPencilPaint",
    "MP_calcPixelPlastics",
    "MP_calcPixelWarp",
    "MP_calcPixelHDRfocusstacklin",
    "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackvar",
    "MP_calcPixelHDRfocusstackmse",
    "MP_calcPixelHDRfocusstackmce",
});

// May run on a device unless the kernel speed test set their force-CPU flag.
inline constexpr auto MP_MeasuredDeviceOperators = MP_MakeNameSet({
    "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelHDLumSharpen",
});

// Follow their force-CPU flag too; the flag is stored but never set.
inline constexpr auto MP_UnmeasuredDeviceOperators = MP_MakeNameSet({
    "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",
    "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig",
});

// ---- Mask, tone-mapping and original-image tests ---------------------------
inline constexpr auto MP_MaskOperators = MP_MakeNameSet({
    "MP_calcPixelMaskRemove",      "MP_calcPixelMaskDetail",      "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskLuminance",   "MP_calcPixelMaskSaturation",  "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights",  "MP_calcPixelMaskMidtones",    "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR",    "MP_calcPixelMaskChannelG",    "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax",      "MP_calcPixelMaskGradation",   "MP_calcPixelMaskGradient",
    "MP_calcPixelMaskVignette",    "MP_calcPixelMaskExpVignette", "MP_calcPixelMaskSkin",
    "MP_calcPixelMaskProtectSkin", "MP_calcPixelMaskSky",         "MP_calcPixelMaskGrass",
    "MP_calcPixelMaskArtifacts",   "MP_calcPixelMaskAIDepthmap",  "MP_calcPixelMaskAISky",
});
static_assert(MP_MaskOperators.size() == 24);

inline constexpr auto MP_ToneMappingOperators = MP_MakeNameSet({
    "MP_calcPixelTMmeandiff",     "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanlin",
    "MP_calcPixelTMmeanexp",      "MP_calcPixelTMfattal",       "MP_calcPixelTMgradlum",
    "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",      "MP_calcPixelTMlummeangrad",
    "MP_calcPixelTMintense",      "MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance",
    "MP_calcPixelTMiterAI01",     "MP_calcPixelTMiterAI02",     "MP_calcPixelTMiterAI03",
    "MP_calcPixelTMiterAI04",     "MP_calcPixelTMiterAIU01",    "MP_calcPixelTMiterAIU02",
    "MP_calcPixelTMiterAIU03",    "MP_calcPixelTMiterAIU04",    "MP_calcPixelRetinex",
    "MP_calcPixelLumRetinex",
});
static_assert(MP_ToneMappingOperators.size() == 22);

inline constexpr std::string_view MP_MaskRemoveOperator = "MP_calcPixelMaskRemove";

inline constexpr auto MP_OriginalImageOperators =
    MP_MakeNameSet({"MP_calcPixelOriginalBlend", "MP_calcPixelDeNoiseRecover"});

// ---- Force-CPU flags --------------------------------------------------------
// The kernels with a force-CPU flag, in the order of the kernel settings file.
inline constexpr std::string_view MP_ForceCPUKernels[14] = {
    "MP_calcPixelReExposePicture",  "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelColorIntensity",   "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelSharpen",          "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",     "MP_calcPixelHDLumSharpen",
    "MP_calcPixelHDRlumentropy",    "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",        "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
};
