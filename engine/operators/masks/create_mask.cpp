#include "operators/masks/create_mask.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "image/box_blur.h"
#include "mp_types.h"
#include "operators/frame/entry_check.h"
#include "operators/masks/mask_buffers.h"

int32_t MP_CreateMaskFalloff[65536];

namespace {

enum Method { kColour = 1, kLuminance = 2, kDetail = 3 };

template <class Body>
void Rows(int height, Body&& body) {
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = MP_UI_GetIdealThreadCount();
  plan.rule = MP_BandRule::Integer;
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) { body(int(f), int(e)); });
}

// Kind 1: the unit vector of ((c / 65535)^2 + 0.001) per channel, times 65535.
void ColourRows(const uint16_t* src, uint16_t* dst, int width, int first, int end) {
  constexpr float k = MP_U16_TO_FLOAT;
  for (size_t i = size_t(first) * width; i < size_t(end) * width; ++i) {
    float a[3];
    for (int c = 0; c < 3; ++c) {
      const float v = float(src[3 * i + c]) * k;
      a[c] = v * v + 0.001f;
    }
    const float len = sqrtf(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    for (int c = 0; c < 3; ++c) dst[3 * i + c] = uint16_t(int(a[c] / len * 65535.0f));
  }
}

// Kind 2: per channel the mean absolute difference to the eight neighbours.
void DetailRows(const uint16_t* src, uint16_t* dst, int width, int height, int first, int end) {
  for (int y = first; y < end; ++y)
    for (int x = 0; x < width; ++x) {
      const uint16_t* c0 = src + (size_t(y) * width + x) * 3;
      int sum[3] = {0, 0, 0};
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (!dx && !dy) continue;
          const int yy = MP_ClampI(y + dy, 0, height - 1), xx = MP_ClampI(x + dx, 0, width - 1);
          const uint16_t* n = src + (size_t(yy) * width + xx) * 3;
          for (int c = 0; c < 3; ++c) sum[c] += std::abs(int(n[c]) - int(c0[c]));
        }
      uint16_t* out = dst + (size_t(y) * width + x) * 3;
      for (int c = 0; c < 3; ++c) out[c] = uint16_t(sum[c] / 8);
    }
}

int Threshold(Method m, float tolerance) {
  const float t = m == kDetail ? (powf(tolerance, 2.7f) * 0.98f + 0.02f) : (tolerance * tolerance * 0.95f + 0.05f);
  return MP_MaxI(int(t * 16383.0f), 1);
}

int CreateMask(Method method, int replace, int x, int y, int width, int height, uint16_t* mask,
               const uint16_t* picture, float tolerance) {
  const double start = MP_GetTicks();
  if (const MP_Entry entry = MP_CheckEntryPointers({mask, picture}, width, height, MP_ENTRY_NORESOLUTION);
      !entry.run)
    return entry.code;
  if (!MP_GetScratchBuffer(uint64_t(width) * uint64_t(height) * 6)) return MP_OUTOFMEMORY;
  const int T = MP_MinI(Threshold(method, tolerance), 65536);
  for (int i = 0; i < 65536; ++i) MP_CreateMaskFalloff[i] = i < T ? int32_t(65535LL * (T - i) / T) : 0;
  const int kind = method == kColour ? 1 : (method == kLuminance ? 0 : 2);
  const uint16_t* a = MP_UI_AllocCreateMaskBuffer(width, height, picture, kind);
  if (!a) return MP_OUTOFMEMORY;
  int r0, r1, r2;
  if (method == kDetail) {
    const uint16_t* p = a + (size_t(MP_ClampI(y, 0, height - 1)) * width + MP_ClampI(x, 0, width - 1)) * 3;
    r0 = p[0], r1 = p[1], r2 = p[2];
  } else {
    MP_GetCreateMaskReference(x, y, width, height, a, 3, &r0, &r1, &r2);
  }
  const bool replacing = replace == 1;
  Rows(height, [&](int first, int end) {
    for (size_t i = size_t(first) * width; i < size_t(end) * width; ++i) {
      const int p0 = a[3 * i], p1 = a[3 * i + 1], p2 = a[3 * i + 2];
      int d;
      if (method == kColour) d = (std::abs(r2 - p2) + 2 * std::abs(r1 - p1) + std::abs(r0 - p0)) >> 4;
      else if (method == kLuminance) d = std::abs(((r2 + 2 * r1 + r0) >> 2) - ((p2 + 2 * p1 + p0) >> 2)) >> 2;
      else d = (std::abs(r2 - p2) + std::abs(r1 - p1) + std::abs(r0 - p0)) / 3;
      if (replacing) mask[i] = d < T ? uint16_t(MP_CreateMaskFalloff[d]) : 0;
      else if (d < T && MP_CreateMaskFalloff[d] > mask[i]) mask[i] = uint16_t(MP_CreateMaskFalloff[d]);
    }
  });
  static const char* const kLines[4] = {nullptr, "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n",
                                        "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                                        "MP_UI_CreateMaskAtPosFromDetail %10.4f ms \r\n"};
  MP_Log(kLines[method], MP_GetElapsedMs(start));
  return MP_SUCCESS;
}

}  // namespace

uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* picture, int kind) {
  MP_CreateMaskBufferState& b = MP_CreateMaskBuffer;
  if (b.picture && b.width == width && b.height == height && b.kind == kind) return b.picture;
  if (!picture || width < 1 || height < 1 || kind < 0 || kind > 2) return nullptr;
  MP_UI_ReleaseCreateMaskBuffer();
  auto* buf = static_cast<uint16_t*>(MP_MallocLarge(uint64_t(width) * uint64_t(height) * 6));
  if (!buf) return nullptr;
  b.picture = buf, b.width = width, b.height = height, b.kind = kind;
  if (kind == 0) {
    std::memcpy(buf, picture, size_t(width) * size_t(height) * 6);
  } else {
    Rows(height, [&](int first, int end) {
      if (kind == 1) ColourRows(picture, buf, width, first, end);
      else DetailRows(picture, buf, width, height, first, end);
    });
  }
  const double mp = double(width) * double(height) / 1000000.0;
  const int s = mp < 3.0 ? 2 : (mp < 18.0 ? 4 : 6);
  MP_MT_BlurRGB48KernelSize(s, 2, width, height, buf, buf, 6, 6);
  MP_Log("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", s);
  return buf;
}

void MP_GetCreateMaskReference(int x, int y, int width, int height, const uint16_t* analysis, int radius, int* c0,
                               int* c1, int* c2) {
  int64_t sum[3] = {0, 0, 0};
  if (analysis && width >= 1 && height >= 1 && radius >= 0) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const uint16_t* p =
            analysis + (size_t(MP_ClampI(y + dy, 0, height - 1)) * width + MP_ClampI(x + dx, 0, width - 1)) * 3;
        for (int c = 0; c < 3; ++c) sum[c] += p[c];
      }
    const int64_t n = int64_t(2 * radius + 1) * (2 * radius + 1);
    for (int64_t& s : sum) s /= n;
  }
  if (c0) *c0 = int(sum[0]);
  if (c1) *c1 = int(sum[1]);
  if (c2) *c2 = int(sum[2]);
}

int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* picture, float tolerance) {
  return CreateMask(kColour, replace, x, y, width, height, mask, picture, tolerance);
}
int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* picture, float tolerance) {
  return CreateMask(kLuminance, replace, x, y, width, height, mask, picture, tolerance);
}
int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, uint16_t* mask,
                                    const uint16_t* picture, float tolerance) {
  return CreateMask(kDetail, replace, x, y, width, height, mask, picture, tolerance);
}

int MP_UI_CreateMaskAtPos(int method, int combine, int x, int y, int width, int height, uint16_t* mask,
                          const uint16_t* picture, float tolerance) {
  if (method < kColour || method > kDetail) return -99;
  return CreateMask(Method(method), combine != 1 ? 1 : 0, x, y, width, height, mask, picture, tolerance);
}
