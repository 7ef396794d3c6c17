// Bokeh blur and bokeh light: on a reduced working copy every pixel becomes
// the mean of the pixels inside an aperture shape around it, bright pixels
// weighing far more (highlights spread into the shape); the result is
// sampled back to full size and replaces the image (blur) or is added to it
// as light through two power curves (light).
#include <cmath>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "image/resample.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/lens/lens.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/lens/bokeh_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_BokehBlurArgs>;
static_assert(MP_SameArgLayout(MP_BokehBlurArgs, MP_BokehLightArgs));

namespace {

constexpr int kGeometryRow = NamedArgs::AreasRow();

// The transformed shape turned by 180 degrees, as 8-bit weights, with the
// first and last column of every row whose weight is at least 9.
struct ShapeMask {
  int tw = 0, th = 0;
  std::vector<uint8_t> mask;
  std::vector<int> left, right;
};

void BuildShapeMask(const uint16_t* shape, int tw, int th, ShapeMask& m) {
  m.tw = tw;
  m.th = th;
  const size_t n = size_t(tw) * size_t(th);
  m.mask.assign(n, 0);
  for (size_t i = 0; i < n; ++i) m.mask[n - 1 - i] = uint8_t(shape[i * 3 + 1] >> 8);
  m.left.assign(size_t(th), tw);
  m.right.assign(size_t(th), 0);
  for (int ry = 0; ry < th; ++ry)
    for (int x = 0; x < tw; ++x)
      if (m.mask[size_t(ry) * size_t(tw) + size_t(x)] >= 9) {
        if (m.left[size_t(ry)] == tw) m.left[size_t(ry)] = x;
        m.right[size_t(ry)] = x;
      }
}

struct GatherOp {
  const ShapeMask* shape;
  const float* acc;  // per working pixel R, G, B (0..65535) and highlight weight
  int w, h;          // working size
  float sizeF;
  bool areas;  // geometry-aware gather (the diameter shrinks with the area opacity)
  const MP_Params* params;

  int Row(int y) const { return y; }
  // Shape-weighted sums around (x, y) for diameter d; false when no weight.
  bool Gather(int x, int y, int d, float* sum, float* ws) const {
    const int tw = shape->tw, th = shape->th;
    const int half = d / 2, x0 = x - half, y0 = y - half;
    const float sx = (1.0f / float(d)) * float(tw);
    const float sy = float(th) * (1.0f / float(d));
    const int64_t s16 = MP_MaxI(1, MP_TruncToRange(sx * 65536.0f, 1, 1 << 30));
    const int64_t rc = int64_t(2147483648.0f / float(s16));
    sum[0] = sum[1] = sum[2] = 0.0f;
    *ws = 0.0f;
    const int r0 = MP_MaxI(0, -y0), r1 = MP_MinI(d, h - y0);
    for (int ro = r0; ro < r1; ++ro) {
      const int ty = MP_MinI(int(float(ro) * sy), th - 1);
      const int left = shape->left[size_t(ty)], right = shape->right[size_t(ty)];
      if (left >= tw) continue;
      const int c0 = MP_MaxI(0, -x0), cn = MP_MinI(d, w - x0);
      const int t0 = int(float(c0) * sx), tn = int(float(cn) * sx);
      int64_t cs = c0, pos = int64_t(t0) << 16;
      if (t0 < left) {
        cs = ((int64_t(left - t0) * rc) >> 15) + c0;
        pos = int64_t(int(float(cs) * sx)) << 16;
      }
      const int64_t ce = tn > right ? cn - ((int64_t(tn - right) * rc) >> 15) : cn;
      const uint8_t* mrow = shape->mask.data() + size_t(ty) * size_t(tw);
      const int64_t rowBase = int64_t(y0 + ro) * w + x0;  // plus c >= c0 lies inside the row
      for (int64_t c = cs; c < ce; ++c, pos += s16) {
        const int64_t tc = pos >> 16;
        const float* a = acc + size_t(rowBase + c) * 4;
        const float wgt = float(mrow[tc < tw ? tc : tw - 1]) * a[3];
        sum[0] += wgt * a[0], sum[1] += wgt * a[1], sum[2] += wgt * a[2];
        *ws += wgt;
      }
    }
    return *ws > 0.0f;
  }
  int Diameter(float g) const {
    const float d = float(shape->tw) * g * g * sizeF;
    // Far beyond the working image a larger shape adds nothing but time.
    return MP_TruncToRange(d, 0, 2 * MP_MaxI(w, h) + 2);
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* out) const {
    if (areas) {
      const float g =
          params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, params) : 1.0f;
      float v[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT, float(s[2]) * MP_U16_TO_FLOAT};
      const int d = Diameter(g) & ~1;
      float r[3] = {v[0], v[1], v[2]}, sum[3], ws;
      if (d >= 2 && Gather(x, y, d, sum, &ws))
        for (int k = 0; k < 3; ++k) r[k] = sum[k] * (MP_U16_TO_FLOAT / ws);
      if (g < 1.0f)
        for (int k = 0; k < 3; ++k) r[k] = g * r[k] + (1.0f - g) * v[k];
      MP_FrameStore(out, r);
      return;
    }
    const int d = Diameter(1.0f);
    float sum[3], ws;
    if (d < 1 || !Gather(x, y, d, sum, &ws)) {
      out[0] = s[0], out[1] = s[1], out[2] = s[2];
      return;
    }
    for (int k = 0; k < 3; ++k) out[k] = uint16_t(MP_TruncToRange(sum[k] / ws, 0, 65535));
  }
  void Effect(int y, int x, const uint16_t* s, const float*, float* E) const {
    uint16_t d[3];
    Plain(y, x, s, d);
    for (int k = 0; k < 3; ++k) E[k] = float(d[k]) * MP_U16_TO_FLOAT;
  }
};

struct ComposeOp {
  bool light;
  const uint16_t* spread;  // the working result
  int w, h, width, height;
  float ks, amount;
  const MP_Params* params;

  int Row(int y) const { return y; }
  void Spread(int x, int y, float* B) const {
    MP_SampleRGB48BilinearF(B, float(x) * (float(w) / float(width)), float(y) * float(h) / float(height), w, h,
                            spread);
    const float avg = (B[0] + B[1] + B[2]) * 0.3333f * ks;
    for (int k = 0; k < 3; ++k) B[k] = (1.0f - ks) * B[k] + avg;
  }
  float Area(int x, int y) const {
    return params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, width, height, kGeometryRow, params)
                                        : 1.0f;
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float B[3], r[3];
    Spread(x, y, B);
    for (int k = 0; k < 3; ++k) {
      const float A = MP_SharedFloatTable3[s[k]];
      r[k] = MP_ClampF((1.0f - amount) * A + amount * (B[k] + B[k] * MP_CurveTable[s[k]] + (1.0f - B[k]) * A),
                       0.0f, 1.0f);
    }
    MP_FrameStore(d, r);
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float g = Area(x, y);
    float B[3];
    Spread(x, y, B);
    for (int k = 0; k < 3; ++k) {
      if (!light) {
        E[k] = B[k] * g + (1.0f - g) * S[k];
        continue;
      }
      const int i = MP_TruncToRange(S[k] * 65535.0f, 0, 65535);
      const float A = MP_SharedFloatTable3[i];
      const float B2 = B[k] * g + (1.0f - g) * A;
      E[k] = MP_MinF((1.0f - amount) * A + amount * (B2 + B2 * MP_CurveTable[i] + (1.0f - B2) * A), 1.0f);
    }
  }
};

struct BokehTableJob {
  float hx, e2, e3;
  bool light;
};

void BokehTableWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const BokehTableJob*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) {
    const float x = float(i) * MP_U16_TO_FLOAT;
    MP_SharedFloatTable[i] = powf(x, j.hx);
    if (j.light) {
      MP_CurveTable[i] = powf(x, j.e2);
      MP_SharedFloatTable3[i] = powf(x, j.e3);
    }
  }
}

int Driver(bool light, int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int shapes = light ? 17 : 31;
  const int index = MP_TruncToRange(NamedArgs(params).get<"shape">() * float(shapes) + 0.05f, 0, shapes);
  const int slot = (light ? 660 : 68) + index;
  const float sizeK = NamedArgs(params).get<"size">() * params->previewscalingfactor * 5.0f;
  const float angle = 1.0f - NamedArgs(params).get<"rotation">() - 0.0166f;
  const float p3 = NamedArgs(params).get<"highlightWeight">();
  const float ks = (1.0f - NamedArgs(params).get<"colourOfTheSpread">()) * 2.0f - 1.0f;
  const float scale = MP_ClampF(NamedArgs(params).get<"workingSize">() * 0.2f + 0.3f, 0.01f, 1.0f);
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  const auto* texture = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(slot));
  // The shape must be an RGB48 texture (three 16-bit values a texel).
  if (!texture || tw < 1 || th < 1 || MP_UI_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
  const int w = MP_MaxI(1, int(float(width) * scale)), h = MP_MaxI(1, int(float(height) * scale));
  const uint64_t n = uint64_t(w) * uint64_t(h);

  ShapeMask mask;
  auto* shape = MP_AllocLargeArray<uint16_t>(uint64_t(tw) * uint64_t(th) * 3);
  if (!shape) return MP_OUTOFMEMORY;
  // One scratch block: accumulator (16 bytes a working pixel), working
  // source and working result (6 bytes each).
  auto* block = static_cast<uint8_t*>(MP_GetScratchBuffer(n * 28));
  int rc = block ? MP_SUCCESS : MP_OUTOFMEMORY;
  if (rc == MP_SUCCESS)
    rc = MP_MT_ResampleTransformed(tw, th, texture, shape, angle, 0.0f, 0.0f, 0.5f, 0.5f, 0) == MP_SUCCESS
             ? MP_SUCCESS
             : MP_OUTOFMEMORY;
  if (rc != MP_SUCCESS) {
    MP_FreeLarge(shape);
    return rc;
  }
  BuildShapeMask(shape, tw, th, mask);
  MP_FreeLarge(shape);
  auto* acc = reinterpret_cast<float*>(block);
  auto* workSrc = reinterpret_cast<uint16_t*>(block + n * 16);
  auto* workRes = reinterpret_cast<uint16_t*>(block + n * 22);

  MP_MT_zoomPictureRect(float(w), float(h), float(w), float(width), float(height), 0.0f, 0.0f, float(width),
                        float(height), src, workSrc);
  BokehTableJob table{light ? 8.0f * p3 : 2.0f * p3, 9.0f * p3 + 1.0f, 1.5f * p3 + 1.0f, light};
  MP_RunTableJob(&BokehTableWorker, &table, params, light ? MP_TableJobTasks() : MP_UI_GetIdealThreadCount());

  // The working image's areas; the row is restored for the full-size ones.
  float saved[MP_MAX_PARAMETERSETS];
  std::memcpy(saved, NamedArgs(params).areas(), sizeof(saved));
  MP_PrepareGeometry(w, h, kGeometryRow, params);
  const int32_t lr = int32_t(params->lumr * 16384.0f), lg = int32_t(params->lumg * 16384.0f),
                lb = int32_t(params->lumb * 16384.0f);
  MP_ParallelBands(uint32_t(h), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * size_t(w); i < size_t(y1) * size_t(w); ++i) {
      const uint16_t* s = workSrc + i * 3;
      const int32_t Y = (int32_t(s[0]) * lr + int32_t(s[1]) * lg + int32_t(s[2]) * lb) >> 14;
      float* a = acc + i * 4;
      a[0] = float(s[0]), a[1] = float(s[1]), a[2] = float(s[2]);
      a[3] = MP_SharedFloatTable[Y < 0 ? 0 : (Y > 65535 ? 65535 : Y)];
    }
  });

  int method;
  float opacity;
  MP_FrameLayerRow(params, NamedArgs::LayerRow(), &method, &opacity);
  const bool blend = params->geometry_needed != 0 || method > 0 || opacity < 1.0f;
  MP_FramePolicy gatherPolicy = MP_FRAME_TONAL;
  gatherPolicy.progress = MP_ProgressCadence::EveryPass;
  gatherPolicy.split = MP_BandSplit::InterleavedColumns;
  MP_FrameRun gather;
  MP_FrameBegin(gather, gatherPolicy, MP_FrameArgs{w, h, workSrc, workRes, 6, 6, params, -1, -1});
  gather.blend = false;
  MP_FrameRunPasses(gather, GatherOp{&mask, acc, w, h, scale * sizeK, !light || blend, params});

  MP_ArgBlock<MP_BokehBlurArgs>(params).copyAreas(saved);
  MP_FramePolicy composePolicy = gatherPolicy;
  if (!light) composePolicy.worker = MP_WorkerChoice::AlwaysBlend;
  MP_FrameRun compose;
  rc = MP_FrameBegin(compose, composePolicy,
                     MP_FrameArgs{width, height, src, dst, sb, db, params, 6, kGeometryRow});
  if (rc != MP_SUCCESS) return rc;
  MP_FrameRunPasses(compose, ComposeOp{light, workRes, w, h, width, height, ks, p3, params});
  return MP_FrameEnd(compose);
}

}  // namespace

int MP_calcPixelBokehBlur(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  return Driver(false, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelBokehLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  return Driver(true, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterBokeh() {
  MP_RegisterOperator("MP_calcPixelBokehBlur", &MP_calcPixelBokehBlur);
  MP_RegisterOperatorArgs("MP_calcPixelBokehBlur", MP_BokehBlurArgs);
  MP_RegisterOperator("MP_calcPixelBokehLight", &MP_calcPixelBokehLight);
  MP_RegisterOperatorArgs("MP_calcPixelBokehLight", MP_BokehLightArgs);
}
