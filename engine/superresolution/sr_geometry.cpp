#include "superresolution/sr_geometry.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "superresolution/sr_timing.h"

namespace {

constexpr int kMaxBands = 128;

template <class T>
struct GeoJob {
  T* image;      // in-place jobs; destination of copies and turns
  const T* src;  // copies and turns
  int64_t width;
  int64_t height;
};

struct CompletionJob {
  MP_TaskFunc worker;
  void* job;
  std::atomic<uint8_t> done[kMaxBands];
};

void CompletionTrampoline(TaskFuncParams p) {
  auto* c = static_cast<CompletionJob*>(p.pJob);
  TaskFuncParams q = p;
  q.pJob = c->job;
  c->worker(q);
  c->done[p.iBand].store(1, std::memory_order_release);
}

inline int Threads() { return MP_UI_GetIdealThreadCount(); }

template <class T>
inline void SwapPixel(T* a, T* b) {
  const T r = a[0], g = a[1], bl = a[2];
  a[0] = b[0];
  a[1] = b[1];
  a[2] = b[2];
  b[0] = r;
  b[1] = g;
  b[2] = bl;
}

template <class T>
void ClearRows(const GeoJob<T>& j, uint32_t first, uint32_t end) {
  const int64_t rowValues = j.width * 3;
  std::memset(j.image + int64_t(first) * rowValues, 0, size_t((end - first) * rowValues) * sizeof(T));
}

template <class T>
void CopyRows(const GeoJob<T>& j, uint32_t first, uint32_t end) {
  const int64_t rowValues = j.width * 3;
  std::memcpy(j.image + int64_t(first) * rowValues, j.src + int64_t(first) * rowValues,
              size_t((end - first) * rowValues) * sizeof(T));
}

template <class T>
void ReverseRow(T* row, int64_t width) {
  for (int64_t x = 0; x < width / 2; ++x) SwapPixel(row + x * 3, row + (width - 1 - x) * 3);
}

template <class T>
void MirrorRows(const GeoJob<T>& j, uint32_t first, uint32_t end) {
  for (int64_t y = first; y < end; ++y) ReverseRow(j.image + y * j.width * 3, j.width);
}

template <class T>
void FlipRows(const GeoJob<T>& j, uint32_t first, uint32_t end) {
  const int64_t rowValues = j.width * 3;
  for (int64_t y = first; y < end; ++y) {
    T* a = j.image + y * rowValues;
    T* b = j.image + (j.height - 1 - y) * rowValues;
    for (int64_t i = 0; i < rowValues; ++i) {
      const T t = a[i];
      a[i] = b[i];
      b[i] = t;
    }
  }
}

template <class T>
void Rotate180Rows(const GeoJob<T>& j, uint32_t first, uint32_t end) {
  const int64_t w = j.width;
  for (int64_t y = first; y < end; ++y) {
    const int64_t y2 = j.height - 1 - y;
    if (y2 == y) {
      ReverseRow(j.image + y * w * 3, w);
      continue;
    }
    T* a = j.image + y * w * 3;
    T* b = j.image + y2 * w * 3;
    for (int64_t x = 0; x < w; ++x) SwapPixel(a + x * 3, b + (w - 1 - x) * 3);
  }
}

// Destination of source pixel (x, y) after a quarter turn, in a picture
// `height` pixels wide.
template <bool Left>
inline int64_t TurnedIndex(int64_t x, int64_t y, int64_t width, int64_t height) {
  return Left ? (width - 1 - x) * height + y : x * height + (height - 1 - y);
}

template <class T, bool Left>
inline void TurnPixel(const GeoJob<T>& j, int64_t x, int64_t y) {
  const T* s = j.src + (y * j.width + x) * 3;
  T* d = j.image + TurnedIndex<Left>(x, y, j.width, j.height) * 3;
  d[0] = s[0];
  d[1] = s[1];
  d[2] = s[2];
}

// Column end of the 16 x 16 tiles: tile starts 0, 16, ... below width - 16.
inline int64_t TileColumnsEnd(int64_t width) { return width > 16 ? ((width - 16 + 15) / 16) * 16 : 0; }

template <class T, bool Left>
void TurnTiles(const GeoJob<T>& j, uint32_t first, uint32_t end) {
  const int64_t tilesEnd = TileColumnsEnd(j.width);
  for (int64_t ty = first; ty < end; ty += 16) {
    for (int64_t tx = 0; tx < tilesEnd; tx += 16) {
      for (int64_t y = ty; y < ty + 16; ++y)
        for (int64_t x = tx; x < tx + 16; ++x) TurnPixel<T, Left>(j, x, y);
    }
  }
}

template <class T>
void ClearWorker(TaskFuncParams p) {
  ClearRows(*static_cast<GeoJob<T>*>(p.pJob), p.iFirstRow, p.iEndRow);
}
template <class T>
void CopyWorker(TaskFuncParams p) {
  CopyRows(*static_cast<GeoJob<T>*>(p.pJob), p.iFirstRow, p.iEndRow);
}
template <class T>
void MirrorWorker(TaskFuncParams p) {
  MirrorRows(*static_cast<GeoJob<T>*>(p.pJob), p.iFirstRow, p.iEndRow);
}
template <class T>
void FlipWorker(TaskFuncParams p) {
  FlipRows(*static_cast<GeoJob<T>*>(p.pJob), p.iFirstRow, p.iEndRow);
}
template <class T>
void Rotate180Worker(TaskFuncParams p) {
  Rotate180Rows(*static_cast<GeoJob<T>*>(p.pJob), p.iFirstRow, p.iEndRow);
}
template <class T, bool Left>
void TurnWorker(TaskFuncParams p) {
  TurnTiles<T, Left>(*static_cast<GeoJob<T>*>(p.pJob), p.iFirstRow, p.iEndRow);
}

template <class T>
void Copy(const T* src, T* dst, int width, int height, bool always, MP_TaskFunc worker) {
  if (src == nullptr || dst == nullptr || width <= 0 || height <= 0) return;
  if (!always && MP_UI_GetCancelRequest() != 0) return;
  GeoJob<T> job{dst, src, width, height};
  MP_SR_RunBandsToCompletion(worker, &job, uint32_t(height), Threads());
}

// Mirror, flip and the half turn share their launcher.
template <class T>
void InPlace(T* image, int width, int height, bool always, MP_TaskFunc worker, uint32_t rows, SRTimer timer,
             SRTimer secondTimer) {
  const double start = MP_GetTicks();
  if (image == nullptr || width <= 0 || height <= 0) return;
  if (!always && MP_UI_GetCancelRequest() != 0) return;
  GeoJob<T> job{image, nullptr, width, height};
  MP_SR_RunBandsToCompletion(worker, &job, rows, 2 * Threads());
  const double ms = MP_GetElapsedMs(start);
  if (timer == secondTimer) {
    MP_SR_AddTime(timer, ms);
  } else {
    MP_SR_AddTime(timer, ms * 0.5);
    MP_SR_AddTime(secondTimer, ms * 0.5);
  }
}

template <class T, bool Left>
int Turn(T* image, int width, int height, MP_TaskFunc worker, void (*copyBack)(const T*, T*, int, int)) {
  const SRTimer timer = Left ? SR_T_RotateLeftImages : SR_T_RotateRightImages;
  const double start = MP_GetTicks();
  if (image == nullptr || width <= 0 || height <= 0) return 0;
  // A cancelled turn leaves the image as it was and says so.
  if (MP_UI_GetCancelRequest() != 0) {
    MP_SR_AddTime(timer, MP_GetElapsedMs(start));
    return 0;
  }
  const int64_t w = width, h = height;
  const size_t bytes = size_t(w * h * 3) * sizeof(T);
  T* temp = static_cast<T*>(MP_MallocLarge(bytes));
  if (temp == nullptr) {
    MP_SR_AddTime(timer, MP_GetElapsedMs(start));
    return 0;
  }
  GeoJob<T> job{temp, image, w, h};
  CompletionJob tracker;
  tracker.worker = worker;
  tracker.job = &job;
  for (auto& d : tracker.done) d.store(0, std::memory_order_relaxed);

  // Bands of whole 16-row tiles.
  MP_BandPlan plan;
  plan.total = uint32_t(h);
  plan.bands = Threads() < kMaxBands ? Threads() : kMaxBands;
  plan.tile = 16;
  TaskFuncParams tp{};
  tp.pJob = &tracker;
  const int64_t bandStart = MP_DispatchPlan(&CompletionTrampoline, tp, plan);
  bool complete = true;
  MP_ForEachBand(plan, [&](const MP_Band& b) {
    if (tracker.done[b.index].load(std::memory_order_acquire) == 0) complete = false;
  });
  if (!complete) {
    // Cancelled while the tiles were copied: the image is untouched.
    MP_FreeLarge(temp);
    MP_SR_AddTime(timer, MP_GetElapsedMs(start));
    return 0;
  }
  // Whatever the tiles did not cover: rows below the bands, columns beyond the tiles.
  const int64_t tiledRows = bandStart;
  const int64_t tilesEnd = tiledRows > 0 ? TileColumnsEnd(w) : 0;
  for (int64_t y = 0; y < h; ++y) {
    const int64_t x0 = y < tiledRows ? tilesEnd : 0;
    for (int64_t x = x0; x < w; ++x) TurnPixel<T, Left>(job, x, y);
  }
  copyBack(temp, image, width, height);
  MP_FreeLarge(temp);
  MP_SR_AddTime(timer, MP_GetElapsedMs(start));
  return 1;
}

void CopyImageAlways(const uint16_t* src, uint16_t* dst, int width, int height) {
  Copy<uint16_t>(src, dst, width, height, true, &MP_SR_MT_CopyImageWorker);
}
void CopyStackAlways(const uint32_t* src, uint32_t* dst, int width, int height) {
  Copy<uint32_t>(src, dst, width, height, true, &MP_SR_MT_CopyStackWorker);
}

}  // namespace

void MP_SR_RunBandsToCompletion(MP_TaskFunc worker, void* job, uint32_t total, int bands) {
  if (bands < 1) bands = 1;
  if (bands > kMaxBands) bands = kMaxBands;
  CompletionJob tracker;
  tracker.worker = worker;
  tracker.job = job;
  for (auto& d : tracker.done) d.store(0, std::memory_order_relaxed);
  TaskFuncParams tmpl{};
  tmpl.pJob = &tracker;
  MP_BandPlan plan;
  plan.total = total;
  plan.bands = bands;
  MP_DispatchPlan(&CompletionTrampoline, tmpl, plan);
  // Bands the pool did not start (cancel request) run here, so the job
  // always finishes as a whole.
  MP_ForEachBand(plan, [&](const MP_Band& b) {
    if (tracker.done[b.index].load(std::memory_order_acquire) != 0) return;
    TaskFuncParams p{};
    p.iFirstRow = b.first;
    p.iEndRow = b.end;
    p.iBand = b.index;
    p.pJob = job;
    worker(p);
  });
}

void MP_SR_MT_ClearImageWorker(TaskFuncParams p) { ClearWorker<uint16_t>(p); }
void MP_SR_MT_CopyImageWorker(TaskFuncParams p) { CopyWorker<uint16_t>(p); }
void MP_SR_MT_CopyStackWorker(TaskFuncParams p) { CopyWorker<uint32_t>(p); }
void MP_SR_MT_MirrorImageWorker(TaskFuncParams p) { MirrorWorker<uint16_t>(p); }
void MP_SR_MT_MirrorStackWorker(TaskFuncParams p) { MirrorWorker<uint32_t>(p); }
void MP_SR_MT_FlipImageWorker(TaskFuncParams p) { FlipWorker<uint16_t>(p); }
void MP_SR_MT_FlipStackWorker(TaskFuncParams p) { FlipWorker<uint32_t>(p); }
void MP_SR_MT_Rotate180ImageWorker(TaskFuncParams p) { Rotate180Worker<uint16_t>(p); }
void MP_SR_MT_Rotate180StackWorker(TaskFuncParams p) { Rotate180Worker<uint32_t>(p); }
void MP_SR_MT_RotateLeftImageWorker(TaskFuncParams p) { TurnWorker<uint16_t, true>(p); }
void MP_SR_MT_RotateLeftStackWorker(TaskFuncParams p) { TurnWorker<uint32_t, true>(p); }
void MP_SR_MT_RotateRightImageWorker(TaskFuncParams p) { TurnWorker<uint16_t, false>(p); }
void MP_SR_MT_RotateRightStackWorker(TaskFuncParams p) { TurnWorker<uint32_t, false>(p); }

void MP_SR_MT_ClearImage(uint16_t* image, int width, int height) {
  if (image == nullptr || width <= 0 || height <= 0) return;
  if (MP_UI_GetCancelRequest() != 0) return;
  GeoJob<uint16_t> job{image, nullptr, width, height};
  MP_SR_RunBandsToCompletion(&MP_SR_MT_ClearImageWorker, &job, uint32_t(height), Threads());
}

void MP_SR_MT_CopyImage(const uint16_t* src, uint16_t* dst, int width, int height) {
  Copy<uint16_t>(src, dst, width, height, false, &MP_SR_MT_CopyImageWorker);
}

void MP_SR_MT_CopyStack(const uint32_t* src, uint32_t* dst, int width, int height) {
  Copy<uint32_t>(src, dst, width, height, false, &MP_SR_MT_CopyStackWorker);
}

void MP_SR_MT_MirrorImage(uint16_t* image, int width, int height) {
  InPlace<uint16_t>(image, width, height, false, &MP_SR_MT_MirrorImageWorker, uint32_t(height), SR_T_MirrorImages,
                    SR_T_MirrorImages);
}
void MP_SR_MT_MirrorStack(uint32_t* image, int width, int height) {
  InPlace<uint32_t>(image, width, height, false, &MP_SR_MT_MirrorStackWorker, uint32_t(height), SR_T_MirrorImages,
                    SR_T_MirrorImages);
}
void MP_SR_CopyImageAlways(const uint16_t* src, uint16_t* dst, int width, int height) {
  CopyImageAlways(src, dst, width, height);
}

void MP_SR_MirrorImageAlways(uint16_t* image, int width, int height) {
  InPlace<uint16_t>(image, width, height, true, &MP_SR_MT_MirrorImageWorker, uint32_t(height), SR_T_MirrorImages,
                    SR_T_MirrorImages);
}

void MP_SR_MT_FlipImage(uint16_t* image, int width, int height) {
  InPlace<uint16_t>(image, width, height, false, &MP_SR_MT_FlipImageWorker, uint32_t(height / 2), SR_T_FlipImages,
                    SR_T_FlipImages);
}
void MP_SR_MT_FlipStack(uint32_t* image, int width, int height) {
  InPlace<uint32_t>(image, width, height, false, &MP_SR_MT_FlipStackWorker, uint32_t(height / 2), SR_T_FlipImages,
                    SR_T_FlipImages);
}
void MP_SR_FlipImageAlways(uint16_t* image, int width, int height) {
  InPlace<uint16_t>(image, width, height, true, &MP_SR_MT_FlipImageWorker, uint32_t(height / 2), SR_T_FlipImages,
                    SR_T_FlipImages);
}

void MP_SR_MT_Rotate180Image(uint16_t* image, int width, int height) {
  InPlace<uint16_t>(image, width, height, false, &MP_SR_MT_Rotate180ImageWorker, uint32_t((height + 1) / 2),
                    SR_T_FlipImages, SR_T_MirrorImages);
}
void MP_SR_MT_Rotate180Stack(uint32_t* image, int width, int height) {
  InPlace<uint32_t>(image, width, height, false, &MP_SR_MT_Rotate180StackWorker, uint32_t((height + 1) / 2),
                    SR_T_FlipImages, SR_T_MirrorImages);
}

int MP_SR_MT_RotateLeftImage(uint16_t* image, int width, int height) {
  return Turn<uint16_t, true>(image, width, height, &MP_SR_MT_RotateLeftImageWorker, &CopyImageAlways);
}
int MP_SR_MT_RotateLeftStack(uint32_t* image, int width, int height) {
  return Turn<uint32_t, true>(image, width, height, &MP_SR_MT_RotateLeftStackWorker, &CopyStackAlways);
}
int MP_SR_MT_RotateRightImage(uint16_t* image, int width, int height) {
  return Turn<uint16_t, false>(image, width, height, &MP_SR_MT_RotateRightImageWorker, &CopyImageAlways);
}
int MP_SR_MT_RotateRightStack(uint32_t* image, int width, int height) {
  return Turn<uint32_t, false>(image, width, height, &MP_SR_MT_RotateRightStackWorker, &CopyStackAlways);
}
