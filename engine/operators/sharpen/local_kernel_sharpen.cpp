// Local kernel sharpening and its tile worker (also run by the
// enlargement's local-kernel pass).
#include "operators/sharpen/local_kernel_sharpen.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "framework/mask_blocks.h"
#include "operators/frame/entry_check.h"
#include "mp_types.h"
#include "operators/sharpen/kernel_sharpen.h"
#include "operators/frame/driver_frame.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/families.h"
#include "operators/sharpen/local_kernel_sharpen_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operator of this file, by identifier.
using NamedArgs = MP_ArgView<MP_LocalKernelSharpenArgs>;

namespace {
constexpr int kN = 2 * MP_LKS_MAX_RADIUS + 1;

inline float Pow16(float q) {
  const float q2 = q * q, q4 = q2 * q2, q8 = q4 * q4;
  return q8 * q8;
}
}  // namespace

void MP_LKS_TileRows(const MP_SharpenJob& j, int x0, int x1, int y0, int y1) {
  const int w = j.width, h = j.height;
  const int R = j.radius < MP_LKS_MAX_RADIUS ? (j.radius > 0 ? j.radius : 0) : MP_LKS_MAX_RADIUS;
  const int Pp = R > 1 ? R : 1;
  const uint16_t* s = j.source;
  const float A = j.amount, P = j.protection;
  MP_Params* prm = j.params;
  const bool areas = prm->geometry_needed != 0;
  float wt[kN * kN][3];
  float Wsum[3];
  for (int by = y0; by < y1; by += 2) {
    for (int bx = x0; bx < x1; bx += 2) {
      // Which pixels of the block are written.
      bool write[4];
      bool any = false;
      for (int q = 0; q < 4; ++q) {
        const int x = bx + (q & 1), y = by + (q >> 1);
        write[q] = x < x1 && y < y1;
        if (write[q] && areas && !(MP_calcGeometryMethodOpacity(x, y, w, h, j.geometryRow, prm) > 0.0f))
          write[q] = false;
        any = any || write[q];
      }
      if (!any) continue;
      // Block weights from the top-left pixel.
      Wsum[0] = Wsum[1] = Wsum[2] = 0.0f;
      for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
          float* e = wt[(dy + R) * kN + dx + R];
          const int u = bx + dx, v = by + dy;
          if ((dx == 0 && dy == 0) || u < 0 || u >= w || v < 0 || v >= h) {
            e[0] = e[1] = e[2] = 0.0f;
            continue;
          }
          const int px0 = MP_MaxI(-Pp, MP_MaxI(-bx, -u)), px1 = MP_MinI(Pp, MP_MinI(w - 1 - bx, w - 1 - u));
          const int py0 = MP_MaxI(-Pp, MP_MaxI(-by, -v)), py1 = MP_MinI(Pp, MP_MinI(h - 1 - by, h - 1 - v));
          float ssd[3] = {0.0f, 0.0f, 0.0f};
          for (int py = py0; py <= py1; ++py) {
            const uint16_t* ra = s + (int64_t(by + py) * w + bx) * 3;
            const uint16_t* rb = s + (int64_t(v + py) * w + u) * 3;
            for (int px = px0; px <= px1; ++px)
              for (int c = 0; c < 3; ++c) {
                const float d = float(ra[3 * px + c]) - float(rb[3 * px + c]);
                ssd[c] += d * d;
              }
          }
          const float count = float((px1 - px0 + 1) * (py1 - py0 + 1));
          for (int c = 0; c < 3; ++c) {
            e[c] = Pow16(1.0f - ssd[c] * 2.3283775e-10f / count);
            Wsum[c] += e[c];
          }
        }
      for (int q = 0; q < 4; ++q) {
        if (!write[q]) continue;
        const int x = bx + (q & 1), y = by + (q >> 1);
        const bool inside = x - R >= 0 && x + R < w && y - R >= 0 && y + R < h;
        float S[3] = {0.0f, 0.0f, 0.0f}, Wu[3] = {0.0f, 0.0f, 0.0f};
        for (int dy = -R; dy <= R; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= h) continue;
          for (int dx = -R; dx <= R; ++dx) {
            const int xx = x + dx;
            if (xx < 0 || xx >= w || (dx == 0 && dy == 0)) continue;
            const float* e = wt[(dy + R) * kN + dx + R];
            const uint16_t* n = s + (int64_t(yy) * w + xx) * 3;
            for (int c = 0; c < 3; ++c) {
              S[c] += e[c] * float(n[c]);
              Wu[c] += e[c];
            }
          }
        }
        const int64_t i = int64_t(y) * w + x;
        const float t = MP_SharpenWeightTable[j.detail[i]];
        for (int c = 0; c < 3; ++c) {
          const float sc = float(s[3 * i + c]);
          const float W = inside ? Wsum[c] : Wu[c];
          const float g = (1.0f - (S[c] / (sc * W + 1.0f) - 1.0f) * A) * t + (1.0f - t);
          const float qv = 1.0f - MP_Fabs((g - 1.0f) * sc * MP_U16_TO_FLOAT);
          const float hh = Pow16(qv) * P + (1.0f - P);
          float o = (g * hh + (1.0f - hh)) * sc;
          o = o > 0.0f ? (o < 65535.0f ? o : 65535.0f) : 0.0f;  // NaN (from extreme blocks) too
          j.destination[3 * i + c] = uint16_t(int(o));
        }
      }
    }
  }
}

void MP_MT_LocalKernelSharpenWorker(TaskFuncParams t) {
  MP_LKS_TileRows(*static_cast<const MP_SharpenJob*>(t.pJob), int(t.iUserA), int(t.iUserB), int(t.iFirstRow),
                  int(t.iEndRow));
}

int MP_LKS_PassCount(float Rf, int height) {
  float v = float(height) * 0.00012207031f;
  if (Rf > 1.1f) {
    static constexpr float kLimits[8] = {2.1f, 3.1f, 4.1f, 5.1f, 6.1f, 7.1f, 8.1f, 9.1f};
    static constexpr int kM[9] = {25, 49, 81, 121, 169, 225, 289, 361, 441};
    int m = kM[8];
    for (int i = 0; i < 8; ++i)
      if (Rf <= kLimits[i]) {
        m = kM[i];
        break;
      }
    v = float(height) * 0.00012207031f * float(m) / 9.0f;
  }
  const int p = int(v);
  return p > 1 ? p : 1;
}

void MP_LKS_RunTiles(float Rf, int width, int height) {
  MP_SharpenJob& j = g_SharpenJob;
  const int T = MP_UI_GetIdealThreadCount();
  const int Pn = MP_LKS_PassCount(Rf, height);
  const int T4 = 4 * T;
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(j.params);
  tmpl.pJob = &j;
  const float sc = g_fProgressScale, base = g_fProgressBase;
  // Tasks are 2-D tiles with even borders (no 2 x 2 block spans two tasks),
  // which no row band dispatcher cuts, hence started here.
  for (int q = 0; q < Pn; ++q) {
    const int r0 = MP_MinI(height, int(float(q) / float(Pn) * float(height))) & ~1;
    const int r1 = q == Pn - 1 ? height : MP_MinI(height, int(float(q + 1) / float(Pn) * float(height))) & ~1;
    for (int b = 0; b < T4; ++b) {
      const int c0 = MP_MinI(width, int(float(b) / float(T4) * float(width))) & ~1;
      const int c1 = b == T4 - 1 ? width : MP_MinI(width, int(float(b + 1) / float(T4) * float(width))) & ~1;
      if (r1 > r0) {
        tmpl.iUserA = uint32_t(c0);
        tmpl.iUserB = uint32_t(c1);
        tmpl.iFirstRow = uint32_t(r0);
        tmpl.iEndRow = uint32_t(r1);
        tmpl.iBand = uint32_t(b);
        tmpl.iUserC = uint32_t(T4);
        MP_StartTask(&MP_MT_LocalKernelSharpenWorker, &tmpl);
      }
    }
    MP_WaitForTasks();
    ProgressUpdate(g_iProgressStepId, float(q + 1) / float(Pn) * sc + base);
  }
}

int MP_LKS_Sharpen(int width, int height, uint16_t* src, uint16_t* dst, MP_Params* params, MP_LKSPlanes& planes) {
  const float psf = params->previewscalingfactor;
  float Rf = NamedArgs(params).get<"radius">() * 15.0f * psf + 1.0f + 0.05f;
  if (Rf > 127.0f) Rf = 127.0f;
  const uint64_t px = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  uint8_t* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(px * 10u));
  const MP_ParamsCopy priv(params);
  if (!scratch || !priv.ok()) return MP_OUTOFMEMORY;
  uint16_t* kept = reinterpret_cast<uint16_t*>(scratch);
  uint16_t* lum = reinterpret_cast<uint16_t*>(scratch + px * 6);
  uint16_t* detail = reinterpret_cast<uint16_t*>(scratch + px * 8);
  const int T = MP_UI_GetIdealThreadCount();
  std::memcpy(kept, src, size_t(px * 6));
  if (dst != src) MP_MT_CopyImage(src, dst, width, height);
  MP_KS_FillWeightTable(NamedArgs(params).get<"weighting">(), T < 16 ? T : 16);
  MP_SmoothedCopy smooth(true, width, height);
  if (smooth.data) MP_CalcPrecalcSmooth(NamedArgs(params).get<"radius">(), src, smooth.data, width, height, 6, 6);

  MP_SharpenJob& j = g_SharpenJob;
  j = MP_SharpenJob{};
  j.width = width;
  j.height = height;
  j.params = params;
  j.source = kept;  // the untouched source, also for an in-place call
  j.lum = lum;
  j.detail = detail;
  j.smoothed = smooth.data;
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
  tmpl.pJob = &j;
  MP_DispatchBands(&MP_MT_SharpenLuminanceWorker, tmpl, uint32_t(height), T);
  MP_MT_CalcMaskDetail(0.5f, 0.0f, 1.0f, 1, T, width, height, lum, detail, params);
  MP_MT_StretchMask(detail, width, height, params);
  priv.RestoreTo(params);
  MP_PrepareGeometry(width, height, 5, params);

  j.destination = dst;
  j.radius = int(Rf);
  j.amount = NamedArgs(params).get<"strength">();
  j.protection = NamedArgs(params).get<"valueProtection">();
  j.tableWeight = NamedArgs(params).get<"weighting">();
  j.geometryRow = 5;
  MP_LKS_RunTiles(Rf, width, height);
  // The pre-smoothed copy goes with this scope: no later stage reads it.
  j.smoothed = nullptr;

  priv.RestoreTo(params);
  planes.kept = kept;
  planes.lum = lum;
  planes.detail = detail;
  return MP_SUCCESS;
}

int MP_calcPixelLocalKernelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                   MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_LKSPlanes planes;
  const int rc = MP_LKS_Sharpen(width, height, src, dst, params, planes);
  if (rc != MP_SUCCESS) return rc;
  MP_KS_FinalLayerBlend(width, height, planes.kept, dst, params, 4, 5, MP_UI_GetIdealThreadCount());
  return MP_SUCCESS;
}

void MP_RegisterLocalKernelSharpen() {
  MP_RegisterOperator("MP_calcPixelLocalKernelSharpen", &MP_calcPixelLocalKernelSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelLocalKernelSharpen", MP_LocalKernelSharpenArgs);
}
