#include "framework/sp_mask_ops.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "image/box_blur.h"
#include "image/box_blur_streamed.h"
#include "mp_types.h"
#include "framework/entry_policy.h"

uint32_t MP_SPMaskOverlayTable[256];

namespace {

inline void Sort2(uint16_t& a, uint16_t& b) {
  if (b < a) {
    const uint16_t t = a;
    a = b;
    b = t;
  }
}

// The median of nine values by a fixed compare-exchange network.
inline uint16_t Median9(uint16_t p[9]) {
  Sort2(p[1], p[2]), Sort2(p[4], p[5]), Sort2(p[7], p[8]);
  Sort2(p[0], p[1]), Sort2(p[3], p[4]), Sort2(p[6], p[7]);
  Sort2(p[1], p[2]), Sort2(p[4], p[5]), Sort2(p[7], p[8]);
  Sort2(p[0], p[3]), Sort2(p[5], p[8]), Sort2(p[4], p[7]);
  Sort2(p[3], p[6]), Sort2(p[1], p[4]), Sort2(p[2], p[5]);
  Sort2(p[4], p[7]), Sort2(p[4], p[2]), Sort2(p[6], p[4]);
  Sort2(p[4], p[2]);
  return p[4];
}

enum class Filter { Erode, Dilate, Median };

// One pass over the rows [first, end): source to destination.
template <Filter F>
void FilterRows(const uint16_t* src, uint16_t* dst, int width, int height, uint32_t first, uint32_t end) {
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    const uint16_t* rows[3] = {src + size_t(y > 0 ? y - 1 : 0) * size_t(width), src + size_t(y) * size_t(width),
                               src + size_t(y + 1 < height ? y + 1 : height - 1) * size_t(width)};
    uint16_t* out = dst + size_t(y) * size_t(width);
    for (int x = 0; x < width; ++x) {
      const int xl = x > 0 ? x - 1 : 0, xr = x + 1 < width ? x + 1 : width - 1;
      const int cols[3] = {xl, x, xr};
      if constexpr (F == Filter::Median) {
        uint16_t v[9];
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c) v[3 * r + c] = rows[r][cols[c]];
        out[x] = Median9(v);
      } else {
        const uint32_t c0 = rows[1][x];
        uint32_t s = c0, w = 1;
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1) continue;
            const uint32_t n = rows[r][cols[c]];
            const bool take = F == Filter::Erode ? n < c0 : n > c0;
            if (!take) continue;
            const uint32_t k = (r == 1 || c == 1) ? 16u : 8u;  // edge neighbours weigh twice
            s += n * k;
            w += k;
          }
        out[x] = uint16_t(s / w);
      }
    }
  }
}

template <Filter F>
int PassFilter(int passes, int width, int height, uint16_t* mask) {
  uint16_t* scratch = nullptr;
  if (width >= 1 && height >= 1)
    scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(width) * uint64_t(height) * 2));
  if (const MP_Entry entry = MP_CheckEntryPointers({mask}, width, height, MP_ENTRY_NORESOLUTION); !entry.run)
    return entry.code;
  if (!scratch) return MP_OUTOFMEMORY;
  const int bands = MP_UI_GetIdealThreadCount();
  for (int p = 0; p < passes; ++p) {
    const uint16_t* src = (p & 1) ? scratch : mask;
    uint16_t* dst = (p & 1) ? mask : scratch;
    MP_ParallelBands(uint32_t(height), bands,
                     [&](uint32_t f, uint32_t e, uint32_t) { FilterRows<F>(src, dst, width, height, f, e); });
  }
  if (passes > 0 && (passes & 1)) std::memcpy(mask, scratch, size_t(width) * size_t(height) * sizeof(uint16_t));
  return MP_SUCCESS;
}

// Band step over whole rows of a plane: body(first index, end index).
template <class Body>
void PlaneBands(int width, int height, Body&& body) {
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t f, uint32_t e, uint32_t) {
    body(size_t(f) * size_t(width), size_t(e) * size_t(width));
  });
}

}  // namespace

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, uint16_t* mask) {
  return PassFilter<Filter::Erode>(passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, uint16_t* mask) {
  const double start = MP_GetTicks();
  const int rc = PassFilter<Filter::Dilate>(passes, width, height, mask);
  MP_Log("MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", MP_GetElapsedMs(start));
  return rc;
}

int MP_MT_CalcSPGrey16Median(int passes, int width, int height, uint16_t* mask) {
  return PassFilter<Filter::Median>(passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Gamma(float gamma, int width, int height, uint16_t* mask) {
  if (const MP_Entry entry = MP_CheckEntryPointers({mask}, width, height, MP_ENTRY_NORESOLUTION); !entry.run)
    return entry.code;
  const double start = MP_GetTicks();
  constexpr float k = 1.0f / 65535.0f;
  PlaneBands(width, height, [&](size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
      const int v = mask[i];
      if (gamma <= 1.0f) {
        mask[i] = uint16_t(MP_TruncToRange(powf(float(v) * k, gamma) * 65535.0f, 0, 65535));
      } else if (v != 0) {
        const int u = MP_MaxI(v - 64, 0);
        mask[i] = uint16_t(MP_TruncToRange(powf(float(u) * k, gamma) * 65535.0f, 1, 65535));
      }
    }
  });
  MP_Log("MP_MT_CalcSPGrey16Gamma: %11.4f ms \r\n", MP_GetElapsedMs(start));
  return MP_SUCCESS;
}

int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* source,
                                   uint16_t* destination) {
  if (const MP_Entry entry = MP_CheckEntryPointers({source, destination}, width, height, MP_ENTRY_NORESOLUTION);
      !entry.run)
    return entry.code;
  if (mode < 0 || mode > 3) return MP_SUCCESS;
  const double start = MP_GetTicks();
  PlaneBands(width, height, [&](size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
      const uint16_t s = source[i], d = destination[i];
      switch (mode) {
        case 0: destination[i] = s; break;
        case 1: destination[i] = s > d ? s : d; break;
        case 2: destination[i] = s < d ? s : d; break;
        default: destination[i] = uint16_t(s > d ? s - d : d - s); break;
      }
    }
  });
  MP_Log("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_GetElapsedMs(start));
  return MP_SUCCESS;
}

int MP_BlurSPMask(int mode, int width, int height, uint16_t* mask) {
  if (const MP_Entry entry = MP_CheckEntryPointers({mask}, width, height, MP_ENTRY_NORESOLUTION); !entry.run)
    return entry.code;
  const int L = MP_MaxI(width, height);
  int radius = 0, passes = 0;
  switch (mode) {
    case 0: radius = MP_MaxI(L / 210, 6), passes = 2; break;
    case 1: radius = MP_MaxI(L / 70, 18), passes = 3; break;
    case 2: radius = MP_MaxI(L / 35, 36), passes = 3; break;
    default: return MP_SUCCESS;
  }
  // The passes of radius / passes each, streamed through the plane in one
  // sweep; pass by pass when the streamed blur does not take the job.
  if (MP_MT_BlurGrey16Streamed(radius / passes, passes, width, height, mask)) return MP_SUCCESS;
  // The work plane is kept for the next smoothing: a fresh one per call
  // costs the kernel's zeroing of every page (about a tenth of the blur).
  thread_local std::vector<uint16_t> work;
  const size_t pixels = size_t(width) * size_t(height);
  try {
    if (work.size() < pixels) work.assign(pixels, 0);
  } catch (const std::bad_alloc&) {
    work = {};
  }
  if (work.empty()) MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, width, height, mask, mask, 2, 2);
  else MP_MT_BlurUnsignedShortBufferKernelSizeEx(radius, passes, width, height, mask, mask, 2, 2, work.data());
  return MP_SUCCESS;
}

void MP_MT_RenderSPMaskOverlay(int maskWidth, int maskHeight, int left, int top, int right, int bottom,
                               int displayWidth, int displayHeight, const uint16_t* mask, uint32_t* display,
                               int alphaFromValue, float gamma, int red, int green, int blue) {
  if (!mask || !display || maskWidth < 1 || maskHeight < 1 || displayWidth < 1 || displayHeight < 1) return;
  gamma = MP_ClampF(gamma, 0.001f, 1e9f);
  for (int i = 0; i < 256; ++i) {
    const uint32_t g = uint32_t(MP_TruncToRange(powf(float(i) / 255.0f, gamma) * 255.0f, 0, 255));
    const uint32_t alpha = alphaFromValue != 0 ? g : 255u;
    const uint32_t r = (g * uint32_t(red)) >> 8 & 0xFF, gr = (g * uint32_t(green)) >> 8 & 0xFF,
                   b = (g * uint32_t(blue)) >> 8 & 0xFF;
    MP_SPMaskOverlayTable[i] = alpha << 24 | r << 16 | gr << 8 | b;
  }
  left = MP_ClampI(left, 0, maskWidth), right = MP_ClampI(right, 0, maskWidth);
  top = MP_ClampI(top, 0, maskHeight), bottom = MP_ClampI(bottom, 0, maskHeight);
  right = MP_MinI(right, left + displayWidth);
  bottom = MP_MinI(bottom, top + displayHeight);
  if (right <= left || bottom <= top) return;
  MP_ParallelBands(uint32_t(bottom - top), MP_UI_GetIdealThreadCount(), [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t r = f; r < e; ++r) {
      const uint16_t* m = mask + size_t(top + int(r)) * size_t(maskWidth);
      uint32_t* d = display + size_t(r) * size_t(displayWidth);
      for (int x = left; x < right; ++x) d[x - left] = MP_SPMaskOverlayTable[m[x] >> 8];
    }
  });
}
