#include "operators/selective/sp_effects.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "image/box_blur.h"
#include "mp_types.h"
#include "operators/frame/entry_check.h"
#include "operators/selective/sp_composite.h"
#include "operators/selective/sp_texture.h"

namespace {

constexpr float kInv = 1.5259022e-5f;

// Bands of rows [first, first + total) for `jobs` jobs, the end of band i
// min(trunc(i * total / jobs) + first, end) in single precision.
template <class Body>
void RowBands(int first, int end, int jobs, Body&& body) {
  if (end <= first) return;
  MP_BandPlan plan;
  plan.first = uint32_t(first);
  plan.total = uint32_t(end - first);
  plan.bands = jobs;
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) { body(int(f), int(e)); });
}

inline float Clamp01(float v) { return MP_ClampF(v, 0.0f, 1.0f); }
inline uint16_t Store(float v) { return uint16_t(MP_TruncToRange(v * 65535.0f, 0, 65535)); }
inline int ClampU16(int v) { return MP_ClampI(v, 0, 65535); }

struct Pixel {
  int m;    // mask value
  int a;    // (m * s) >> 16, 0..16384
  float f;  // ((m * s) >> 14) / 65535, 0..1
};

// Beauty and Details_Neg (levelling) and Details (stretch) on the blurred
// luminance M0 of the pixel; the clamped channel results as fractions.
void LocalLevel(const uint16_t* X, float f, int M0, bool stretch, float* n) {
  const float r = MP_MaxF(float(X[0]) * kInv, kInv), g = MP_MaxF(float(X[1]) * kInv, kInv),
              b = MP_MaxF(float(X[2]) * kInv, kInv);
  const float L = (g + r + b) * (stretch ? 0.33333f : 0.333333f);
  const float M = float(M0) * kInv + 0.001f, u = 1.0f / M;
  float p;
  if (!stretch) {
    const float t1 = (f + 1.0f) - u * L * f;
    const float t2 = t1 * L * u * f;
    const float w = 1.0f - 2.0f * MP_Fabs(0.5f - L);
    p = ((f + 1.0f) - t2) * t1 * w + (1.0f - w);
  } else {
    const float t1 = u * L * f + (1.0f - f);
    const float t2 = t1 * L * u * f + (1.0f - f);
    const float P = t1 * t2;
    const float d = L - MP_MinF(P * L, 1.0f);
    const float v = 1.0f - MP_Fabs(d);
    const float w = 1.0f - 4.0f * ((0.5f - L) * (0.5f - L));
    p = (v * P + (1.0f - v)) * w + (1.0f - w);
  }
  const float k = (Clamp01(p * r) + Clamp01(p * g) + Clamp01(p * b)) * 0.33333f / (L + 0.001f);
  n[0] = Clamp01(k * r), n[1] = Clamp01(k * g), n[2] = Clamp01(k * b);
}

// Mean luminance of the input fractions (the Expose variants' weight).
inline float MeanL(const uint16_t* in) {
  return (float(in[1]) * kInv + float(in[0]) * kInv + float(in[2]) * kInv) * 0.333333f;
}

// Saturation 0..255 of a pixel: (max - min) / max.
inline int Saturation255(const uint16_t* in) {
  const float r = float(in[0]) * kInv, g = float(in[1]) * kInv, b = float(in[2]) * kInv;
  const float mx = MP_MaxF(MP_MaxF(r, g), b), mn = MP_MinF(MP_MinF(r, g), b);
  return int((mx - mn) / (mx + 1e-20f) * 255.0f);
}

// The variant finish of the float steps: n the first rule's results, the
// input channels in `in`.
enum class Finish { Plain, Levelling, Sharpen };
void StoreFloat(uint16_t* X, const uint16_t* in, const float* n, Finish kind) {
  for (int c = 0; c < 3; ++c) {
    const float v = float(in[c]) * kInv, d = n[c] - v, ad = MP_Fabs(d);
    float o = n[c];
    if (kind == Finish::Levelling) o = n[c] - 0.5f * (sqrtf(ad) + ad) * d;
    else if (kind == Finish::Sharpen) o = n[c] - sqrtf(ad) * d;
    X[c] = Store(o);
  }
}

struct StepJob {
  const MP_SPEffectsParams* p;
  int slot;
  const MP_SPWork* work;
  const uint16_t* extra;
  int s;
  int variant;
};

// The per-pixel rule of a slot (or its variant when the job asks for it);
// changes X in place.
void Apply(const StepJob& j, int x, int y, uint16_t* X, const uint16_t* U, const Pixel& px) {
  const int a = px.a;
  const float f = px.f;
  const size_t w = j.p->width;
  const bool variant = j.variant != 0;
  const uint16_t in[3] = {X[0], X[1], X[2]};
  switch (j.slot) {
    case MP_SP_OriginalBlend:
      for (int c = 0; c < 3; ++c) X[c] = uint16_t((U[c] * a + X[c] * (16384 - a)) >> 14);
      break;
    case MP_SP_EffectBlend:
      for (int c = 0; c < 3; ++c) X[c] = uint16_t((U[c] * (16384 - a) + X[c] * a) >> 14);
      break;
    case MP_SP_Blur: {
      const uint16_t* B = j.extra + (size_t(y) * w + x) * 3;
      for (int c = 0; c < 3; ++c) X[c] = uint16_t((B[c] * a + X[c] * (16384 - a)) >> 14);
      break;
    }
    case MP_SP_ColorShift: {
      const float t = float(a) * 4.0f * kInv;
      const float k = (float(X[1]) + float(X[0]) + float(X[2]) + 0.001f) /
                      (float(U[1]) + float(U[0]) + float(U[2]) + 0.001f) * t;
      for (int c = 0; c < 3; ++c)
        X[c] = uint16_t(MP_TruncToRange(MP_MinF((1.0f - t) * float(X[c]) + k * float(U[c]), 65535.0f), 0, 65535));
      break;
    }
    case MP_SP_ColorIntensity: {
      const int mean = (in[0] + in[1] + in[2]) / 3;
      const int k = variant ? 255 - Saturation255(in) : 0;
      for (int c = 0; c < 3; ++c) {
        const int d = ((in[c] - mean) * a) >> 14;
        X[c] = uint16_t(ClampU16(variant ? in[c] + ((2 * k * d) >> 8) : in[c] + 2 * d));
      }
      break;
    }
    case MP_SP_ColorIntensity_Neg: {
      const int mean = (in[0] + in[1] + in[2]) / 3;
      if (!variant) {
        for (int c = 0; c < 3; ++c) X[c] = uint16_t(((16384 - a) * in[c] + mean * a) >> 14);
        break;
      }
      const int a2 = (a * a) >> 14;
      const int b2 = (Saturation255(in) * a2) >> 8;
      for (int c = 0; c < 3; ++c) {
        const int X1 = ((16384 - a2) * in[c] + mean * a2) >> 14;
        X[c] = uint16_t(ClampU16(((16384 - b2) * X1 + mean * b2) >> 14));
      }
      break;
    }
    case MP_SP_Contrast:
    case MP_SP_Contrast_Neg: {
      const int k = j.slot == MP_SP_Contrast ? 16384 + a : 16384 - a;
      const int e = std::abs(((in[0] + 2 * in[1] + in[2]) >> 2) - 32767);
      for (int c = 0; c < 3; ++c) {
        const int n = ClampU16((((in[c] - 32767) * k) >> 14) + 32767);
        X[c] = uint16_t(variant ? ClampU16((n * (32767 - e) + in[c] * e) >> 15) : n);
      }
      break;
    }
    case MP_SP_Expose:
    case MP_SP_Expose_Neg: {
      float n[3];
      for (int c = 0; c < 3; ++c) {
        const float v = float(in[c]) * kInv;
        if (j.slot == MP_SP_Expose) {
          const int i = MP_TruncToRange((v * 0.999f + 0.001f) * 65535.0f, 0, 65535);
          n[c] = f * MP_Root4Table[i] + (1.0f - f) * v;
        } else {
          const float q = v * 0.999f, q2 = q * q;
          n[c] = q2 * q2 * f + (1.0f - f) * v;
        }
      }
      if (variant) {
        const float L = MeanL(in);
        const float wv = j.slot == MP_SP_Expose ? 1.0f - (L * L + L) * 0.5f : (sqrtf(L) + L) * 0.5f;
        for (int c = 0; c < 3; ++c) n[c] = n[c] * wv + (1.0f - wv) * (float(in[c]) * kInv);
      }
      for (int c = 0; c < 3; ++c) X[c] = Store(n[c]);
      break;
    }
    case MP_SP_Redeyes: {
      const float r = float(X[0]) * kInv, gb = float(X[1]) * kInv + float(X[2]) * kInv;
      float avg = gb * 0.5f;
      if (avg <= 0.0f) avg = 0.001f;
      const float q = r / avg;
      float r2 = r;
      if (q > 0.50000012f) {
        const float t = MP_MinF((q - 0.50000012f) * 0.75f, 1.0f);
        r2 = (1.0f - t) * r + gb * t * 0.5f;
      }
      r2 = Clamp01(r2);
      X[0] = uint16_t((int(r2 * 65535.0f) * a + int(r * 65535.0f) * (16384 - a)) >> 14);
      break;
    }
    case MP_SP_Beauty:
    case MP_SP_Details_Neg:
    case MP_SP_Details: {
      float n[3];
      LocalLevel(in, f, j.extra[size_t(y) * w + x], j.slot == MP_SP_Details, n);
      StoreFloat(X, in, n, variant ? Finish::Levelling : Finish::Plain);
      break;
    }
    case MP_SP_Sharpen: {
      const int W = int(j.p->width), H = int(j.p->height);
      const uint16_t* L = j.extra;
      const int Lc = L[size_t(y) * w + x];
      int mn = 65535, mx = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const uint16_t* row = L + size_t(MP_ClampI(y + dy, 0, H - 1)) * w;
        for (int dx = -1; dx <= 1; ++dx) {
          const int v = row[MP_ClampI(x + dx, 0, W - 1)];
          mn = MP_MinI(mn, v), mx = MP_MaxI(mx, v);
        }
      }
      float n[3];
      if (mx - mn <= 0) {
        for (int c = 0; c < 3; ++c) n[c] = Clamp01(float(in[c]) * kInv);
      } else if (Lc == 0) {  // the stretch is 0 / 0 at a black centre: written black
        n[0] = n[1] = n[2] = 0.0f;
      } else {
        const float cc = MP_MinF(float(mx - mn) * 0.00045777066f, 1.5f);
        const float e = float(Lc - (mn >> 1)) / (float((mx >> 1) - (mn >> 1) + 32768) * float(Lc) * kInv);
        const float pp = (e * cc + (1.0f - cc)) * f + (1.0f - f);
        for (int c = 0; c < 3; ++c) {
          const float v = float(in[c]) * kInv;
          n[c] = Clamp01(v * pp + (v * pp - v) * 0.5f);
        }
      }
      StoreFloat(X, in, n, variant ? Finish::Sharpen : Finish::Plain);
      break;
    }
    default: break;
  }
}

// The steps that have a second row worker.
inline bool HasVariant(int slot) {
  return slot != MP_SP_OriginalBlend && slot != MP_SP_EffectBlend && slot != MP_SP_Blur && slot != MP_SP_Redeyes &&
         slot != MP_SP_ColorShift;
}

// Whether the rule leaves the pixel as it is.
inline bool Skipped(int slot, const Pixel& px) {
  switch (slot) {
    case MP_SP_OriginalBlend:
    case MP_SP_ColorShift: return px.a <= 0;
    case MP_SP_EffectBlend: return px.a >= 16383;
    default: return px.m == 0;
  }
}

}  // namespace

void MP_CalcSPLuminanceMap(const MP_SPEffectsParams* p, uint16_t* work, int x0, int y0, int x1, int y1,
                           int margin) {
  const int W = int(p->width), H = int(p->height);
  const int xs = MP_MaxI(x0 - margin, 0), xe = MP_MinI(x1 + margin, W);
  const int ys = MP_MaxI(y0 - margin, 0), ye = MP_MinI(y1 + margin, H);
  const uint16_t* d = p->destination;
  RowBands(ys, ye, 3 * MP_UI_GetIdealThreadCount(), [&](int f, int e) {
    for (int y = f; y < e; ++y)
      for (int x = xs; x < xe; ++x) {
        const uint16_t* px = d + (size_t(y) * W + x) * 3;
        work[size_t(y) * W + x] = uint16_t(((uint32_t(px[0]) + px[1] + px[2]) * 5461u) >> 14);
      }
  });
}

void MP_CalcGradientFromLuminanceMap(const MP_SPEffectsParams* p, uint16_t* work, int x0, int y0, int x1, int y1,
                                     int margin, float scale) {
  const int W = int(p->width), H = int(p->height);
  const int xs = MP_MaxI(x0 - margin, 0), xe = MP_MinI(x1 + margin, W);
  const int ys = MP_MaxI(y0 - margin, 0), ye = MP_MinI(y1 + margin, H);
  const uint16_t* L = work;
  uint16_t* G = work + size_t(W) * H;
  auto store = [scale](int g) {
    return uint16_t((MP_TruncToRange(float(g) * scale, -(1 << 24), 1 << 24) >> 4) + 32768);
  };
  RowBands(ys, ye, MP_UI_GetIdealThreadCount(), [&](int f, int e) {
    for (int y = f; y < e; ++y) {
      const uint16_t* up = L + size_t(y - 1 < 0 ? y - 1 + H : y - 1) * W;
      const uint16_t* mid = L + size_t(y) * W;
      const uint16_t* dn = L + size_t(y + 1 >= H ? y + 1 - H : y + 1) * W;
      for (int x = xs; x < xe; ++x) {
        const int l = x - 1 < 0 ? x - 1 + W : x - 1, r = x + 1 >= W ? x + 1 - W : x + 1;
        const int gx = (up[r] + mid[r] + dn[r]) - (up[l] + mid[l] + dn[l]);
        const int gy = (dn[l] + dn[x] + dn[r]) - (up[l] + up[x] + up[r]);
        uint16_t* out = G + 2 * (size_t(y) * W + x);
        out[0] = store(gx), out[1] = store(gy);
      }
    }
  });
}

void MP_CalcSPEffect(const MP_SPEffectsParams* p, int slot, const MP_SPWork& work, const uint16_t* extra,
                     int variant) {
  if (!p || slot < 0 || slot >= MP_SP_EFFECT_SLOTS) return;
  StepJob j{p, slot, &work, extra, 0, HasVariant(slot) ? variant : 0};
  const float strength = MP_ClampF(p->effectStrength[slot], 0.0f, 1.0f);
  const float scale = slot == MP_SP_Beauty ? 0.5f : (slot == MP_SP_Details_Neg ? 0.75f : 1.0f);
  j.s = int(strength * scale * 16384.0f);
  const uint16_t* mask = p->effectMask[slot];
  if (!mask || !p->destination || !p->unedited) return;
  if ((slot == MP_SP_Blur || slot == MP_SP_Sharpen || slot == MP_SP_Details || slot == MP_SP_Details_Neg ||
       slot == MP_SP_Beauty) &&
      !extra)
    return;
  const size_t W = p->width;
  RowBands(work.y0, work.y1, 3 * MP_UI_GetIdealThreadCount(), [&](int f, int e) {
    for (int y = f; y < e; ++y) {
      const uint16_t* mrow = mask + size_t(work.rows[y]) * p->maskWidth;
      uint16_t* drow = p->destination + size_t(y) * W * 3;
      const uint16_t* urow = p->unedited + size_t(y) * W * 3;
      for (int x = work.x0; x < work.x1; ++x) {
        Pixel px;
        px.m = mrow[work.columns[x]];
        const int ms = px.m * j.s;
        px.a = ms >> 16;
        px.f = float(ms >> 14) * (1.0f / 65535.0f);
        if (Skipped(slot, px)) continue;
        Apply(j, x, y, drow + 3 * size_t(x), urow + 3 * size_t(x), px);
      }
    }
  });
}

namespace {

// What the work buffer holds.
enum Tag {
  kNone = 0,
  kSharpenMap = 1,
  kBlurred = 2,
  kDetailsMap = 3,
  kDetailsNegMap = 4,
  kBeautyMap = 5,
  kTextureMaps = 6,
};

const char* const kStepNames[MP_SP_EFFECT_SLOTS] = {"MP_CalcSPEffects_OriginalBlend",
                                                    "MP_CalcSPEffects_Expose_Neg",
                                                    "MP_CalcSPEffects_Expose",
                                                    "MP_CalcSPEffects_ColorIntensity",
                                                    "MP_CalcSPEffects_ColorIntensity_Neg",
                                                    "MP_CalcSPEffects_ColorShift",
                                                    "MP_CalcSPEffects_Sharpen",
                                                    "MP_CalcSPEffects_Blur",
                                                    "MP_CalcSPEffects_Details",
                                                    "MP_CalcSPEffects_Details_Neg",
                                                    "MP_CalcSPEffects_Contrast",
                                                    "MP_CalcSPEffects_Contrast_Neg",
                                                    "MP_CalcSPEffects_Redeyes",
                                                    "MP_CalcSPEffects_Beauty",
                                                    "MP_CalcSPEffects_EffectBlend"};

// The order of the second effect pass.
constexpr int kSecondPass[] = {
    MP_SP_OriginalBlend, MP_SP_Redeyes,      MP_SP_Beauty,     MP_SP_Expose_Neg,     MP_SP_Expose,
    MP_SP_Details,       MP_SP_Details_Neg,  MP_SP_ColorShift, MP_SP_ColorIntensity, MP_SP_ColorIntensity_Neg,
    MP_SP_Contrast,      MP_SP_Contrast_Neg, MP_SP_Sharpen};

}  // namespace

int MP_UI_CalcSPEffects(MP_SPEffectsParams* p, uint32_t flags) {
  const double start = MP_GetTicks();
  if (!p) return MP_ZEROPOINTER;
  // Picture and mask both need pixels: a side is empty when either one's is.
  const int hasColumns = p->width > 0 && p->maskWidth > 0 ? 1 : 0;
  const int hasRows = p->height > 0 && p->maskHeight > 0 ? 1 : 0;
  if (const MP_Entry entry = MP_CheckEntryPointers({p->unedited, p->source, p->destination}, hasColumns, hasRows,
                                                   MP_ENTRY_NORESOLUTION);
      !entry.run)
    return entry.code;
  int active = 0;
  for (uint32_t v : p->effectActive) active += v == 1;
  for (uint32_t v : p->compositeActive) active += v == 1;
  for (uint32_t v : p->textureActive) active += v == 1;
  const int W = int(p->width), H = int(p->height);
  auto* columns = static_cast<int32_t*>(std::malloc(size_t(W) * sizeof(int32_t)));
  auto* rows = static_cast<int32_t*>(std::malloc(size_t(H) * sizeof(int32_t)));
  auto* buffer = static_cast<uint16_t*>(MP_MallocLarge(uint64_t(W) * uint64_t(H) * 6));
  if (!columns || !rows || !buffer) {
    std::free(columns);
    std::free(rows);
    MP_FreeLarge(buffer);
    return MP_OUTOFMEMORY;
  }
  MP_FillSPMaskTables(p, columns, rows);
  MP_SPWork work{columns, rows, 0, 0, 0, 0};
  MP_SPWorkRectangle(p, &work.x0, &work.y0, &work.x1, &work.y1);
  if (p->destination != p->source && work.x1 > work.x0) {
    const size_t n = size_t(work.x1 - work.x0) * 3 * sizeof(uint16_t);
    RowBands(work.y0, work.y1, MP_UI_GetIdealThreadCount(), [&](int f, int e) {
      for (int y = f; y < e; ++y) {
        const size_t o = (size_t(y) * W + work.x0) * 3;
        std::memcpy(p->destination + o, p->source + o, n);
      }
    });
  }
  int tag = kNone;
  auto step = [&](int slot, const uint16_t* extra) {
    const double t = MP_GetTicks();
    MP_CalcSPEffect(p, slot, work, extra, 0);
    MP_Log("%6.2f ms - %s \r\n", MP_GetElapsedMs(t), kStepNames[slot]);
  };
  if (flags & 1u) {
    if (MP_SPEffectRuns(p, MP_SP_Blur)) {
      if (tag != kBlurred &&
          MP_MT_BlurRGB48KernelSize(MP_MaxI(W, H) / 10, 2, W, H, p->source, buffer, 6, 6) == MP_SUCCESS)
        tag = kBlurred;
      // A blur that failed left the buffer unfilled: the slot is skipped.
      if (tag == kBlurred) step(MP_SP_Blur, buffer);
    }
    if (MP_SPEffectRuns(p, MP_SP_EffectBlend)) step(MP_SP_EffectBlend, nullptr);
  }
  if (flags & 4u) {
    for (int slot = 0; slot < MP_SP_COMPOSITE_SLOTS; ++slot) {
      if (!MP_SPCompositeRuns(p, slot)) continue;
      double t = MP_GetTicks();
      MP_CalcSPCompositeTable(p, slot);
      MP_Log("%6.2f ms - Composite create table \r\n", MP_GetElapsedMs(t));
      t = MP_GetTicks();
      MP_CalcSPCompositeMask(p, slot, work.x0, work.y0, work.x1, work.y1, columns, rows);
      MP_Log("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n", MP_GetElapsedMs(t),
             slot, int(p->compositeActive[slot]), double(p->compositeScale[slot]),
             double(p->compositeScrollH[slot]), double(p->compositeScrollV[slot]));
    }
  }
  if (flags & 8u) {
    for (int slot = 0; slot < MP_SP_TEXTURE_SLOTS; ++slot) {
      if (!MP_SPTextureRuns(p, slot)) continue;
      if (tag != kTextureMaps) {
        const int r = int(float(MP_MaxI(W, H)) * 0.02f);
        double t = MP_GetTicks();
        MP_CalcSPLuminanceMap(p, buffer, work.x0, work.y0, work.x1, work.y1, r);
        MP_Log("%6.2f ms - MP_CalcSPLuminanceMap \r\n", MP_GetElapsedMs(t));
        t = MP_GetTicks();
        MP_MT_BlurUnsignedShortBufferKernelSize(r, 2, W, H, buffer, buffer, 2, 2);
        MP_Log("%6.2f ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n", MP_GetElapsedMs(t));
        const float ratio = float(MP_MaxI(W, H)) / float(MP_MaxI(int(p->maskWidth), int(p->maskHeight)));
        const float scale = MP_ClampF(powf(ratio, 0.9f), 0.001f, 1.0f);
        t = MP_GetTicks();
        MP_CalcGradientFromLuminanceMap(p, buffer, work.x0, work.y0, work.x1, work.y1, 1, scale);
        MP_Log("%6.2f ms - MP_CalcGradientFromLuminanceMap \r\n", MP_GetElapsedMs(t));
        tag = kTextureMaps;
      }
      double t = MP_GetTicks();
      MP_CalcSPPhongTable(p, slot);
      MP_Log("%6.2f ms - Phongtable \r\n", MP_GetElapsedMs(t));
      t = MP_GetTicks();
      const uint8_t* relief = MP_CalcSPTextureUVMap(p, slot);
      MP_Log("%6.2f ms - Create UV-Map \r\n", MP_GetElapsedMs(t));
      t = MP_GetTicks();
      MP_CalcSPTextureMask(p, slot, work.x0, work.y0, work.x1, work.y1, W, H, columns, rows, buffer, relief);
      MP_Log("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", MP_GetElapsedMs(t), slot,
             p->textureSlot[slot], double(p->textureScale[slot]), double(p->texturePhong[slot]));
    }
  }
  if (flags & 1u) {
    for (int slot : kSecondPass) {
      if (!MP_SPEffectRuns(p, slot)) continue;
      const uint16_t* extra = nullptr;
      if (slot == MP_SP_Sharpen) {
        if (tag != kSharpenMap) MP_CalcSPLuminanceMap(p, buffer, work.x0, work.y0, work.x1, work.y1, 1);
        tag = kSharpenMap;
        extra = buffer;
      } else if (slot == MP_SP_Details || slot == MP_SP_Details_Neg || slot == MP_SP_Beauty) {
        const int own =
            slot == MP_SP_Details ? kDetailsMap : (slot == MP_SP_Details_Neg ? kDetailsNegMap : kBeautyMap);
        if (tag != own) {
          const int r = MP_MaxI(3, int(float(MP_MaxI(W, H)) * 0.02f));
          MP_CalcSPLuminanceMap(p, buffer, work.x0, work.y0, work.x1, work.y1, r);
          MP_MT_BlurUnsignedShortBufferKernelSize(r, 3, W, H, buffer, buffer, 2, 2);
          tag = own;
        }
        extra = buffer;
      }
      step(slot, extra);
    }
  }
  std::free(columns);
  std::free(rows);
  MP_FreeLarge(buffer);
  MP_Log("%6.2f ms - MP_UI_CalcSPEffects Full (Active: %d) \r\n", MP_GetElapsedMs(start), active);
  return MP_SUCCESS;
}
