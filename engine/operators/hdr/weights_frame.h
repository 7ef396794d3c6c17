#pragma once
// What the HDR weight-map and focus-stacking operators share: the weight
// encoding, the derived values of their parameter rows, the integer
// luminance forms, the window of a pixel and the band schedules.
//
// A weight operator reads an RGB48 image and writes a 16-bit grey plane of
// the same size, one weight per pixel, stored as trunc(clamp(w, 0, 1) * 65534
// + 1): never 0, so every exposure keeps the smallest weight everywhere.
// Arguments (MP_HDRaverageArgs): `radius` (r0 = trunc(radius * 50 * preview
// scale * unit multiplier)), `haloFit` (the bilateral exponent), `denoise`
// (the exposure weight, 0.5 neutral), `nightDay` (the preferred brightness,
// or the strength), `globalev` (the exponent on the normalised luminance).
// No layer row, no areas.

#include <cstdint>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "mp_params.h"
#include "mp_types.h"
#include "framework/operator_args_view.h"
#include "operators/frame/entry_check.h"
#include "operators/hdr/weights_args.h"

namespace MP_hdr {

inline constexpr float kU = MP_U16_TO_FLOAT;  // 1/65535 in single precision

// The weight encoding; a NaN weight counts as 0.
inline uint16_t Encode(float w) {
  const float c = w > 0.0f ? (w < 1.0f ? w : 1.0f) : 0.0f;
  return uint16_t(int(c * 65534.0f + 1.0f));
}

// The weight operators' tables place their arguments alike: their bodies
// read them through the first one's.
using MP_WeightArgs = MP_ArgView<MP_HDRaverageArgs>;

// Weight factor g = (2 v)^3 of the weight slider v: 1 at 0.5, 8 at 1.
inline float WeightFactor(float v) { return MP_Pow(2.0f * v, 3.0f); }

// Bilateral exponent b = (1 - v) * span + 0.001 of the halo slider v.
inline float BilateralExponent(float v, float span = 1.99f) { return (1.0f - v) * span + 0.001f; }

// Radius r0, loop step and rounded radius R (1..500) of the weight operators.
inline MP_GridRadius Radius(const MP_Params* p) { return MP_GridRadiusOf(p, 50.0f); }

// Integer luminance (R * cr + G * cg + B * cb) >> 14 with c = trunc(lum * scale),
// scale 16383 (L) or 16384 (L'), the low 16 bits kept. The sum is formed in
// 64 bits: weights far above 1 (the engine accepts up to 1e4) overflow 32;
// for every sum that fits 32 bits the result is the same.
struct Luma {
  int32_t r, g, b;
  Luma(const MP_Params* p, float scale)
      : r(MP_TruncToRange(p->lumr * scale, -INT32_MAX, INT32_MAX)),
        g(MP_TruncToRange(p->lumg * scale, -INT32_MAX, INT32_MAX)),
        b(MP_TruncToRange(p->lumb * scale, -INT32_MAX, INT32_MAX)) {}
  int operator()(const uint16_t* s) const {
    return int(((int64_t(s[0]) * r + int64_t(s[1]) * g + int64_t(s[2]) * b) >> 14) & 0xFFFF);
  }
};

inline int Max3(const uint16_t* s) { return MP_MaxI(MP_MaxI(s[0], s[1]), s[2]); }

// The window of pixel (x, y): rows max(-R, -y)..min(R, h - 1 - y) and in row
// dy the columns max(-lx, -x)..min(lx, w - 1 - x), lx = the block's half
// width of row dy (0 beyond its kernel), both stepping by `step` from the
// first one. visit(column, dy, dx).
struct Window {
  int width, height, radius, step;
  const short* lx;
};

template <class Visit>
[[gnu::always_inline]] inline void Walk(const Window& k, int x, int y, Visit&& visit) {
  const int s = k.step < 1 ? 1 : k.step;
  const int y1 = MP_MaxI(-k.radius, -y), y2 = MP_MinI(k.radius, k.height - 1 - y);
  for (int dy = y1; dy <= y2; dy += s) {
    const int hw = MP_ClampI(k.lx[MP_KERNEL_TABLE_HALF + dy], 0, MP_KERNEL_TABLE_HALF);
    const int x1 = MP_MaxI(-hw, -x), x2 = MP_MinI(hw, k.width - 1 - x);
    for (int dx = x1; dx <= x2; dx += s) visit(x + dx, dy, dx);
  }
}

// The neighbour set of (x, y): up, down, left, right, clamped to the image.
struct Neighbours {
  size_t up, down, left, right;
};
inline Neighbours NeighboursOf(int x, int y, int w, int h) {
  const size_t W = size_t(w);
  const size_t row = size_t(y) * W;
  return {size_t(y > 0 ? y - 1 : 0) * W + size_t(x), size_t(y + 1 < h ? y + 1 : h - 1) * W + size_t(x),
          row + size_t(x > 0 ? x - 1 : 0), row + size_t(x + 1 < w ? x + 1 : w - 1)};
}

// Schedules: table bands over `entries` (T tasks), row bands (T tasks, one
// wait), the multi-pass row bands of the weight phase (about 64 rows per band).
template <class Body>
inline void TableBands(uint32_t entries, Body&& body) {
  MP_ParallelBands(entries, MP_UI_GetIdealThreadCount(), body);
}
template <class Body>
inline void RowBands(int height, Body&& body) {
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), body);
}
template <class Body>
inline void WeightPasses(int height, Body&& body) {
  MP_RunRowPasses(height, body);
}

// The start of a driver: checks the arguments and takes bytesPerPixel x w x h
// bytes of the scratch buffer (nothing for an empty image: *scratch null).
// MP_SUCCESS, MP_ZEROPOINTER or MP_OUTOFMEMORY.
inline int Begin(int w, int h, const void* src, const void* dst, const MP_Params* p, uint64_t bytesPerPixel,
                 void** scratch, uint64_t* px) {
  *scratch = nullptr;
  *px = 0;
  if (const MP_Entry entry = MP_CheckEntryPointers({src, dst, p}, w, h); !entry.run) return entry.code;
  *px = uint64_t(w) * uint64_t(h);
  if (bytesPerPixel == 0) return MP_SUCCESS;
  *scratch = MP_GetScratchBuffer(*px * bytesPerPixel);
  return *scratch ? MP_SUCCESS : MP_OUTOFMEMORY;
}

// The curve table U[i] = trunc((i / 65535)^globalev * 65535) over [first, end).
void CurveRange(int32_t* U, float globalev, uint32_t first, uint32_t end);

}  // namespace MP_hdr
