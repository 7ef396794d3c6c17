#include "series/raw_adjust_chain.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "image/image_stats.h"
#include "operators/masks/mask_blend.h"
#include "series/exposure_series.h"
#include "services/app_services.h"

namespace {

using D = SRawModuleData;
using Block = SRawModuleData::ValueBlock;

// A cell from a value, and a constant cell.
SRawCellFill P(int row, int cell, int id) {
  SRawCellFill c;
  c.row = row;
  c.cell = cell;
  c.id = id;
  return c;
}
SRawCellFill P(int row, int id) { return P(row, 0, id); }
SRawCellFill K(int row, int cell, float value) { return P(row, cell, -1).Add(value); }
SRawCellFill K(int row, float value) { return K(row, 0, value); }

// The standard rows: curve (kind and row), layer row and geometry row.
SRawStandardRows Rows(ERawCurve curve, int curveRow, int layerRow, int geometryRow) {
  SRawStandardRows r;
  r.curve = curve;
  r.curveRow = curveRow;
  r.layerRow = layerRow;
  r.geometryRow = geometryRow;
  return r;
}
SRawStandardRows Rows(int layerRow, int geometryRow) { return Rows(ERawCurve::None, -1, layerRow, geometryRow); }
SRawStandardRows Flat(int row) { return Rows(ERawCurve::Flat, row, row + 1, row + 2); }
SRawStandardRows Mid(int row) { return Rows(ERawCurve::MidTone, row, row + 1, row + 2); }
SRawStandardRows Glow(int row) { return Rows(ERawCurve::Glow, row, row + 1, row + 2); }
// The layer's opacity in percent: value^exp x 100.
SRawStandardRows Opacity(SRawStandardRows r, int id, float exp) {
  r.opacity = P(0, id).Pow(exp).Mul(100.0f);
  return r;
}

constexpr float kCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
constexpr float kCurveY[5][6] = {
    {}, {1, 1, 1, 1, 1, 1}, {0, 0.8f, 1, 1, 0.8f, 0}, {0, 0.75f, 1, 1, 0.75f, 0}, {0.5f, 0.93f, 1, 1, 0.93f, 0.5f},
};

void WriteCurve(MP_Params& p, int row, const float* y) {
  for (int i = 0; i < 6; ++i) {
    p.p[row][2 * i] = kCurveX[i];
    p.p[row][2 * i + 1] = y[i];
  }
}

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// --- Fills no cell form expresses --------------------------------------------------------

void FillBrilliance(const SRawFillContext& c, MP_Params& p) {
  p.p[0][0] = std::pow(c.averageLuminance, 1.5f) * c.values.Value(D::eEXPOSE_BRILLIANCE);
}

void FillDynamicOpacity(const SRawFillContext& c, MP_Params& p) {
  p.p[2][1] = std::fabs(c.values.Value(D::eEXPOSE_DYN_BRIGHTNESS) - 0.5f) * 100.0f * 2.0f;
}

// Tone curves lifting the deep shadows (weights 0.17, 0.08, 0.03 from the
// dark end) or the highlights (the same from the bright end).
void FillToneCurve(MP_Params& p, float v, const float (&w)[6]) {
  const float d = v * 2.0f - 1.0f;
  for (int i = 0; i < 6; ++i) {
    p.p[0][2 * i] = kCurveX[i];
    p.p[0][2 * i + 1] = w[i] == 0.0f ? kCurveX[i] : kCurveX[i] + d * w[i];
  }
}
void FillDeepShadows(const SRawFillContext& c, MP_Params& p) {
  FillToneCurve(p, c.values.Value(D::eEXPOSE_DEEPSHADOWS), {0, 0.17f, 0.08f, 0.03f, 0, 0});
}
void FillHighlights(const SRawFillContext& c, MP_Params& p) {
  FillToneCurve(p, c.values.Value(D::eEXPOSE_HIGHLIGHTS), {0, 0, 0.03f, 0.08f, 0.17f, 0});
}

// Clarity and micro detail: the strength continues through 0.25 (no change)
// at twice the slope above it; the tone curve weights shadows, mid-tones and
// lights.
void FillDetail(const Block& v, int amount, MP_Params& p) {
  const float a = v.Value(amount);
  p.p[1][0] = a > 0.25f ? 0.25f + (a - 0.25f) * 2.0f : a;
  const float S = v.Value(amount + 1), M = v.Value(amount + 2), L = v.Value(amount + 3);
  const float y[6] = {
      Clamp01(S), Clamp01(S + M * 0.25f), Clamp01(S * 0.25f + M), Clamp01(L * 0.25f + M), Clamp01(M * 0.25f + L),
      Clamp01(L)};
  WriteCurve(p, 2, y);
}
void FillClarity(const SRawFillContext& c, MP_Params& p) { FillDetail(c.values, D::eDETAIL_CLARITY, p); }
void FillMicroDetail(const SRawFillContext& c, MP_Params& p) { FillDetail(c.values, D::eDETAIL_MICRODETAIL, p); }

void FillVignette(const SRawFillContext& c, MP_Params& p) {
  const float v = (c.values.Value(D::eDISTORTION_VIGNETTE) - 0.5f) * 2.0f;
  const float sign = v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
  p.p[0][0] = 0.5f + 0.35f * sign * std::pow(std::fabs(v), 1.5f);
}

void FillAutofit(const SRawFillContext& c, MP_Params& p) {
  p.p[8][0] = c.values.Flag(D::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
}

// --- The table ---------------------------------------------------------------------------

SRawAdjustStep Step(int number, const char* op, std::vector<int> ids, float weight,
                    std::vector<SRawCellFill> cells, SRawStandardRows rows) {
  return SRawAdjustStep{number,           op,  ERawRunTest::AnyOf, std::move(ids), weight, weight, false,
                        std::move(cells), rows};
}
SRawAdjustStep Span(SRawAdjustStep s, float span) {
  s.span = span;
  return s;
}
SRawAdjustStep Quality(SRawAdjustStep s) {
  s.qualityWeight = true;
  return s;
}
SRawAdjustStep Custom(SRawAdjustStep s, void (*fill)(const SRawFillContext&, MP_Params&)) {
  s.custom = fill;
  return s;
}
SRawAdjustStep Test(SRawAdjustStep s, ERawRunTest test) {
  s.test = test;
  return s;
}

// Eight cells p[0..7] from eight consecutive values.
std::vector<SRawCellFill> Eight(int first) {
  std::vector<SRawCellFill> c;
  c.reserve(8);
  for (int i = 0; i < 8; ++i) c.push_back(P(i, first + i));
  return c;
}
std::vector<int> Range(int first, int count) {
  std::vector<int> ids;
  ids.reserve(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

std::vector<SRawAdjustStep> BuildSteps() {
  std::vector<SRawAdjustStep> t;
  auto add = [&t](SRawAdjustStep s) { t.push_back(std::move(s)); };
  const SRawCellFill quality = P(1, D::eDENOISE_QUALITY).Add(0.001f).Min(1.0f);

  // Noise.
  add(Step(1, "MP_calcPixelDeNoiseColor", {D::eDENOISE_COLOR}, 341.2f, {K(0, 1), P(1, D::eDENOISE_COLOR)},
           Flat(2)));
  add(Quality(Step(2, "MP_calcPixelDeNoiseLumHD", {D::eDENOISE_NOISE}, 995.8f * 0.75f,
                   {P(0, D::eDENOISE_NOISE).Pow(1.2f).S(0.5f), quality}, Flat(2))));
  add(Quality(Step(3, "MP_calcPixelDeNoiseLumHD", {D::eDENOISE_NOISE}, 995.8f * 0.25f,
                   {P(0, D::eDENOISE_NOISE).Pow(1.2f).Mul(0.33333f).S(0.5f), quality.Post(0.5f)}, Flat(2))));
  add(Step(4, "MP_calcPixelColorClouds", {D::eDENOISE_COLORCLOUDS}, 1285.4f,
           {K(0, 0.5f), P(1, D::eDENOISE_COLORCLOUDS)}, Flat(2)));
  add(Step(5, "MP_calcPixelDeNoiseBanding", {D::eDENOISE_BANDING}, 1360.8f, {K(0, 1), P(1, D::eDENOISE_BANDING)},
           Flat(2)));
  for (int n : {6, 7})
    add(Step(n, "MP_calcPixelLocalContrast", {D::eDENOISE_SMOOTH}, 1050.1f * 0.5f,
             {K(0, 0.1f), P(1, D::eDENOISE_SMOOTH).Pow(0.75f).Mul(-0.1875f).Add(0.25f)}, Flat(2)));
  add(Step(8, "MP_calcPixelDeNoiseMedian", {D::eDENOISE_HOTPIXEL}, 208.7f, {P(0, D::eDENOISE_HOTPIXEL)}, Mid(1)));
  add(Step(9, "MP_calcPixelDeNoiseGapfill", {D::eDENOISE_GAPFILL}, 392.7f,
           {P(0, D::eDENOISE_GAPFILL).Mul(0.2f).Add(0.15f), K(1, 0.3f), K(2, 0)},
           Opacity(Flat(3), D::eDENOISE_GAPFILL, 0.75f)));
  add(Step(10, "MP_calcPixelErode", {D::eDENOISE_ERODE}, 873.1f, {P(0, D::eDENOISE_ERODE).S(1.0f), K(1, 0.75f)},
           Flat(2)));
  add(Step(11, "MP_calcPixelDilate", {D::eDENOISE_DILATE}, 873.1f, {P(0, D::eDENOISE_DILATE).S(1.0f), K(1, 0.75f)},
           Flat(2)));

  // White balance, aberrations, colour balance.
  add(Step(12, "MP_calcPixelColorTemperature", {D::eWHITEBALANCE_TEMPERATURE}, 24.7f,
           {P(0, D::eWHITEBALANCE_TEMPERATURE)}, Flat(1)));
  add(Test(
      Step(13, "MP_calcPixelWhitebalance", {D::eWHITEBALANCE_RED, D::eWHITEBALANCE_GREEN, D::eWHITEBALANCE_BLUE},
           14.5f, {P(0, 2, D::eWHITEBALANCE_RED), P(0, 3, D::eWHITEBALANCE_GREEN), P(0, 4, D::eWHITEBALANCE_BLUE)},
           Rows(1, 2)),
      ERawRunTest::NotAllAlike));
  add(Span(Step(14, "MP_calcPixelChromaticZoom", {D::eCOLOR_CA_GREEN, D::eCOLOR_CA_BLUE, D::eCOLOR_CA_RED}, 130.0f,
                {P(0, D::eCOLOR_CA_GREEN).Clamp01(), P(1, D::eCOLOR_CA_BLUE).Clamp01(),
                 P(2, D::eCOLOR_CA_RED).Clamp01(), K(3, 0), K(4, 0, 0.5f), K(4, 1, 0.5f)},
                Rows(5, 6)),
           660.1f));
  add(Step(15, "MP_calcPixelChromaticAberration", {D::eCOLOR_ABERRATION}, 660.1f,
           {K(0, 0.4f), P(1, D::eCOLOR_ABERRATION)}, Rows(2, 3)));
  add(Step(16, "MP_calcPixelColorBalance", {D::eCOLORBALANCE_MG, D::eCOLORBALANCE_CR, D::eCOLORBALANCE_YB}, 17.7f,
           {P(0, D::eCOLORBALANCE_CR).Pre(-0.5f).Mul(0.5f).Add(0.5f),
            P(1, D::eCOLORBALANCE_MG).Pre(-0.5f).Mul(0.5f).Add(0.5f),
            P(2, D::eCOLORBALANCE_YB).Pre(-0.5f).Mul(0.5f).Add(0.5f)},
           Rows(3, 4)));
  add(Step(17, "MP_calcPixelColorExchange", {D::eCOLOREXCHANGE_RG, D::eCOLOREXCHANGE_RB, D::eCOLOREXCHANGE_GB},
           15.9f,
           {P(0, D::eCOLOREXCHANGE_RG).Pre(-0.5f).Mul(0.5f).Add(0.5f),
            P(1, D::eCOLOREXCHANGE_RB).Pre(-0.5f).Mul(0.5f).Add(0.5f),
            P(2, D::eCOLOREXCHANGE_GB).Pre(-0.5f).Mul(0.5f).Add(0.5f)},
           Rows(3, 4)));
  add(Step(18, "MP_calcPixelBWcorrection", Range(D::eCOLORBALANCE_WHITE, 8), 138.6f, Eight(D::eCOLORBALANCE_WHITE),
           Rows(8, 9)));

  // Exposure and tone.
  add(Step(19, "MP_calcPixelExposureValue", {D::eEXPOSE_EV, D::eEXPOSE_EV_FINE}, 131.2f,
           {P(0, D::eEXPOSE_EV), P(1, D::eEXPOSE_EV_FINE)}, Rows(2, 3)));
  {
    SRawAdjustStep s =
        Custom(Step(20, "MP_calcPixelWeighedBW", {D::eEXPOSE_BRILLIANCE}, 16.8f, {}, Rows(1, 2)), &FillBrilliance);
    s.brilliance = true;
    add(std::move(s));
  }
  add(Step(21, "MP_calcPixelHighlightRecover", {D::eFX_HIGHLIGHTS}, 131.0f,
           {P(0, D::eFX_HIGHLIGHTS), K(1, 1), K(2, 1)}, Rows(3, 4)));
  add(Step(22, "MP_calcPixelVeilingGlare", {D::eFX_VEILINGGLARE}, 248.3f,
           {K(0, 0.75f), P(1, D::eFX_VEILINGGLARE).Mul(0.6f)}, Mid(2)));
  add(Step(23, "MP_calcPixelPolfilter", {D::eFX_POLFILTER}, 304.7f, {K(0, 1), K(1, 0.38f), K(2, 0)},
           Opacity(Rows(3, 4), D::eFX_POLFILTER, 1.0f)));
  add(Step(24, "MP_calcPixelBasicTools", {D::eEXPOSE_GAMMA, D::eEXPOSE_CONTRAST}, 72.9f,
           {K(0, 0.5f), P(1, D::eEXPOSE_CONTRAST), P(2, D::eEXPOSE_GAMMA).Pre(-0.5f).Mul(0.5f).Add(0.5f)},
           Flat(3)));
  add(Custom(Step(25, "MP_calcPixelDynamicLuminance", {D::eEXPOSE_DYN_BRIGHTNESS}, 110.5f,
                  {P(0, D::eEXPOSE_DYN_BRIGHTNESS), K(1, 0)}, Rows(2, 3)),
             &FillDynamicOpacity));
  add(Custom(Step(26, "MP_calcPixelGradationLagrange", {D::eEXPOSE_DEEPSHADOWS}, 12.4f, {}, Rows(1, 2)),
             &FillDeepShadows));
  add(Step(27, "MP_calcPixelLightShadow", {D::eEXPOSE_LIGHTS, D::eEXPOSE_SHADOWS}, 62.4f,
           {K(0, 1), K(1, 0), P(2, D::eEXPOSE_LIGHTS), P(3, D::eEXPOSE_SHADOWS)}, Rows(4, 5)));
  add(Custom(Step(28, "MP_calcPixelGradationLagrange", {D::eEXPOSE_HIGHLIGHTS}, 12.4f, {}, Rows(1, 2)),
             &FillHighlights));
  add(Step(29, "MP_calcPixelSoftContrast", {D::eEXPOSE_SOFTCONTRAST}, 47.1f,
           {K(0, 1), P(1, D::eEXPOSE_SOFTCONTRAST).Mul(-1.0f).Add(1.0f)}, Mid(2)));
  add(Step(30, "MP_calcPixelHistogramEqualize", {D::eEXPOSE_HISTOGRAM_EQ}, 18.1f, {P(0, D::eEXPOSE_HISTOGRAM_EQ)},
           Rows(1, 2)));
  add(Step(31, "MP_calcPixelBalanceShadowLight", {D::eEXPOSE_BALANCE_SHADOWS, D::eEXPOSE_BALANCE_LIGHTS}, 53.3f,
           {P(0, D::eEXPOSE_BALANCE_SHADOWS), P(1, D::eEXPOSE_BALANCE_LIGHTS)}, Rows(2, 3)));
  add(Step(32, "MP_calcPixelmanualbwpoint", {D::eEXPOSE_BLACKPOINT, D::eEXPOSE_WHITEPOINT}, 9.4f,
           {P(0, D::eEXPOSE_BLACKPOINT), P(1, D::eEXPOSE_WHITEPOINT)}, Rows(2, 3)));

  // Detail.
  add(Custom(Step(33, "MP_calcPixelLocalContrast", {D::eDETAIL_CLARITY}, 845.1f, {K(0, 1)}, Rows(3, 4)),
             &FillClarity));
  add(Custom(Step(34, "MP_calcPixelLocalContrast", {D::eDETAIL_MICRODETAIL}, 496.2f, {K(0, 0.1f)}, Rows(3, 4)),
             &FillMicroDetail));
  add(Step(35, "MP_calcPixelSoftDetail", {D::eDETAIL_SOFTDETAIL}, 47.8f, {K(0, 0.4f), P(1, D::eDETAIL_SOFTDETAIL)},
           Mid(2)));
  add(Step(36, "MP_calcPixelBalanceRGBShadowLight", Range(D::eCOLOR_NORM_SHADOW_R, 6), 18.7f,
           {P(0, D::eCOLOR_NORM_SHADOW_R), P(1, D::eCOLOR_NORM_LIGHT_R), P(2, D::eCOLOR_NORM_SHADOW_G),
            P(3, D::eCOLOR_NORM_LIGHT_G), P(4, D::eCOLOR_NORM_SHADOW_B), P(5, D::eCOLOR_NORM_LIGHT_B)},
           Rows(6, 7)));

  // Colour filters: hue of the filter colour and its strength factor.
  const struct {
    float hue, factor;
  } filters[8] = {{0, 0.45f},        {1.0f / 12, 0.55f}, {1.0f / 6, 0.6f},  {0.25f, 0.55f},
                  {1.0f / 3, 0.45f}, {0.5f, 0.6f},       {2.0f / 3, 0.45f}, {5.0f / 6, 0.6f}};
  for (int i = 0; i < 8; ++i)
    add(Step(37 + i, "MP_calcPixelColorFilter", {D::eCOLORFILTER_RED + i}, 47.2f,
             {K(0, filters[i].hue), P(1, D::eCOLORFILTER_RED + i).Mul(filters[i].factor), K(2, 0)}, Rows(3, 4)));

  // Colour.
  add(Step(45, "MP_calcPixelColorVibrance", {D::eCOLOR_DYNAMIC}, 65.8f, {P(0, D::eCOLOR_DYNAMIC)}, Flat(1)));
  add(Step(46, "MP_calcPixelSmartColorVibrance", {D::eCOLOR_DYNAMICADAPTIVE}, 77.1f,
           {P(0, D::eCOLOR_DYNAMICADAPTIVE)}, Flat(1)));
  add(Step(47, "MP_calcPixelColorIntensity", {D::eCOLOR_INTENSITY}, 35.4f, {P(0, D::eCOLOR_INTENSITY)}, Flat(1)));
  add(Span(
      Step(48, "MP_calcPixelGammaColor", {D::eCOLOR_GAMMA_RED, D::eCOLOR_GAMMA_GREEN, D::eCOLOR_GAMMA_BLUE}, 10.6f,
           {P(0, D::eCOLOR_GAMMA_RED).Mul(0.25f).Add(0.5f), P(1, D::eCOLOR_GAMMA_GREEN).Mul(0.25f).Add(0.5f),
            P(2, D::eCOLOR_GAMMA_BLUE).Mul(0.25f).Add(0.5f)},
           Rows(3, 4)),
      5.3f));
  add(Span(
      Step(49, "MP_calcPixelHSL", {D::eCOLOR_HUE}, 39.4f, {P(0, D::eCOLOR_HUE), K(1, 0.5f), K(2, 0.5f)}, Flat(3)),
      19.7f));
  add(Span(Step(50, "MP_calcPixelRYBHSL", {D::eCOLOR_RYBHUE}, 55.2f,
                {P(0, D::eCOLOR_RYBHUE), K(1, 0.5f), K(2, 0.5f)}, Flat(3)),
           27.6f));
  add(Step(51, "MP_calcPixelHSLColorPalette", Range(D::ePALETTE_RED, 8), 47.2f, Eight(D::ePALETTE_RED),
           Rows(8, 9)));
  add(Step(52, "MP_calcPixelHSLLuminancePalette", Range(D::ePALETTE_LUM_RED, 8), 47.2f, Eight(D::ePALETTE_LUM_RED),
           Rows(8, 9)));
  add(Step(53, "MP_calcPixelHSLHuePalette", Range(D::ePALETTE_HUE_RED, 8), 47.2f, Eight(D::ePALETTE_HUE_RED),
           Rows(8, 9)));
  add(Step(54, "MP_calcPixelColorLightShadow", {D::eCOLOR_LIGHTS, D::eCOLOR_SHADOWS}, 32.8f,
           {P(0, D::eCOLOR_LIGHTS), P(1, D::eCOLOR_SHADOWS)}, Rows(2, 3)));
  add(Step(55, "MP_calcPixelPastell", {D::eCOLOR_PASTELL}, 115.4f,
           {P(0, D::eCOLOR_PASTELL), K(1, 0.5f), K(2, 0.5f)}, Rows(3, 4)));
  add(Step(56, "MP_calcPixelBleachBypass", {D::eCOLOR_BLEACHBYPASS}, 11.4f,
           {P(0, D::eCOLOR_BLEACHBYPASS).Mul(0.65f), P(1, D::eCOLOR_BLEACHBYPASS).Mul(0.9f)}, Flat(2)));

  // Lens geometry.
  // The vignette's tint colour is cells 0..2 of row 4, where the operator
  // reads it: white (equal channels), so the edge changes without a cast.
  add(Custom(
      Step(57, "MP_calcPixelVignette", {D::eDISTORTION_VIGNETTE}, 68.4f,
           {K(1, 0), K(2, 1), K(3, 0, 0.5f), K(3, 1, 0.5f), K(4, 0, 1), K(4, 1, 1), K(4, 2, 1)}, Rows(5, 6)),
      &FillVignette));
  add(Custom(
      Test(Step(58, "MP_calcPixelRAWGeometry", {}, 361.2f,
                {P(0, D::eDISTORTION_LENS), P(1, D::eDISTORTION_VERTICAL), P(2, D::eDISTORTION_HORIZONTAL),
                 P(3, D::eDISTORTION_ROTATE), P(4, D::eDISTORTION_ZOOM).Pre(-0.5f), P(5, D::eDISTORTION_ASPECT),
                 P(6, 0, D::eDISTORTION_SCROLLH), P(6, 1, D::eDISTORTION_SCROLLV), K(7, 0, 0.5f), K(7, 1, 0.5f),
                 P(9, 0, D::eDISTORTION_TRAPEZH).Mul(-1.0f).Add(1.0f),
                 P(9, 1, D::eDISTORTION_TRAPEZV).Mul(-1.0f).Add(1.0f),
                 P(9, 2, D::eDISTORTION_STRETCHV).Mul(-1.0f).Add(1.0f),
                 P(9, 3, D::eDISTORTION_STRETCHH).Mul(-1.0f).Add(1.0f)},
                SRawStandardRows{}),
           ERawRunTest::Geometry),
      &FillAutofit));

  // Effects.
  add(Step(59, "MP_calcPixelReduceFog", {D::eFX_FOG}, 219.5f, {P(0, D::eFX_FOG)}, Rows(1, 2)));
  add(Step(60, "MP_calcPixelGaussSmooth", {D::eFX_GAUSS_BLUR}, 181.7f, {P(0, D::eFX_GAUSS_BLUR).Pow(1.5f)},
           Opacity(Rows(1, 2), D::eFX_GAUSS_BLUR, 1.0f)));
  add(Step(61, "MP_calcPixelGaussSaturationSmooth", {D::eFX_GAUSS_BLUR_COLOR}, 198.4f,
           {P(0, D::eFX_GAUSS_BLUR_COLOR)}, Rows(1, 2)));
  add(Step(62, "MP_calcPixelVelvetGaussSmooth", {D::eFX_VELVET_BLUR}, 841.4f,
           {P(0, D::eFX_VELVET_BLUR), K(1, 0.1f), K(2, 0.2f), K(3, 0.2f), K(4, 0, 0.5f), K(4, 1, 0.5f)},
           Rows(5, 6)));
  add(Step(63, "MP_calcPixelGaussAura", {D::eFX_AURA}, 211.5f,
           {K(0, 0.2f), P(1, D::eFX_AURA), P(2, D::eFX_AURA).Mul(0.2f)}, Rows(3, 4)));
  add(Step(64, "MP_calcPixelSoftRGBContrast", {D::eFX_INTENSEGLOW}, 131.1f,
           {K(0, 0.5f), P(1, D::eFX_INTENSEGLOW).Pow(1.2f)}, Glow(2)));
  add(Step(65, "MP_calcPixelAddGrain", {D::eFX_GRAIN}, 41.9f, {P(0, D::eFX_GRAIN), K(1, 0)}, Flat(2)));
  {
    SRawStandardRows r = Rows(1, 2);
    r.layerMode = 6;
    add(Step(66, "MP_calcPixelDitherFS", {D::eFX_DITHERING}, 1459.5f, {P(0, D::eFX_DITHERING)}, r));
  }
  // Fractal grain: a coarse grain pass, softer colour and contrast as the
  // grain grows, and a fine grain pass, under one condition.
  const float grain = 120.4f;
  const std::vector<SRawCellFill> grainCells = {P(0, D::eFX_FRACTALGRAIN).Mul(0.1f), K(1, 0.94f),
                                                P(2, D::eFX_FRACTALGRAIN).Mul(0.5f).Add(0.5f)};
  add(Step(67, "MP_calcPixelFractalGrain", {D::eFX_FRACTALGRAIN}, grain * 0.4f, grainCells, Mid(3)));
  add(Step(68, "MP_calcPixelColorIntensity", {D::eFX_FRACTALGRAIN}, grain * 0.1f,
           {P(0, D::eFX_FRACTALGRAIN).Mul(-0.4f).Add(0.5f)}, Flat(1)));
  add(Step(69, "MP_calcPixelBasicTools", {D::eFX_FRACTALGRAIN}, grain * 0.1f,
           {K(0, 0.5f), P(1, D::eFX_FRACTALGRAIN).Mul(-0.15f).Add(0.5f), K(2, 0.5f)}, Flat(3)));
  {
    std::vector<SRawCellFill> fine = grainCells;
    fine[1] = K(1, 0.005f);
    add(Step(70, "MP_calcPixelFractalGrain", {D::eFX_FRACTALGRAIN}, grain * 0.4f, fine, Mid(3)));
  }
  {
    std::vector<SRawCellFill> sepia;
    for (int i = 0; i < 6; ++i) {
      sepia.push_back(K(0, 2 * i, kCurveX[i]));
      sepia.push_back(P(0, 2 * i + 1, D::eFX_SEPIA));
    }
    sepia.push_back(K(1, 2, 237.0f / 255.0f));
    sepia.push_back(K(1, 3, 192.0f / 255.0f));
    sepia.push_back(K(1, 4, 120.0f / 255.0f));
    add(Step(71, "MP_calcPixelSepia", {D::eFX_SEPIA}, 10.2f, sepia, Rows(2, 3)));
  }
  add(Step(72, "MP_calcPixelStyleLowKey", {D::eFX_STYLE_LOWKEY}, 1459.5f,
           {P(0, D::eFX_STYLE_LOWKEY), K(1, 0.25f), K(2, 0.4f), K(3, 0.5f)},
           Opacity(Rows(4, 5), D::eFX_STYLE_LOWKEY, 0.55f)));
  add(Step(73, "MP_calcPixelStyleHighKey", {D::eFX_STYLE_HIGHKEY}, 1459.5f,
           {P(0, D::eFX_STYLE_HIGHKEY), K(1, 0.25f), K(2, 0.15f), K(3, 0.5f), K(4, 0)},
           Opacity(Rows(5, 6), D::eFX_STYLE_HIGHKEY, 0.65f)));
  add(Step(74, "MP_calcPixelStyleLomo", {D::eFX_STYLE_LOMO}, 716.1f,
           {P(0, D::eFX_STYLE_LOMO), K(1, 0.5f), K(2, 0), K(3, 0, 0.5f), K(3, 1, 0.5f)}, Rows(4, 5)));
  add(Step(75, "MP_calcPixelStyleInfrared", {D::eFX_STYLE_INFRARED}, 546.4f,
           {P(0, D::eFX_STYLE_INFRARED).Pow(0.6f), K(1, 0.5f), K(2, 0)},
           Opacity(Rows(3, 4), D::eFX_STYLE_INFRARED, 0.6f)));
  add(Step(76, "MP_calcPixelStyleButtercream", {D::eFX_STYLE_BUTTERCREAM}, 462.9f,
           {P(0, D::eFX_STYLE_BUTTERCREAM), K(1, 0.5f), K(2, 0), K(3, 2, 0.63f), K(3, 3, 0.4f), K(3, 4, 0.4f)},
           Rows(4, 5)));
  add(Step(77, "MP_calcPixelStyleHolga", {D::eFX_STYLE_HOLGA}, 996.5f,
           {P(0, D::eFX_STYLE_HOLGA), K(1, 0.5f), K(2, 0), K(3, 0, 0.5f), K(3, 1, 0.5f)},
           Opacity(Rows(4, 5), D::eFX_STYLE_HOLGA, 0.5f)));
  add(Step(78, "MP_calcPixelStyleOrton", {D::eFX_STYLE_ORTON}, 982.9f,
           {P(0, D::eFX_STYLE_ORTON), K(1, 0.5f), K(2, 0)}, Rows(3, 4)));
  // Graduated filters: the edge's value and its line x1, y1, x2, y2.
  const struct {
    int id;
    float line[4];
  } edges[4] = {{D::eFX_ND_TOP, {0.25f, 1, 0.75f, 1}},
                {D::eFX_ND_BOTTOM, {0.25f, 0, 0.75f, 0}},
                {D::eFX_ND_LEFT, {1, 0.25f, 1, 0.75f}},
                {D::eFX_ND_RIGHT, {0, 0.25f, 0, 0.75f}}};
  for (int i = 0; i < 4; ++i) {
    std::vector<SRawCellFill> c = {P(0, edges[i].id), K(1, 0)};
    for (int k = 0; k < 4; ++k) c.push_back(K(2, k, edges[i].line[k]));
    add(Step(79 + i, "MP_calcPixelTiltGamma", {edges[i].id}, 37.3f, c, Rows(3, 4)));
  }

  // Neural-network looks.
  const struct {
    int number;
    const char* op;
    int id;
    float factor, weight;
    ERawCurve curve;
  } looks[] = {
      {83, "MP_calcPixelAIJpgArtifacts", D::eAI_JPGARTIFACTS, 1, 950, ERawCurve::Soft},
      {84, "MP_calcPixelAIDenoise", D::eAI_DENOISE, 1, 100, ERawCurve::Flat},
      {85, "MP_calcPixelAIBlueShadow", D::eAI_BLUESHADOW, 1, 520, ERawCurve::Flat},
      {86, "MP_calcPixelAIDeHaze", D::eAI_DEHAZE, 0.75f, 670, ERawCurve::Flat},
      {87, "MP_calcPixelAICompress", D::eAI_COMPRESS, 1, 80, ERawCurve::Flat},
      {88, "MP_calcPixelAIHDRContrast", D::eAI_HDRCONTRAST, 0.75f, 550, ERawCurve::Flat},
      {89, "MP_calcPixelAIOptimize", D::eAI_OPTIMIZE, 1, 80, ERawCurve::Flat},
      {90, "MP_calcPixelAIMicrodetails", D::eAI_MICRODETAILS, 1, 220, ERawCurve::Flat},
      {91, "MP_calcPixelAIGlamour", D::eAI_GLAMOUR, 1, 90, ERawCurve::Flat},
      {92, "MP_calcPixelAIColorAge", D::eAI_COLORAGE, 1, 120, ERawCurve::Flat},
      {93, "MP_calcPixelAISunlight", D::eAI_SUNLIGHT, 1, 150, ERawCurve::Flat},
      {94, "MP_calcPixelAIDayToNight", D::eAI_DAYTONIGHT, 1, 150, ERawCurve::Flat},
      {95, "MP_calcPixelAIColorBalance", D::eAI_COLORBALANCE, 1, 70, ERawCurve::Soft},
      {96, "MP_calcPixelAIDetails", D::eAI_DETAILS, 1, 1200, ERawCurve::Flat},
      {97, "MP_calcPixelAISharpen", D::eAI_SHARPEN, 1, 180, ERawCurve::Flat},
  };
  for (const auto& l : looks)
    add(Step(l.number, l.op, {l.id}, l.weight, {P(0, l.id).Mul(l.factor)}, Rows(l.curve, 1, 2, 3)));
  const struct {
    int number;
    const char* op;
    int id;
    float weight;
  } landscapes[] = {{98, "MP_calcPixelAILandscapeSunset", D::eAI_LANDSCAPE_SUNSET, 150},
                    {99, "MP_calcPixelAILandscapeAutumn", D::eAI_LANDSCAPE_AUTUMN, 250},
                    {100, "MP_calcPixelAILandscapeWinter", D::eAI_LANDSCAPE_WINTER, 200}};
  for (const auto& l : landscapes)
    add(Step(l.number, l.op, {l.id}, l.weight, {P(0, l.id), K(1, 0.5f), K(2, 0.5f), K(3, 0.5f)}, Flat(4)));

  // Sharpening.
  add(Step(101, "MP_calcPixelGradientSharpen", {D::eDENOISE_SHARPEN_ADAPTIVE}, 897.8f,
           {P(0, D::eDENOISE_SHARPEN_ADAPTIVE).Mul(0.7f).Add(0.3f), P(1, D::eDENOISE_SHARPEN_ADAPTIVE).S(0.5f),
            K(2, 0.75f), K(3, 0.85f), K(4, 0.98f), K(5, 0.35f)},
           Rows(6, 7)));
  add(Quality(Step(102, "MP_calcPixelHDLumSharpen", {D::eDENOISE_SHARPEN}, 678.6f,
                   {P(0, D::eDENOISE_SHARPEN).S(0.5f), P(1, D::eDENOISE_QUALITY).Add(0.001f).Min(1.0f)},
                   Flat(2))));
  return t;
}

bool Differs(float a, float b, float tolerance) { return std::fabs(a - b) >= tolerance; }

}  // namespace

// --- Values and tests ---------------------------------------------------------------------

float SRawCellFill::Evaluate(const Block& values, float s) const {
  float t = id < 0 ? add : (std::pow(values.Value(id), exp) + pre) * mul + add;
  t = std::min(hi, std::max(lo, t));
  t *= post;
  if (sexp != 0.0f) t *= std::pow(s, sexp);
  return t;
}

const std::vector<SRawAdjustStep>& RawAdjustSteps() {
  static const std::vector<SRawAdjustStep> steps = BuildSteps();
  return steps;
}

bool IsRawValueSet(const Block& values, int id) {
  return Differs(values.Value(id), SRawModuleData::NeutralValue(id), 0.001f);
}

bool HasRawGeometryChange(const Block& values) {
  static const int fine[] = {D::eDISTORTION_LENS, D::eDISTORTION_ROTATE};
  static const int coarse[] = {D::eDISTORTION_VERTICAL, D::eDISTORTION_HORIZONTAL, D::eDISTORTION_ZOOM,
                               D::eDISTORTION_ASPECT,   D::eDISTORTION_SCROLLH,    D::eDISTORTION_SCROLLV,
                               D::eDISTORTION_TRAPEZH,  D::eDISTORTION_TRAPEZV,    D::eDISTORTION_STRETCHH,
                               D::eDISTORTION_STRETCHV};
  for (int id : fine)
    if (Differs(values.Value(id), 0.5f, 0.0001f)) return true;
  for (int id : coarse)
    if (Differs(values.Value(id), 0.5f, 0.001f)) return true;
  return false;
}

bool RawStepRuns(const SRawAdjustStep& step, const Block& values) {
  switch (step.test) {
    case ERawRunTest::Geometry: return HasRawGeometryChange(values);
    case ERawRunTest::NotAllAlike:
      for (size_t i = 0; i < step.ids.size(); ++i)
        for (size_t j = i + 1; j < step.ids.size(); ++j)
          if (Differs(values.Value(step.ids[i]), values.Value(step.ids[j]), 0.001f)) return true;
      return false;
    case ERawRunTest::AnyOf: break;
  }
  for (int id : step.ids)
    if (IsRawValueSet(values, id)) return true;
  return false;
}

std::vector<int> RawActiveSteps(const Block& values) {
  std::vector<int> active;
  for (const SRawAdjustStep& s : RawAdjustSteps())
    if (RawStepRuns(s, values)) active.push_back(s.number);
  return active;
}

float RawStepWeight(const SRawAdjustStep& step, const Block& values) {
  return step.qualityWeight ? step.weight * (values.Value(D::eDENOISE_QUALITY) * 3.0f + 0.1f) : step.weight;
}

float RawStepSpan(const SRawAdjustStep& step, const Block& values) {
  return step.qualityWeight ? step.span * (values.Value(D::eDENOISE_QUALITY) * 3.0f + 0.1f) : step.span;
}

void FillRawStep(const SRawAdjustStep& step, const SRawFillContext& context, MP_Params& params) {
  for (const SRawCellFill& c : step.cells) params.p[c.row][c.cell] = c.Evaluate(context.values, context.s);
  const SRawStandardRows& r = step.rows;
  if (r.curve != ERawCurve::None && r.curveRow >= 0) WriteCurve(params, r.curveRow, kCurveY[int(r.curve)]);
  if (r.layerRow >= 0) {
    params.p[r.layerRow][0] = float(r.layerMode);
    params.p[r.layerRow][1] = r.opacity.Evaluate(context.values, context.s);
  }
  if (r.geometryRow >= 0) std::fill(std::begin(params.p[r.geometryRow]), std::end(params.p[r.geometryRow]), 0.0f);
  if (step.custom) step.custom(context, params);
}

void CalcThumbnailSize(int width, int height, int* outWidth, int* outHeight) {
  float w = float(width), h = float(height);
  int steps = 0;
  while (w > 160.0f && h > 120.0f && steps < 1000000) {
    w *= 0.999f;
    h *= 0.999f;
    ++steps;
  }
  if (steps > 0) {
    w /= 0.999f;
    h /= 0.999f;
  }
  if (outWidth) *outWidth = int(w);
  if (outHeight) *outHeight = int(h);
}

// --- The run ------------------------------------------------------------------------------

namespace {

// Mixes the image from before the brilliance step back in: the step shows
// with sqrt(value) of its strength.
void MixBrilliance(const uint16_t* before, uint16_t* image, size_t values, float amount) {
  const int w = int(std::sqrt(amount) * 16384.0f);
  for (size_t i = 0; i < values; ++i)
    image[i] = uint16_t((int64_t(before[i]) * (16384 - w) + int64_t(image[i]) * w) >> 14);
}

// The steps the development on load runs: no gap fill, erosion, dilation,
// colour exchange, histogram equalisation, shadow/light balance, luminance
// and hue palettes, colour and velvet blur, intense glow, dithering, style
// looks or adaptive sharpening.
bool RunsOnLoad(int number) {
  static const int kSkipped[] = {9, 10, 11, 17, 30, 36, 52, 53, 61, 62, 64, 66, 72, 73, 74, 75, 76, 77, 78, 101};
  return std::find(std::begin(kSkipped), std::end(kSkipped), number) == std::end(kSkipped);
}

// Runs the marked steps of the chain on the destination in place; `onLoad`
// restricts them to the load-time set and uses the plain colour palette.
void RunRawSteps(const Block& block, int width, int height, uint16_t* destination, float s, bool onLoad,
                 const SLuminanceWeights& weights, int progressId, float progressBase, float progressSpan,
                 float progressDivisor) {
  const size_t values = size_t(width) * size_t(height) * 3;
  // Activation pass: the marked steps and their total cost.
  const std::vector<SRawAdjustStep>& steps = RawAdjustSteps();
  std::vector<char> marked(steps.size(), 0);
  float total = 0.001f;
  bool any = false;
  for (size_t i = 0; i < steps.size(); ++i)
    if ((!onLoad || RunsOnLoad(steps[i].number)) && RawStepRuns(steps[i], block)) {
      marked[i] = 1;
      total += RawStepWeight(steps[i], block);
      any = true;
    }

  auto params = std::make_unique<MP_Params>();
  MP_Params& p = *params;
  std::memset(&p, 0, sizeof(MP_Params));
  p.previewscalingfactor = s;
  MP_SetBlockEngineSettings(&p);
  if (any) SetEngineLuminanceWeights(weights);

  IPPKernelRunner& runner = AppServices().kernelRunner();
  float done = 0.0f;
  for (size_t i = 0; i < steps.size(); ++i) {
    const SRawAdjustStep& step = steps[i];
    if (marked[i]) {
      std::unique_ptr<uint16_t[]> before;
      float average = 0.0f;
      if (step.brilliance) {
        before.reset(new (std::nothrow) uint16_t[values]);
        if (before) std::memcpy(before.get(), destination, values * sizeof(uint16_t));
        average = MP_UI_GetAverageLuminance(float(width), float(height), destination);
      }
      FillRawStep(step, SRawFillContext{block, s, average}, p);
      const float stepBase = progressBase + done / (total * progressDivisor);
      const float stepSpan = progressSpan * (RawStepSpan(step, block) / total);
      const char* op = onLoad && step.number == 51 ? "MP_calcPixelColorPalette" : step.op;
      runner.executeKernel(op, uint32_t(width), uint32_t(height), destination, destination, 6, 6, &p, progressId,
                           progressId >= 0 ? stepBase : 0.0f, progressId >= 0 ? stepSpan : 0.0f, true, true);
      if (before)
        MixBrilliance(before.get(), destination, values, block.Value(SRawModuleData::eEXPOSE_BRILLIANCE));
      done += RawStepWeight(step, block);
    }
    if (any && (step.number == 32 || step.number == 100)) SetEngineLuminanceWeights(weights);
  }
}

}  // namespace

void CExposureSeries::CalcRAWAdjustOnBuffer(const SRawModuleData::ValueBlock& block, int width, int height,
                                            const uint16_t* source, uint16_t* destination, int progressId,
                                            float progressBase, float progressSpan, float progressDivisor) {
  MP_UI_ResetProgress();
  if (!source || !destination || width < 1 || height < 1) return;
  const double start = MP_GetTicks();
  const int logging = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  const size_t values = size_t(width) * size_t(height) * 3;
  if (source != destination) std::memmove(destination, source, values * sizeof(uint16_t));
  const int panorama = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(block.Flag(SRawModuleData::ePANORAMA_MODE) ? 1 : 0);

  const int effect = block.iProtectEffect;
  const bool show = block.iProtectShow != 0;
  if (effect > 0)
    CalcAdjustmentMasks(destination, width, height, m_iWidth, m_iHeight, show ? 1 : 0, effect,
                        block.fProtectSoften);

  if (!show) {
    // A development of the full image has s = 1, a preview less.
    const int seriesSide = std::max(m_iWidth, m_iHeight);
    const float s = seriesSide > 0 ? float(std::max(width, height)) / float(seriesSide) : 1.0f;
    RunRawSteps(block, width, height, destination, s, false, m_Request.calculation.luminanceWeights, progressId,
                progressBase, progressSpan, progressDivisor);
  }

  // The blend needs the mask set the protect mask was built in.
  const bool masked =
      MP_UI_GetOperatorMaskRGB() && MP_UI_GetOperatorMaskGrey1() &&
      uint64_t(std::max(0, MP_UI_GetOperatorMaskWidth())) * uint64_t(std::max(0, MP_UI_GetOperatorMaskHeight())) >=
          uint64_t(width) * uint64_t(height);
  if (!show && effect > 0 && masked)
    MP_MaskBlendImages(width, height, MP_UI_GetOperatorMaskRGB(), destination, MP_UI_GetOperatorMaskGrey1());
  MP_UI_ReleaseOperatorMaskBuffer(0);
  MP_UI_SetLogging(logging);
  MP_UI_SetProgress(1.0f);
  MP_UI_SetPanoramaMode(panorama);
  MP_Log("CalcRAWAdjustOnBuffer: %f ms\n", MP_GetElapsedMs(start));
}

void CExposureSeries::CalcRAWAdjustOnBufferStatic(const SRawModuleData::ValueBlock& block, int width, int height,
                                                  const uint16_t* source, uint16_t* destination,
                                                  const SLuminanceWeights& weights, int progressId,
                                                  float progressBase, float progressSpan, float progressDivisor) {
  MP_UI_ResetProgress();
  if (!source || !destination || width < 1 || height < 1) return;
  const double start = MP_GetTicks();
  const int logging = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  const size_t values = size_t(width) * size_t(height) * 3;
  if (source != destination) std::memmove(destination, source, values * sizeof(uint16_t));
  const int panorama = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(block.Flag(SRawModuleData::ePANORAMA_MODE) ? 1 : 0);
  // No series to compare the size with, and no protect mask: the whole image
  // is developed at full scale.
  RunRawSteps(block, width, height, destination, 1.0f, true, weights, progressId, progressBase, progressSpan,
              progressDivisor);
  MP_UI_SetLogging(logging);
  MP_UI_SetProgress(1.0f);
  MP_UI_SetPanoramaMode(panorama);
  MP_Log("CalcRAWAdjustOnBufferStatic: %f ms\n", MP_GetElapsedMs(start));
}
