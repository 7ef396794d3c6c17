#include "operators/paint/comic_paint.h"

#include <cmath>
#include <vector>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/pencil_paint.h"
#include "operators/families.h"
#include "operators/paint/comic_paint_args.h"
#include "framework/operator_args_view.h"

namespace {

// The posterisation factor of each brightness; the logarithm and the fold
// live in the paint family's shared tables.
float g_posterTable[65536];
const float* const kLogTable = MP_PaintTableA;
const float* const kFoldTable = MP_PaintTableB;

struct ComicOp {
  const uint16_t* grey;
  int width;
  int height;
  int radius;
  const short* lx;
  bool panorama;
  bool blend;
  float lumr, lumg, lumb;
  float line[3];

  // Brightness of the centre: the grey plane (plain worker) or the source
  // pixel in floats (blending worker); neighbours always from the plane.
  int Centre(const uint16_t* s, int x, int y) const {
    if (!blend) return grey[size_t(y) * size_t(width) + size_t(x)];
    const float r = float(s[0]) * MP_U16_TO_FLOAT, g = float(s[1]) * MP_U16_TO_FLOAT,
                b = float(s[2]) * MP_U16_TO_FLOAT;
    return MP_TruncToRange((lumg * g + lumr * r + lumb * b) * 65535.0f, 0, 65535);
  }

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t* s, const float*, float* E) const {
    const uint16_t* src = source;
    const int l0 = Centre(s, x, y);
    const float* diff = MP_PaintDiffTable + MP_PAINT_DIFF_ZERO - l0;
    uint64_t sum[3] = {0, 0, 0};
    uint32_t n = 0;
    float D = 0.0f;
    const size_t w = size_t(width);
    const int dy1 = MP_MinI(radius, height - 1 - y);
    for (int dy = -MP_MinI(radius, y); dy <= dy1; dy += 2) {
      const int hw = MP_ClampI(lx[MP_KERNEL_SHAPE_HALF + dy], 0, MP_KERNEL_SHAPE_HALF);
      const size_t row = size_t(y + dy) * w;
      const uint16_t* g = grey + row;
      const uint16_t* c = src + row * 3;
      if (panorama) {
        for (int dx = -hw; dx <= hw; dx += 2) {
          const int col = MP_detail::WrapColumn(x + dx, width);
          const uint16_t* p = c + size_t(col) * 3;
          sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
          D += diff[g[col]];
          ++n;
        }
      } else {
        const int dx1 = MP_MinI(hw, width - 1 - x);
        for (int col = x - MP_MinI(hw, x); col <= x + dx1; col += 2) {
          const uint16_t* p = c + size_t(col) * 3;
          sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
          D += diff[g[col]];
          ++n;
        }
      }
    }
    D = D / float(n);
    const float inv = 1.0f / float(n);
    float m[3];
    for (int k = 0; k < 3; ++k) m[k] = float(sum[k]) * inv * MP_U16_TO_FLOAT;
    const float F = kFoldTable[l0];
    if (F > 0.0f && l0 > 0) {
      MP_Normalize3(m);
      const float top = MP_MaxF(m[0], MP_MaxF(m[1], m[2]));
      for (int k = 0; k < 3; ++k) {
        if (top > 0.0f) m[k] = m[k] / top;
        m[k] = m[k] * F;
      }
    }
    float e = (D - 0.5f) * 2.0f;
    e = e >= 0.0f ? std::sqrt(std::sqrt(e)) : 0.0f;
    const float wl = (1.0f - e) * (1.0f - e);
    const float Q = g_posterTable[l0];
    for (int k = 0; k < 3; ++k)
      E[k] = (wl * kLogTable[MP_TruncToRange(m[k] * 65535.0f, 0, 65535)] + (1.0f - wl) * line[k]) * Q;
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float E[3];
    Effect(y, x, s, nullptr, E);
    for (int k = 0; k < 3; ++k) d[k] = MP_FloatToU16(MP_ClampF(E[k], 0.0f, 1.0f));
  }
  const uint16_t* source;
};

void FillTables(uint32_t first, uint32_t end, float power, float fold, float step) {
  MP_FillPaintDiffTable(first, end, power + 0.001f);
  for (uint32_t i = first; i < end; ++i) {
    const float x = float(i) / 65535.0f;
    MP_PaintTableA[i] = std::log2(1.0f + x);
    float t = std::fmod(x * fold, 2.0f);
    if (t > 1.0f) t = 2.0f - t;
    MP_PaintTableB[i] = t;
    g_posterTable[i] = MP_MaxF(0.001f, x - std::fmod(x, step)) / MP_MaxF(0.001f, x);
  }
}

}  // namespace

int MP_calcPixelComicPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ComicPaintArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float r0 = args.get<"radius">() * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  const int radius = MP_MaxI(1, MP_TruncToRange(r0, 0, MP_KERNEL_SHAPE_HALF));
  const float power = 1.0f - (args.get<"lineSensitivity">() * 0.08f + 0.82f);
  const float fold = args.get<"brightnessFold">() * 2.0f + 1.0f;
  const float step = (0.3f - args.get<"posterization">() * 0.3f) * 0.99f + 0.005f;

  const MP_LightBuffer<uint16_t> grey(uint64_t(width) * uint64_t(height));
  if (!grey) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_EFFECT,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) return rc;
  MP_LuminancePlaneStage(src, grey.get(), width, height, params);
  MP_ParallelBands(65536, MP_UI_GetIdealThreadCount(),
                   [&](uint32_t first, uint32_t end, uint32_t) { FillTables(first, end, power, fold, step); });
  ComicOp op{grey.get(),
             width,
             height,
             radius,
             params->lx,
             MP_UI_GetPanoramaMode() != 0,
             run.blend,
             params->lumr,
             params->lumg,
             params->lumb,
             {args.get<"lineColourRed">(), args.get<"lineColourGreen">(), args.get<"lineColourBlue">()},
             src};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterComicPaint() {
  MP_RegisterOperator("MP_calcPixelComicPaint", &MP_calcPixelComicPaint);
  MP_RegisterOperatorArgs("MP_calcPixelComicPaint", MP_ComicPaintArgs);
}
