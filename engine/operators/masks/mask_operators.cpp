// The mask operators of the post-processing chain (detail, luminance,
// saturation, colour, tonal ranges, channel shares, luminance window and
// curve, block artefacts) and the end of a mask run. Each one: luminance
// plane, own measure into G2, optional stretch and blur, stretch, invert,
// intersection with the combined mask G1 and its stretch, show.
#include "operators/frame/entry_check.h"
#include "operators/masks/mask_operators.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/mask_planes.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "framework/mask_blocks.h"
#include "operators/masks/mask_frame.h"
#include "framework/sp_mask_ops.h"
#include "operators/families.h"
#include "framework/operator_args_view.h"
#include "operators/masks/mask_operators_args.h"

// --- shared frame -------------------------------------------------------------------

float MP_MaskSmoothRadius(const MP_Params* p, float value) { return value * 50.0f * p->previewscalingfactor; }

float MP_MaskLuminanceStrength(float value) {
  const float d = (value - 0.5f) * 2.0f;
  return MP_SignF(value - 0.5f) * (d * d);
}

int MP_MaskInvertFlag(float value) { return int(value + 0.4f); }
int MP_MaskShowWeight(float value) { return MP_TruncToRange(value * 16384.0f, -(1 << 30), 1 << 30); }

int MP_GetMaskPlanes(int width, int height, MP_MaskPlanes* planes) {
  planes->own = MP_UI_GetOperatorMaskGrey2();
  planes->combined = MP_UI_GetOperatorMaskGrey1();
  if (!planes->own || !planes->combined) return MP_ZEROPOINTER;
  const int64_t held = int64_t(MP_UI_GetOperatorMaskWidth()) * MP_UI_GetOperatorMaskHeight();
  if (width < 1 || height < 1 || int64_t(width) * height > held) return MP_ZEROPOINTER;
  return MP_SUCCESS;
}

void MP_MaskCopySource(int width, int height, const uint16_t* source, uint16_t* destination) {
  if (source != destination) MP_MT_CopyImage(source, destination, width, height);
}

int MP_MaskOperatorBands() { return g_iJobFactor * MP_UI_GetIdealThreadCount(); }

float MP_MaskResponse(float m, float c) {
  const float lo = ((1.0f - c) * 0.99f + 0.01f) * 0.0001f;
  float e;
  if (c >= 0.5f) {
    const float d = (c - 0.5f) * 1.999f;
    e = 1.0f - d * d;
  } else {
    const float d = (0.5f - c) * 1.999f;
    e = 4.0f * (d * d) + 1.0f;
  }
  return powf(m * (1.0f - lo) + lo, e) * 65535.0f;
}

namespace {

constexpr float kInv = MP_U16_TO_FLOAT;

enum class Measure {
  Detail,
  NonDetail,
  Luminance,
  Saturation,
  Color,
  Highlights,
  Midtones,
  Shadows,
  ChannelR,
  ChannelG,
  ChannelB,
  MinMax,
  Gradation,
  Artifacts,
};

// Where an operator's table places its common sliders (absent: not read),
// its colour, curve, window and fade.
struct Rows {
  MP_ArgSlot c, radius, strength, invert, show;
  MP_ArgSlot colour, curve, low, high;
  MP_ArgSlot fade;  // fades G2; G1 is stretched only from 1 up
};

template <const auto& Table>
consteval Rows RowsOf() {
  return {MP_FindSlot<Table>("level"),      MP_FindSlot<Table>("maskSmooth"), MP_FindSlot<Table>("addLuminance"),
          MP_FindSlot<Table>("maskInvert"), MP_FindSlot<Table>("maskShow"),   MP_FindSlot<Table>("hueRed"),
          MP_FindSlot<Table>("gradation"),  MP_FindSlot<Table>("low"),        MP_FindSlot<Table>("high"),
          MP_FindSlot<Table>("fade")};
}

struct Spec {
  Measure measure;
  Rows rows;
};

// Whether the measured value depends on the luminance plane alone.
bool ByLuminance(Measure m) {
  return m == Measure::Luminance || m == Measure::Highlights || m == Measure::Midtones || m == Measure::Shadows ||
         m == Measure::MinMax || m == Measure::Gradation;
}

struct MeasureJob {
  Measure measure;
  const uint16_t* source;
  const uint16_t* lum;
  uint16_t* own;
  int width;
  float c, strength;
  float colour[3];
  float low, high;
  const float* curve;     // Gradation
  const uint16_t* byLum;  // the written value of each luminance, when by luminance
};

// The measured value of a pixel (0..65535 before the write rule).
inline float Measured(const MeasureJob& j, const uint16_t* px, int L) {
  const float l = float(L) * kInv;
  switch (j.measure) {
    case Measure::Luminance: return MP_MaskResponse(l, j.c);
    case Measure::Highlights: return MP_MaskResponse(MP_MaxF(0.0f, 2.0f * l - 1.0f), j.c);
    case Measure::Midtones: return MP_MaskResponse(1.0f - MP_Fabs(0.5f - l) * 2.0f, j.c);
    case Measure::Shadows: return MP_MaskResponse(MP_MaxF(0.0f, (1.0f - l) * 2.0f - 1.0f), j.c);
    case Measure::MinMax: return (j.low <= l && l <= j.high) ? 65535.0f : 0.0f;
    case Measure::Gradation: return float(int(j.curve[L] * 65535.0f));
    case Measure::Saturation: {
      const float r = float(px[0]) * kInv, g = float(px[1]) * kInv, b = float(px[2]) * kInv;
      const float mx = MP_MaxF(r, MP_MaxF(g, b)), mn = MP_MinF(r, MP_MinF(g, b));
      float d = mx - mn;
      if (d <= 0.0f) d = 0.001f;
      const float m = mx == 0.0f ? 0.0f : MP_ClampF(d / mx, 0.0f, 1.0f);
      return MP_MaskResponse(m, j.c);
    }
    case Measure::Color: {
      const float a = 1.0f - MP_Fabs(j.colour[0] - float(px[0]) * kInv);
      const float b = 1.0f - MP_Fabs(j.colour[1] - float(px[1]) * kInv);
      const float d = 1.0f - MP_Fabs(j.colour[2] - float(px[2]) * kInv);
      const float q = (a * a + b * b + d * d) / 3.0f;
      const float q2 = q * q;
      return MP_MaskResponse(q2 * q2, j.c);
    }
    case Measure::ChannelR:
    case Measure::ChannelG:
    case Measure::ChannelB: {
      const int k = j.measure == Measure::ChannelR ? 0 : (j.measure == Measure::ChannelG ? 1 : 2);
      const float share = float(px[k]) / float(int(px[0]) + px[1] + px[2] + 1);
      return MP_MaskResponse(share * share, j.c);
    }
    default: return 0.0f;
  }
}

void MeasureRows(const MeasureJob& j, uint32_t first, uint32_t end) {
  const size_t w = size_t(j.width);
  for (uint32_t y = first; y < end; ++y) {
    const uint16_t* l = j.lum + size_t(y) * w;
    uint16_t* out = j.own + size_t(y) * w;
    if (j.byLum) {
      for (size_t x = 0; x < w; ++x) out[x] = j.byLum[l[x]];
      continue;
    }
    const uint16_t* px = j.source + size_t(y) * w * 3;
    for (size_t x = 0; x < w; ++x, px += 3)
      out[x] = uint16_t(MP_MaskWriteValue(Measured(j, px, l[x]), l[x], j.strength, 1.0f));
  }
}

// Grey16 plane of the image size, or null.
uint16_t* AllocPlane(int width, int height, int channels) {
  if (width < 1 || height < 1) return nullptr;
  const uint64_t n = uint64_t(width) * uint64_t(height) * uint64_t(channels);
  if (n > (uint64_t(1) << 40)) return nullptr;
  return static_cast<uint16_t*>(MP_MallocLarge(n * 2));
}

int RunMaskOperator(const Spec& spec, int width, int height, const uint16_t* src, uint16_t* dst, MP_Params* p) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, p); !entry.run) return entry.code;
  const Rows& r = spec.rows;
  const float c = r.c.present() ? r.c.get(p) : 0.0f;
  const float radius = r.radius.present() ? MP_MaskSmoothRadius(p, r.radius.get(p)) : 0.0f;
  const float strength = MP_MaskLuminanceStrength(r.strength.get(p));
  const int invert = MP_MaskInvertFlag(r.invert.get(p));
  const int show = MP_MaskShowWeight(r.show.get(p));

  MP_MaskPlanes planes{};
  if (!MP_UI_GetOperatorMaskGrey1() || !MP_UI_GetOperatorMaskGrey2()) return MP_ZEROPOINTER;
  uint16_t* L = AllocPlane(width, height, 1);
  if (!L) return MP_OUTOFMEMORY;
  if (MP_GetMaskPlanes(width, height, &planes) != MP_SUCCESS) {
    MP_FreeLarge(L);
    return MP_ZEROPOINTER;
  }
  const int sw = MP_UI_GetPrecalcSmooth();
  uint16_t* S = (sw > 0 && MP_DecodePrecalcSmooth(sw).exponent > 0) ? AllocPlane(width, height, 3) : nullptr;
  MP_MaskCopySource(width, height, src, dst);
  uint16_t* G1 = planes.combined;
  uint16_t* G2 = planes.own;

  if (spec.measure == Measure::Gradation) {
    const float* k = r.curve.cells_of(p);
    MP_CalcSplineLUT(0, MP_CURVE_TABLE_SIZE, MP_CurveTable, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                     k[7], k[9], k[11]);
  }
  if (S) MP_CalcPrecalcSmooth(0.25f, src, S, width, height, 6, 6);
  MP_MT_CalcMaskLuminance(src, S, L, width, height, p);

  const int jobs = MP_MaskOperatorBands();
  switch (spec.measure) {
    case Measure::Detail: MP_MT_CalcMaskDetail(c, strength, 1.0f, 1, jobs, width, height, L, G2, p); break;
    case Measure::NonDetail:
      MP_MT_CalcMaskDetail(1.0f - c, strength, 1.0f, 1, jobs, width, height, L, G2, p);
      break;
    case Measure::Artifacts: MP_MT_CalcMaskArtifacts(c, strength, 1.0f, jobs, width, height, L, G2, p); break;
    default: {
      MeasureJob j{};
      j.measure = spec.measure, j.source = src, j.lum = L, j.own = G2, j.width = width;
      j.c = c, j.strength = strength, j.curve = MP_CurveTable;
      if (r.colour.present()) {
        const float* colour = r.colour.cells_of(p);
        j.colour[0] = colour[0], j.colour[1] = colour[1], j.colour[2] = colour[2];
      }
      if (r.low.present()) j.low = r.low.get(p) * 0.999f, j.high = r.high.get(p) * 0.999f + 0.001f;
      if (j.low >= j.high) j.high = j.low + 0.001f;
      // A measure of the luminance alone: one value per luminance level,
      // computed exactly as per pixel, then a lookup per pixel.
      static uint16_t byLum[65536];
      if (ByLuminance(spec.measure)) {
        MP_ParallelBands(65536, jobs, [&](uint32_t f, uint32_t e, uint32_t) {
          for (uint32_t v = f; v < e; ++v)
            byLum[v] = uint16_t(MP_MaskWriteValue(Measured(j, nullptr, int(v)), int(v), strength, 1.0f));
        });
        j.byLum = byLum;
      }
      MP_ParallelBands(uint32_t(height), jobs, [&](uint32_t f, uint32_t e, uint32_t) { MeasureRows(j, f, e); });
      break;
    }
  }

  if (radius >= 1.0f && spec.measure != Measure::Artifacts) {
    MP_MT_StretchMask(G2, width, height, p);
    MP_MT_BlurMaskTo(G2, width, height, radius, L);
  }
  MP_MT_StretchMask(G2, width, height, p);
  MP_MT_InvertMask(G2, width, height, spec.measure == Measure::NonDetail ? (invert == 0) : invert, p);
  const float fade = r.fade.present() ? r.fade.get(p) : 1.0f;
  if (r.fade.present()) MP_MT_ScaleMask(G2, width, height, fade, p);
  MP_MT_MinimumMask(G1, G2, width, height, p);
  if (fade >= 1.0f) MP_MT_StretchMask(G1, width, height, p);
  if (spec.measure == Measure::NonDetail) MP_MT_CalcSPGrey16Erode(1, width, height, G1);
  MP_MT_ShowMask(dst, G1, width, height, show, p);
  MP_FreeLarge(S);
  MP_FreeLarge(L);
  return MP_SUCCESS;
}

#define MASK_OPERATOR(fn, ...)                                                          \
  int fn(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) { \
    return RunMaskOperator(Spec{__VA_ARGS__}, width, height, src, dst, p);              \
  }

}  // namespace

MASK_OPERATOR(MP_calcPixelMaskDetail, Measure::Detail, RowsOf<MP_MaskDetailArgs>())
MASK_OPERATOR(MP_calcPixelMaskNonDetail, Measure::NonDetail, RowsOf<MP_MaskNonDetailArgs>())
MASK_OPERATOR(MP_calcPixelMaskLuminance, Measure::Luminance, RowsOf<MP_MaskLuminanceArgs>())
MASK_OPERATOR(MP_calcPixelMaskSaturation, Measure::Saturation, RowsOf<MP_MaskSaturationArgs>())
MASK_OPERATOR(MP_calcPixelMaskColor, Measure::Color, RowsOf<MP_MaskColorArgs>())
MASK_OPERATOR(MP_calcPixelMaskHighlights, Measure::Highlights, RowsOf<MP_MaskHighlightsArgs>())
MASK_OPERATOR(MP_calcPixelMaskMidtones, Measure::Midtones, RowsOf<MP_MaskMidtonesArgs>())
MASK_OPERATOR(MP_calcPixelMaskShadows, Measure::Shadows, RowsOf<MP_MaskShadowsArgs>())
MASK_OPERATOR(MP_calcPixelMaskChannelR, Measure::ChannelR, RowsOf<MP_MaskChannelRArgs>())
MASK_OPERATOR(MP_calcPixelMaskChannelG, Measure::ChannelG, RowsOf<MP_MaskChannelGArgs>())
MASK_OPERATOR(MP_calcPixelMaskChannelB, Measure::ChannelB, RowsOf<MP_MaskChannelBArgs>())
MASK_OPERATOR(MP_calcPixelMaskMinMax, Measure::MinMax, RowsOf<MP_MaskMinMaxArgs>())
MASK_OPERATOR(MP_calcPixelMaskGradation, Measure::Gradation, RowsOf<MP_MaskGradationArgs>())
MASK_OPERATOR(MP_calcPixelMaskArtifacts, Measure::Artifacts, RowsOf<MP_MaskArtifactsArgs>())
MASK_OPERATOR(MP_CalcMaskDetailSource, Measure::Detail, RowsOf<MP_MaskDetailSourceArgs>())

int MP_calcPixelMaskRemove(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, p); !entry.run) return entry.code;
  MP_MaskCopySource(width, height, src, dst);
  MP_UI_ReleaseOperatorMaskBuffer(1);
  return MP_SUCCESS;
}

void MP_RegisterMaskOperators() {
  MP_RegisterOperator("MP_calcPixelMaskRemove", &MP_calcPixelMaskRemove);
  MP_RegisterOperatorArgs("MP_calcPixelMaskRemove", MP_MaskRemoveArgs);
  MP_RegisterOperator("MP_calcPixelMaskDetail", &MP_calcPixelMaskDetail);
  MP_RegisterOperatorArgs("MP_calcPixelMaskDetail", MP_MaskDetailArgs);
  MP_RegisterOperator("MP_calcPixelMaskNonDetail", &MP_calcPixelMaskNonDetail);
  MP_RegisterOperatorArgs("MP_calcPixelMaskNonDetail", MP_MaskNonDetailArgs);
  MP_RegisterOperator("MP_calcPixelMaskLuminance", &MP_calcPixelMaskLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelMaskLuminance", MP_MaskLuminanceArgs);
  MP_RegisterOperator("MP_calcPixelMaskSaturation", &MP_calcPixelMaskSaturation);
  MP_RegisterOperatorArgs("MP_calcPixelMaskSaturation", MP_MaskSaturationArgs);
  MP_RegisterOperator("MP_calcPixelMaskColor", &MP_calcPixelMaskColor);
  MP_RegisterOperatorArgs("MP_calcPixelMaskColor", MP_MaskColorArgs);
  MP_RegisterOperator("MP_calcPixelMaskHighlights", &MP_calcPixelMaskHighlights);
  MP_RegisterOperatorArgs("MP_calcPixelMaskHighlights", MP_MaskHighlightsArgs);
  MP_RegisterOperator("MP_calcPixelMaskMidtones", &MP_calcPixelMaskMidtones);
  MP_RegisterOperatorArgs("MP_calcPixelMaskMidtones", MP_MaskMidtonesArgs);
  MP_RegisterOperator("MP_calcPixelMaskShadows", &MP_calcPixelMaskShadows);
  MP_RegisterOperatorArgs("MP_calcPixelMaskShadows", MP_MaskShadowsArgs);
  MP_RegisterOperator("MP_calcPixelMaskChannelR", &MP_calcPixelMaskChannelR);
  MP_RegisterOperatorArgs("MP_calcPixelMaskChannelR", MP_MaskChannelRArgs);
  MP_RegisterOperator("MP_calcPixelMaskChannelG", &MP_calcPixelMaskChannelG);
  MP_RegisterOperatorArgs("MP_calcPixelMaskChannelG", MP_MaskChannelGArgs);
  MP_RegisterOperator("MP_calcPixelMaskChannelB", &MP_calcPixelMaskChannelB);
  MP_RegisterOperatorArgs("MP_calcPixelMaskChannelB", MP_MaskChannelBArgs);
  MP_RegisterOperator("MP_calcPixelMaskMinMax", &MP_calcPixelMaskMinMax);
  MP_RegisterOperatorArgs("MP_calcPixelMaskMinMax", MP_MaskMinMaxArgs);
  MP_RegisterOperator("MP_calcPixelMaskGradation", &MP_calcPixelMaskGradation);
  MP_RegisterOperatorArgs("MP_calcPixelMaskGradation", MP_MaskGradationArgs);
  MP_RegisterOperator("MP_calcPixelMaskArtifacts", &MP_calcPixelMaskArtifacts);
  MP_RegisterOperatorArgs("MP_calcPixelMaskArtifacts", MP_MaskArtifactsArgs);
}
