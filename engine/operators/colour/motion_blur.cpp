// Motion blurs and their relatives: directional blur along a segment, box
// blurs along rows or columns, directional sharpening away from the segment
// average, and the radial (spin) blur around the image centre.
#include "operators/colour/motion_blur.h"

#include <cmath>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/operator_registry.h"
#include "framework/tonal_tables.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/motion_blur_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kMaxWarpKernel = 500;  // samples along a segment at full scale
constexpr int kMaxRadialKernel = 200;

float g_fSharpenCurve[65536];  // the directional sharpening's tone curve of row 2
float g_fPowerTable[65536];    // (i / 65535)^0.65

constexpr MP_FramePolicy kWorkBufferFrame = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                             MP_ProgressCadence::EveryPass, MP_FrameOutput::WorkBuffer};
constexpr MP_FramePolicy kDirectFrame = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                         MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

inline float Lum(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }
inline float CurveAt(const float* curve, const MP_Params* p, const float* c) {
  return curve[uint32_t(MP_Int(Lum(p, c) * 65535.0f)) & 0xFFFFu];
}

// The glow and curve mix of a source colour c and a blurred colour a.
inline void GlowMix(const float* c, const float* a, float p0, float t, float* out) {
  for (int k = 0; k < 3; ++k) {
    const float g = MP_MinF((a[k] * a[k] + c[k] * c[k]) * 0.707f, 1.0f);
    const float m = (1.0f - p0) * a[k] + p0 * g;
    out[k] = (1.0f - t) * c[k] + t * m;
  }
}

// The line segment through each pixel: its samples and their mean.
struct Segment {
  const uint16_t* src;
  int width, height;
  float dx, dy;  // D = second point - first point
  int step, N;
  float incx, incy;
  bool panorama;

  // The direction of the operator with table `Table`.
  template <const auto& Table>
  static Segment Make(const uint16_t* src, int width, int height, const MP_Params* p) {
    const MP_ArgView<Table> args(p);
    Segment s{src, width, height, 0, 0, 1, 1, 0, 0, MP_UI_GetPanoramaMode() != 0};
    s.dx = args.template get<"directionX2">() * float(width) - args.template get<"directionX1">() * float(width);
    s.dy = args.template get<"directionY2">() * float(height) - args.template get<"directionY1">() * float(height);
    const int len = MP_Int(sqrtf(s.dx * s.dx + s.dy * s.dy) / 4.0f);
    const int over = len - 1000 > 0 ? len - 1000 : 0;
    s.step = MP_MaxI(1, MP_Int(powf(float(over), 0.125f)));
    s.N = MP_MaxI(MP_MinI(len, MP_Int(p->previewscalingfactor * float(kMaxWarpKernel))), 1);
    s.incx = s.dx / 4.0f * float(s.step) / float(s.N);
    s.incy = s.dy / 4.0f * float(s.step) / float(s.N);
    return s;
  }
  // The mean colour along the segment through (x, y), in 0..1.
  void Mean(int x, int y, float* a) const {
    const float x0 = float(x) - dx / 8.0f, y0 = float(y) - dy / 8.0f;
    const float x1 = float(x) + dx / 8.0f, y1 = float(y) + dy / 8.0f;
    const bool inside = MP_Int(x0) >= 2 && MP_Int(x1) >= 2 && MP_Int(x0) <= width - 3 && MP_Int(x1) <= width - 3 &&
                        MP_Int(y0) >= 2 && MP_Int(y1) >= 2 && MP_Int(y0) <= height - 3 && MP_Int(y1) <= height - 3;
    uint64_t sum[3] = {0, 0, 0};
    int j = 0;
    for (int i = 0; i < N; i += step, ++j) {
      int px = MP_Int(x0 + float(j) * incx), py = MP_Int(y0 + float(j) * incy);
      if (!inside) {
        py = MP_ClampI(py, 0, height - 1);
        if (panorama) {
          if (px < 0) px += width;
          else if (px >= width) px -= width;
          px = MP_ClampI(px, 0, width - 1);  // a segment longer than the width
        } else {
          px = MP_ClampI(px, 0, width - 1);
        }
      }
      const uint16_t* q = src + (size_t(py) * size_t(width) + size_t(px)) * 3;
      sum[0] += q[0], sum[1] += q[1], sum[2] += q[2];
    }
    for (int k = 0; k < 3; ++k) a[k] = float(sum[k]) * float(step) / float(N) / 65535.0f;
  }
};

struct DirBlurOp {
  Segment seg;
  float p0;
  const MP_Params* params;
  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    float a[3];
    seg.Mean(x, y, a);
    GlowMix(S, a, p0, CurveAt(MP_SharedFloatTable, params, S), E);
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int k = 0; k < 3; ++k) S[k] = float(s[k]) * MP_U16_TO_FLOAT;
    Effect(y, x, s, S, E);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_Int(MP_ClampF(E[k], 0.0f, 1.0f) * 65535.0f));
  }
};

struct AxisBlurOp {
  const uint16_t* blurred;
  uint32_t width;
  float p0;
  const MP_Params* params;
  const uint16_t* Row(int y) const { return blurred + size_t(uint32_t(y)) * width * 3; }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* b = row + size_t(x) * 3;
    const float a[3] = {float(b[0]) * MP_U16_TO_FLOAT, float(b[1]) * MP_U16_TO_FLOAT,
                        float(b[2]) * MP_U16_TO_FLOAT};
    GlowMix(S, a, p0, CurveAt(MP_SharedFloatTable, params, S), E);
  }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int k = 0; k < 3; ++k) S[k] = float(s[k]) * MP_U16_TO_FLOAT;
    Effect(row, x, s, S, E);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_Int(MP_ClampF(E[k], 0.0f, 1.0f) * 65535.0f));
  }
};

struct DirSharpenOp {
  Segment seg;
  float p0;
  const MP_Params* params;
  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* c, float* E) const {
    float a[3];
    seg.Mean(x, y, a);
    const float t = CurveAt(g_fSharpenCurve, params, c);
    for (int k = 0; k < 3; ++k) {
      const int n = MP_MinI(MP_Int(MP_Fabs(a[k] - c[k]) * 65535.0f), 65535);
      const float s = a[k] >= c[k] ? c[k] - g_fPowerTable[n] : c[k] + g_fPowerTable[n];
      const float h = (1.0f - p0) * c[k] + p0 * s;
      E[k] = t * h + (1.0f - t) * c[k];
    }
  }
};

struct RadialBlurOp {
  const uint16_t* src;
  int width, height, kernel;
  int32_t da;
  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float cx = float(width) * 0.5f, cy = float(height) * 0.5f;
    const float xr = float(x) - cx, yr = float(y) - cy;
    const float r = sqrtf(xr * xr + yr * yr);
    const float theta = atan2f(yr, xr);
    uint32_t a = uint32_t(MP_Int((theta - 1.5707964f) * 2670136.0f));
    const bool inside = r < float(MP_MinI(width - 10, height - 10)) * 0.5f;
    uint64_t sum[3] = {0, 0, 0};
    int count = 0;
    for (int j = 0; j < kernel; ++j) {
      const float s = MP_SharedFloatTable[(a >> 8) & 0xFFFFu];
      const float co = MP_SharedFloatTable[((a >> 8) + 16384u) & 0xFFFFu];
      const int px = MP_Int(cx - r * s), py = MP_Int(r * co + cy);
      a += uint32_t(da);
      if (!inside && (px < 0 || px >= width || py < 0 || py >= height)) continue;
      // Rounding can put an inner circle's sample one pixel out: keep it in.
      const uint16_t* q =
          src + (size_t(MP_ClampI(py, 0, height - 1)) * size_t(width) + size_t(MP_ClampI(px, 0, width - 1))) * 3;
      sum[0] += q[0], sum[1] += q[1], sum[2] += q[2];
      ++count;
    }
    for (int k = 0; k < 3; ++k) E[k] = count > 0 ? float(sum[k]) / float(count) / 65535.0f : S[k];
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int k = 0; k < 3; ++k) S[k] = float(s[k]) * MP_U16_TO_FLOAT;
    Effect(y, x, s, S, E);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_Int(E[k] * 65535.0f));
  }
};

// Chromatic zoom: each channel sampled at its own radial scale about a centre.
struct ChromaticZoomOp {
  const uint16_t* src;
  int width, height;
  float k[3], invZ, cx, cy, diagonal;
  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float*, float* E) const {
    const float dx = float(x) - cx, dy = float(y) - cy;
    const float r = sqrtf(dx * dx + dy * dy) / diagonal;
    for (int c = 0; c < 3; ++c) {
      const float s = 1.0f + r * k[c];
      const float xs = s * dx * invZ + cx, ys = s * dy * invZ + cy;
      if (!(xs >= 0.0f && xs < float(width) && ys >= 0.0f && ys < float(height))) {
        E[c] = 0.0f;
        continue;
      }
      E[c] = c == 0 ? MP_SampleRGB48BilinearR(xs, ys, width, height, src)
                    : (c == 1 ? MP_SampleRGB48BilinearG(xs, ys, width, height, src)
                              : MP_SampleRGB48BilinearB(xs, ys, width, height, src));
    }
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float E[3];
    Effect(y, x, s, nullptr, E);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_Int(E[c] * 65535.0f));
  }
};

MP_FrameArgs Args(MP_COLOUR_DRIVER_ARGS, int layerRow, int geometryRow) {
  return MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow};
}

// The blurs' tone curve of row 2 into MP_SharedFloatTable.
void CurveTable(const MP_Params* params, int slices) {
  MP_RunTableJob(&MP_MT_BlurCurveTableWorker, nullptr, params, slices);
}

template <const auto& Table>
int AxisBlur(bool vertical, MP_COLOUR_DRIVER_ARGS) {
  using Named = MP_ArgView<Table>;
  const Named args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), &bytes)) return MP_OUTOFMEMORY;
  auto* blurred = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!blurred) return MP_OUTOFMEMORY;
  const float d =
      vertical
          ? args.template get<"directionY2">() * float(height) - args.template get<"directionY1">() * float(height)
          : args.template get<"directionX2">() * float(width) - args.template get<"directionX1">() * float(width);
  const int r = MP_Int(MP_Fabs(d) * 0.125f);
  return MP_RunColourFrame(
      kDirectFrame,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow()),
      [&](const MP_FrameRun&) {
        CurveTable(params, MP_UI_GetIdealThreadCount());
        if (r >= 1) {
          if (vertical) MP_MT_BlurRGB48Vertical(r, width, height, src, blurred);
          else MP_MT_BlurRGB48Horizontal(r, width, height, src, blurred);
        }
      },
      [&](const MP_FrameRun&) {
        return AxisBlurOp{r >= 1 ? blurred : src, uint32_t(width), args.template get<"glow">(), params};
      });
}

}  // namespace

int MP_calcPixelDirBlur(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_DirBlurArgs> args(params);
  return MP_RunColourFrame(
      kWorkBufferFrame, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4),
      [params](const MP_FrameRun&) { CurveTable(params, MP_MinI(16, MP_UI_GetIdealThreadCount())); },
      [=](const MP_FrameRun&) {
        return DirBlurOp{Segment::Make<MP_DirBlurArgs>(src, width, height, params), args.get<"glow">(), params};
      });
}

int MP_calcPixelHorBlur(MP_COLOUR_DRIVER_ARGS) {
  return AxisBlur<MP_HorBlurArgs>(false, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelVerBlur(MP_COLOUR_DRIVER_ARGS) {
  return AxisBlur<MP_VerBlurArgs>(true, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelDirSharpen(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_DirSharpenArgs> args(params);
  MP_FramePolicy policy = kWorkBufferFrame;
  policy.worker = MP_WorkerChoice::AlwaysBlend;
  return MP_RunColourFrame(
      policy, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4),
      [args](const MP_FrameRun&) {
        MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [args](uint32_t first, uint32_t end, uint32_t) {
          for (uint32_t i = first; i < end; ++i) g_fPowerTable[i] = powf(float(i) / 65535.0f, 0.65f);
          MP_SplineRowLUT(first, end, g_fSharpenCurve, args.cells<"masking">());
        });
      },
      [=](const MP_FrameRun&) {
        return DirSharpenOp{Segment::Make<MP_DirSharpenArgs>(src, width, height, params), args.get<"strength">(),
                            params};
      });
}

int MP_calcPixelRadialBlur(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_RadialBlurArgs> args(params);
  return MP_RunColourFrame(
      kWorkBufferFrame, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3),
      [](const MP_FrameRun&) {
        MP_FillTableSlices([](uint32_t first, uint32_t end) {
          TaskFuncParams t{};
          t.iFirstRow = first;
          t.iEndRow = end;
          MP_MT_CalcSineTableWorker(t);
        });
      },
      [=](const MP_FrameRun&) {
        // At most the table's arc of 200 samples, whatever the row holds.
        const int kernel =
            MP_ClampI(MP_Int(args.get<"arcLength">() * float(kMaxRadialKernel) * params->previewscalingfactor), 0,
                      kMaxRadialKernel);
        const float angle = ((1.0f - args.get<"rotation">()) - 0.5f) * 2.0f * 3.1415927f;
        const float scale = params->previewscalingfactor > 0.0f ? 1.0f / params->previewscalingfactor : 1.0f;
        const int32_t da = MP_Int(scale * 0.002f * angle * 2670136.0f);
        return RadialBlurOp{src, width, height, kernel, da};
      });
}

int MP_calcPixelChromaticZoom(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ChromaticZoomArgs> args(params);
  MP_FramePolicy policy = kWorkBufferFrame;
  policy.progress = MP_ProgressCadence::Every8th;
  return MP_RunColourFrame(
      policy, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 5, 6), [](const MP_FrameRun&) {},
      [=](const MP_FrameRun&) {
        ChromaticZoomOp op{src, width, height, {}, 1.0f, 0.0f, 0.0f, 1.0f};
        const float amount[3] = {args.get<"red">(), args.get<"green">(), args.get<"blue">()};  // red, green, blue
        float m = 0.0f;
        for (int c = 0; c < 3; ++c) {
          const float d = amount[c] - 0.5f;
          op.k[c] = MP_SignF(d) * d * d * 2.0f * 0.05f;
          if (amount[c] > 0.5f) m = MP_MaxF(m, (d * 2.0f) * (d * 2.0f));
        }
        op.invZ = 1.0f / (1.0f + 0.015f * m);
        op.cx = float(width) * args.get<"centreX">();
        op.cy = float(height) * args.get<"centreY">();
        op.diagonal = sqrtf(float(width) * float(width) + float(height) * float(height));
        return op;
      });
}

void MP_RegisterMotionBlur() {
  MP_RegisterOperator("MP_calcPixelChromaticZoom", &MP_calcPixelChromaticZoom);
  MP_RegisterOperatorArgs("MP_calcPixelChromaticZoom", MP_ChromaticZoomArgs);
  MP_RegisterOperator("MP_calcPixelDirBlur", &MP_calcPixelDirBlur);
  MP_RegisterOperatorArgs("MP_calcPixelDirBlur", MP_DirBlurArgs);
  MP_RegisterOperator("MP_calcPixelHorBlur", &MP_calcPixelHorBlur);
  MP_RegisterOperatorArgs("MP_calcPixelHorBlur", MP_HorBlurArgs);
  MP_RegisterOperator("MP_calcPixelVerBlur", &MP_calcPixelVerBlur);
  MP_RegisterOperatorArgs("MP_calcPixelVerBlur", MP_VerBlurArgs);
  MP_RegisterOperator("MP_calcPixelDirSharpen", &MP_calcPixelDirSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelDirSharpen", MP_DirSharpenArgs);
  MP_RegisterOperator("MP_calcPixelRadialBlur", &MP_calcPixelRadialBlur);
  MP_RegisterOperatorArgs("MP_calcPixelRadialBlur", MP_RadialBlurArgs);
}
