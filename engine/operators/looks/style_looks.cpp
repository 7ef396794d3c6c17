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
#include "operators/colour/colour_mix_args.h"
#include "operators/colour/film_looks_args.h"
#include "operators/colour/gradation_args.h"
#include "operators/colour/intensity_args.h"
#include "operators/colour/light_shadow_args.h"
#include "operators/colour/tone_colour_args.h"
#include "operators/colour/weighed_bw_args.h"
#include "operators/denoise/average_args.h"
#include "operators/enhance/enhance_args.h"
#include "operators/geometry/chromatic_move_args.h"
#include "operators/grain/add_grain_args.h"
#include "operators/lens/focus_args.h"
#include "operators/smooth/bilateral_smooth_args.h"
#include "operators/smooth/bloom_args.h"
#include "operators/smooth/local_contrast_args.h"
#include "operators/tonal/soft_contour_args.h"
#include "operators/tools/basic_tools_args.h"
#include "operators/tools/vignette_args.h"

namespace {

// A step driver with the argument table of its operator: the look fills the
// step's rows through that table and the table gives its layer and areas rows.
template <const auto& Table>
struct StepDriver {
  MP_OperatorDriver run;
};

constexpr StepDriver<MP_LightShadowArgs> kLightShadow{&MP_calcPixelLightShadow};
constexpr StepDriver<MP_ColorMixArgs> kColorMix{&MP_calcPixelColorMix};
constexpr StepDriver<MP_SepiaArgs> kSepia{&MP_calcPixelSepia};
constexpr StepDriver<MP_LocalContrastArgs> kLocalContrast{&MP_calcPixelLocalContrast};
constexpr StepDriver<MP_BasicToolsArgs> kBasicTools{&MP_calcPixelBasicTools};
constexpr StepDriver<MP_DynamicLuminanceArgs> kDynamicLuminance{&MP_calcPixelDynamicLuminance};
constexpr StepDriver<MP_AddGrainArgs> kAddGrain{&MP_calcPixelAddGrain};
constexpr StepDriver<MP_ChromaticMoveArgs> kChromaticMove{&MP_calcPixelChromaticMove};
constexpr StepDriver<MP_FocusArgs> kFocus{&MP_calcPixelFocus};
constexpr StepDriver<MP_CenterLightArgs> kCenterLight{&MP_calcPixelCenterLight};
constexpr StepDriver<MP_ImageSmoothArgs> kImageSmooth{&MP_calcPixelImageSmooth};
constexpr StepDriver<MP_SoftRGBContrastArgs> kSoftRGBContrast{&MP_calcPixelSoftRGBContrast};
constexpr StepDriver<MP_GammaColorArgs> kGammaColor{&MP_calcPixelGammaColor};
constexpr StepDriver<MP_GradationLagrangeArgs> kGradation{&MP_calcPixelGradationLagrange};
constexpr StepDriver<MP_BleachBypassArgs> kBleachBypass{&MP_calcPixelBleachBypass};
constexpr StepDriver<MP_EnhanceArgs> kEnhance{&MP_calcPixelEnhance};
constexpr StepDriver<MP_DeNoiseAverageArgs> kDeNoiseAverage{&MP_calcPixelDeNoiseAverage};
constexpr StepDriver<MP_SharpenArgs> kSharpen{&MP_calcPixelSharpen};
constexpr StepDriver<MP_ImageBloomArgs> kImageBloom{&MP_calcPixelImageBloom};
constexpr StepDriver<MP_ColorFilterArgs> kColorFilter{&MP_calcPixelColorFilter};
constexpr StepDriver<MP_ColorIntensityArgs> kColorIntensity{&MP_calcPixelColorIntensity};
constexpr StepDriver<MP_ColorTintArgs> kColorTint{&MP_calcPixelColorTint};
constexpr StepDriver<MP_WeighedBWArgs> kWeighedBW{&MP_calcPixelWeighedBW};
constexpr StepDriver<MP_ColorGradationArgs> kColorGradation{&MP_calcPixelColorGradation};
constexpr StepDriver<MP_SoftBorderlightArgs> kSoftBorderlight{&MP_calcPixelSoftBorderlight};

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

  // The working block as the rows of step `d`.
  template <const auto& Table>
  MP_ArgBlock<Table> Rows(const StepDriver<Table>&) {
    return chain.Stage<Table>();
  }

  template <const auto& Table>
  void Step(const StepDriver<Table>& d, const StepOptions& o = {}) {
    if (o.run) {
      chain.Defaults<Table>(o.method, o.opacity);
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
    if (dyn) {
      const auto dl = Rows(kDynamicLuminance);
      dl.set<"intensity">(d), dl.set<"radius">(0.0f);
    }
    Step(kDynamicLuminance, {.run = dyn});
    const bool grain = always || g >= 0.001f;
    if (grain) {
      const auto ag = Rows(kAddGrain);
      ag.set<"grain">(g), ag.set<"smoothing">(0.1f), ag.setCurve<"masking">(kM.y);
    }
    Step(kAddGrain, {.run = grain});
  }

  MP_CompositeChain chain;
  MP_Params* q;
};

// The look's own arguments `args` (table `Table`) and its working chain.
#define MP_LOOK_BEGIN(steps, Table)                                                                         \
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code; \
  using LookArgs = MP_ArgView<Table>;                                                                       \
  const LookArgs args(params);                                                                              \
  Look look(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, steps);                          \
  if (!look.chain.ok()) return look.chain.Finish(LookArgs::LayerRow(), LookArgs::AreasRow())

#define MP_LOOK_END() look.chain.Finish(LookArgs::LayerRow(), LookArgs::AreasRow())

}  // namespace

MP_LOOK_DRIVER(MP_calcPixelStyleButtercream) {
  MP_LOOK_BEGIN(7, MP_StyleButtercreamArgs);
  const float s = args.get<"strength">(), d = args.get<"brightness">(), g = args.get<"grain">();
  const auto ls = look.Rows(kLightShadow);
  ls.set<"highlightsClip">(1.0f), ls.set<"shadowsClip">(0.0f);
  ls.set<"highlightsFit">(0.5f - s * 0.25f), ls.set<"shadowsFit">(0.5f + s * 0.25f);
  look.Step(kLightShadow);
  const auto mix = look.Rows(kColorMix);
  mix.set<"amount">(0.8f * s);
  mix.set<"mixColourRed">(args.get<"tintColourRed">()), mix.set<"mixColourGreen">(args.get<"tintColourGreen">());
  mix.set<"mixColourBlue">(args.get<"tintColourBlue">());
  look.Step(kColorMix);
  const auto sepia = look.Rows(kSepia);
  sepia.setCurve<"strengthCurve">({1, 0.8f, 0.2f, 0.04f, 0.02f, 0});
  sepia.set<"toneColourRed">(0.1f), sepia.set<"toneColourGreen">(0.1f), sepia.set<"toneColourBlue">(0.8f);
  look.Step(kSepia, {.opacity = 100.0f * s});
  const auto lc = look.Rows(kLocalContrast);
  lc.set<"radius">(0.1f), lc.set<"strength">(0.25f - s * 0.25f), lc.setCurve<"masking">(kM.y);
  look.Step(kLocalContrast);
  const auto bt = look.Rows(kBasicTools);
  bt.set<"brightness">(0.5f), bt.set<"contrast">(0.5f), bt.set<"gammaCorrection">(0.5f + s * 0.25f);
  bt.setCurve<"masking">(kF.y);
  look.Step(kBasicTools);
  look.DynamicAndGrain(d, g, true);
  return MP_LOOK_END();
}

MP_LOOK_DRIVER(MP_calcPixelStyleHolga) {
  MP_LOOK_BEGIN(6, MP_StyleHolgaArgs);
  const float s = args.get<"strength">(), d = args.get<"brightness">(), g = args.get<"grain">();
  const float cx = args.get<"centreX">(), cy = args.get<"centreY">();
  const auto cm = look.Rows(kChromaticMove);
  cm.set<"strength">(1.0f), cm.set<"red">(1.0f), cm.set<"green">(0.0f), cm.set<"blue">(0.0f);
  cm.set<"centreX">(cx), cm.set<"centreY">(cy);
  look.Step(kChromaticMove, {.method = 1.0f, .opacity = 100.0f * s});
  const auto focus = look.Rows(kFocus);
  focus.set<"radius">(0.08f), focus.set<"focusRange">(0.75f), focus.set<"centreX">(cx), focus.set<"centreY">(cy);
  look.Step(kFocus);
  const auto ls = look.Rows(kLightShadow);
  ls.set<"highlightsClip">(1.0f), ls.set<"shadowsClip">(0.0f);
  ls.set<"highlightsFit">(0.5f - s * 0.3f), ls.set<"shadowsFit">(0.5f + s * 0.25f);
  look.Step(kLightShadow);
  const auto cl = look.Rows(kCenterLight);
  cl.set<"centreBright">(0.5f + s * 0.25f), cl.set<"surroundingsBright">(0.5f - s * 0.4f);
  cl.set<"imageFormat">(1.0f), cl.set<"centreX">(cx), cl.set<"centreY">(cy);
  look.Step(kCenterLight);
  look.DynamicAndGrain(d, g);
  return MP_LOOK_END();
}

MP_LOOK_DRIVER(MP_calcPixelStyleOrton) {
  MP_LOOK_BEGIN(6, MP_StyleOrtonArgs);
  const float s = args.get<"strength">(), d = args.get<"brightness">(), g = args.get<"grain">();
  const auto bt = look.Rows(kBasicTools);
  bt.set<"brightness">(0.5f), bt.set<"contrast">(0.5f), bt.set<"gammaCorrection">(0.5f + s * 0.1f);
  bt.setCurve<"masking">(kM.y);
  look.Step(kBasicTools);
  const auto smooth = look.Rows(kImageSmooth);
  smooth.set<"radius">(0.2f);  // the edge sharpness keeps the 0.5 of the contrast before
  smooth.setCurve<"masking">(kM.y);
  look.Step(kImageSmooth, {.opacity = 100.0f * s});
  const auto lc = look.Rows(kLocalContrast);
  lc.set<"strength">(0.25f + s * 0.5f);  // the radius keeps the 0.2 of the smoothing
  lc.setCurve<"masking">(kM.y);
  look.Step(kLocalContrast);
  const auto soft = look.Rows(kSoftRGBContrast);
  soft.set<"smoothing">(0.5f), soft.set<"strength">(s), soft.setCurve<"masking">({0, 0.8f, 1, 0.9f, 0.5f, 0});
  look.Step(kSoftRGBContrast);
  look.DynamicAndGrain(d, g, true);
  return MP_LOOK_END();
}

MP_LOOK_DRIVER(MP_calcPixelStyleLomo) {
  MP_LOOK_BEGIN(7, MP_StyleLomoArgs);
  const float s = args.get<"strength">(), d = args.get<"brightness">(), g = args.get<"grain">();
  const float cx = args.get<"centreX">(), cy = args.get<"centreY">();
  const auto cl = look.Rows(kCenterLight);
  cl.set<"centreBright">(0.5f + s * 0.15f), cl.set<"surroundingsBright">(0.5f - s * 0.5f);
  cl.set<"imageFormat">(1.0f), cl.set<"centreX">(cx), cl.set<"centreY">(cy);
  look.Step(kCenterLight);
  const auto bt = look.Rows(kBasicTools);
  bt.set<"brightness">(0.5f - s * 0.05f), bt.set<"contrast">(0.5f + s * 0.25f), bt.set<"gammaCorrection">(0.5f);
  bt.setCurve<"masking">(kM.y);
  look.Step(kBasicTools);
  const auto focus = look.Rows(kFocus);
  focus.set<"radius">(0.1f), focus.set<"focusRange">(0.75f), focus.set<"centreX">(cx), focus.set<"centreY">(cy);
  look.Step(kFocus, {.opacity = 100.0f * s});
  const auto gamma = look.Rows(kGammaColor);
  gamma.set<"gammaRed">(0.5f + s * 0.15f), gamma.set<"gammaGreen">(0.5f + s * 0.1f);
  gamma.set<"gammaBlue">(0.5f - s * 0.075f);
  look.Step(kGammaColor);
  look.Rows(kGradation).setCurve<"gradationCurve">({0, 0.2f + s * 0.04f, 0.4f + s * 0.03f, 0.6f, 0.8f, 1});
  look.Step(kGradation);
  look.DynamicAndGrain(d, g);
  return MP_LOOK_END();
}

MP_LOOK_DRIVER(MP_calcPixelStyleDragan) {
  MP_LOOK_BEGIN(9, MP_StyleDraganArgs);
  const float s = args.get<"strength">(), d = args.get<"brightness">(), e = args.get<"gain">(),
              b = args.get<"bleach">();
  const auto bleach = look.Rows(kBleachBypass);
  bleach.set<"contrast">(0.3f * s), bleach.set<"desaturation">(1.0f - b), bleach.setCurve<"masking">(kM.y);
  look.Step(kBleachBypass);
  const auto lc = look.Rows(kLocalContrast);
  lc.set<"radius">(0.1f), lc.set<"strength">(0.25f - s * 0.125f), lc.setCurve<"masking">(kF.y);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  const auto enhance = look.Rows(kEnhance);
  enhance.set<"radius">(0.1f), enhance.set<"detail">(0.1f * s + 0.5f * e), enhance.set<"microDetail">(s);
  enhance.setCurve<"masking">(kF.y);
  look.Step(kEnhance, {.kernel = 50.0f});
  lc.set<"radius">(0.3f), lc.set<"strength">(0.25f + s * 0.5f), lc.setCurve<"masking">(kM.y);
  look.Step(kLocalContrast, {.kernel = 150.0f});
  lc.set<"radius">(1.0f), lc.set<"strength">(0.25f + s * 0.5f), lc.setCurve<"masking">(kM.y);
  look.Step(kLocalContrast, {.kernel = 500.0f});
  const auto sharpen = look.Rows(kSharpen);
  sharpen.set<"strength">(s), sharpen.setCurve<"masking">(kF.y);
  look.Step(kSharpen);
  const auto denoise = look.Rows(kDeNoiseAverage);
  denoise.set<"strength">(s), denoise.setCurve<"masking">(kF.y);
  look.Step(kDeNoiseAverage, {.advance = false});
  sharpen.set<"strength">(s), sharpen.setCurve<"masking">(kF.y);
  look.Step(kSharpen);
  const auto dyn = look.Rows(kDynamicLuminance);
  dyn.set<"intensity">(d), dyn.set<"radius">(0.0f);
  look.Step(kDynamicLuminance);
  return MP_LOOK_END();
}

MP_LOOK_DRIVER(MP_calcPixelStyleLithPrint) {
  MP_LOOK_BEGIN(7, MP_StyleLithPrintArgs);
  const float s = args.get<"strength">(), d = args.get<"brightness">(), g = args.get<"grain">();
  look.Rows(kGradation)
      .setCurve<"gradationCurve">({0, 0.2f - s * 0.18f, 0.4f - s * 0.12f, 0.6f + s * 0.05f, 0.8f + s * 0.1f, 1});
  look.Step(kGradation);
  const auto lc = look.Rows(kLocalContrast);
  lc.set<"radius">(0.1f), lc.set<"strength">(0.25f - s * 0.25f), lc.setCurve<"masking">(kM.y);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  lc.set<"radius">(1.0f), lc.set<"strength">(0.25f + s * 0.5f), lc.setCurve<"masking">(kM.y);
  look.Step(kLocalContrast, {.kernel = 500.0f});
  const auto sepia = look.Rows(kSepia);
  sepia.setCurve<"strengthCurve">(kF.y);
  sepia.set<"toneColourRed">(args.get<"toneColourRed">()),
      sepia.set<"toneColourGreen">(args.get<"toneColourGreen">());
  sepia.set<"toneColourBlue">(args.get<"toneColourBlue">());
  look.Step(kSepia);
  const auto bloom = look.Rows(kImageBloom);
  bloom.set<"radius">(0.15f), bloom.set<"strength">(s), bloom.set<"colourTemperature">(0.35385185f);
  bloom.setCurve<"masking">({0, 0.04f, 0.1f, 0.6f, 0.8f, 1});
  look.Step(kImageBloom, {.kernel = 75.0f, .advance = false});
  look.DynamicAndGrain(d, g, true);
  return MP_LOOK_END();
}

MP_LOOK_DRIVER(MP_calcPixelStyleInfrared) {
  MP_LOOK_BEGIN(6, MP_StyleInfraredArgs);
  const float s = args.get<"strength">(), d = args.get<"brightness">(), g = args.get<"grain">();
  const auto lc = look.Rows(kLocalContrast);
  lc.set<"radius">(0.1f), lc.set<"strength">(0.25f - s * 0.25f), lc.setCurve<"masking">(kF.y);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  const auto dyn = look.Rows(kDynamicLuminance);
  dyn.set<"intensity">(d), dyn.set<"radius">(0.0f);
  look.Step(kDynamicLuminance);
  const auto filter = look.Rows(kColorFilter);
  filter.set<"filterHue">(0.0f), filter.set<"filterStrength">(0.5f * s), filter.set<"greyShare">(0.0f);
  look.Step(kColorFilter);
  filter.set<"filterHue">(0.291f), filter.set<"filterStrength">(0.95f * s), filter.set<"greyShare">(1.0f);
  look.Step(kColorFilter);
  const auto bloom = look.Rows(kImageBloom);
  bloom.set<"radius">(0.1f), bloom.set<"strength">(0.3f * s), bloom.set<"colourTemperature">(0.348148f);
  bloom.setCurve<"masking">({0, 0.6f, 1, 1, 0.6f, 0});
  look.Step(kImageBloom, {.kernel = 50.0f, .advance = false});
  const auto grain = look.Rows(kAddGrain);
  grain.set<"grain">(g), grain.set<"smoothing">(0.1f), grain.setCurve<"masking">(kM.y);
  look.Step(kAddGrain);
  return MP_LOOK_END();
}

namespace {

// High key (lift) and low key (lowering): the same ten steps with their own
// mask H and tone curve U; the high key adds the wash towards white.
template <const auto& Table>
int KeyLook(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
            MP_Params* params) {
  constexpr bool high = &Table[0] == &MP_StyleHighKeyArgs[0];
  MP_LOOK_BEGIN(high ? 11 : 10, Table);
  const float s = args.template get<"strength">(), l = args.template get<"localContrast">(),
              c = args.template get<"colourIntensity">(), f = args.template get<"fineContrast">();
  const Curve6 H = high ? Curve6{{0, 0.1f, 0.25f, 0.65f, 1, 0}} : Curve6{{0, 1, 0.35f, 0.1f, 0.05f, 0}};
  const Curve6 U = high ? Curve6{{0, 0.2f + s * 0.08f, 0.4f + s * 0.24f, 0.6f + s * 0.22f, 0.8f + s * 0.13f, 1}}
                        : Curve6{{0, 0.2f - s * 0.13f, 0.4f - s * 0.22f, 0.6f - s * 0.24f, 0.8f - s * 0.08f, 1}};
  const auto ci = look.Rows(kColorIntensity);
  ci.template set<"intensity">(0.5f * c), ci.template setCurve<"masking">(kF.y);
  look.Step(kColorIntensity);
  const auto lc = look.Rows(kLocalContrast);
  lc.template set<"radius">(0.05f), lc.template set<"strength">(0.25f - f * 0.2f);
  lc.template setCurve<"masking">(kF.y);
  look.Step(kLocalContrast, {.kernel = 25.0f});
  const float radii[3][2] = {{0.1f, 50.0f}, {0.2f, 100.0f}, {0.3f, 150.0f}};
  for (const auto& r0 : radii) {
    lc.template set<"radius">(r0[0]), lc.template set<"strength">(0.25f + l * 0.5f);
    lc.template setCurve<"masking">(H.y);
    look.Step(kLocalContrast, {.kernel = r0[1]});
    look.Rows(kGradation).template setCurve<"gradationCurve">(U.y);
    look.Step(kGradation);
  }
  lc.template set<"radius">(0.1f), lc.template set<"strength">(0.25f - f * 0.2f);
  lc.template setCurve<"masking">(kF.y);
  look.Step(kLocalContrast, {.kernel = 50.0f});
  look.Rows(kWeighedBW).template set<"intensity">(0.0f);
  look.Step(kWeighedBW);
  if constexpr (high) {
    const auto tint = look.Rows(kColorTint);
    tint.template set<"strength">(0.5f * args.template get<"brighten">());
    tint.template setCurve<"masking">(kF.y);
    look.Step(kColorTint);
  }
  return MP_LOOK_END();
}

}  // namespace

MP_LOOK_DRIVER(MP_calcPixelStyleHighKey) {
  return KeyLook<MP_StyleHighKeyArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
MP_LOOK_DRIVER(MP_calcPixelStyleLowKey) {
  return KeyLook<MP_StyleLowKeyArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

MP_LOOK_DRIVER(MP_calcPixelStyleCross) {
  MP_LOOK_BEGIN(4, MP_StyleCrossArgs);
  float delta[3], eps[3];
  for (int k = 0; k < 3; ++k) delta[k] = (2.0f * args.series<"red", "blue">(k) - 1.0f) * 0.5f;
  for (int k = 0; k < 3; ++k) eps[k] = delta[k] - 0.25f * (delta[(k + 1) % 3] + delta[(k + 2) % 3]);
  const auto balance = [&](int k) {
    const float e = eps[k];
    return Curve6{{0, 0.2f + 0.195f * e, 0.4f + 0.095f * e, 0.6f - 0.095f * e, 0.8f - 0.195f * e, 1}};
  };
  const auto cg = look.Rows(kColorGradation);
  cg.setCurve<"red">(balance(0).y), cg.setCurve<"green">(balance(1).y), cg.setCurve<"blue">(balance(2).y);
  look.Step(kColorGradation);
  look.DynamicAndGrain(args.get<"brightness">(), args.get<"grain">(), true);
  const float e = args.get<"edgeLight">();
  const auto border = look.Rows(kSoftBorderlight);
  border.set<"smoothing">(0.75f), border.set<"strength">(0.05f);
  border.set<"marginLeft">(e), border.set<"marginRight">(e), border.set<"marginTop">(e),
      border.set<"marginBottom">(e);
  border.setCurve<"masking">(kF.y);
  look.Step(kSoftBorderlight);
  return MP_LOOK_END();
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
  using LookArgs = MP_ArgView<MP_StyleIndianSummerArgs>;
  const LookArgs args(params);
  const float k = args.get<"strength">();
  const float dv = (args.get<"brightness">() - 0.5f) * 2.0f * 0.2f,
              ds = (args.get<"saturation">() - 0.5f) * 2.0f * 0.2f;
  const float grain = args.get<"grain">(), glow = args.get<"glow">();
  const bool blend = MP_NeedsBlend(width, height, params, LookArgs::LayerRow(), LookArgs::AreasRow()).Any();
  // Glow and grain can fail: they then work on a private image, so that a
  // failure leaves the destination as it was. The hue pass alone writes the
  // destination directly.
  const bool own = blend || glow > 0.001f || grain > 0.001f;
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, own ? nullptr : dst);
  if (!chain.ok()) return chain.Finish(LookArgs::LayerRow(), LookArgs::AreasRow());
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
    const auto bloom = chain.Stage<MP_ImageBloomArgs>();
    bloom.set<"radius">(0.05f), bloom.set<"strength">(0.75f * glow), bloom.set<"colourTemperature">(0.348148f);
    bloom.setCurve<"masking">({0, 0.6f, 1, 1, 0.6f, 0});
    chain.Defaults<MP_ImageBloomArgs>();
    chain.Run(&MP_calcPixelImageBloom);
  }
  chain.Advance();
  if (grain > 0.001f) {
    const auto ag = chain.Stage<MP_AddGrainArgs>();
    ag.set<"grain">(grain), ag.set<"smoothing">(0.1f), ag.setCurve<"masking">({0.3f, 0.8f, 1, 1, 0.8f, 0.3f});
    chain.Defaults<MP_AddGrainArgs>();
    chain.Run(&MP_calcPixelAddGrain);
  }
  chain.Advance();
  return chain.Finish(LookArgs::LayerRow(), LookArgs::AreasRow());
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
