// Soft contour, soft RGB contrast and soft border light: the overlay gain
// and masking of the soft-contrast scheme against planes of their own: the
// smoothed sign of each pixel against its 7 x 7 mean, one smoothed plane per
// channel, or four edge levels graded towards a middle level. All three
// read the source (in place is the same) and write the destination.
#include <cmath>

#include "framework/kernel_weights.h"
#include "core/buffers.h"
#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/tonal/soft_scheme.h"
#include "operators/tonal/tonal.h"
#include "framework/tonal_tables.h"
#include "operators/frame/luminance_plane.h"
#include "operators/families.h"
#include "operators/tonal/soft_contour_args.h"
#include "framework/operator_args_view.h"

namespace {

inline uint32_t Index16(float v) { return uint32_t(MP_TruncToRange(v * 65535.0f, 0, 1 << 30)) & 0xFFFFu; }

struct Plane {
  const int16_t* plane;
  size_t width;
  const int16_t* Row(int y) const { return plane + size_t(uint32_t(y)) * width; }
};

// ---- Soft contour ---------------------------------------------------------------------

void ContourPlane(int width, int height, const uint16_t* src, int16_t* plane, bool negative) {
  const size_t w = size_t(uint32_t(width));
  auto q = [&](int x, int y) {
    const uint16_t* s = src + (size_t(y) * w + size_t(x)) * 3;
    return (int32_t(s[0]) + 2 * int32_t(s[1]) + int32_t(s[2])) >> 2;
  };
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = 0; x < width; ++x) {
        const int32_t qc = q(x, y);
        int32_t S = 0, N = 0;
        for (int yy = MP_MaxI(y - 3, 0); yy <= MP_MinI(y + 3, height - 1); ++yy)
          for (int xx = MP_MaxI(x - 3, 0); xx <= MP_MinI(x + 3, width - 1); ++xx) {
            if (xx == x && yy == y) continue;
            S += qc - q(xx, yy);
            ++N;
          }
        int32_t D = N > 0 ? S / N : 0;
        D = D < 0 ? -16383 : (D > 0 ? 16383 : 0);
        plane[size_t(y) * w + size_t(x)] = int16_t(negative ? 16383 - D : D + 16384);
      }
  });
}

struct SoftContourOp {
  Plane p;
  float absS;

  const int16_t* Row(int y) const { return p.Row(y); }
  void Effect(const int16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const float L = (S[1] + S[0] + S[1] + S[2]) * 0.25f;
    const float k = MP_SoftOverlayGain(L, float(row[x]) * MP_SOFT_PLANE_TO_FLOAT, absS);
    const float w = MP_CurveTable[Index16(L)];
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - w) * S[c] + w * MP_MinF(k * S[c], 1.0f);
  }
};

// ---- Soft RGB contrast ------------------------------------------------------------------

struct SoftRGBOp {
  const int16_t* planes[3];
  size_t width;
  float absS;

  size_t Row(int y) const { return size_t(uint32_t(y)) * width; }
  void Effect(size_t row, int x, const uint16_t*, const float* S, float* E) const {
    const float w = MP_CurveTable[Index16((S[0] + S[1] + S[2]) * 0.3333f)];
    for (int c = 0; c < 3; ++c) {
      const float xc = S[c];
      const float k = MP_SoftOverlayGain(xc, float(planes[c][row + size_t(x)]) * MP_SOFT_PLANE_TO_FLOAT, absS);
      E[c] = (1.0f - w) * xc + w * MP_MinF(k * xc, 1.0f);
    }
  }
};

// ---- Soft border light ------------------------------------------------------------------

struct SoftBorderOp {
  Plane p;
  float absS;

  const int16_t* Row(int y) const { return p.Row(y); }
  float Gain(const int16_t* row, int x, const float* S, float* w) const {
    const float L = (S[1] + S[0] + S[2]) * 0.33333f;
    *w = MP_CurveTable[Index16(L)];
    return MP_SoftOverlayGain(L, float(row[x]) * MP_SOFT_PLANE_TO_FLOAT, absS);
  }
  void Plain(const int16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], w;
    for (int c = 0; c < 3; ++c) S[c] = float(s[c]) * MP_U16_TO_FLOAT;
    const float k = Gain(row, x, S, &w);
    const float g = w * k + (1.0f - w);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(MP_MinF(g * float(s[c]), 65535.0f), 0, 65535));
  }
  void Effect(const int16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    float w;
    const float k = Gain(row, x, S, &w);
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - w) * S[c] + w * MP_MinF(k * S[c], 1.0f);
  }
};

void BorderPlane(int width, int height, int16_t* plane, const float* levels, bool negative) {
  int32_t E[4];
  for (int i = 0; i < 4; ++i) {
    E[i] = MP_TruncToRange(levels[i] * 32767.0f, -32768, 32767);
    if (negative) E[i] = 32767 - E[i];
  }
  const int32_t EL = E[0], ER = E[1], ET = E[2], EB = E[3];
  const size_t w = size_t(uint32_t(width));
  for (int y = 0; y < height; ++y) {
    int16_t* row = plane + size_t(y) * w;
    if (y == 0 || y == height - 1) {
      const int16_t v = int16_t(y == 0 ? ET : EB);
      for (size_t x = 0; x < w; ++x) row[x] = v;
      continue;
    }
    for (size_t x = 0; x < w; ++x) row[x] = 16384;
    row[0] = int16_t(EL);
    row[w - 1] = int16_t(ER);
  }
}

}  // namespace

int MP_calcPixelSoftContour(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_SoftContourArgs> args(params);
  return MP_SoftPlaneFrame<MP_SoftContourArgs>(
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, [&](MP_FrameRun& run, int16_t* plane) {
        const float s = 6.0f * args.get<"strength">() - 3.0f;
        MP_FillCurveTable(params, args.Row<"masking">(), MP_UI_GetIdealThreadCount());
        ContourPlane(width, height, src, plane, s < 0.0f);
        MP_SoftSmooth(width, height, plane, nullptr,
                      MP_SoftKernelSize(width, height, 0.05f * args.get<"smoothing">() + 0.05f), 2);
        MP_FrameRunPasses(run, SoftContourOp{Plane{plane, size_t(uint32_t(width))}, MP_Fabs(s)});
      });
}

int MP_calcPixelSoftRGBContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_SoftRGBContrastArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t n = MP_PlaneBytes(width, height, 1);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               n * 8);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* planes = reinterpret_cast<int16_t*>(run.extra);
  int16_t* temporary = planes + 3 * n;
  const float s = 2.0f * args.get<"strength">();
  MP_FillCurveTable(params, args.Row<"masking">(), MP_TableJobTasks());
  const size_t w = size_t(uint32_t(width));
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i)
      for (int c = 0; c < 3; ++c) {
        const int32_t half = src[3 * i + size_t(c)] >> 1;
        planes[size_t(c) * n + i] = int16_t(s >= 0.0f ? half : 32767 - half);
      }
  });
  const int ks = MP_SoftKernelSize(width, height, 0.025f * args.get<"smoothing">() + 0.005f);
  for (int c = 0; c < 3; ++c) MP_SoftSmooth(width, height, planes + size_t(c) * n, temporary, ks, 2);
  MP_FrameRunPasses(run, SoftRGBOp{{planes, planes + n, planes + 2 * n}, w, MP_Fabs(s)});
  return MP_FrameEnd(run);
}

int MP_calcPixelSoftBorderlight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_SoftBorderlightArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t n = MP_PlaneBytes(width, height, 1);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               n * 8);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<int16_t*>(run.extra);
  const float s = 8.0f * args.get<"strength">() - 4.0f;
  MP_FillCurveTable(params, args.Row<"masking">(), MP_TableJobTasks());
  const float levels[4] = {1.0f - args.get<"marginLeft">(), 1.0f - args.get<"marginRight">(),
                           1.0f - args.get<"marginTop">(), 1.0f - args.get<"marginBottom">()};
  BorderPlane(width, height, plane, levels, s < 0.0f);
  MP_SoftSmooth(width, height, plane, plane + n,
                MP_SoftKernelSize(width, height, 0.25f * args.get<"smoothing">() + 0.05f), 2, true);
  MP_FrameRunPasses(run, SoftBorderOp{Plane{plane, size_t(uint32_t(width))}, MP_Fabs(s)});
  return MP_FrameEnd(run);
}

void MP_RegisterSoftContour() {
  MP_RegisterOperator("MP_calcPixelSoftContour", &MP_calcPixelSoftContour);
  MP_RegisterOperatorArgs("MP_calcPixelSoftContour", MP_SoftContourArgs);
  MP_RegisterOperator("MP_calcPixelSoftRGBContrast", &MP_calcPixelSoftRGBContrast);
  MP_RegisterOperatorArgs("MP_calcPixelSoftRGBContrast", MP_SoftRGBContrastArgs);
  MP_RegisterOperator("MP_calcPixelSoftBorderlight", &MP_calcPixelSoftBorderlight);
  MP_RegisterOperatorArgs("MP_calcPixelSoftBorderlight", MP_SoftBorderlightArgs);
}
