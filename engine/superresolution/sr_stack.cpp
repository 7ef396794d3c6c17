#include "superresolution/sr_stack.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "superresolution/sr_timing.h"

namespace {

// 257 x 65536 entries (33 MB): touched only for the slots a render uses.
uint16_t g_gammaBank[SR_GAMMA_SLOTS][65536];

struct SlotContent {
  bool filled;
  float gamma;
  int mode;
};
SlotContent g_slotContent[SR_GAMMA_SLOTS];

// The slots of the gamma loop side by side (touched only as far as used).
alignas(64) uint16_t g_sideBySide[SR_GAMMA_SLOTS * 65536];

struct SideBySideJob {
  uint16_t* table;
  int g0, count;
};

struct GammaTableJob {
  uint16_t* table;
  float gamma;
};

struct GammaImageJob {
  const uint16_t* src;
  uint16_t* dst;
  const uint16_t* table;
  int64_t width;
};

struct StackJob {
  uint16_t* image;
  uint32_t* stack;
  const uint32_t* constStack;
  int64_t width;
  uint32_t count;
};

MP_GrowBlock g_gammaSource;
MP_GrowBlock g_stack;

}  // namespace

const uint16_t* MP_SR_GammaSlot(int slot) {
  return slot >= 0 && slot < SR_GAMMA_SLOTS ? g_gammaBank[slot] : nullptr;
}

void MP_SR_ResetGammaSlots() {
  for (SlotContent& s : g_slotContent) s = SlotContent{};
}

void MP_SR_MT_SideBySideWorker(TaskFuncParams p) {
  const auto& j = *static_cast<const SideBySideJob*>(p.pJob);
  for (uint32_t v = p.iFirstRow; v < p.iEndRow; ++v) {
    uint16_t* d = j.table + size_t(v) * size_t(j.count);
    for (int g = 0; g < j.count; ++g) d[g] = g_gammaBank[j.g0 + g][v];
  }
}

const uint16_t* MP_SR_GammaSlotsSideBySide(int g0, int g1) {
  if (g0 < 0 || g1 >= SR_GAMMA_SLOTS || g0 > g1) return nullptr;
  SideBySideJob job{g_sideBySide, g0, g1 - g0 + 1};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_SideBySideWorker, tp, 65536, MP_UI_GetIdealThreadCount());
  return g_sideBySide;
}

void MP_SR_MT_CalcGammaTableWorker(TaskFuncParams p) {
  const auto& j = *static_cast<const GammaTableJob*>(p.pJob);
  for (uint32_t i = p.iFirstRow; i < p.iEndRow; ++i) {
    const float v = 65535.0f * powf(float(i) / 65535.0f, j.gamma);
    // A non-positive gamma makes the curve leave 0..1: held to the 16 bits.
    j.table[i] = v >= 65535.0f ? 65535 : (v > 0.0f ? uint16_t(v) : 0);
  }
}

void MP_SR_CalcGammaTable(float gamma, int slot, int mode) {
  if (slot < 0 || slot >= SR_GAMMA_SLOTS) return;
  const double start = MP_GetTicks();
  SlotContent& c = g_slotContent[slot];
  if (c.filled && c.gamma == gamma && c.mode == mode) {
    MP_SR_AddTime(SR_T_GammaTable, MP_GetElapsedMs(start));
    return;
  }
  c = {true, gamma, mode};
  GammaTableJob job{g_gammaBank[slot], gamma};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_CalcGammaTableWorker, tp, 65536, MP_UI_GetIdealThreadCount());
  MP_SR_AddTime(SR_T_GammaTable, MP_GetElapsedMs(start));
}

int MP_SR_GammaImageTaskCount(int T, int64_t p) {
  if (T > 8 && p < 250000) return 8;
  if (T > 12 && p < 500000) return 12;
  if (T > 16 && p < 1000000) return 16;
  if (T > 32 && p < 1500000) return 32;
  return T;
}

void MP_SR_MT_GammaImageWorker(TaskFuncParams p) {
  const auto& j = *static_cast<const GammaImageJob*>(p.pJob);
  const int64_t first = int64_t(p.iFirstRow) * j.width * 3, end = int64_t(p.iEndRow) * j.width * 3;
  const uint16_t* t = j.table;
  const uint16_t* s = j.src;
  uint16_t* d = j.dst;
  for (int64_t i = first; i < end; ++i) d[i] = t[s[i]];
}

namespace {

void RunGammaImage(const uint16_t* src, uint16_t* dst, int width, int height, int slot) {
  if (src == nullptr || dst == nullptr || width <= 0 || height <= 0 || MP_UI_GetCancelRequest() != 0) return;
  const uint16_t* table = MP_SR_GammaSlot(slot);
  if (table == nullptr) return;
  const double start = MP_GetTicks();
  const int T = MP_SR_GammaImageTaskCount(MP_UI_GetIdealThreadCount(), int64_t(width) * height);
  GammaImageJob job{src, dst, table, width};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_GammaImageWorker, tp, uint32_t(height), T);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_GammaImages, ms);
  MP_Log("%11.4f ms Gamma Image (Idx: %d) (Thr: %d) \r\n", ms, slot, T);
}

}  // namespace

void MP_SR_MT_GammaImage(uint16_t* image, int width, int height, int slot) {
  RunGammaImage(image, image, width, height, slot);
}

void MP_SR_MT_GammaImageFrom(const uint16_t* src, uint16_t* dst, int width, int height, int slot) {
  RunGammaImage(src, dst, width, height, slot);
}

void MP_SR_MT_AddToSRstackWorker(TaskFuncParams p) {
  if (MP_UI_GetCancelRequest() != 0) return;
  const auto& j = *static_cast<const StackJob*>(p.pJob);
  const int64_t first = int64_t(p.iFirstRow) * j.width * 3, end = int64_t(p.iEndRow) * j.width * 3;
  for (int64_t i = first; i < end; ++i) j.stack[i] += j.image[i];
  std::memset(j.image + first, 0, size_t(end - first) * sizeof(uint16_t));
}

void AddToSRstack(uint16_t* image, uint32_t* stack, int width, int height) {
  const double start = MP_GetTicks();
  if (image == nullptr || stack == nullptr || width <= 0 || height <= 0) return;
  StackJob job{image, stack, nullptr, width, 0};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_AddToSRstackWorker, tp, uint32_t(height), MP_UI_GetIdealThreadCount());
  MP_SR_AddTime(SR_T_Stacking, MP_GetElapsedMs(start));
  MP_Log("%11.4f ms AddToSRstack \r\n", MP_GetElapsedMs(start));
}

void MP_SR_MT_SRstackToFinalImageWorker(TaskFuncParams p) {
  const auto& j = *static_cast<const StackJob*>(p.pJob);
  if (MP_UI_GetCancelRequest() != 0 || j.count < 1) return;
  const int64_t first = int64_t(p.iFirstRow) * j.width * 3, end = int64_t(p.iEndRow) * j.width * 3;
  for (int64_t i = first; i < end; ++i) {
    const uint32_t v = j.constStack[i] / j.count;
    j.image[i] = v > 65535u ? 65535 : uint16_t(v);
  }
}

void SRstackToFinalImage(uint16_t* image, const uint32_t* stack, int count, int width, int height) {
  const double start = MP_GetTicks();
  if (stack == nullptr || image == nullptr || width <= 0 || height <= 0) return;
  StackJob job{image, nullptr, stack, width, count < 1 ? 0u : uint32_t(count)};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_SRstackToFinalImageWorker, tp, uint32_t(height), MP_UI_GetIdealThreadCount());
  MP_SR_AddTime(SR_T_Stacking, MP_GetElapsedMs(start));
  MP_Log("%11.4f ms SRstackToFinalImage \r\n", MP_GetElapsedMs(start));
}

uint16_t* MP_SR_EnsureGammaSource(uint64_t bytes) { return static_cast<uint16_t*>(g_gammaSource.Ensure(bytes)); }

void MP_SR_FreeGammaSource() { g_gammaSource.Free(); }

uint64_t MP_SR_GammaSourceBytes() { return g_gammaSource.bytes; }

uint32_t* MP_SR_EnsureStack(uint64_t values) {
  if (values > UINT64_MAX / sizeof(uint32_t)) return nullptr;
  auto* stack = static_cast<uint32_t*>(g_stack.Ensure(values * sizeof(uint32_t)));
  if (stack != nullptr) std::memset(stack, 0, size_t(values) * sizeof(uint32_t));
  return stack;
}

void MP_SR_FreeStack() { g_stack.Free(); }

uint64_t MP_SR_StackBytes() { return g_stack.bytes; }
