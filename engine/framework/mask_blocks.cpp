// Mask building blocks of the mask operators: the artefact pattern, the
// reshaping blocks, the show block and the detail mask with its stretch table.
#include "framework/mask_blocks.h"

#include <cmath>

#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "mp_types.h"

namespace {

// Bands of the per-pixel blocks: the job factor times the thread count, capped.
int Bands(int width, int height) {
  return MP_MaskJobCount(g_iJobFactor * MP_UI_GetIdealThreadCount(), width, height);
}

bool Valid(const void* plane, int width, int height) { return plane && width >= 1 && height >= 1; }

// Runs body(m, n) over the rows [first, end) of a plane, n values from m.
template <class Body>
void ForPlaneBands(uint16_t* plane, int width, int height, Body&& body) {
  MP_ParallelBands(uint32_t(height), Bands(width, height), [&](uint32_t f, uint32_t e, uint32_t) {
    body(plane + size_t(f) * size_t(width), size_t(e - f) * size_t(width), f, e);
  });
}

}  // namespace

void MP_MT_CalcMaskDetailSR(float contrast, float strength, float sign, int unused, int jobs, int width,
                            int height, const uint16_t* lum, uint16_t* mask, const MP_Params* params) {
  if (!lum || !mask || width < 1 || height < 1) return;
  MP_MT_CalcMaskDetail(contrast, strength, sign, unused, jobs, width, height, lum, mask, params);
  int j = MP_MaskJobCount(jobs, width, height);
  if (j > 64) j = 64;
  uint16_t mins[64], maxs[64];
  for (int i = 0; i < 64; ++i) mins[i] = 65535, maxs[i] = 0;
  MP_ParallelBands(uint32_t(height), j, [&](uint32_t y0, uint32_t y1, uint32_t b) {
    uint16_t mn = 65535, mx = 0;
    for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i) {
      mn = mask[i] < mn ? mask[i] : mn;
      mx = mask[i] > mx ? mask[i] : mx;
    }
    mins[b] = mn;
    maxs[b] = mx;
  });
  uint16_t range[2] = {65535, 0};
  for (int i = 0; i < j; ++i) {
    if (mins[i] < range[0]) range[0] = mins[i];
    if (maxs[i] > range[1]) range[1] = maxs[i];
  }
  // Stretching the two-value plane {lo, hi} fills MP_MaskStretchTable for
  // exactly that range (65535 everywhere when hi <= lo), as the stretch
  // block does for a whole mask.
  MP_MT_StretchMask(range, 2, 1, params);
}

void MP_MT_CalcMaskArtifacts(float contrast, float strength, float sign, int jobs, int width, int height,
                             const uint16_t* luminance, uint16_t* mask, const MP_Params*) {
  if (!luminance || !Valid(mask, width, height)) return;
  const float e = (1.0f - contrast) * 7.0f + 1.0f;
  const float norm = sqrtf(2.0f) * 3.5f;
  // The pattern of one 8 x 8 block, the same for every block.
  float block[8][8];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const float dx = float(x) - 3.5f, dy = float(y) - 3.5f;
      block[y][x] = powf(sqrtf(dx * dx + dy * dy) / norm, e) * 65535.0f;
    }
  MP_ParallelBands(uint32_t(height), MP_MaskJobCount(jobs, width, height),
                   [&](uint32_t f, uint32_t end, uint32_t) {
                     for (uint32_t y = f; y < end; ++y) {
                       const uint16_t* l = luminance + size_t(y) * size_t(width);
                       uint16_t* m = mask + size_t(y) * size_t(width);
                       const float* row = block[y & 7];
                       for (int x = 0; x < width; ++x)
                         m[x] = uint16_t(MP_MaskWriteValue(row[x & 7], l[x], strength, sign));
                     }
                   });
}

void MP_MT_InvertMask(uint16_t* mask, int width, int height, int invert, const MP_Params*) {
  if (invert == 0 || !Valid(mask, width, height)) return;
  ForPlaneBands(mask, width, height, [](uint16_t* m, size_t n, uint32_t, uint32_t) {
    for (size_t i = 0; i < n; ++i) m[i] = uint16_t(65535 - m[i]);
  });
}

void MP_MT_ScaleMask(uint16_t* mask, int width, int height, float factor, const MP_Params*) {
  if (!(factor < 1.0f) || !Valid(mask, width, height)) return;
  const float rest = (1.0f - factor) * 65535.0f;
  ForPlaneBands(mask, width, height, [&](uint16_t* m, size_t n, uint32_t, uint32_t) {
    for (size_t i = 0; i < n; ++i) m[i] = uint16_t(MP_TruncToRange(float(m[i]) * factor + rest, 0, 65535));
  });
}

void MP_MT_SqueezeMaskSideBySide(uint16_t* mask, int width, int height, const MP_Params*) {
  if (width < 2 || !Valid(mask, width, height)) return;
  const int half = width / 2;
  ForPlaneBands(mask, width, height, [&](uint16_t*, size_t, uint32_t f, uint32_t e) {
    for (uint32_t y = f; y < e; ++y) {
      uint16_t* m = mask + size_t(y) * size_t(width);
      for (int x = 0; x < half; ++x) m[x] = uint16_t((uint32_t(m[2 * x]) + m[2 * x + 1]) >> 1);
      for (int x = half; x < width; ++x) m[x] = m[MP_MinI(x - half, half - 1)];
    }
  });
}

void MP_MT_ShowMask(uint16_t* image, const uint16_t* mask, int width, int height, int weight, const MP_Params*) {
  if (weight < 3 || !mask || !Valid(image, width, height)) return;
  const uint32_t w = uint32_t(MP_MinI(weight, 16384)), rest = 16384u - w;
  constexpr float k = MP_U16_TO_FLOAT;
  MP_ParallelBands(uint32_t(height), Bands(width, height), [&](uint32_t f, uint32_t e, uint32_t) {
    const size_t first = size_t(f) * size_t(width), end = size_t(e) * size_t(width);
    for (size_t i = first; i < end; ++i) {
      uint16_t* c = image + 3 * i;
      for (int ch = 0; ch < 3; ++ch) {
        const uint32_t v = (uint32_t(c[ch]) * rest + uint32_t(mask[i]) * w) >> 14;
        c[ch] = uint16_t(int(float(v) * k * 65535.0f));
      }
    }
  });
}

void MP_MT_MinimumMask(uint16_t* target, const uint16_t* mask, int width, int height, const MP_Params*) {
  if (!mask || !Valid(target, width, height)) return;
  ForPlaneBands(target, width, height, [&](uint16_t* t, size_t n, uint32_t f, uint32_t) {
    const uint16_t* m = mask + size_t(f) * size_t(width);
    for (size_t i = 0; i < n; ++i)
      if (m[i] < t[i]) t[i] = m[i];
  });
}
