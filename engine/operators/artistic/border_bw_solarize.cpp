#include "operators/artistic/border_bw_solarize.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/border_bw_solarize_args.h"
#include "framework/operator_args_view.h"

namespace {

inline float Lum(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }

// ---- Border --------------------------------------------------------------------

struct BorderOp {
  float e, by, bx, W, H;
  float invW, invH;  // 1 / W, 1 / H
  float colour[3];
  bool hard;

  struct RowState {
    float dy;
    float rowPower;  // dy^e
  };
  RowState Row(int y) const {
    const float dy = 0.5f - std::fabs((H - 1.0f - float(y)) * invH - 0.5f) - by;
    return {dy, hard || dy < 0.0f ? 0.0f : std::pow(dy, e)};
  }
  // 0: border colour, 1: the source, else the fade f of the inner edge.
  float Fade(const RowState& r, int x) const {
    const float dx = 0.5f - std::fabs((W - 1.0f - float(x)) * invW - 0.5f) - bx;
    if (!(r.dy >= 0.0f && r.dy <= 1.0f && dx >= 0.0f && dx <= 1.0f)) return 0.0f;
    if (hard) return 1.0f;
    float f = MP_ClampF(r.rowPower + MP_SharedFloatTable[MP_TruncToRange(dx * 65535.0f, 0, 65535)], 0.0f, 1.0f);
    f *= f;
    f *= f;
    f *= f;
    return f;
  }
  // In 16-bit units: border pixels trunc(colour * 65535), faded ones
  // trunc(source * f + colour * 65535 * (1 - f)), inside pixels unchanged.
  void Plain(const RowState& r, int x, const uint16_t* s, uint16_t* d) const {
    const float f = Fade(r, x);
    if (f == 1.0f) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    for (int c = 0; c < 3; ++c)
      d[c] = uint16_t(MP_TruncToRange(float(s[c]) * f + colour[c] * 65535.0f * (1.0f - f), 0, 65535));
  }
  void Effect(const RowState& r, int x, const uint16_t*, const float* S, float* E) const {
    const float f = Fade(r, x);
    for (int c = 0; c < 3; ++c) E[c] = colour[c] * (1.0f - f) + S[c] * f;
  }
};

// ---- BlackWhite ----------------------------------------------------------------

struct BlackWhiteOp {
  const uint16_t* map;  // 8-bit luminance per pixel
  const MP_Params* params;
  int width, height;
  int kernel, step;
  float q;
  bool panorama;

  int Row(int y) const { return y; }

  // The black-and-white value of pixel (x, y): 1 when its luminance reaches
  // the upper edge of the percentile's bin among its neighbours.
  float Value(int y, int x, float lum) const {
    uint32_t bins[256];
    std::memset(bins, 0, sizeof(bins));
    uint32_t n = 0;
    int ky = -kernel;
    if (y + ky < 0) ky = panorama ? -y : ky + ((-(y + ky) + step - 1) / step) * step;
    const int kyEnd = y + kernel >= height - 1 ? height - 1 - y : kernel;
    for (; ky <= kyEnd; ky += step) {
      const uint16_t* row = map + size_t(y + ky) * size_t(width);
      const int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
      int kx = -lx;
      int kxEnd = lx;
      if (!panorama) {
        if (x + kx < 0) kx += ((-(x + kx) + step - 1) / step) * step;
        if (x + lx >= width - 1) kxEnd = width - 1 - x;
        for (; kx <= kxEnd; kx += step, ++n) ++bins[row[x + kx] & 0xFF];
      } else {
        for (; kx <= kxEnd; kx += step, ++n) {
          int c = (x + kx) % width;
          if (c < 0) c += width;
          ++bins[row[c] & 0xFF];
        }
      }
    }
    const uint32_t target = uint32_t(MP_TruncToRange(float(n) * q, 0, INT32_MAX));
    uint32_t sum = 0;
    int k = 0;
    while (k < 256) {  // q = 1 walks every bin: threshold 1
      sum += bins[k++];
      if (sum > target) break;
    }
    const float threshold = float(k) * (1.0f / 256.0f);
    return threshold > lum ? 0.0f : 1.0f;
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float lum = Lum(params, S);
    const float bw = Value(y, x, lum);
    const float a = MP_CurveTable[uint32_t(MP_detail::SaturatingTrunc(lum * 65535.0f)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) E[c] = S[c] * (1.0f - a) + bw * a;
  }
};

// ---- ColorSolarize -------------------------------------------------------------

struct SolarizeOp {
  const MP_Params* params;
  float m;

  int Row(int y) const { return y; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float lum = Lum(params, S);
    float v = lum * m;
    if (v >= 2.0f) v -= 2.0f;
    if (v >= 2.0f) v -= 2.0f;
    if (!(v > 0.0f && lum > 0.0f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    if (v > 1.0f) v = 2.0f - v;
    const float k = 1.0f / std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2] + 0.001f);
    const float n[3] = {k * S[0], k * S[1], k * S[2]};
    float top = n[0];
    if (n[1] > top) top = n[1];
    if (n[2] > top) top = n[2];
    for (int c = 0; c < 3; ++c) E[c] = n[c] * v / top;
  }
};

constexpr MP_FramePolicy kBlackWhitePolicy = [] {
  MP_FramePolicy p = MP_FRAME_ARTISTIC;
  p.progress = MP_ProgressCadence::Every4th;
  return p;
}();

}  // namespace

int MP_calcPixelBorder(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_BorderArgs> p(params);
  BorderOp op{};
  op.e = p.get<"softness">() * 0.25f + 0.1f;
  op.hard = op.e <= 0.1f;
  const float s = p.get<"width">() * 0.32f + 0.001f;
  op.W = float(width);
  op.H = float(height);
  op.invW = 1.0f / op.W;
  op.invH = 1.0f / op.H;
  const float M = MP_MinF(op.W, op.H);
  op.by = op.W * s / M;
  op.bx = op.H * s / M;
  op.colour[0] = p.get<"frameColourRed">();
  op.colour[1] = p.get<"frameColourGreen">();
  op.colour[2] = p.get<"frameColourBlue">();
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_ARTISTIC, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float e = op.e;
  MP_ParallelBands(65536u, MP_MinI(16, MP_UI_GetIdealThreadCount()), [e](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i) MP_SharedFloatTable[i] = std::pow(float(i) * (1.0f / 65535.0f), e);
  });
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelBlackWhite(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_BlackWhiteArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  MP_FrameRun run;
  // The luminance map: w x h x 4 bytes of scratch (one 16-bit cell a pixel).
  uint64_t mapBytes = 0;
  if (__builtin_mul_overflow(uint64_t(width > 0 ? width : 0) * uint64_t(height > 0 ? height : 0), 4u, &mapBytes))
    return MP_OUTOFMEMORY;
  const int rc = MP_FrameBegin(run, kBlackWhitePolicy, args, mapBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* map = reinterpret_cast<uint16_t*>(run.extra);

  // Radius on the loop-step grid, 1..500 (the kernel tables' bound).
  const MP_GridRadius g = MP_GridRadiusOf(params, 500.0f);
  BlackWhiteOp op{map, params, width, height, g.r, g.step, named.get<"threshold">(), MP_UI_GetPanoramaMode() != 0};

  const int32_t wr = int32_t(params->lumr * 16384.0f), wg = int32_t(params->lumg * 16384.0f),
                wb = int32_t(params->lumb * 16384.0f);
  const size_t w = size_t(width);
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
      const uint16_t* s = src + i * 3;
      map[i] = uint16_t(((int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb) >> 22) & 0xFF);
    }
  });
  MP_RunTableJob(&MP_MT_SplineLUTRow2Worker, nullptr, params, MP_UI_GetIdealThreadCount());
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelColorSolarize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ColorSolarizeArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const SolarizeOp op{params, named.get<"frequency">() * 5.0f + 0.999f};
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  return MP_RunFrame(MP_FRAME_ARTISTIC, args, op);
}

void MP_RegisterBorderBlackWhiteSolarize() {
  MP_RegisterOperator("MP_calcPixelBorder", &MP_calcPixelBorder);
  MP_RegisterOperatorArgs("MP_calcPixelBorder", MP_BorderArgs);
  MP_RegisterOperator("MP_calcPixelBlackWhite", &MP_calcPixelBlackWhite);
  MP_RegisterOperatorArgs("MP_calcPixelBlackWhite", MP_BlackWhiteArgs);
  MP_RegisterOperator("MP_calcPixelColorSolarize", &MP_calcPixelColorSolarize);
  MP_RegisterOperatorArgs("MP_calcPixelColorSolarize", MP_ColorSolarizeArgs);
}
