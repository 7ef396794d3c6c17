// Style looks: each a fixed chain of step drivers on one MP_CompositeChain.
// The working copy is never reset between steps: a step changes only the
// rows it names, plus its layer row (method 0 at 100 % unless given) and its
// geometry row (cleared).
#include "operators/frame/entry_check.h"
#include "operators/looks/style_looks.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/operator_registry.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/colour/colour_mix.h"
#include "operators/colour/film_looks.h"
#include "operators/colour/gradation.h"
#include "operators/colour/intensity.h"
#include "operators/colour/light_shadow.h"
#include "operators/colour/tone_colour.h"
#include "operators/colour/weighed_bw.h"
#include "operators/denoise/average.h"
#include "operators/enhance/enhance.h"
#include "operators/frame/composite_chain.h"
#include "operators/geometry/chromatic_move.h"
#include "operators/grain/grain.h"
#include "operators/lens/lens.h"
#include "operators/smooth/bilateral_smooth.h"
#include "operators/smooth/bloom.h"
#include "operators/smooth/local_contrast.h"
#include "operators/tonal/tonal.h"
#include "operators/tools/basic_tools.h"
#include "framework/hue_model.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/looks/style_looks_args.h"

namespace {

// A step driver with its layer row and geometry row.
struct StepDriver {
  MP_OperatorDriver run;
  int layer;
  int geometry;
};

constexpr StepDriver kLightShadow{&MP_calcPixelLightShadow, 4, 5};
constexpr StepDriver kColorMix{&MP_calcPixelColorMix, 2, 3};
constexpr StepDriver kSepia{&MP_calcPixelSepia, 2, 3};
constexpr StepDriver kLocalContrast{&MP_calcPixelLocalContrast, 3, 4};
constexpr StepDriver kBasicTools{&MP_calcPixelBasicTools, 4, 5};
constexpr StepDriver kDynamicLuminance{&MP_calcPixelDynamicLuminance, 2, 3};
constexpr StepDriver kAddGrain{&MP_calcPixelAddGrain, 3, 4};
constexpr StepDriver kChromaticMove{&MP_calcPixelChromaticMove, 5, 6};
constexpr StepDriver kFocus{&MP_calcPixelFocus, 3, 4};
constexpr StepDriver kCenterLight{&MP_calcPixelCenterLight, 4, 5};
constexpr StepDriver kImageSmooth{&MP_calcPixelImageSmooth, 3, 4};
constexpr StepDriver kSoftRGBContrast{&MP_calcPixelSoftRGBContrast, 3, 4};
constexpr StepDriver kGammaColor{&MP_calcPixelGammaColor, 3, 4};
constexpr StepDriver kGradation{&MP_calcPixelGradationLagrange, 1, 2};
constexpr StepDriver kBleachBypass{&MP_calcPixelBleachBypass, 3, 4};
constexpr StepDriver kEnhance{&MP_calcPixelEnhance, 4, 5};
constexpr StepDriver kDeNoiseAverage{&MP_calcPixelDeNoiseAverage, 2, 3};
constexpr StepDriver kSharpen{&MP_calcPixelSharpen, 2, 3};
constexpr StepDriver kImageBloom{&MP_calcPixelImageBloom, 4, 5};
constexpr StepDriver kColorFilter{&MP_calcPixelColorFilter, 3, 4};
constexpr StepDriver kColorIntensity{&MP_calcPixelColorIntensity, 2, 3};
constexpr StepDriver kColorTint{&MP_calcPixelColorTint, 2, 3};
constexpr StepDriver kWeighedBW{&MP_calcPixelWeighedBW, 1, 2};
constexpr StepDriver kColorGradation{&MP_calcPixelColorGradation, 3, 4};
constexpr StepDriver kSoftBorderlight{&MP_calcPixelSoftBorderlight, 7, 8};

// Curve values at the positions 0, 0.2, 0.4, 0.6, 0.8, 1.
struct Curve6 {
  float y[6];
};
constexpr Curve6 kM{{0, 0.8f, 1, 1, 0.8f, 0}};  // mid-tone mask
constexpr Curve6 kF{{1, 1, 1, 1, 1, 1}};        // flat

struct StepOptions {
  float kernel = 0.0f;  // R of the step's kernel call (0: none)
  bool run = true;      // the step's condition
  bool advance = true;  // the progress base advances after the step
  float method = 0.0f;  // the step's layer row
  float opacity = 100.0f;
};

class Look {
 public:
  Look(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, const MP_Params* params, int steps)
      : chain(width, height, src, dst, sb, db, params, steps), q(chain.block()) {}

  void Curve(int row, const Curve6& c) {
    for (int k = 0; k < 6; ++k) q->p[row][2 * k] = 0.2f * float(k), q->p[row][2 * k + 1] = c.y[k];
  }
  void Colour(int row, float r, float g, float b) { q->p[row][2] = r, q->p[row][3] = g, q->p[row][4] = b; }

  void Step(const StepDriver& d, const StepOptions& o = {}) {
    if (o.run) {
      chain.Defaults(d.layer, d.geometry, o.method, o.opacity);
      if (o.kernel > 0.0f)
        MP_CalcKernelGeometry(
            MP_TruncToRange(q->previewscalingfactor * o.kernel * q->unit_kernel_multiplier, 0, 1 << 20), q);
      chain.Run(d.run);
    }
    if (o.advance) chain.Advance();
  }

  // The closing steps of several looks: the dynamic luminance of d and the
  // grain of g; unless `always`, the first only when d is not neutral and
  // the second only when g is set.
  void DynamicAndGrain(float d, float g, bool always = false) {
    const bool dyn = always || MP_Fabs(d - 0.5f) >= 0.001f;
    if (dyn) q->p[0][0] = d, q->p[1][0] = 0.0f;
    Step(kDynamicLuminance, {.run = dyn});
    const bool grain = always || g >= 0.001f;
    if (grain) q->p[0][0] = g, q->p[1][0] = 0.1f, Curve(2, kM);
    Step(kAddGrain, {.run = grain});
  }

  MP_CompositeChain chain;
  MP_Params* q;
};

#define MP_LOOK_BEGIN(steps, layer, geometry)                                                               \
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code; \
  Look look(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, steps);                          \
  if (!look.chain.ok()) return look.chain.Finish(layer, geometry);                                          \
  MP_Params* q = look.q

// Row r, entry 0 of the caller's block.
inline float Row(const MP_Params* p, int r) { return p->p[r][0]; }

}  // namespace

MP_LOOK_DRIVER(MP_calcPixelStyleButtercream) {
  MP_LOOK_BEGIN(7, 4, 5);
  const float s = Row(params, 0), d = Row(params, 1), g = Row(params, 2);
  const float* c = &params->p[3][2];
  q->p[0][0] = 1.0f, q->p[1][0] = 0.0f, q->p[2][0] = 0.5f - s * 0.25f, q->p[3][0] = 0.5f + s * 0.25f;
  look.Step(kLightShadow);
  q->p[0][0] = 0.8f * s;
  look.Colour(1, c[0], c[1], c[2]);
  look.Step(kColorMix);
  look.Curve(0, {{1, 0.8f, 0.2f, 0.04f, 0.02f, 0}});
  look.Colour(1, 0.1f, 0.1f, 0.8f);
  look.Step(kSepia, {.opacity = 100.0f * s});
  q->p[0][0] = 0.1f, q->p[1][0] = 0.25f - s * 0.25f;
  look.Curve(2, kM);
  look.Step(kLocalContrast);
  q->p[0][0] = 0.5f, q->p[1][0] = 0.5f, q->p[2][0] = 0.5f + s * 0.25f;
  look.Curve(3, kF);
  look.Step(kBasicTools);
  look.DynamicAndGrain(d, g, true);
  return look.chain.Finish(4, 5);
}

MP_LOOK_DRIVER(MP_calcPixelStyleHolga) {
  MP_LOOK_BEGIN(6, 4, 5);
  const float s = Row(params, 0), d = Row(params, 1), g = Row(params, 2);
  const float cx = params->p[3][0], cy = params->p[3][1];
  q->p[0][0] = 1.0f, q->p[1][0] = 1.0f, q->p[2][0] = 0.0f, q->p[3][0] = 0.0f;
  q->p[4][0] = cx, q->p[4][1] = cy;
  look.Step(kChromaticMove, {.method = 1.0f, .opacity = 100.0f * s});
  q->p[0][0] = 0.08f, q->p[1][0] = 0.75f, q->p[2][0] = cx, q->p[2][1] = cy;
  look.Step(kFocus);
  q->p[0][0] = 1.0f, q->p[1][0] = 0.0f, q->p[2][0] = 0.5f - s * 0.3f, q->p[3][0] = 0.5f + s * 0.25f;
  look.Step(kLightShadow);
  q->p[0][0] = 0.5f + s * 0.25f, q->p[1][0] = 0.5f - s * 0.4f, q->p[2][0] = 1.0f;
  q->p[3][0] = cx, q->p[3][1] = cy;
  look.Step(kCenterLight);
  look.DynamicAndGrain(d, g);
  return look.chain.Finish(4, 5);
}

MP_LOOK_DRIVER(MP_calcPixelStyleOrton) {
  MP_LOOK_BEGIN(6, 3, 4);
  const float s = Row(params, 0), d = Row(params, 1), g = Row(params, 2);
  q->p[0][0] = 0.5f, q->p[1][0] = 0.5f, q->p[2][0] = 0.5f + s * 0.1f;
  look.Curve(3, kM);
  look.Step(kBasicTools);
  q->p[0][0] = 0.2f;  // row 1 keeps the 0.5 of the first step
  look.Curve(2, kM);
  look.Step(kImageSmooth, {.opacity = 100.0f * s});
  q->p[1][0] = 0.25f + s * 0.5f;  // row 0 keeps the 0.2 of the smoothing
  look.Curve(2, kM);
  look.Step(kLocalContrast);
  q->p[0][0] = 0.5f, q->p[1][0] = s;
  look.Curve(2, {{0, 0.8f, 1, 0.9f, 0.5f, 0}});
  look.Step(kSoftRGBContrast);
  look.DynamicAndGrain(d, g, true);
  return look.chain.Finish(3, 4);
}

MP_LOOK_DRIVER(MP_calcPixelStyleLomo) {
  MP_LOOK_BEGIN(7, 4, 5);
  const float s = Row(params, 0), d = Row(params, 1), g = Row(params, 2);
  const float cx = params->p[3][0], cy = params->p[3][1];
  q->p[0][0] = 0.5f + s * 0.15f, q->p[1][0] = 0.5f - s * 0.5f, q->p[2][0] = 1.0f;
  q->p[3][0] = cx, q->p[3][1] = cy;
  look.Step(kCenterLight);
  q->p[0][0] = 0.5f - s * 0.05f, q->p[1][0] = 0.5f + s * 0.25f, q->p[2][0] = 0.5f;
  look.Curve(3, kM);
  look.Step(kBasicTools);
  q->p[0][0] = 0.1f, q->p[1][0] = 0.75f, q->p[2][0] = cx, q->p[2][1] = cy;
  look.Step(kFocus, {.opacity = 100.0f * s});
  q->p[0][0] = 0.5f + s * 0.15f, q->p[1][0] = 0.5f + s * 0.1f, q->p[2][0] = 0.5f - s * 0.075f;
  look.Step(kGammaColor);
  look.Curve(0, {{0, 0.2f + s * 0.04f, 0.4f + s * 0.03f, 0.6f, 0.8f, 1}});
  look.Step(kGradation);
  look.DynamicAndGrain(d, g);
  return look.chain.Finish(4, 5);
}

MP_LOOK_DRIVER(MP_calcPixelStyleDragan) {
  MP_LOOK_BEGIN(9, 4, 5);
  const float s = Row(params, 0), d = Row(params, 1), e = Row(params, 2), b = Row(params, 3);
  q->p[0][0] = 0.3f * s, q->p[1][0] = 1.0f - b;
  look.Curve(2, kM);
  look.Step(kBleachBypass);
  q->p[0][0] = 0.1f, q->p[1][0] = 0.25f - s * 0.125f;
  look.Curve(2, kF);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  q->p[0][0] = 0.1f, q->p[1][0] = 0.1f * s + 0.5f * e, q->p[2][0] = s;
  look.Curve(3, kF);
  look.Step(kEnhance, {.kernel = 50.0f});
  q->p[0][0] = 0.3f, q->p[1][0] = 0.25f + s * 0.5f;
  look.Curve(2, kM);
  look.Step(kLocalContrast, {.kernel = 150.0f});
  q->p[0][0] = 1.0f, q->p[1][0] = 0.25f + s * 0.5f;
  look.Curve(2, kM);
  look.Step(kLocalContrast, {.kernel = 500.0f});
  q->p[0][0] = s;
  look.Curve(1, kF);
  look.Step(kSharpen);
  q->p[0][0] = s;
  look.Curve(1, kF);
  look.Step(kDeNoiseAverage, {.advance = false});
  q->p[0][0] = s;
  look.Curve(1, kF);
  look.Step(kSharpen);
  q->p[0][0] = d, q->p[1][0] = 0.0f;
  look.Step(kDynamicLuminance);
  return look.chain.Finish(4, 5);
}

MP_LOOK_DRIVER(MP_calcPixelStyleLithPrint) {
  MP_LOOK_BEGIN(7, 4, 5);
  const float s = Row(params, 0), d = Row(params, 1), g = Row(params, 2);
  const float* c = &params->p[3][2];
  look.Curve(0, {{0, 0.2f - s * 0.18f, 0.4f - s * 0.12f, 0.6f + s * 0.05f, 0.8f + s * 0.1f, 1}});
  look.Step(kGradation);
  q->p[0][0] = 0.1f, q->p[1][0] = 0.25f - s * 0.25f;
  look.Curve(2, kM);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  q->p[0][0] = 1.0f, q->p[1][0] = 0.25f + s * 0.5f;
  look.Curve(2, kM);
  look.Step(kLocalContrast, {.kernel = 500.0f});
  look.Curve(0, kF);
  look.Colour(1, c[0], c[1], c[2]);
  look.Step(kSepia);
  q->p[0][0] = 0.15f, q->p[1][0] = s, q->p[2][0] = 0.35385185f;
  look.Curve(3, {{0, 0.04f, 0.1f, 0.6f, 0.8f, 1}});
  look.Step(kImageBloom, {.kernel = 75.0f, .advance = false});
  look.DynamicAndGrain(d, g, true);
  return look.chain.Finish(4, 5);
}

MP_LOOK_DRIVER(MP_calcPixelStyleInfrared) {
  MP_LOOK_BEGIN(6, 3, 4);
  const float s = Row(params, 0), d = Row(params, 1), g = Row(params, 2);
  q->p[0][0] = 0.1f, q->p[1][0] = 0.25f - s * 0.25f;
  look.Curve(2, kF);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  q->p[0][0] = d, q->p[1][0] = 0.0f;
  look.Step(kDynamicLuminance);
  q->p[0][0] = 0.0f, q->p[1][0] = 0.5f * s, q->p[2][0] = 0.0f;
  look.Step(kColorFilter);
  q->p[0][0] = 0.291f, q->p[1][0] = 0.95f * s, q->p[2][0] = 1.0f;
  look.Step(kColorFilter);
  q->p[0][0] = 0.1f, q->p[1][0] = 0.3f * s, q->p[2][0] = 0.348148f;
  look.Curve(3, {{0, 0.6f, 1, 1, 0.6f, 0}});
  look.Step(kImageBloom, {.kernel = 50.0f, .advance = false});
  q->p[0][0] = g, q->p[1][0] = 0.1f;
  look.Curve(2, kM);
  look.Step(kAddGrain);
  return look.chain.Finish(3, 4);
}

namespace {

// High key (lift) and low key (lowering): the same ten steps with their own
// mask H and tone curve U; the high key adds the wash towards white.
int KeyLook(bool high, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
            MP_Params* params) {
  const int L = high ? 5 : 4, G = high ? 6 : 5;
  MP_LOOK_BEGIN(high ? 11 : 10, L, G);
  const float s = Row(params, 0), l = Row(params, 1), c = Row(params, 2), f = Row(params, 3);
  const Curve6 H = high ? Curve6{{0, 0.1f, 0.25f, 0.65f, 1, 0}} : Curve6{{0, 1, 0.35f, 0.1f, 0.05f, 0}};
  const Curve6 U = high ? Curve6{{0, 0.2f + s * 0.08f, 0.4f + s * 0.24f, 0.6f + s * 0.22f, 0.8f + s * 0.13f, 1}}
                        : Curve6{{0, 0.2f - s * 0.13f, 0.4f - s * 0.22f, 0.6f - s * 0.24f, 0.8f - s * 0.08f, 1}};
  q->p[0][0] = 0.5f * c;
  look.Curve(1, kF);
  look.Step(kColorIntensity);
  q->p[0][0] = 0.05f, q->p[1][0] = 0.25f - f * 0.2f;
  look.Curve(2, kF);
  look.Step(kLocalContrast, {.kernel = 25.0f});
  const float radii[3][2] = {{0.1f, 50.0f}, {0.2f, 100.0f}, {0.3f, 150.0f}};
  for (const auto& r0 : radii) {
    q->p[0][0] = r0[0], q->p[1][0] = 0.25f + l * 0.5f;
    look.Curve(2, H);
    look.Step(kLocalContrast, {.kernel = r0[1]});
    look.Curve(0, U);
    look.Step(kGradation);
  }
  q->p[0][0] = 0.1f, q->p[1][0] = 0.25f - f * 0.2f;
  look.Curve(2, kF);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  q->p[0][0] = 0.0f;
  look.Step(kWeighedBW);
  if (high) {
    q->p[0][0] = 0.5f * Row(params, 4);
    look.Curve(1, kF);
    look.Step(kColorTint);
  }
  return look.chain.Finish(L, G);
}

}  // namespace

MP_LOOK_DRIVER(MP_calcPixelStyleHighKey) {
  return KeyLook(true, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
MP_LOOK_DRIVER(MP_calcPixelStyleLowKey) {
  return KeyLook(false, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

MP_LOOK_DRIVER(MP_calcPixelStyleCross) {
  MP_LOOK_BEGIN(4, 6, 7);
  float delta[3], eps[3];
  for (int k = 0; k < 3; ++k) delta[k] = (2.0f * Row(params, k) - 1.0f) * 0.5f;
  for (int k = 0; k < 3; ++k) eps[k] = delta[k] - 0.25f * (delta[(k + 1) % 3] + delta[(k + 2) % 3]);
  for (int k = 0; k < 3; ++k) {
    const float e = eps[k];
    look.Curve(k, {{0, 0.2f + 0.195f * e, 0.4f + 0.095f * e, 0.6f - 0.095f * e, 0.8f - 0.195f * e, 1}});
  }
  look.Step(kColorGradation);
  look.DynamicAndGrain(Row(params, 3), Row(params, 4), true);
  const float e = Row(params, 5);
  q->p[0][0] = 0.75f, q->p[1][0] = 0.05f;
  for (int r = 2; r <= 5; ++r) q->p[r][0] = e;
  look.Curve(6, kF);
  look.Step(kSoftBorderlight);
  return look.chain.Finish(6, 7);
}

// --- Indian summer ------------------------------------------------------------------

void MP_IndianSummerPixel(const uint16_t* s, uint16_t* d, float k, float dv, float ds) {
  const float r = float(s[0]) * MP_U16_TO_FLOAT, g = float(s[1]) * MP_U16_TO_FLOAT,
              b = float(s[2]) * MP_U16_TO_FLOAT;
  float mx = r;
  if (g > mx) mx = g;
  if (b > mx) mx = b;
  const bool grey = MP_Fabs(r - g) < 0.05f && MP_Fabs(r - b) < 0.05f && MP_Fabs(g - b) < 0.05f;
  if (b == mx || mx < 0.001f || grey) {
    d[0] = s[0], d[1] = s[1], d[2] = s[2];
    return;
  }
  float H, S, V;
  MP_HueModelFromRGB(r, g, b, &H, &S, &V);
  if (S > 0.1f && H >= 50.0f && H < 130.0f) {
    const float fade = sqrtf(1.0f - V);
    if (H < 75.0f) H = H - fade * (1.0f - (75.0f - H) / 25.0f) * H * k;
    else H = H - fade * H * k;
    H = MP_WrapHue(H);
    V = MP_ClampF(V + dv, 0.0f, 1.0f);
    S = S + ds;
    if (S > 1.0f) S = 1.0f;
    if (S < 0.001f) S = 0.001f;
  }
  float o[3] = {r, g, b};
  MP_HueModelToRGB(H * 0.016666666f, S, V, o);
  for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(o[c] * 65535.0f, 0, 65535));
}

MP_LOOK_DRIVER(MP_calcPixelStyleIndianSummer) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float k = Row(params, 0);
  const float dv = (Row(params, 1) - 0.5f) * 2.0f * 0.2f, ds = (Row(params, 2) - 0.5f) * 2.0f * 0.2f;
  const float grain = Row(params, 3), glow = Row(params, 4);
  const bool blend = MP_NeedsBlend(width, height, params, 5, 6).Any();
  // Glow and grain can fail: they then work on a private image, so that a
  // failure leaves the destination as it was. The hue pass alone writes the
  // destination directly.
  const bool own = blend || glow > 0.001f || grain > 0.001f;
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, own ? nullptr : dst);
  if (!chain.ok()) return chain.Finish(5, 6);
  MP_Params* q = chain.block();
  chain.RunOwn([&](uint16_t* from, uint16_t* to) {
    const size_t w = size_t(width);
    MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [=](uint32_t y0, uint32_t y1, uint32_t) {
      for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i)
        MP_IndianSummerPixel(from + 3 * i, to + 3 * i, k, dv, ds);
    });
    return int(MP_SUCCESS);
  });
  chain.Advance();
  if (glow > 0.001f) {
    MP_CalcKernelGeometry(MP_TruncToRange(q->previewscalingfactor * 25.0f * q->unit_kernel_multiplier, 0, 1 << 20),
                          q);
    q->p[0][0] = 0.05f, q->p[1][0] = 0.75f * glow, q->p[2][0] = 0.348148f;
    const float curve[12] = {0, 0, 0.2f, 0.6f, 0.4f, 1, 0.6f, 1, 0.8f, 0.6f, 1, 0};
    chain.Curve(3, curve);
    chain.Defaults(4, 5);
    chain.Run(&MP_calcPixelImageBloom);
  }
  chain.Advance();
  if (grain > 0.001f) {
    q->p[0][0] = grain, q->p[1][0] = 0.1f;
    const float curve[12] = {0, 0.3f, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0.3f};
    chain.Curve(2, curve);
    chain.Defaults(3, 4);
    chain.Run(&MP_calcPixelAddGrain);
  }
  chain.Advance();
  return chain.Finish(5, 6);
}

void MP_RegisterStyleLooks() {
  MP_RegisterOperator("MP_calcPixelStyleButtercream", &MP_calcPixelStyleButtercream);
  MP_RegisterOperatorArgs("MP_calcPixelStyleButtercream", MP_StyleButtercreamArgs);
  MP_RegisterOperator("MP_calcPixelStyleHolga", &MP_calcPixelStyleHolga);
  MP_RegisterOperatorArgs("MP_calcPixelStyleHolga", MP_StyleHolgaArgs);
  MP_RegisterOperator("MP_calcPixelStyleOrton", &MP_calcPixelStyleOrton);
  MP_RegisterOperatorArgs("MP_calcPixelStyleOrton", MP_StyleOrtonArgs);
  MP_RegisterOperator("MP_calcPixelStyleLomo", &MP_calcPixelStyleLomo);
  MP_RegisterOperatorArgs("MP_calcPixelStyleLomo", MP_StyleLomoArgs);
  MP_RegisterOperator("MP_calcPixelStyleDragan", &MP_calcPixelStyleDragan);
  MP_RegisterOperatorArgs("MP_calcPixelStyleDragan", MP_StyleDraganArgs);
  MP_RegisterOperator("MP_calcPixelStyleLithPrint", &MP_calcPixelStyleLithPrint);
  MP_RegisterOperatorArgs("MP_calcPixelStyleLithPrint", MP_StyleLithPrintArgs);
  MP_RegisterOperator("MP_calcPixelStyleInfrared", &MP_calcPixelStyleInfrared);
  MP_RegisterOperatorArgs("MP_calcPixelStyleInfrared", MP_StyleInfraredArgs);
  MP_RegisterOperator("MP_calcPixelStyleHighKey", &MP_calcPixelStyleHighKey);
  MP_RegisterOperatorArgs("MP_calcPixelStyleHighKey", MP_StyleHighKeyArgs);
  MP_RegisterOperator("MP_calcPixelStyleLowKey", &MP_calcPixelStyleLowKey);
  MP_RegisterOperatorArgs("MP_calcPixelStyleLowKey", MP_StyleLowKeyArgs);
  MP_RegisterOperator("MP_calcPixelStyleCross", &MP_calcPixelStyleCross);
  MP_RegisterOperatorArgs("MP_calcPixelStyleCross", MP_StyleCrossArgs);
  MP_RegisterOperator("MP_calcPixelStyleIndianSummer", &MP_calcPixelStyleIndianSummer);
  MP_RegisterOperatorArgs("MP_calcPixelStyleIndianSummer", MP_StyleIndianSummerArgs);
}
