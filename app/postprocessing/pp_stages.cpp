// The fixed stages around a preset's chain, driven by the post-processing
// dock rather than by the preset: film type, micro structure, colour module
// and LUT.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include "colormodule/cm_effects.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/colour/lut.h"
#include "operators/masks/mask_blend.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_internal.h"
#include "services/app_services.h"
#include "progress/progress.h"

namespace {

// Attributes of a film-type record, in record order.
enum FilmAttr {
  kGradation,
  kBrightness,
  kContrast,
  kDenoiseSharp,
  kSaturation,
  kTemperature,
  kGrainStrength,
  kGrainSize,
  kPalRed,
  kPalOra,
  kPalYel,
  kPalGrn,
  kPalCya,
  kPalBlu,
  kPalPur,
  kPalMag,
  kInfrared,
  kColorizeI,
  kColorizeR,
  kColorizeG,
  kColorizeB,
  kAura,
  kVignette,
  kBlackpoint,
  kWhitepoint,
};
static_assert(kWhitepoint + 1 == PP_FILMTYPE_VALUES);

// How the intensity s blends an attribute with its neutral value.
enum class FilmBlend { Zero, Half, Temperature, Stored, Unused };
constexpr FilmBlend kFilmBlend[PP_FILMTYPE_VALUES] = {
    FilmBlend::Zero,        FilmBlend::Half,   FilmBlend::Half,   FilmBlend::Zero,   FilmBlend::Half,
    FilmBlend::Temperature, FilmBlend::Unused, FilmBlend::Stored, FilmBlend::Half,   FilmBlend::Half,
    FilmBlend::Half,        FilmBlend::Half,   FilmBlend::Half,   FilmBlend::Half,   FilmBlend::Half,
    FilmBlend::Half,        FilmBlend::Zero,   FilmBlend::Zero,   FilmBlend::Stored, FilmBlend::Stored,
    FilmBlend::Stored,      FilmBlend::Zero,   FilmBlend::Zero,   FilmBlend::Stored, FilmBlend::Stored,
};
constexpr float kNeutralTemperature = 0.36f;

// The values one film-type run works with: v per attribute (palette values
// shaped), and the grain amount G.
struct FilmValues {
  float v[PP_FILMTYPE_VALUES];
  float grain;
};

bool Differs(float a, float b) { return std::fabs(a - b) >= 0.001f; }

constexpr float kFlatCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
constexpr float kGrainCurve[12] = {0, 1, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1, 0.31f};

void Layer(MP_Params& P, int r) {
  P.p[r][0] = 0.0f;
  P.p[r][1] = 100.0f;
}
void Curve(MP_Params& P, int r, const float (&c)[12]) { std::memcpy(P.p[r], c, sizeof(c)); }

bool AnyPalette(const FilmValues& f) {
  for (int a = kPalRed; a <= kPalMag; ++a)
    if (Differs(f.v[a], 0.5f)) return true;
  return false;
}

// The film-type operators in running order: when each runs, and its rows.
struct FilmStep {
  const char* name;
  bool (*runs)(const FilmValues&);
  void (*rows)(const FilmValues&, MP_Params&);
};
constexpr FilmStep kFilmSteps[] = {
    {"MP_calcPixelHueExpose", [](const FilmValues& f) { return f.v[kInfrared] > 0.005f; },
     [](const FilmValues& f, MP_Params& P) {
       const float a = f.v[kInfrared];
       const float n = 0.5f * (1.0f - a);
       P.p[0][0] = n;
       P.p[1][0] = 0.4f * a + n;
       P.p[2][0] = a + n;
       P.p[3][0] = 0.1f * a + n;
       P.p[4][0] = n;
       P.p[5][0] = n;
       Layer(P, 6);
     }},
    {"MP_calcPixelColorPalette", [](const FilmValues& f) { return AnyPalette(f); },
     [](const FilmValues& f, MP_Params& P) {
       for (int i = 0; i < 8; ++i) P.p[i][0] = f.v[kPalRed + i];
       Layer(P, 8);
     }},
    {"MP_calcPixelColorMix", [](const FilmValues& f) { return Differs(f.v[kColorizeI], 0.0f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = f.v[kColorizeI];
       P.p[1][2] = f.v[kColorizeR];
       P.p[1][3] = f.v[kColorizeG];
       P.p[1][4] = f.v[kColorizeB];
       Layer(P, 2);
     }},
    {"MP_calcPixelVignette", [](const FilmValues& f) { return Differs(f.v[kVignette], 0.0f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = 0.5f * f.v[kVignette] + 0.5f;
       P.p[1][0] = 0.1f;
       P.p[2][0] = 1.0f;
       P.p[3][0] = P.p[3][1] = 0.5f;
       // The vignette's tint colour: cells 0..2 of row 4, white (equal
       // channels) so the edge darkens without a colour cast.
       P.p[4][0] = P.p[4][1] = P.p[4][2] = 1.0f;
       Layer(P, 5);
     }},
    {"MP_calcPixelGradationLagrange", [](const FilmValues& f) { return Differs(f.v[kGradation], 0.0f); },
     [](const FilmValues& f, MP_Params& P) {
       const float g = f.v[kGradation];
       const float c[12] = {0,    0,        0.2f, 0.2f - g, 0.4f, 0.4f - 0.5f * g, 0.6f, 0.6f + 0.5f * g,
                            0.8f, 0.8f + g, 1,    1};
       std::memcpy(P.p[0], c, sizeof(c));
       Layer(P, 1);
     }},
    {"MP_calcPixelBasicTools",
     [](const FilmValues& f) { return Differs(f.v[kBrightness], 0.5f) || Differs(f.v[kContrast], 0.5f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = f.v[kBrightness];
       P.p[1][0] = f.v[kContrast];
       P.p[2][0] = 0.5f;
       Curve(P, 3, kFlatCurve);
       Layer(P, 4);
     }},
    {"MP_calcPixelDeNoiseAverage",
     [](const FilmValues& f) { return f.v[kDenoiseSharp] < 0.0f && Differs(f.v[kDenoiseSharp], 0.0f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = -f.v[kDenoiseSharp];
       Curve(P, 1, kFlatCurve);
       Layer(P, 2);
     }},
    {"MP_calcPixelSharpen",
     [](const FilmValues& f) { return f.v[kDenoiseSharp] > 0.0f && Differs(f.v[kDenoiseSharp], 0.0f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = f.v[kDenoiseSharp];
       Curve(P, 1, kFlatCurve);
       Layer(P, 2);
     }},
    {"MP_calcPixelColorIntensity", [](const FilmValues& f) { return Differs(f.v[kSaturation], 0.5f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = f.v[kSaturation];
       Curve(P, 1, kFlatCurve);
       Layer(P, 2);
     }},
    {"MP_calcPixelColorTemperature",
     [](const FilmValues& f) { return Differs(f.v[kTemperature], kNeutralTemperature); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = f.v[kTemperature];
       Curve(P, 1, kFlatCurve);
       Layer(P, 2);
     }},
    {"MP_calcPixelAddGrain", [](const FilmValues& f) { return Differs(f.grain, 0.0f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = f.grain;
       P.p[1][0] = f.v[kGrainSize];
       Curve(P, 2, kGrainCurve);
       Layer(P, 3);
     }},
    {"MP_calcPixelGaussAura", [](const FilmValues& f) { return Differs(f.v[kAura], 0.0f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = 0.2f;
       P.p[1][0] = f.v[kAura];
       P.p[2][0] = 0.25f * f.v[kAura];
       Layer(P, 3);
     }},
    {"MP_calcPixelmanualbwpoint",
     [](const FilmValues& f) { return Differs(f.v[kBlackpoint], 0.0f) || Differs(f.v[kWhitepoint], 1.0f); },
     [](const FilmValues& f, MP_Params& P) {
       P.p[0][0] = f.v[kBlackpoint];
       P.p[1][0] = f.v[kWhitepoint];
       Layer(P, 2);
     }},
};

std::unique_ptr<MP_Params> NewStageBlock(const SPPDockValues& dock, int fullWidth, int fullHeight, int width,
                                         int height) {
  std::unique_ptr<MP_Params> P(new MP_Params);
  std::memset(P.get(), 0, sizeof(MP_Params));
  P->previewscalingfactor = MP_CalcSizeRatio(fullWidth, fullHeight, width, height);
  MP_SetBlockEngineSettings(P.get());
  P->kernel_exponent = dock.fKernelExponent;
  return P;
}

}  // namespace

void CPostProcessing::RunStageOperator(const char* name, MP_Params* P, uint16_t* image, int width, int height) {
  // In place, without progress, the neighbours counted as CPU steps.
  if (m_pRun && m_pRun->image == image) {
    RunKernel(*m_pRun, name, image, P, -1, 0.0f, 0.0f, true, true);
    return;
  }
  AppServices().kernelRunner().executeKernel(name, uint32_t(width), uint32_t(height), image, image, 6, 6, P, -1,
                                             0.0f, 0.0f, true, true);
}

void CPostProcessing::ProcessFilmType(const SPPDockValues& dock, int fullWidth, int fullHeight, uint16_t* image,
                                      int width, int height) {
  if (dock.iFilmType < 1 || !image || !dock.filmTypeRecord) return;
  const float* record = dock.filmTypeRecord->data();
  const float s = dock.fFilmTypeIntensity;
  FilmValues f{};
  f.grain = dock.fFilmTypeGrain;
  for (int a = 0; a < PP_FILMTYPE_VALUES; ++a) {
    switch (kFilmBlend[a]) {
      case FilmBlend::Zero: f.v[a] = s * record[a]; break;
      case FilmBlend::Half: f.v[a] = s * record[a] + (1.0f - s) * 0.5f; break;
      case FilmBlend::Temperature: f.v[a] = s * record[a] + (1.0f - s) * kNeutralTemperature; break;
      case FilmBlend::Stored: f.v[a] = record[a]; break;
      case FilmBlend::Unused: f.v[a] = 0.0f; break;
    }
  }
  for (int a = kPalRed; a <= kPalMag; ++a) {
    const float t = f.v[a] - 0.5f;
    f.v[a] = MP_SignF(t) * std::pow(std::fabs(t), 0.75f) + 0.5f;
  }
  std::unique_ptr<MP_Params> P = NewStageBlock(dock, fullWidth, fullHeight, width, height);
  for (const FilmStep& step : kFilmSteps) {
    if (!step.runs(f)) continue;
    std::memset(P->p, 0, sizeof(P->p));
    step.rows(f, *P);
    RunStageOperator(step.name, P.get(), image, width, height);
  }
}

void CPostProcessing::ProcessMicroStructure(const SPPRenderValues& values, int fullWidth, int fullHeight,
                                            bool preview, uint16_t* image, int width, int height) {
  if (preview || !image) return;
  ProgressSetValue(44, 0.0f);
  const SPPDockValues& dock = values.dock;
  const int mode = dock.iVirtualDetailMaskMode;
  if (values.pSeries)
    values.pSeries->CalcAdjustmentMasks(image, width, height, fullWidth, fullHeight, 0, mode, 0.0f);
  const uint32_t bits = dock.uiVirtualDetailCategories & 0xFFu;
  const std::array<float, 8>& sliders = dock.afVirtualDetailValues;
  const int n = std::max(std::popcount(bits), 1);
  std::unique_ptr<MP_Params> P = NewStageBlock(dock, fullWidth, fullHeight, width, height);
  int done = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(bits & (1u << i))) continue;
    std::memset(P->p, 0, sizeof(P->p));
    P->p[0][0] = float(i * 7) / 55.0f;
    for (int j = 0; j < 8; ++j) P->p[1 + j][0] = sliders[size_t(j)];
    Layer(*P, 9);
    RunStageOperator("MP_calcPixelAddMicroStructure", P.get(), image, width, height);
    ++done;
    ProgressSetValue(44, float(done) / float(n));
  }
  if (mode > 0) MP_BlendWithOperatorMaskSet(width, height, image);
  MP_UI_ReleaseOperatorMaskBuffer(0);
  ProgressSetValue(44, 1.0f);
}

void CPostProcessing::ProcessColorModule(const SPPWindowValues& window, uint16_t* image, int width, int height) {
  const double t0 = MP_GetTicks();
  if (!window.colorModule || !image) return;
  SCMCalcParams params = *window.colorModule;
  params.calcMode = 0;
  params.width = width;
  params.height = height;
  params.source = image;
  params.destination = image;
  MP_UI_CalcCMEffects(&params);
  MP_Log("%11.4f ms ColorModule()\r\n", MP_GetElapsedMs(t0));
}

void CalcAdjustedLUT(int N, const float* lut, float* adjusted, const SLUTAdjustments& a) {
  const auto& t = a.colortone;
  MP_calcLUTtoLUTCalc(N, lut, adjusted, a.intensity, a.brightness, a.contrast, a.saturation, a.compression,
                      a.whitepoint, a.blackpoint, a.balanceShadows, a.balanceLights, a.balanceRed, a.balanceGreen,
                      a.balanceBlue, a.balanceColortemp, a.balanceHue, a.balanceRybHue, a.shadowRed, a.shadowGreen,
                      a.shadowBlue, a.shadowColortemp, a.shadowHue, a.shadowRybHue, a.lightRed, a.lightGreen,
                      a.lightBlue, a.lightColortemp, a.lightHue, a.lightRybHue, a.colortoneColorspace, t[0], t[1],
                      t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15],
                      t[16], t[17], t[18], t[19], t[20], t[21], t[22], t[23], a.protectLights, a.protectMidtones,
                      a.protectShadows, a.protectSaturation, a.protectSkin, a.protectSky, a.protectOrganic);
}

void CPostProcessing::ProcessLUT(const SPPRenderValues& values, int width, int height, uint16_t* image) {
  const SPPDockValues& dock = values.dock;
  if (!dock.bLUTActive || dock.bColorModuleWindowOpen || dock.iLUTSize <= 0) return;
  const int N = dock.iLUTSize;
  const float* lut = dock.pLUT;
  float* adjusted = dock.pLUTAdjusted;
  if (!lut || !adjusted || !image) return;
  const int keep = MP_UI_GetKeepBuffers();
  if (!keep || (keep == 1 && values.iVideoFrameNr == 0)) {
    CalcAdjustedLUT(N, lut, adjusted, dock.lutAdjustments);
  }
  MP_calcLUTtoImage(width, height, N, adjusted, dock.iLUTLayerMode, image);
}
