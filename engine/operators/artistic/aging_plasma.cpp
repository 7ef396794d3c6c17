#include "operators/artistic/aging_plasma.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/colour/intensity.h"
#include "operators/colour/tone_colour.h"
#include "operators/frame/composite_chain.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/grain/grain.h"
#include "operators/tools/basic_tools.h"
#include "operators/families.h"
#include "operators/artistic/aging_plasma_args.h"
#include "operators/colour/intensity_args.h"
#include "operators/colour/tone_colour_args.h"
#include "operators/grain/fractal_grain_args.h"
#include "operators/tools/basic_tools_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---- SinePlasma ------------------------------------------------------------------

struct PlasmaOp {
  float amp[3], f1[3], f2[3];
  float halfW, halfH;  // integer halves, at least 1

  struct RowState {
    float v;
  };
  RowState Row(int y) const { return {(float(y) - halfH) / halfH}; }

  void Sums(const RowState& r, int x, float* out) const {
    const float u = (float(x) - halfW) / halfW;
    const float s = (u + r.v) * 0.25f, d = (u - r.v) * 0.25f;
    out[0] = std::sin(s * 17.0f * f1[0]) + std::cos(d * 29.0f * f2[0]) + std::sin(s * 27.3f * f2[0]) +
             std::cos(d * 35.3f * f1[0]);
    out[1] = std::sin(s * 31.0f * f1[1]) + std::cos(d * 19.0f * f2[1]) + std::sin(s * 22.7f * f2[1]) +
             std::cos(d * 26.8f * f1[1]);
    out[2] = std::sin(s * 23.0f * f1[2]) + std::cos(d * 37.0f * f2[2]) + std::sin(s * 41.4f * f2[2]) +
             std::cos(d * 26.7f * f1[2]);
  }
  void Plain(const RowState& r, int x, const uint16_t*, uint16_t* d) const {
    float sum[3];
    Sums(r, x, sum);
    for (int c = 0; c < 3; ++c)
      d[c] = uint16_t(MP_TruncToRange((sum[c] * amp[c] * 0.25f + 1.0f) * 32767.0f, 0, 65535));
  }
  void Effect(const RowState& r, int x, const uint16_t*, const float*, float* E) const {
    float sum[3];
    Sums(r, x, sum);
    for (int c = 0; c < 3; ++c) E[c] = (sum[c] * amp[c] * 0.25f + 1.0f) * 0.5f;
  }
};

}  // namespace

int MP_calcPixelAging(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  using Args = MP_ArgView<MP_AgingArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 5);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  const float a = args.get<"age">(), g = args.get<"grainPattern">();

  // Grain, then colour intensity, a sepia tint, tone tools and a second grain.
  const auto grain = chain.Stage<MP_FractalGrainArgs>();
  chain.Defaults<MP_FractalGrainArgs>();
  grain.set<"iso">(a * 0.13f), grain.set<"randomness">(std::pow(g, 0.81f)),
      grain.set<"iterations">(a * 0.5f + 0.5f);
  grain.setCurve<"masking">({0, 0.8f, 1, 1, 0.8f, 0});
  chain.Run(&MP_calcPixelFractalGrain);
  chain.Advance();

  const auto intensity = chain.Stage<MP_ColorIntensityArgs>();
  chain.Defaults<MP_ColorIntensityArgs>();
  intensity.set<"intensity">(0.5f - a * 0.25f);
  intensity.setCurve<"masking">({1, 1, 1, 1, 1, 1});
  chain.Run(&MP_calcPixelColorIntensity);
  chain.Advance();

  const auto sepia = chain.Stage<MP_SepiaArgs>();
  chain.Defaults<MP_SepiaArgs>();
  sepia.setCurve<"strengthCurve">({a, 0.9f * a, 0.6f * a, 0.4f * a, 0.1f * a, 0});
  sepia.set<"toneColourRed">(args.get<"tintColourRed">()),
      sepia.set<"toneColourGreen">(args.get<"tintColourGreen">());
  sepia.set<"toneColourBlue">(args.get<"tintColourBlue">());
  chain.Run(&MP_calcPixelSepia);
  chain.Advance();

  const auto tools = chain.Stage<MP_BasicToolsArgs>();
  chain.Defaults<MP_BasicToolsArgs>();
  tools.set<"brightness">(0.5f), tools.set<"contrast">(0.5f - a * 0.2f), tools.set<"gammaCorrection">(0.5f);
  tools.setCurve<"masking">({1, 1, 1, 1, 1, 1});
  chain.Run(&MP_calcPixelBasicTools);
  chain.Advance();

  chain.Defaults<MP_FractalGrainArgs>();
  grain.set<"iso">(a * 0.11f), grain.set<"randomness">(std::pow(1.0f - g, 0.75f)),
      grain.set<"iterations">(a * 0.5f + 0.5f);
  grain.setCurve<"masking">({0, 0.8f, 1, 1, 0.8f, 0});
  chain.Run(&MP_calcPixelFractalGrain);
  chain.Advance();
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

int MP_calcPixelSinePlasma(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_SinePlasmaArgs> p(params);
  PlasmaOp op{};
  op.amp[0] = p.get<"amplitudeRed">(), op.f1[0] = p.get<"frequency1Red">(), op.f2[0] = p.get<"frequency2Red">();
  op.amp[1] = p.get<"amplitudeGreen">(), op.f1[1] = p.get<"frequency1Green">(),
  op.f2[1] = p.get<"frequency2Green">();
  op.amp[2] = p.get<"amplitudeBlue">(), op.f1[2] = p.get<"frequency1Blue">(), op.f2[2] = p.get<"frequency2Blue">();
  // A picture one pixel wide or high has a half size of 0: use 1.
  op.halfW = float(width / 2 > 1 ? width / 2 : 1);
  op.halfH = float(height / 2 > 1 ? height / 2 : 1);
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunFrame(MP_FRAME_ARTISTIC, args, op);
}

void MP_RegisterAgingSinePlasma() {
  MP_RegisterOperator("MP_calcPixelAging", &MP_calcPixelAging);
  MP_RegisterOperatorArgs("MP_calcPixelAging", MP_AgingArgs);
  MP_RegisterOperator("MP_calcPixelSinePlasma", &MP_calcPixelSinePlasma);
  MP_RegisterOperatorArgs("MP_calcPixelSinePlasma", MP_SinePlasmaArgs);
}
