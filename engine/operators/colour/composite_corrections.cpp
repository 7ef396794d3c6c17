// Composite corrections built from the colour, tonal and smoothing operators:
// black-and-white correction, tone calibration, automatic RGB transform,
// polarising filter, pastel, fog reduction, flatten luminance and velvet
// smoothing. Each runs its stages through one MP_CompositeChain.
#include "operators/colour/composite_corrections.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/kernel_shape.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/image_stats.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/colour/gradation.h"
#include "operators/colour/bw_points.h"
#include "operators/colour/intensity.h"
#include "operators/colour/light_shadow.h"
#include "operators/colour/rgb_transform.h"
#include "operators/colour/weighed_bw.h"
#include "operators/frame/composite_chain.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/rotate.h"
#include "operators/smooth/local_contrast.h"
#include "operators/tonal/tonal.h"
#include "framework/hue_model.h"
#include "operators/families.h"
#include "operators/colour/composite_corrections_args.h"
#include "operators/colour/bw_points_args.h"
#include "operators/colour/gradation_args.h"
#include "operators/colour/intensity_args.h"
#include "operators/colour/light_shadow_args.h"
#include "operators/colour/rgb_transform_args.h"
#include "operators/colour/weighed_bw_args.h"
#include "operators/geometry/rotate_args.h"
#include "operators/smooth/local_contrast_args.h"
#include "operators/tonal/soft_contrast_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kMidMask[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
constexpr float kFlat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};

void Report(float share) { ProgressUpdate(g_iProgressStepId, g_fProgressScale * share + g_fProgressBase); }

// Rows [y0, y1) of an own per-pixel pass, one band per engine thread.
template <class Body>
void PixelPass(int height, Body&& body) {
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                   [&body](uint32_t y0, uint32_t y1, uint32_t) { body(y0, y1); });
}

}  // namespace

// --- Black-and-white correction ---------------------------------------------------

float MP_BWCorrectionMedianOffset(int width, int height, const uint16_t* src, const MP_Params* params) {
  const uint32_t wr = uint32_t(MP_Int(params->lumr * 16383.0f)), wg = uint32_t(MP_Int(params->lumg * 16383.0f)),
                 wb = uint32_t(MP_Int(params->lumb * 16383.0f));
  std::vector<uint32_t> h(16384, 0);
  uint32_t n = 0;
  for (int y = 0; y < height; y += 3)
    for (int x = 0; x < width; x += 3) {
      const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
      // Weights from a block whose sum exceeds 1 could pass the last bin.
      const uint64_t bin = (uint64_t(p[0]) * wr + uint64_t(p[1]) * wg + uint64_t(p[2]) * wb) >> 16;
      ++h[bin < 16384 ? size_t(bin) : 16383];
      ++n;
    }
  const uint32_t half = n / 2;
  int m = 8192;
  uint64_t run = 0;
  for (int b = 0; b < 16384; ++b) {
    run += h[size_t(b)];
    if (run >= half) {
      m = b;
      break;
    }
  }
  return (float(m) * (1.0f / 16384.0f) - 0.5f) * 2.0f;
}

void MP_BWCorrectionCurve(bool highlights, float M, float A, float row[12]) {
  const float xh[4] = {0.2f + 0.05f * M, 0.5f + 0.12f * M, 0.65f + 0.09f * M, 0.8f + 0.04f * M};
  const float xs[4] = {0.2f - 0.04f * M, 0.35f - 0.09f * M, 0.5f - 0.12f * M, 0.8f - 0.05f * M};
  const float oh[4] = {0.02f, 0.05f, 0.1f, 0.15f}, os[4] = {0.15f, 0.1f, 0.05f, 0.02f};
  const float* x = highlights ? xh : xs;
  const float* o = highlights ? oh : os;
  row[0] = 0.0f, row[1] = 0.0f;
  for (int j = 0; j < 4; ++j) row[2 + 2 * j] = x[j], row[3 + 2 * j] = x[j] + A * o[j];
  row[10] = 1.0f, row[11] = 1.0f;
}

int MP_calcPixelBWcorrection(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_BWcorrectionArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  float c[8];
  for (int r = 0; r < 8; ++r) {
    const bool colour = r != 0 && r != 4;
    const float a = args.series<"highlightsBrightness", "shadowsYellowBlue">(r);
    const float v = colour ? 1.0f - a : a;
    c[r] = (v * 2.0f - 1.0f) * 1.1f;
  }
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 0);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  const float M = MP_BWCorrectionMedianOffset(width, height, src, params);
  auto active = [](float a) { return MP_Fabs(a) > 0.001f; };
  // Colour stage: red, green and blue curves moved by the other two channels' casts.
  auto colourStage = [&](bool hi, float cr, float cg, float cb) {
    if (!(active(cr) || active(cg) || active(cb))) return;
    chain.ClearRows(0, 10);
    float rows[3][12];
    const float A[3] = {(cb + cg) / 2.0f, (cb + cr) / 2.0f, (cg + cr) / 2.0f};
    for (int k = 0; k < 3; ++k) MP_BWCorrectionCurve(hi, M, A[k], rows[k]);
    const auto stage = chain.Stage<MP_ColorGradationArgs>();
    stage.copy<"red">(rows[0]), stage.copy<"green">(rows[1]), stage.copy<"blue">(rows[2]);
    chain.Defaults<MP_ColorGradationArgs>();
    chain.Run(&MP_calcPixelColorGradation);
  };
  auto lumStage = [&](bool hi, float a) {
    if (!active(a)) return;
    chain.ClearRows(0, 10);
    float row[12];
    MP_BWCorrectionCurve(hi, M, a, row);
    chain.Stage<MP_GradationLagrangeArgs>().copy<"gradationCurve">(row);
    chain.Defaults<MP_GradationLagrangeArgs>();
    chain.Run(&MP_calcPixelGradationLagrange);
  };
  colourStage(true, c[1], c[2], c[3]);
  Report(0.3f);
  lumStage(true, c[0]);
  Report(0.5f);
  colourStage(false, c[5], c[6], c[7]);
  Report(0.8f);
  lumStage(false, c[4]);
  Report(0.9f);
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

// --- Tone calibration ----------------------------------------------------------------

void MP_ToneCalibrationCurve(float c, float a, float s, float row[12]) {
  const float x[6] = {0.0f, 0.54f * c, 0.9f * c, c + 0.1f * (1.0f - c), c + 0.46f * (1.0f - c), 1.0f};
  const float w = a > 0.0f ? c : 1.0f - c;
  const float to = s * a * w, ti = 0.5f * a * w;
  const float t[6] = {0.0f, to, ti, ti, to, 0.0f};
  for (int j = 0; j < 6; ++j) {
    row[2 * j] = x[j];
    row[2 * j + 1] = a >= 0.0f ? (1.0f - t[j]) * x[j] + t[j] : (1.0f - MP_Fabs(t[j])) * x[j];
  }
  row[1] = 0.0f, row[11] = 1.0f;
}

namespace {

// Draws the four curves (red, green, blue, luminance) into the image.
void DrawCurveDiagram(int width, int height, uint16_t* image, const float (&rows)[4][12], float* tables) {
  for (int k = 0; k < 4; ++k) MP_SplineRowLUT(0, 65536, tables + size_t(k) * 65536, rows[k]);
  for (int i = 0; i < 65536; ++i) {
    const float v = float(i) / 65536.0f;
    const uint16_t mark = uint16_t(MP_Int((v * 0.5f + 0.5f) * 65535.0f));
    int x = MP_Int(float(width) * v);
    if (x < 1) x = 1;
    if (x >= width - 1) x = width - 2;
    for (int k = 0; k < 4; ++k) {
      int y = height - MP_Int(float(height) * tables[size_t(k) * 65536 + size_t(i)]) - 1;
      if (y < 1) y = 1;
      if (y >= height - 1) y = height - 2;
      const int pts[5][2] = {{x, y}, {x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
      for (const auto& pt : pts) {
        uint16_t* px = image + (size_t(pt[1]) * size_t(width) + size_t(pt[0])) * 3;
        if (k < 3) px[k] = mark;
        else px[0] = px[1] = px[2] = mark;
      }
    }
  }
}

}  // namespace

int MP_calcPixelToneCalibrate(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_ToneCalibrateArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  float a[4];
  for (int r = 0; r < 4; ++r) a[r] = args.series<"red", "luminance">(r) * 2.0f - 1.0f;
  const float s = (args.get<"width">() * 0.4f + 0.1f) * 0.5f;
  const bool diagram = args.get<"curvesShow">() >= 0.5f;
  float cal[4];
  cal[0] = MP_ClampF(args.get<"calibrationColourRed">(), 0.01f, 0.99f);
  cal[1] = MP_ClampF(args.get<"calibrationColourGreen">(), 0.01f, 0.99f);
  cal[2] = MP_ClampF(args.get<"calibrationColourBlue">(), 0.01f, 0.99f);
  cal[3] = (cal[1] + cal[0] + cal[2]) / 3.0f;
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 0);
  std::vector<float> tables;
  const bool draw = diagram && width >= 3 && height >= 3;
  if (chain.ok() && draw) {
    try {
      tables.resize(size_t(4) * 65536);
    } catch (...) {
      return MP_OUTOFMEMORY;  // nothing written yet
    }
  }
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  float rows[4][12];
  for (int k = 0; k < 4; ++k) MP_ToneCalibrationCurve(cal[k], a[k], s, rows[k]);
  chain.ClearRows(0, 10);
  const auto colour = chain.Stage<MP_ColorGradationArgs>();
  colour.copy<"red">(rows[0]), colour.copy<"green">(rows[1]), colour.copy<"blue">(rows[2]);
  chain.Defaults<MP_ColorGradationArgs>();
  chain.Run(&MP_calcPixelColorGradation);
  chain.ClearRows(0, 10);
  chain.Stage<MP_GradationLagrangeArgs>().copy<"gradationCurve">(rows[3]);
  chain.Defaults<MP_GradationLagrangeArgs>();
  chain.Run(&MP_calcPixelGradationLagrange);
  if (draw && !chain.failed()) DrawCurveDiagram(width, height, chain.work(), rows, tables.data());
  Report(0.9f);
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

// --- Automatic RGB transform -------------------------------------------------------

namespace {

// Cumulative per-channel histograms of every `step`-th pixel of every
// `step`-th row; returns the number of pixels counted.
uint64_t ChannelHistograms(int width, int height, const uint16_t* image, int step, std::vector<uint32_t>* h) {
  for (int c = 0; c < 3; ++c) std::fill(h[c].begin(), h[c].end(), 0u);
  uint64_t n = 0;
  for (int y = 0; y < height; y += step) {
    const uint16_t* row = image + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; x += step, ++n)
      for (int c = 0; c < 3; ++c) ++h[c][row[size_t(x) * 3 + size_t(c)]];
  }
  for (int c = 0; c < 3; ++c)
    for (size_t i = 1; i < 65536; ++i) h[c][i] += h[c][i - 1];
  return n;
}

int FirstLevelReaching(const std::vector<uint32_t>& cum, uint64_t count) {
  for (int i = 0; i < 65536; ++i)
    if (cum[size_t(i)] >= count) return i;
  return 65535;
}

}  // namespace

int MP_calcPixelAutoRGBTransform(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_AutoRGBTransformArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int T = MP_Int(args.get<"intensity">() * 65536.0f);
  // The slider's range: 5 to 11 runs (rows outside 0..1 are held to it).
  const int n = MP_ClampI(5 - MP_Int(args.get<"radius">() * -6.0f), 5, 11);
  std::vector<uint32_t> h[3];
  try {
    for (auto& c : h) c.assign(65536, 0);
  } catch (...) {
    return MP_OUTOFMEMORY;
  }
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, n);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  ChannelHistograms(width, height, src, 1, h);
  const float fw = float(width), fh = float(height);
  const uint64_t blackCount = uint64_t(MP_Int(fw * 0.0025f * fh));
  const uint64_t whiteCount = uint64_t(MP_Int(fw * 0.99999f * fh));
  float black[3], white[3], gamma[3] = {0.5f, 0.5f, 0.5f}, step[3] = {0.25f, 0.25f, 0.25f};
  for (int c = 0; c < 3; ++c) {
    black[c] = float(FirstLevelReaching(h[c], blackCount)) * MP_U16_TO_FLOAT;
    white[c] = float(FirstLevelReaching(h[c], whiteCount)) * MP_U16_TO_FLOAT;
  }
  for (int it = 0; it < n; ++it) {
    MP_Params* b = chain.block();
    const auto stage = chain.Stage<MP_RGBTransformArgs>();
    for (int c = 0; c < 3; ++c) {
      stage.setSeries<"intensity", "saturation">(3 * c, black[c]);
      stage.setSeries<"intensity", "saturation">(3 * c + 1, gamma[c]);
      stage.setSeries<"intensity", "saturation">(3 * c + 2, white[c]);
    }
    chain.Defaults<MP_RGBTransformArgs>();
    // Every run reads the source; the work image keeps the last run's output.
    if (!chain.RunOwn([&](uint16_t*, uint16_t* out) {
          return MP_calcPixelRGBTransform(width, height, src, out, srcPixelBytes, dstPixelBytes, b);
        }))
      break;
    const uint64_t k = ChannelHistograms(width, height, chain.work(), 2, h);
    for (int c = 0; c < 3; ++c) {
      const int median = FirstLevelReaching(h[c], k / 2);
      gamma[c] += median > T ? -step[c] : step[c];
      step[c] *= 0.5f;
    }
    chain.Advance();
  }
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

// --- Polarising filter, pastel, fog reduction --------------------------------------

int MP_calcPixelPolfilter(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_PolfilterArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float a = args.get<"intensity">(), b = args.get<"highlights">(), c = args.get<"colour">();
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 0);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  MP_Params* q = chain.block();
  const auto lc = chain.Stage<MP_LocalContrastArgs>();
  lc.set<"radius">(1.0f), lc.set<"strength">(0.75f * a + 0.25f), lc.copy<"masking">(kMidMask);
  chain.Defaults<MP_LocalContrastArgs>();
  chain.Run(&MP_calcPixelLocalContrast);
  const auto sc = chain.Stage<MP_SoftContrastArgs>();
  sc.set<"smoothing">(1.0f), sc.set<"strength">(0.5f - 0.15f * a), sc.copy<"masking">(kMidMask);
  chain.Defaults<MP_SoftContrastArgs>();
  chain.Run(&MP_calcPixelSoftContrast);
  const auto ls = chain.Stage<MP_LightShadowArgs>();
  ls.set<"highlightsClip">(1.0f), ls.set<"shadowsClip">(0.0f), ls.set<"highlightsFit">(b);
  ls.set<"shadowsFit">(0.5f);
  chain.Defaults<MP_LightShadowArgs>();
  chain.Run(&MP_calcPixelLightShadow);
  const auto cls = chain.Stage<MP_ColorLightShadowArgs>();
  cls.set<"highlights">(c), cls.set<"shadows">(0.5f);
  chain.Defaults<MP_ColorLightShadowArgs>();
  chain.Run(&MP_calcPixelColorLightShadow);
  const float m = 1.0f - 0.4f * b;
  const float curve[12] = {0, 0, 0.2f, 0.2f * m, 0.4f, 0.4f * m, 0.6f, 0.6f * m, 0.8f, 0.8f * m, 1, 1};
  chain.Stage<MP_GradationLagrangeArgs>().copy<"gradationCurve">(curve);
  chain.Defaults<MP_GradationLagrangeArgs>();
  chain.Run(&MP_calcPixelGradationLagrange);
  chain.Defaults<MP_AutomaticbwpointArgs>();
  if (!chain.failed()) MP_MT_GetLuminanceMinMax(float(width), float(height), chain.work(), &q->lummin, &q->lummax);
  chain.Run(&MP_calcPixelautomaticbwpoint);
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

namespace {

// Pastel colours: brighter value, weaker saturation, hue kept.
void PastelPixel(const uint16_t* s, uint16_t* d, float k) {
  const float R = float(s[0]) * MP_U16_TO_FLOAT, G = float(s[1]) * MP_U16_TO_FLOAT,
              B = float(s[2]) * MP_U16_TO_FLOAT;
  const float V = MP_MaxF(MP_MaxF(R, G), B), mn = MP_MinF(MP_MinF(R, G), B);
  float Q = V - mn;
  if (Q <= 0.0f) Q = 0.001f;
  float S = 0.0f, H = 0.0f;
  if (V != 0.0f) {
    S = Q / V;
    if (R == V) H = 60.0f * (G - B) / Q;
    else if (G == V) H = 60.0f * (2.0f + (B - R) / Q);
    else H = 60.0f * (4.0f + (R - G) / Q);
    H = MP_WrapHue(H);
  }
  const float v = MP_ClampF(powf(V, 1.0f - 0.9f * k), 0.0f, 1.0f);
  const float s2 = MP_ClampF(S * 0.25f * 0.95f * k + S * (1.0f - 0.95f * k), 0.001f, 1.0f);
  float o[3] = {v, v, v};
  MP_HueModelToRGB(H / 60.0f, s2, v, o);
  for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_Int(o[c] * 65535.0f));
}

}  // namespace

int MP_calcPixelPastell(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_PastellArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float k = args.get<"intensity">(), b = args.get<"contrast">(), c = args.get<"smoothing">();
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 0);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  chain.RunOwn([&](uint16_t* from, uint16_t* to) {
    const size_t w = size_t(width);
    PixelPass(height, [=](uint32_t y0, uint32_t y1) {
      for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) PastelPixel(from + 3 * i, to + 3 * i, k);
    });
    return MP_SUCCESS;
  });
  Report(0.4f);
  const auto sc = chain.Stage<MP_SoftContrastArgs>();
  sc.set<"smoothing">(c * c * 0.95f + 0.05f), sc.set<"strength">(0.5f - (1.4f * b + 0.1f) * 0.25f * k);
  sc.copy<"masking">(kFlat);
  chain.Defaults<MP_SoftContrastArgs>();
  chain.Run(&MP_calcPixelSoftContrast);
  Report(0.9f);
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

int MP_calcPixelReduceFog(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_ReduceFogArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float x = args.get<"intensity">();
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  MP_Params* q = chain.block();
  chain.Stage<MP_WeighedBWArgs>().set<"intensity">(0.25f * x);
  chain.Defaults<MP_WeighedBWArgs>(0.0f, sqrtf(MP_MaxF(x, 0.0f)) * 100.0f);
  chain.Run(&MP_calcPixelWeighedBW);
  chain.Advance();
  // At strength 0 nothing is reduced: the highlight stage would still lift
  // the shadows by its own table, so it is skipped like the local contrast.
  if (x >= 0.001f) {
    const auto ls = chain.Stage<MP_LightShadowArgs>();
    ls.set<"highlightsClip">(1.0f), ls.set<"shadowsClip">(0.0f), ls.set<"highlightsFit">(0.5f - 0.5f * x);
    ls.set<"shadowsFit">(0.5f);
    chain.Defaults<MP_LightShadowArgs>();
    chain.Run(&MP_calcPixelLightShadow);
  }
  chain.Advance();
  if (x >= 0.001f) {
    MP_CalcKernelGeometry(MP_Int(q->previewscalingfactor * 250.0f * q->unit_kernel_multiplier), q);
    const float curve[12] = {0, 0, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1, 0};
    const auto lc = chain.Stage<MP_LocalContrastArgs>();
    lc.set<"radius">(0.5f), lc.set<"strength">(0.5f * x + 0.25f), lc.copy<"masking">(curve);
    chain.Defaults<MP_LocalContrastArgs>();
    chain.Run(&MP_calcPixelLocalContrast);
  }
  chain.Advance();
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

// --- Flatten luminance -------------------------------------------------------------

int MP_calcPixelFlattenLuminance(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_FlattenLuminanceArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float s = args.get<"strength">(), d = args.get<"smoothing">();
  const float e = (1.0f - args.get<"gammaCorrection">()) * 1.9f + 0.05f;
  const float L = args.get<"targetColourGreen">() * params->lumg + args.get<"targetColourRed">() * params->lumr +
                  args.get<"targetColourBlue">() * params->lumb;
  const uint64_t pixels = width > 0 && height > 0 ? uint64_t(width) * uint64_t(height) : 0;
  uint16_t* A = pixels ? MP_AllocLargeArray<uint16_t>(pixels) : nullptr;
  uint16_t* Bp = pixels ? MP_AllocLargeArray<uint16_t>(pixels) : nullptr;
  struct Planes {
    uint16_t *a, *b;
    ~Planes() { MP_FreeLarge(a), MP_FreeLarge(b); }
  } planes{A, Bp};
  if (pixels && (!A || !Bp)) return MP_OUTOFMEMORY;
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  const auto ci = chain.Stage<MP_ColorIntensityArgs>();
  ci.set<"intensity">(0.25f - 0.25f * s), ci.copy<"masking">(kFlat);
  chain.Defaults<MP_ColorIntensityArgs>();
  chain.Run(&MP_calcPixelColorIntensity);
  chain.Advance();
  const auto sd = chain.Stage<MP_SoftDetailArgs>();
  sd.set<"smoothing">(d), sd.set<"details">(0.0f), sd.copy<"masking">(kFlat);
  chain.Defaults<MP_SoftDetailArgs>();
  chain.Run(&MP_calcPixelSoftDetail);
  chain.Advance();
  const size_t w = size_t(width);
  chain.RunOwn([&](uint16_t*, uint16_t* W) {
    // Flatness and grey planes from the source (S = R + G + B).
    PixelPass(height, [=](uint32_t y0, uint32_t y1) {
      for (int y = int(y0); y < int(y1); ++y)
        for (int x = 0; x < width; ++x) {
          const uint16_t* p = src + (size_t(y) * w + size_t(x)) * 3;
          const int32_t S = int32_t(p[0]) + p[1] + p[2];
          uint64_t D = 0;
          uint32_t n = 0;
          for (int yy = MP_MaxI(0, y - 3); yy <= MP_MinI(height - 1, y + 3); ++yy)
            for (int xx = MP_MaxI(0, x - 3); xx <= MP_MinI(width - 1, x + 3); ++xx, ++n) {
              const uint16_t* o = src + (size_t(yy) * w + size_t(xx)) * 3;
              D += uint64_t(std::abs(int32_t(o[0]) + o[1] + o[2] - S));
            }
          const float dev = float(D / 3) / float(n) / 65535.0f;
          const float v = MP_ClampF(2.0f * sqrtf(MP_ClampF((dev - 0.025f) / 0.975f, 0.0f, 1.0f)), 0.0f, 1.0f);
          Bp[size_t(y) * w + size_t(x)] = uint16_t(S / 3);
          A[size_t(y) * w + size_t(x)] = uint16_t(MP_Int((1.0f - v) * 65535.0f));
        }
    });
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, A, A, 2, 2) != 0) return int(MP_OUTOFMEMORY);
    // Bell of 14-bit weights around the target luminance.
    std::vector<int32_t> t(65536);
    const float h = 0.15f * d + 0.1f;
    for (int i = 0; i < 65536; ++i) {
      const float dist = MP_ClampF(MP_Fabs(L - float(i) / 65535.0f), 0.0f, h);
      t[size_t(i)] = MP_Int(MP_ClampF(sqrtf(1.0f - dist / h), 0.0f, 1.0f) * 16383.0f * s);
    }
    const int32_t* tw = t.data();
    PixelPass(height, [=](uint32_t y0, uint32_t y1) {
      for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
        const uint32_t ti = uint32_t(tw[Bp[i]]), a = A[i] >> 2;
        for (int c = 0; c < 3; ++c) {
          const uint32_t sv = src[3 * i + size_t(c)];
          const uint32_t pv = uint32_t(MP_Int(powf(float(W[3 * i + size_t(c)]) * MP_U16_TO_FLOAT, e) * 65535.0f));
          const uint32_t m = ((16384u - ti) * sv + pv * ti) >> 14;
          W[3 * i + size_t(c)] = uint16_t(((16384u - a) * sv + m * a) >> 14);
        }
      }
    });
    return int(MP_SUCCESS);
  });
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

// --- Velvet smoothing ---------------------------------------------------------------

int MP_calcPixelVelvetGaussSmooth(MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<MP_VelvetGaussSmoothArgs>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float mix = args.get<"mix">();
  const float s = args.get<"size">() * 0.25f + 0.05f;
  MP_CompositeChain chain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 5);
  if (!chain.ok()) return chain.Finish(Args::LayerRow(), Args::AreasRow());
  auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(width) * uint64_t(height) * 6));
  if (!scratch) {
    chain.RunOwn([](uint16_t*, uint16_t*) { return int(MP_OUTOFMEMORY); });
    return chain.Finish(Args::LayerRow(), Args::AreasRow());
  }
  const int r = MP_Int(float(MP_MinI(width, height)) * powf(s, 1.3f) * 0.48f);
  for (int k = 0; k < 3; ++k) {
    chain.RunOwn([&](uint16_t* from, uint16_t* to) {
      return MP_MT_BlurRGB48KernelSizeEx(r, 4, width, height, from, to, 6, 6, scratch) == 0 ? int(MP_SUCCESS)
                                                                                            : int(MP_OUTOFMEMORY);
    });
    chain.Advance();
  }
  const auto rotate = chain.Stage<MP_RotateArgs>();
  rotate.set<"angle">(0.5f), rotate.set<"twist">(0.5f);
  rotate.set<"zoom">(args.get<"magnification">() * 0.1f + 0.001f);
  rotate.set<"centreX">(args.get<"centreX">()), rotate.set<"centreY">(args.get<"centreY">());
  chain.Defaults<MP_RotateArgs>();
  chain.Run(&MP_calcPixelRotate);
  chain.Advance();
  chain.Stage<MP_WeighedBWArgs>().set<"intensity">(args.get<"spread">());
  chain.Defaults<MP_WeighedBWArgs>(0.0f, args.get<"spread">() * 100.0f);
  chain.Run(&MP_calcPixelWeighedBW);
  chain.Advance();
  if (mix < 1.0f)
    chain.RunOwn([&](uint16_t*, uint16_t* G) {
      const size_t n3 = size_t(width) * 3;
      PixelPass(height, [=](uint32_t y0, uint32_t y1) {
        for (size_t i = size_t(y0) * n3; i < size_t(y1) * n3; ++i) {
          const float o = float(src[i]) * MP_U16_TO_FLOAT, c = float(G[i]) * MP_U16_TO_FLOAT;
          G[i] = uint16_t(MP_Int(MP_ClampF((1.0f - mix) * o + mix * c, 0.0f, 1.0f) * 65535.0f));
        }
      });
      return int(MP_SUCCESS);
    });
  return chain.Finish(Args::LayerRow(), Args::AreasRow());
}

void MP_RegisterCompositeCorrections() {
  MP_RegisterOperator("MP_calcPixelBWcorrection", &MP_calcPixelBWcorrection);
  MP_RegisterOperatorArgs("MP_calcPixelBWcorrection", MP_BWcorrectionArgs);
  MP_RegisterOperator("MP_calcPixelToneCalibrate", &MP_calcPixelToneCalibrate);
  MP_RegisterOperatorArgs("MP_calcPixelToneCalibrate", MP_ToneCalibrateArgs);
  MP_RegisterOperator("MP_calcPixelAutoRGBTransform", &MP_calcPixelAutoRGBTransform);
  MP_RegisterOperatorArgs("MP_calcPixelAutoRGBTransform", MP_AutoRGBTransformArgs);
  MP_RegisterOperator("MP_calcPixelPolfilter", &MP_calcPixelPolfilter);
  MP_RegisterOperatorArgs("MP_calcPixelPolfilter", MP_PolfilterArgs);
  MP_RegisterOperator("MP_calcPixelPastell", &MP_calcPixelPastell);
  MP_RegisterOperatorArgs("MP_calcPixelPastell", MP_PastellArgs);
  MP_RegisterOperator("MP_calcPixelReduceFog", &MP_calcPixelReduceFog);
  MP_RegisterOperatorArgs("MP_calcPixelReduceFog", MP_ReduceFogArgs);
  MP_RegisterOperator("MP_calcPixelFlattenLuminance", &MP_calcPixelFlattenLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelFlattenLuminance", MP_FlattenLuminanceArgs);
  MP_RegisterOperator("MP_calcPixelVelvetGaussSmooth", &MP_calcPixelVelvetGaussSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelVelvetGaussSmooth", MP_VelvetGaussSmoothArgs);
}
