#include "image/copy_transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "image/samplers.h"
#include "mp_types.h"

float MP_SharedFloatTable[65536];

namespace {

// --- sine table ---------------------------------------------------------------

constexpr float kPi = 3.1415927f;

// --- copy -----------------------------------------------------------------------

// Small images are cut into fewer bands: the first row whose condition holds
// gives the count, otherwise the thread count.
struct CopyBandRule {
  int threadsAbove;
  int64_t pixelsBelow;
  int bands;
};
constexpr CopyBandRule kCopyBandRules[] = {
    {2, 60000, 2}, {4, 125000, 4}, {8, 250000, 8}, {12, 500000, 12}, {16, 1000000, 16}, {32, 1500000, 32},
};

struct CopyJob {
  int64_t width;
  const uint16_t* source;
  uint16_t* destination;
};

void MP_MT_CopyImageWorker(TaskFuncParams p) {
  const auto* job = static_cast<const CopyJob*>(p.pJob);
  const int64_t row = job->width * 3;
  const int64_t first = p.iFirstRow, end = p.iEndRow;
  std::memcpy(job->destination + first * row, job->source + first * row,
              size_t((end - first) * row) * sizeof(uint16_t));
}

// --- transformed resampling --------------------------------------------------

struct TransformJob {
  int32_t width;
  int32_t height;
  const uint16_t* source;
  uint16_t* destination;  // the work image
  float a0;               // angle offset (radians)
  float k;                // swirl (radians per pixel of radius)
  float R;                // radius divisor
  float cx;
  float cy;
  uint16_t outside;  // value of pixels that map outside the source
};

// Source position of destination pixel (x, y).
inline void MapPixel(const TransformJob& j, int32_t x, int32_t y, float* sx, float* sy) {
  const float X = float(x) - j.cx;
  const float Y = float(y) - j.cy;
  const float r = std::sqrt(X * X + Y * Y) * ((1.0f / j.R) * 0.9995f);
  const float theta = std::atan2(Y, X);
  const int32_t i = MP_detail::SaturatingTrunc((theta + j.a0 + r * j.k) * 10430.378f);
  const float s = MP_SharedFloatTable[uint32_t(i) & 0xFFFFu];
  const float c = MP_SharedFloatTable[uint32_t(i + 16384) & 0xFFFFu];
  *sx = j.cx - r * s;
  *sy = r * c + j.cy;
}

inline void StoreSample(const float* v, uint16_t* out) {
  out[0] = uint16_t(int32_t(v[0] * 65535.0f));
  out[1] = uint16_t(int32_t(v[1] * 65535.0f));
  out[2] = uint16_t(int32_t(v[2] * 65535.0f));
}

// Clamped sampling; pixels mapping outside take the job's outside value.
void ClampedRows(const TransformJob& j, uint32_t first, uint32_t end) {
  const float w = float(j.width), h = float(j.height);
  for (int32_t y = int32_t(first); y < int32_t(end); ++y) {
    uint16_t* out = j.destination + int64_t(y) * j.width * 3;
    for (int32_t x = 0; x < j.width; ++x, out += 3) {
      float sx, sy;
      MapPixel(j, x, y, &sx, &sy);
      if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h) {
        float v[3];
        StoreSample(MP_SampleRGB48BilinearF(v, sx, sy, j.width, j.height, j.source), out);
      } else {
        out[0] = out[1] = out[2] = j.outside;
      }
    }
  }
}

void MP_MT_ResampleTransformedWorker(TaskFuncParams p) {
  ClampedRows(*static_cast<const TransformJob*>(p.pJob), p.iFirstRow, p.iEndRow);
}
void MP_MT_ResampleTransformedAltWorker(TaskFuncParams p) {
  ClampedRows(*static_cast<const TransformJob*>(p.pJob), p.iFirstRow, p.iEndRow);
}
void MP_MT_ResampleTransformedRowWorker(TaskFuncParams p) {
  const auto& j = *static_cast<const TransformJob*>(p.pJob);
  for (int32_t y = int32_t(p.iFirstRow); y < int32_t(p.iEndRow); ++y) {
    uint16_t* out = j.destination + int64_t(y) * j.width * 3;
    for (int32_t x = 0; x < j.width; ++x, out += 3) {
      float sx, sy, v[3];
      MapPixel(j, x, y, &sx, &sy);
      StoreSample(MP_SampleRGB48BilinearWrapF(v, sx, sy, j.width, j.height, j.source), out);
    }
  }
}

int ResampleTransformed(int width, int height, const uint16_t* source, uint16_t* destination, float p0, float p1,
                        float p2, float p3, float p4, int wrap, uint16_t outside, MP_TaskFunc clampedWorker) {
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_NORESOLUTION;
  const uint64_t values = uint64_t(width) * uint64_t(height) * 3;
  uint16_t* work = MP_AllocLargeArray<uint16_t>(values);
  if (work == nullptr) return MP_OUTOFMEMORY;

  MP_MT_CalcSineTable();

  TransformJob job;
  job.width = width;
  job.height = height;
  job.source = source;
  job.destination = work;
  job.a0 = ((p0 - 0.75f) * 2.0f) * kPi;
  job.k = ((1.0f - p1) - 0.5f) * 0.01f;
  job.R = p2 + 1.0f;
  job.cx = p3 * float(width);
  job.cy = p4 * float(height);
  job.outside = outside;
  MP_TaskFunc worker = wrap != 0 ? &MP_MT_ResampleTransformedRowWorker : clampedWorker;

  // Passes of T bands each, about 64 rows per band on large images.
  const int T = MP_UI_GetIdealThreadCount();
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = T;
  plan.passes = int(std::max<int64_t>(int64_t(height) / (64 * int64_t(T)), 1));
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchPlan(worker, tmpl, plan);
  // A cancel request may have skipped bands: then the destination stays.
  const bool complete = MP_UI_GetCancelRequest() == 0;
  if (complete) std::memcpy(destination, work, size_t(values) * sizeof(uint16_t));
  MP_FreeLarge(work);
  return MP_SUCCESS;
}

}  // namespace

void MP_MT_CalcSineTableWorker(TaskFuncParams p) {
  const float q = MP_U16_TO_FLOAT;
  const uint32_t end = std::min<uint32_t>(p.iEndRow, 65536);
  for (uint32_t i = p.iFirstRow; i < end; ++i) MP_SharedFloatTable[i] = std::sin(((float(i) * q) * 2.0f) * kPi);
}

void MP_MT_CalcSineTable() {
  TaskFuncParams tmpl{};
  MP_DispatchBands(&MP_MT_CalcSineTableWorker, tmpl, 65536, MP_UI_GetIdealThreadCount());
}

int MP_CopyImageBandCount(int threads, int64_t pixels) {
  for (const CopyBandRule& rule : kCopyBandRules)
    if (threads > rule.threadsAbove && pixels < rule.pixelsBelow) return rule.bands;
  return threads;
}

void MP_MT_CopyImage(const uint16_t* source, uint16_t* destination, int width, int height) {
  if (source == nullptr || destination == nullptr || width < 1 || height < 1) return;
  if (source == destination) return;
  CopyJob job{width, source, destination};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  const int bands = MP_CopyImageBandCount(MP_UI_GetIdealThreadCount(), int64_t(width) * int64_t(height));
  MP_DispatchBands(&MP_MT_CopyImageWorker, tmpl, uint32_t(height), bands);
}

int MP_MT_ResampleTransformed(int width, int height, const uint16_t* source, uint16_t* destination, float p0,
                              float p1, float p2, float p3, float p4, int wrap) {
  return ResampleTransformed(width, height, source, destination, p0, p1, p2, p3, p4, wrap, 0,
                             &MP_MT_ResampleTransformedWorker);
}

int MP_MT_ResampleTransformedAlt(int width, int height, const uint16_t* source, uint16_t* destination, float p0,
                                 float p1, float p2, float p3, float p4, int wrap) {
  return ResampleTransformed(width, height, source, destination, p0, p1, p2, p3, p4, wrap, 65535,
                             &MP_MT_ResampleTransformedAltWorker);
}
