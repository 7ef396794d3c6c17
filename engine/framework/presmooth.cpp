#include "framework/presmooth.h"

#include <cmath>
#include <memory>
#include <new>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/mask_planes.h"
#include "mp_params.h"
#include "mp_types.h"

namespace {

// Grow-only work buffers: luminance and detail planes (Grey16), blurred
// weights and scratch (RGB48-sized). Each keeps the pixel count it holds.
struct WorkBuffer {
  uint16_t* data = nullptr;
  int64_t pixels = 0;
  int channels = 1;
  bool Ensure(int64_t need) {
    if (data && pixels >= need) return true;
    MP_FreeLarge(data);
    data = static_cast<uint16_t*>(MP_MallocLarge(uint64_t(need) * uint64_t(channels) * sizeof(uint16_t)));
    pixels = data ? need : 0;
    return data != nullptr;
  }
  void Free() {
    MP_FreeLarge(data);
    data = nullptr;
    pixels = 0;
  }
};

WorkBuffer g_luminance{nullptr, 0, 1};
WorkBuffer g_detail{nullptr, 0, 1};
WorkBuffer g_blurred{nullptr, 0, 3};
WorkBuffer g_scratch{nullptr, 0, 3};

int Bands() { return g_iJobFactor * MP_UI_GetIdealThreadCount(); }

// The highest set bit of the four-bit group at `shift`: 1..4, or 0.
int Group(int sw, int shift) {
  const int bits = (sw >> shift) & 0xF;
  return bits & 8 ? 4 : bits & 4 ? 3 : bits & 2 ? 2 : bits & 1 ? 1 : 0;
}

void Dispatch(MP_TaskFunc worker, MP_PrecalcSmoothJob& job, uint32_t total) {
  TaskFuncParams t{};
  t.pJob = &job;
  MP_DispatchBands(worker, t, total, Bands());
}

inline uint16_t Mean(uint32_t sum, uint32_t weight) { return uint16_t(((sum >> 8) * weight) >> 8); }

}  // namespace

MP_PrecalcSmoothSettings MP_DecodePrecalcSmooth(int sw) {
  MP_PrecalcSmoothSettings s{};
  const int passes = Group(sw, 4);
  s.passes = passes ? passes : 1;
  s.exponent = Group(sw, 8);
  s.radiusFraction = 0.025f * float(Group(sw, 12));
  s.detailFraction = 0.025f * float(Group(sw, 16));
  return s;
}

namespace {
// c^n for the integer exponents 1..4 by multiplication: exact for n = 1 and
// the same on every runtime, unlike a library power.
inline float IntPow(float c, int n) {
  switch (n) {
    case 1: return c;
    case 2: return c * c;
    case 3: return c * c * c;
    default: {
      const float q = c * c;
      return q * q;
    }
  }
}
}  // namespace

void MP_MT_PrecalcSmoothWeightsWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_PrecalcSmoothJob*>(task.pJob);
  const int n = j.exponent;
  const size_t w = size_t(j.width);
  for (uint32_t y = task.iFirstRow; y < task.iEndRow; ++y) {
    const uint16_t* s = j.source + size_t(y) * w * 3;
    uint16_t* o = j.destination + size_t(y) * w * 3;
    for (size_t x = 0; x < w; ++x, s += 3, o += 3) {
      const float pr = IntPow(float(s[0]) * MP_U16_TO_FLOAT + 0.001f, n);
      const float pg = IntPow(float(s[1]) * MP_U16_TO_FLOAT + 0.001f, n);
      const float pb = IntPow(float(s[2]) * MP_U16_TO_FLOAT + 0.001f, n);
      const float sum = pr + pg + pb;
      o[0] = uint16_t(32767.0f * pr / sum);
      o[1] = uint16_t(32767.0f * pg / sum);
      o[2] = uint16_t(32767.0f * pb / sum);
    }
  }
}

void MP_MT_PrecalcSmoothBlurRowsWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_PrecalcSmoothJob*>(task.pJob);
  const int w = j.width, r = j.radius;
  const uint32_t weight = uint32_t(65536 / (2 * r));
  for (uint32_t y = task.iFirstRow; y < task.iEndRow; ++y) {
    const uint16_t* s = j.source + size_t(y) * size_t(w) * 3;
    uint16_t* o = j.destination + size_t(y) * size_t(w) * 3;
    uint32_t s0 = 0, s1 = 0, s2 = 0;
    for (int i = -r + 1; i <= r; ++i) {
      const uint16_t* p = s + size_t(MP_ClampI(i, 0, w - 1)) * 3;
      s0 += p[0], s1 += p[1], s2 += p[2];
    }
    for (int x = 0; x < w; ++x) {
      o[size_t(x) * 3] = Mean(s0, weight);
      o[size_t(x) * 3 + 1] = Mean(s1, weight);
      o[size_t(x) * 3 + 2] = Mean(s2, weight);
      const uint16_t* add = s + size_t(MP_MinI(x + r + 1, w - 1)) * 3;
      const uint16_t* sub = s + size_t(MP_MaxI(x - r + 1, 0)) * 3;
      s0 = s0 + add[0] - sub[0];
      s1 = s1 + add[1] - sub[1];
      s2 = s2 + add[2] - sub[2];
    }
  }
}

void MP_MT_PrecalcSmoothBlurColumnsWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_PrecalcSmoothJob*>(task.pJob);
  const int h = j.height, r = j.radius;
  const size_t stride = size_t(j.width) * 3;
  const size_t x0 = task.iFirstRow, cols = size_t(task.iEndRow - task.iFirstRow);
  const uint32_t weight = uint32_t(65536 / (2 * r));
  // One running sum per channel and column of the band; without them the
  // band writes nothing and its columns keep their values.
  std::unique_ptr<uint32_t[]> sums(new (std::nothrow) uint32_t[cols * 3]());
  if (!sums) return;
  uint32_t* sum = sums.get();
  const uint16_t* src = j.source + x0 * 3;
  uint16_t* dst = j.destination + x0 * 3;
  for (int i = -r + 1; i <= r; ++i) {
    const uint16_t* row = src + size_t(MP_ClampI(i, 0, h - 1)) * stride;
    for (size_t k = 0; k < cols * 3; ++k) sum[k] += row[k];
  }
  for (int y = 0; y < h; ++y) {
    uint16_t* out = dst + size_t(y) * stride;
    for (size_t k = 0; k < cols * 3; ++k) out[k] = Mean(sum[k], weight);
    const uint16_t* add = src + size_t(MP_MinI(y + r + 1, h - 1)) * stride;
    const uint16_t* sub = src + size_t(MP_MaxI(y - r + 1, 0)) * stride;
    for (size_t k = 0; k < cols * 3; ++k) sum[k] = sum[k] + add[k] - sub[k];
  }
}

void MP_MT_PrecalcSmoothDetailBlendWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_PrecalcSmoothJob*>(task.pJob);
  const size_t w = size_t(j.width);
  for (uint32_t y = task.iFirstRow; y < task.iEndRow; ++y) {
    const uint16_t* d = j.detail + size_t(y) * w;
    const uint16_t* b = j.blurred + size_t(y) * w * 3;
    uint16_t* o = j.destination + size_t(y) * w * 3;
    for (size_t x = 0; x < w; ++x) {
      const uint32_t m = uint32_t(d[x]) >> 1;
      for (int c = 0; c < 3; ++c) {
        const size_t i = x * 3 + size_t(c);
        o[i] = uint16_t((uint32_t(b[i]) * (32767 - m) + uint32_t(o[i]) * m) >> 15);
      }
    }
  }
}

int MP_PrecalcSmoothBoxBlur(int R, int passes, int width, int height, const uint16_t* firstSource,
                            uint16_t* source, uint16_t* scratch) {
  if (!scratch || !firstSource || !source || passes < 1 || width < 1 || height < 1) return MP_SUCCESS;
  int r = R / passes;
  if (r < 1) return MP_SUCCESS;
  MP_PrecalcSmoothJob job{};
  job.width = width, job.height = height;
  for (int pass = 0; pass < passes; ++pass) {
    r = MP_MinI(r, width - 1);
    if (r < 1) break;  // a one-pixel-wide image: a window of 2r = 0 samples has no mean
    job.radius = r;
    job.source = pass == 0 ? firstSource : source;
    job.destination = scratch;
    Dispatch(&MP_MT_PrecalcSmoothBlurRowsWorker, job, uint32_t(height));
    job.source = scratch;
    job.destination = source;
    Dispatch(&MP_MT_PrecalcSmoothBlurColumnsWorker, job, uint32_t(width));
  }
  return MP_SUCCESS;
}

void MP_CalcPrecalcSmooth(float p, const uint16_t* source, uint16_t* weights, int width, int height, int, int) {
  if (!source || !weights || width < 1 || height < 1) return;
  const MP_PrecalcSmoothSettings s = MP_DecodePrecalcSmooth(MP_UI_GetPrecalcSmooth());
  if (s.exponent == 0) return;  // no weights: nothing to blur either
  const int shorter = MP_MinI(width, height);
  const float D = float(shorter) * s.detailFraction;

  MP_PrecalcSmoothJob job{};
  job.width = width, job.height = height;
  job.source = source, job.destination = weights, job.exponent = s.exponent;
  Dispatch(&MP_MT_PrecalcSmoothWeightsWorker, job, uint32_t(height));
  if (s.radiusFraction == 0.0f) return;

  const int64_t pixels = int64_t(width) * int64_t(height);
  if (!g_scratch.Ensure(pixels)) return;  // no work memory: the weights stay unblurred
  const int R = MP_MaxI(s.passes, MP_TruncToRange(float(shorter) * (p * s.radiusFraction), 0, shorter));
  if (s.detailFraction == 0.0f) {
    MP_PrecalcSmoothBoxBlur(R, s.passes, width, height, weights, weights, g_scratch.data);
    return;
  }
  if (!g_luminance.Ensure(pixels) || !g_detail.Ensure(pixels) || !g_blurred.Ensure(pixels)) return;

  MP_Params lum{};  // the luminance step reads its weights from a block
  MP_UI_GetLuminanceWeights(&lum.lumr, &lum.lumg, &lum.lumb);
  MP_MT_CalcMaskLuminance(source, weights, g_luminance.data, width, height, &lum);
  MP_MT_CalcMaskDetail(0.5f, 0.0f, 1.0f, 1, Bands(), width, height, g_luminance.data, g_detail.data, &lum);
  if (D >= 0.001f) {
    MP_MT_StretchMask(g_detail.data, width, height, &lum);
    MP_MT_BlurMaskTo(g_detail.data, width, height, D, g_scratch.data);
  }
  MP_MT_StretchMask(g_detail.data, width, height, &lum);
  MP_PrecalcSmoothBoxBlur(R, s.passes, width, height, weights, g_blurred.data, g_scratch.data);

  job.detail = g_detail.data;
  job.blurred = g_blurred.data;
  job.destination = weights;
  Dispatch(&MP_MT_PrecalcSmoothDetailBlendWorker, job, uint32_t(height));
}

void MP_free_TMcalcColmap() {
  g_luminance.Free();
  g_detail.Free();
  g_blurred.Free();
  g_scratch.Free();
}

namespace {
// Memory of the pre-smoothed copy, kept from call to call and grown when an
// image needs more: a fresh buffer of that size costs more in page faults
// than the smoothing itself.
struct SmoothedStore {
  MP_GrowBlock block;
  bool inUse = false;
} g_smoothed;
}  // namespace

MP_SmoothedCopy::MP_SmoothedCopy(bool wanted, int width, int height) {
  // A switch without an exponent writes no weights: no copy then.
  const int sw = MP_UI_GetPrecalcSmooth();
  if (!wanted || sw <= 0 || MP_DecodePrecalcSmooth(sw).exponent <= 0) return;
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)), 6u, &bytes) || bytes == 0)
    return;
  if (g_smoothed.inUse) {  // a second copy at the same time gets its own memory
    data = static_cast<uint16_t*>(MP_MallocLarge(bytes));
    return;
  }
  data = static_cast<uint16_t*>(g_smoothed.block.Ensure(bytes));
  if (!data) return;
  g_smoothed.inUse = true;
  m_shared = true;
}

MP_SmoothedCopy::~MP_SmoothedCopy() {
  if (m_shared) g_smoothed.inUse = false;
  else MP_FreeLarge(data);
}
