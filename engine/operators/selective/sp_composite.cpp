#include "operators/selective/sp_composite.h"

#include <cmath>
#include <cstdlib>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "image/copy_transform.h"
#include "image/samplers.h"

int32_t MP_SPCompositeBrightnessCurve[65536];
float MP_SPCompositeTemperatureCurve[3][65536];

namespace {

constexpr float kInv = 1.5259022e-5f;

// The 65536 curve entries in `bands` bands, end of band i min(trunc(i *
// 65536 / bands), 65536).
template <class Body>
void TableBands(int bands, Body&& body) {
  MP_BandPlan plan;
  plan.total = 65536;
  plan.bands = MP_MaxI(bands, 1);
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) { body(f, e); });
}

inline int CurveIndex(int v) { return MP_ClampI(v, 0, 65535); }

}  // namespace

void MP_CalcSPCompositeTable(const MP_SPEffectsParams* p, int slot) {
  if (!p || slot < 0 || slot >= MP_SP_COMPOSITE_SLOTS) return;
  const float base = 2.0f - p->compositeBrightness[slot];
  const float e = base > 1.0f ? base * base * base * base : (base - 1.0f) * 0.98f + 1.0f;
  TableBands(MP_UI_GetIdealThreadCount(), [e](uint32_t f, uint32_t end) {
    for (uint32_t k = f; k < end; ++k)
      MP_SPCompositeBrightnessCurve[k] = MP_TruncToRange(powf(float(k) * kInv, e) * 65535.0f, 0, 65535);
  });
}

void MP_SPCompositeAdjustColor(int k0, int k1, int k2, int contrast, int saturation, int* out0, int* out1,
                               int* out2) {
  const int in[3] = {k0, k1, k2};
  int64_t c1[3];
  for (int c = 0; c < 3; ++c) {
    const int k = in[c];
    const int h = (32768 - std::abs(32768 - k)) >> 5;
    const int d = 1023 - h;
    const int e = (d * d) >> 10;
    c1[c] = (((((int64_t(k) - 32768) * contrast) >> 10) + 32768) * (1023 - e) + int64_t(e + 1) * k) >> 10;
  }
  const int64_t mean = (c1[0] + c1[1] + c1[2]) / 3;
  int* out[3] = {out0, out1, out2};
  for (int c = 0; c < 3; ++c) {
    const int64_t k2 = c1[c] + (((c1[c] - mean) * saturation) >> 10);
    const int idx = int(k2 < 0 ? 0 : (k2 > 65535 ? 65535 : k2));
    *out[c] = MP_TruncToRange(MP_SPCompositeTemperatureCurve[c][idx], 0, 65535);
  }
}

void MP_CalcSPCompositeMask(const MP_SPEffectsParams* p, int slot, int x0, int y0, int x1, int y1,
                            const int32_t* columns, const int32_t* rows) {
  if (!p || slot < 0 || slot >= MP_SP_COMPOSITE_SLOTS || !columns || !rows) return;
  const uint16_t* mask = p->compositeMask[slot];
  const uint16_t* comp = p->compositePicture[slot];
  uint16_t* dst = p->destination;
  if (!mask || !comp || !dst || p->width < 1 || p->height < 1 || p->maskWidth < 1 || p->maskHeight < 1) return;
  const int W = int(p->width), H = int(p->height);
  const int mw = int(p->maskWidth), mh = int(p->maskHeight);

  // Temperature exponents, neutral at 0.35.
  const float t = MP_ClampF(p->compositeTemperature[slot], 0.0f, 1.0f);
  float tr, tg, tb;
  if (t < 0.35f) {
    const float d = 0.35f - t;
    tb = 1.0f - d * 0.3f / 0.35f, tr = 1.0f + d * 0.4f / 0.35f, tg = 1.0f + d * 0.05f / 0.35f;
  } else {
    const float d = t - 0.35f;
    tr = 1.0f - d * 0.7f / 0.65f, tb = 1.0f + d * 0.6f / 0.65f, tg = 1.0f - d * 0.12f / 0.65f;
  }
  const float ex[3] = {MP_ClampF(tr - (MP_Fabs(1.0f - tg) - MP_Fabs(1.0f - tb)) * 0.5f, 0.0f, 4.0f),
                       MP_ClampF(tg - (MP_Fabs(1.0f - tr) - MP_Fabs(1.0f - tb)) * 0.5f, 0.0f, 4.0f),
                       MP_ClampF(tb - (MP_Fabs(1.0f - tr) - MP_Fabs(1.0f - tg)) * 0.5f, 0.0f, 4.0f)};
  const bool identity =
      MP_Fabs(ex[0] - 1.0f) <= 0.001f && MP_Fabs(ex[1] - 1.0f) <= 0.001f && MP_Fabs(ex[2] - 1.0f) <= 0.001f;
  TableBands(MP_MinI(MP_UI_GetIdealThreadCount(), 16), [&](uint32_t f, uint32_t end) {
    for (uint32_t i = f; i < end; ++i)
      for (int c = 0; c < 3; ++c)
        MP_SPCompositeTemperatureCurve[c][i] =
            identity ? float(i) : MP_ClampF(powf(float(i) * kInv, ex[c]), 0.0f, 1.0f) * 65535.0f;
  });

  // Background snapshot, only when the composite displaces it.
  const float dispX = p->compositeDisplacementX[slot], dispY = p->compositeDisplacementY[slot];
  const uint16_t* snapshot = nullptr;
  if (MP_Fabs(dispX) > 0.001f || MP_Fabs(dispY) > 0.001f) {
    auto* s = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(W) * uint64_t(H) * 6));
    if (s) {
      MP_MT_CopyImage(dst, s, W, H);
      snapshot = s;
    }
  }

  const int s = int(MP_ClampF(p->compositeStrength[slot], 0.0f, 1.0f) * 16384.0f);
  const float scale = p->compositeScale[slot];
  const float iS = 1.0f / (scale * scale * scale * scale * scale);
  float af;
  if (p->compositeAspectMode[slot] == 1) {
    const float maskAspect = float(MP_MaxI(mw, 1)) / float(MP_MaxI(mh, 1));
    const float compAspect =
        float(MP_MaxI(int(p->compositeWidth[slot]), 1)) / float(MP_MaxI(int(p->compositeHeight[slot]), 1));
    af = sqrtf(maskAspect / compAspect);
  } else {
    const float a = p->compositeAspect[slot];
    af = a > 1.0f ? a * a : (a < 1.0f ? sqrtf(a) : a);
  }
  const float sx = af * iS, sy = iS / af;
  const float ox = p->compositeScrollH[slot] * sx * 0.5f, oy = p->compositeScrollV[slot] * sy * 0.5f;
  int C1 = MP_TruncToRange(p->compositeContrast[slot] * 2.0f * 1024.0f, -(1 << 20), 1 << 20);
  if (C1 < 1024) C1 = (C1 * 80) / 100 + 204;
  int S1 = MP_TruncToRange((p->compositeSaturation[slot] - 0.5f) * 2.0f * 1024.0f, -(1 << 20), 1 << 20);
  if (S1 > 0) S1 *= 2;
  const bool tile = p->compositeTile[slot] != 0;
  const float invW = 1.0f / float(W);

  x0 = MP_MaxI(x0, 0), y0 = MP_MaxI(y0, 0), x1 = MP_MinI(x1, W), y1 = MP_MinI(y1, H);
  if (y1 <= y0 || x1 <= x0) return;
  MP_BandPlan plan;
  plan.first = uint32_t(y0);
  plan.total = uint32_t(y1 - y0);
  plan.bands = 3 * MP_UI_GetIdealThreadCount();
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) {
    for (int y = int(f); y < int(e); ++y) {
      const float v = ((float(y) / float(H) - 0.5f) * sy + 0.5f - oy) * float(mh);
      const bool rowOutside = v < 0.0f || v > float(mh - 1);
      const uint16_t* mrow = mask + size_t(rows[y]) * mw;
      uint16_t* drow = dst + size_t(y) * W * 3;
      for (int x = x0; x < x1; ++x) {
        const int m = mrow[columns[x]];
        if (m == 0) continue;
        const int a = (m * s) >> 16;
        const float u = ((float(x) * invW - 0.5f) * sx + 0.5f - ox) * float(mw);
        const bool outside = rowOutside || u < 0.0f || u > float(mw - 1);
        uint16_t* X = drow + 3 * size_t(x);
        uint32_t b[3] = {X[0], X[1], X[2]};
        if (snapshot && (tile || !outside)) {
          uint32_t k[3];
          MP_SampleRGB48BicubicWrap(u, v, mw, mh, comp, &k[0], &k[1], &k[2]);
          const float disp =
              (float((k[0] + k[1] + k[2]) / 3) * kInv - 0.5f) * (float(W) * 0.15f) * float(a) * (1.0f / 16383.0f);
          MP_SampleRGB48BilinearU32B(MP_MaxF(float(x) - disp * dispX, 0.0f),
                                     MP_MaxF(float(y) - disp * dispY, 0.0f), W, H, snapshot, &b[0], &b[1], &b[2]);
        }
        uint32_t k[3];
        if (tile) {
          MP_SampleRGB48BilinearWrapU32(u, v, mw, mh, comp, &k[0], &k[1], &k[2]);
        } else if (outside) {
          X[0] = uint16_t(b[0]), X[1] = uint16_t(b[1]), X[2] = uint16_t(b[2]);
          continue;
        } else {
          MP_SampleRGB48BilinearU32B(u, v, mw, mh, comp, &k[0], &k[1], &k[2]);
        }
        int adj[3];
        MP_SPCompositeAdjustColor(int(k[0]), int(k[1]), int(k[2]), C1, S1, &adj[0], &adj[1], &adj[2]);
        for (int c = 0; c < 3; ++c)
          X[c] = uint16_t((MP_SPCompositeBrightnessCurve[CurveIndex(adj[c])] * a + int(b[c]) * (16383 - a)) >> 14);
      }
    }
  });
}
