#include "operators/structures/texture_overlay.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "image/samplers.h"

void MP_WidenRGB24(const uint8_t* texture, int tw, int th, uint16_t* widened) {
  const size_t n = size_t(uint32_t(tw)) * size_t(uint32_t(th)) * 3;
  for (size_t i = 0; i < n; ++i) widened[i] = uint16_t(uint16_t(texture[i]) << 8);
}

MP_PlacementRect MP_PlacementRectOf(int w, int h, float px, float py, float size, int tw, int th) {
  const float z = float(MP_MaxI(w, h)) * size / float(tw);
  const float hx = float(tw) * 0.5f * z;
  const float hy = float(th) * 0.5f * z;
  const float cx = float(w) * px;
  const float cy = float(h) * py;
  return MP_PlacementRectFrom(w, h, cx - hx, cx + hx, cy - hy, cy + hy);
}

MP_PlacementRect MP_PlacementRectFrom(int w, int h, float x0, float x1, float y0, float y1) {
  constexpr int kFar = 1 << 30;  // beyond any image: clamps like the unbounded value
  MP_PlacementRect r;
  r.x0 = MP_TruncToRange(x0, -kFar, kFar);
  r.x1 = MP_TruncToRange(x1, -kFar, kFar);
  r.y0 = MP_TruncToRange(y0, -kFar, kFar);
  r.y1 = MP_TruncToRange(y1, -kFar, kFar);
  r.x0c = MP_MinI(MP_MaxI(r.x0, 0), w);
  r.x1c = MP_MinI(MP_MaxI(r.x1, 0), w);
  r.y0c = MP_MinI(MP_MaxI(r.y0, 0), h);
  r.y1c = MP_MinI(MP_MaxI(r.y1, 0), h);
  return r;
}

namespace {

template <int Amplitude>
void JitterRows(TaskFuncParams p) {
  const auto& job = *static_cast<const MP_PlacementJob*>(p.pJob);
  const MP_PlacementRect& r = job.rect;
  const float tw = float(job.tw), th = float(job.th);
  const float twoA = float(2 * Amplitude), a = float(Amplitude);
  for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y) {
    const float ty = float(int(y) - r.y0) * th / float(r.y1 - r.y0);
    if (!(ty > 0.0f && ty < th - 1.0f)) continue;
    for (int x = r.x0c; x < r.x1c; ++x) {
      const float tx = float(x - r.x0) * tw / float(r.x1 - r.x0);
      if (!(tx > 0.0f && tx < tw - 1.0f)) continue;
      uint16_t d0, d1;
      MP_SampleRGB48BilinearU16B(tx, ty, job.tw, job.th, job.map, &d0, &d1);
      const float jx = tx + float(d0) * 3.0518509e-5f * twoA - a;
      const float jy = ty + float(d1) * 3.0518509e-5f * twoA - a;
      if (!(jx > 0.0f && jx < tw - 1.0f && jy > 0.0f && jy < th - 1.0f)) continue;
      uint16_t* d = MP_PlacementPixel(job, x, int(y));
      MP_SampleRGB48BilinearU16(jx, jy, job.tw, job.th, job.texture, &d[0], &d[1], &d[2]);
    }
  }
}

}  // namespace

void MP_MT_PlaceTextureWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const MP_PlacementJob*>(p.pJob);
  const MP_PlacementRect& r = job.rect;
  const float tw = float(job.tw), th = float(job.th);
  MP_PlaceRows(
      job, p.iFirstRow, p.iEndRow, [&](int y) { return float(y - r.y0) / float(r.y1 - r.y0) * th; },
      [&](int x) { return float(x - r.x0) * tw / float(r.x1 - r.x0); }, true);
}

void MP_MT_PlaceTextureJitterWorker(TaskFuncParams p) { JitterRows<5>(p); }
void MP_MT_PlaceTextureFineJitterWorker(TaskFuncParams p) { JitterRows<1>(p); }

bool MP_GetWorkImages(int width, int height, int count, MP_WorkImages* images) {
  *images = MP_WorkImages{};
  const uint64_t values = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)) * 3;
  uint64_t bytes;
  if (count < 1 || count > 3 || __builtin_mul_overflow(values, uint64_t(count) * 2, &bytes)) return false;
  auto* work = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!work) return false;
  for (int k = 0; k < count; ++k) images->image[k] = work + values * uint64_t(k);
  return true;
}

void MP_PlaceTexture(const MP_PlacementJob& job, MP_TaskFunc worker) {
  // The clear runs in row bands too: on a large image it costs as much as the placement.
  const size_t rowValues = size_t(uint32_t(job.width)) * 3;
  uint16_t* placement = job.placement;
  MP_ParallelBands(uint32_t(job.height), MP_UI_GetIdealThreadCount(),
                   [placement, rowValues](uint32_t first, uint32_t end, uint32_t) {
                     std::memset(placement + first * rowValues, 0, (end - first) * rowValues * 2);
                   });
  const MP_PlacementRect& r = job.rect;
  if (r.y1c <= r.y0c || r.x1c <= r.x0c) return;
  TaskFuncParams t{};
  t.pJob = const_cast<MP_PlacementJob*>(&job);
  // Row bands of the clipped rectangle (its rows lie within the image).
  MP_BandPlan plan;
  plan.first = uint32_t(r.y0c);
  plan.total = uint32_t(r.y1c - r.y0c);
  plan.bands = MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1;
  plan.rule = MP_BandRule::Integer;
  MP_DispatchPlan(worker, t, plan);
}

void MP_FillDisplacementMap(int count, uint16_t* map, int tw, int th) {
  MP_SetRandomSeed(305419896);
  for (int i = 0; i < count; ++i) {
    const int hi = MP_GetRandom();
    const int lo = MP_GetRandom();
    MP_SetRandomSeed((hi << 15) + lo);
  }
  const size_t n = size_t(uint32_t(tw)) * uint32_t(th);
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < 2; ++c) {
      int m = int(int64_t(MP_GetRandom() & 0x3FFF) * count / 1000);
      if (MP_GetRandom() & 1) m = -m;
      map[i * 3 + size_t(c)] = uint16_t(16384 + m);
    }
}

MP_TiledMapping MP_TiledMappingOf(int w, int h, int tw, int th, float k, float ox, float oy) {
  MP_TiledMapping m;
  m.stepX = float(tw) * k;
  m.stepY = float(th) * k;
  m.offX = float(w) * 0.5f * m.stepX + float(tw) * ox;
  m.offY = float(h) * 0.5f * m.stepY + float(th) * oy;
  return m;
}
