#include "superresolution/sr_memory.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_stack.h"

PatchList g_patchList{};
ThreadPatchList threadLists{};
int32_t threadedPatchMemoryReady = 0;

namespace {

template <class T>
T* AllocArray(uint64_t count) {
  return MP_AllocLargeArray<T>(count);
}

template <class T>
void FreeArray(T*& p) {
  MP_FreeLarge(p);
  p = nullptr;
}

}  // namespace

int64_t MP_SR_PatchSlotCount() {
  const int64_t n = g_SR.slotCount;
  return g_patchList.allocatedSlots >= n ? n : 0;
}

int64_t MP_SR_ThreadPatchSlotCount() {
  const int64_t n = g_SR.slotCount;
  return threadLists.allocatedSlots >= n ? n : 0;
}

void MP_SR_FreePatchMemory() {
  PatchList& l = g_patchList;
  FreeArray(l.patchLow);
  FreeArray(l.patchQuota);
  FreeArray(l.patchHigh);
  FreeArray(l.patchCount);
  FreeArray(l.patchClassKey);
  FreeArray(l.patchClassMembers);
  FreeArray(l.lowCopy);
  FreeArray(l.highCopy);
  FreeArray(l.linearIndex);
  FreeArray(l.solidList);
  FreeArray(l.linearStart);
  l.allocatedSlots = 0;
  l.capacitySlots = 0;
  l.solidCount = 0;
  l.membersInOrder = false;
  l.lowBytes = nullptr;
}

namespace {

bool AllPatchArrays(const PatchList& l) {
  return l.patchLow && l.patchQuota && l.patchHigh && l.patchCount && l.patchClassKey && l.patchClassMembers &&
         l.lowCopy && l.highCopy && l.linearIndex && l.solidList && l.linearStart;
}

}  // namespace

// Grow-only: arrays made for at least N slots are kept (the builders and the
// class step fill everything they read), so repeated renders do not pay for
// the first touch of fresh memory again.
void MP_SR_AllocPatchMemory() {
  PatchList& l = g_patchList;
  const int64_t N = g_SR.slotCount > 0 ? g_SR.slotCount : 0;
  const int64_t E = 16 * N;
  const int64_t M = E / SR_CLASS_COUNT;
  if (N > 0 && N <= l.capacitySlots && AllPatchArrays(l)) {
    l.entries = E;
    l.maxPerClass = int32_t(M);
    l.allocatedSlots = N;
    l.solidCount = 0;
    l.membersInOrder = false;
    return;
  }
  MP_SR_FreePatchMemory();
  l.entries = E;
  l.maxPerClass = int32_t(M);
  // Failed arrays stay empty; the builders and the class step skip what needs them.
  l.patchLow = AllocArray<uint16_t>(uint64_t(E) * 4);
  l.patchQuota = AllocArray<uint16_t>(uint64_t(E));
  l.patchHigh = AllocArray<uint16_t>(uint64_t(E) * 4);
  l.patchCount = AllocArray<uint32_t>(uint64_t(E));
  l.patchClassKey = AllocArray<uint32_t>(uint64_t(E));
  l.patchClassMembers = AllocArray<uint32_t>(uint64_t(SR_CLASS_COUNT) * uint64_t(M));
  l.lowCopy = AllocArray<uint16_t>(uint64_t(N) * 4);
  l.highCopy = AllocArray<uint16_t>(uint64_t(N) * 4);
  l.linearIndex = AllocArray<uint32_t>(uint64_t(N));
  l.solidList = AllocArray<uint32_t>(uint64_t(N));
  l.linearStart = AllocArray<uint32_t>(SR_CLASS_COUNT);
  l.allocatedSlots = N;
  l.capacitySlots = AllPatchArrays(l) ? N : 0;  // a partial set is made anew next time
  l.solidCount = 0;
  l.membersInOrder = false;
}

void MP_SR_FreeThreadedPatchMemory() {
  ThreadPatchList& t = threadLists;
  FreeArray(t.lowBlock);
  FreeArray(t.quotaBlock);
  FreeArray(t.highBlock);
  FreeArray(t.countBlock);
  FreeArray(t.classKeyBlock);
  for (int i = 0; i < SR_MAX_PATCH_THREADS; ++i) {
    t.patchLow[i] = nullptr;
    t.patchQuota[i] = nullptr;
    t.patchHigh[i] = nullptr;
    t.patchCount[i] = nullptr;
    t.patchClassKey[i] = nullptr;
  }
  t.allocatedSlots = 0;
  t.threads = 0;
  t.capacity = 0;
  threadedPatchMemoryReady = 0;
}

// Grow-only like the global list: blocks that hold S x N entries are kept.
void MP_SR_AllocThreadedPatchMemory() {
  int S = MP_UI_GetIdealThreadCount();
  if (S > 32) S = 32;
  g_SR.patchThreadCount = S;
  if (S <= 1) {
    MP_SR_FreeThreadedPatchMemory();
    return;
  }
  ThreadPatchList& t = threadLists;
  const int64_t N = g_SR.slotCount > 0 ? g_SR.slotCount : 0;
  const uint64_t n = uint64_t(N) * uint64_t(S);
  if (n == 0 || n > t.capacity || threadedPatchMemoryReady == 0) {
    MP_SR_FreeThreadedPatchMemory();
    t.lowBlock = AllocArray<uint16_t>(n * 4);
    t.quotaBlock = AllocArray<uint16_t>(n);
    t.highBlock = AllocArray<uint16_t>(n * 4);
    t.countBlock = AllocArray<uint32_t>(n);
    t.classKeyBlock = AllocArray<uint32_t>(n);
    if (t.lowBlock == nullptr || t.quotaBlock == nullptr || t.highBlock == nullptr || t.countBlock == nullptr ||
        t.classKeyBlock == nullptr) {
      MP_SR_FreeThreadedPatchMemory();
      return;
    }
    t.capacity = n;
  }
  for (int i = S; i < SR_MAX_PATCH_THREADS; ++i) {
    t.patchLow[i] = nullptr;
    t.patchQuota[i] = nullptr;
    t.patchHigh[i] = nullptr;
    t.patchCount[i] = nullptr;
    t.patchClassKey[i] = nullptr;
  }
  for (int i = 0; i < S; ++i) {
    const uint64_t o = uint64_t(i) * uint64_t(N);
    t.patchLow[i] = t.lowBlock + o * 4;
    t.patchQuota[i] = t.quotaBlock + o;
    t.patchHigh[i] = t.highBlock + o * 4;
    t.patchCount[i] = t.countBlock + o;
    t.patchClassKey[i] = t.classKeyBlock + o;
  }
  t.allocatedSlots = N;
  t.threads = S;
  threadedPatchMemoryReady = 1;
}

void MP_SR_ClearThreadedPatchCountsWorker(TaskFuncParams p) {
  uint32_t* counts = threadLists.patchCount[p.iBand];
  if (counts != nullptr) std::memset(counts, 0, size_t(threadLists.allocatedSlots) * sizeof(uint32_t));
}

void MP_SR_ClearThreadedPatchCounts() {
  int S = g_SR.patchThreadCount;
  if (S > threadLists.threads) S = threadLists.threads;
  // One task per thread list; the worker skips a missing one.
  TaskFuncParams tp{};
  MP_DispatchBands(&MP_SR_ClearThreadedPatchCountsWorker, tp, uint32_t(S > 0 ? S : 0), S);
}

// ---- Patch cache ----

namespace {

// The stamps (4 MiB to 1 GiB) are marked on all engine threads: their first
// touch costs more than the marking. Band b of n marks its share of the keys.
void MarkAllKeysEmpty(int32_t* stamps, uint64_t keys) {
  const int E = MP_UI_GetIdealThreadCount();
  const uint32_t n = uint32_t(E > 1 && keys >= (uint64_t(1) << 20) ? E : 1);
  MP_ParallelBands(n, int(n), [&](uint32_t first, uint32_t end, uint32_t) {
    std::fill(stamps + keys * first / n, stamps + keys * end / n, SR_CACHE_EMPTY_STAMP);
  });
}

}  // namespace

void MP_SR_AllocPatchCacheMemory(int variantCount) {
  MP_SR_PatchCacheState& c = MP_SR_PatchCache;
  const int b = g_SR.SRpcbit;
  const int g = g_SR.gammaaliasps;
  if (b != c.bits || variantCount != c.variants || g != c.gammaAliasPs) MP_SR_FreePatchCache();
  if (g_SR.SRpclen < 0) return;
  // 2^(4b) keys in 64 bits: 7 bits already give 2^28 keys of 8 bytes. Bit
  // counts beyond 8 would address more keys than any memory: the cache is off.
  if (b < 1 || b > 8) {
    MP_SR_FreePatchCache();
    return;
  }
  const uint64_t K = uint64_t(1) << (4 * b);
  if (c.stamps == nullptr) {
    c.stamps = AllocArray<int32_t>(K);
    c.stampsBytes = c.stamps ? K * 4 : 0;
  }
  if (c.values == nullptr) {
    c.values = AllocArray<uint16_t>(K * 4);
    c.valuesBytes = c.values ? K * 8 : 0;
    if (c.values != nullptr && c.stamps != nullptr) MarkAllKeysEmpty(c.stamps, K);
    c.stamp = 0;
  }
  if (c.stamps == nullptr || c.values == nullptr) {
    // The cache is off for this render.
    MP_SR_FreePatchCache();
    return;
  }
  c.bits = b;
  c.variants = variantCount;
  c.gammaAliasPs = g;
  MP_Log("MP_SR_AllocPatchCacheMemory - SRpcbit: %d - Shifts: %d \r\n", b, variantCount);
}

int32_t* MP_SR_GetPatchCacheStamps() { return MP_SR_PatchCache.stamps; }
uint16_t* MP_SR_GetPatchCacheValues() { return MP_SR_PatchCache.values; }
uint64_t MP_SR_GetPatchCacheKeyCount() {
  const MP_SR_PatchCacheState& c = MP_SR_PatchCache;
  return c.stamps != nullptr && c.values != nullptr ? c.stampsBytes / 4 : 0;
}

void MP_SR_GetPatchCacheIdentity(int* bits, int* variantCount, int* gammaAliasStep) {
  if (bits) *bits = MP_SR_PatchCache.bits;
  if (variantCount) *variantCount = MP_SR_PatchCache.variants;
  if (gammaAliasStep) *gammaAliasStep = MP_SR_PatchCache.gammaAliasPs;
}

// ---- Release and accounting ----

void MP_SR_FreeMemory() {
  MP_SR_FreeScaledSet(scaledBase);
  for (int level = 0; level < MP_SR_SCALED_LEVELS; ++level)
    for (int slot = 0; slot < MP_SR_TRAIN_SLOTS; ++slot) MP_SR_FreeScaledTrainLevel(slot, level);
  MP_SR_FreeResultImage();
  MP_SR_FreeWorkImage();
  MP_SR_FreeMaskedGrainBuffer();
  MP_SR_FreeScaledSet(scaledBaseTrain);
  MP_SR_FreeScaledSet(scaledMaterial);
  MP_SR_FreeGammaSource();
  MP_SR_FreeStack();
  MP_SR_FreePatchMemory();
  MP_SR_FreeThreadedPatchMemory();
  MP_ClearBuffer();
  MP_ReturnFreeMemory();
}

uint64_t MP_SR_WorkingMemoryBytes() {
  uint64_t bytes = 0;
  const PatchList& l = g_patchList;
  uint64_t E = uint64_t(l.entries), N = uint64_t(l.allocatedSlots), M = uint64_t(l.maxPerClass);
  if (l.capacitySlots > 0) {
    // Kept arrays may be larger than the last render needed.
    const uint64_t n = uint64_t(l.capacitySlots);
    E = 16 * n;
    N = n;
    M = E / SR_CLASS_COUNT;
  }
  if (l.patchLow) bytes += 8 * E;
  if (l.patchQuota) bytes += 2 * E;
  if (l.patchHigh) bytes += 8 * E;
  if (l.patchCount) bytes += 4 * E;
  if (l.patchClassKey) bytes += 4 * E;
  if (l.patchClassMembers) bytes += 4 * SR_CLASS_COUNT * M;
  if (l.lowCopy) bytes += 8 * N;
  if (l.highCopy) bytes += 8 * N;
  if (l.linearIndex) bytes += 4 * N;
  if (l.solidList) bytes += 4 * N;
  if (l.linearStart) bytes += 4 * SR_CLASS_COUNT;
  if (threadedPatchMemoryReady) bytes += 26 * threadLists.capacity;
  bytes += MP_SR_PatchCache.stampsBytes + MP_SR_PatchCache.valuesBytes;
  bytes += MP_SR_GetResultCapacity() + MP_SR_GetWorkCapacity() + MP_SR_GetMaskedGrainCapacity();
  bytes += MP_SR_ScaledBytes();
  bytes += MP_SR_GammaSourceBytes() + MP_SR_StackBytes();
  return bytes;
}

// ---- Memory estimate ----

double MP_SR_EstimateMemory(float zoom, int width, int height, int patchMask, int subPixel, float sharpness,
                            int overdriveMode, int srMode, int metricAlias, int denoiseAlias, int qualityAlias,
                            int gammaAlias, int symmetryAlias, int multiExponent) {
  const double N = patchMask == 0xFC00 ? 16777216.0 : 1048576.0;
  double G = gammaAlias;
  if (srMode == 1 &&
      (gammaAlias == 1 || gammaAlias == 2 || gammaAlias == 4 || gammaAlias == 8 || gammaAlias == 16))
    G = 2.0 * gammaAlias;
  // Entries recorded by the last patch-memory allocation (kept after a release).
  const int64_t E = (g_patchList.entries / SR_CLASS_COUNT) * SR_CLASS_COUNT;
  const double F = 1248.0 * N + 4.0 * double(E);

  // A factor that is NaN, infinite or gives a side beyond 32 bits has no
  // target size (the render refuses it): no doubling is counted.
  const int sx = MP_SR_ScaledSide(zoom, width);
  const int sy = MP_SR_ScaledSide(zoom, height);
  float f = 0.0f;
  if (width > 0 && height > 0 && sx >= 0 && sy >= 0)
    f = sx >= sy ? float(sx) / float(width) : float(sy) / float(height);
  int steps = 0;
  if (f > 1.0f && f <= 65536.0f) {
    for (int k = 1; k <= 16; ++k) {
      if (f <= float(int64_t(1) << k)) {
        steps = k;
        break;
      }
    }
  }
  const int K = steps + subPixel;

  // Sizes double K times; kept in double precision, since a 32-bit width
  // overflows after a few doublings.
  double A = 6.0 * double(width) * double(height);
  double W = width, H = height;
  double D = 0.0;
  for (int i = 0; i < K; ++i) {
    if (sharpness >= 0.001f && W * H < 715827881.0) D = 10.0 * W * H;
    W *= 2.0;
    H *= 2.0;
    A *= 4.0;
  }
  A *= 1.28;
  const double variants = std::ldexp(1.0, metricAlias) * std::ldexp(1.0, denoiseAlias) *
                          std::ldexp(1.0, qualityAlias) * std::ldexp(1.0, symmetryAlias) *
                          std::ldexp(1.0, multiExponent) * G;
  if (variants > 256.0) A += 12.0 * W * H;
  const int64_t fx = int64_t(float(width) * f + 0.5f);
  const int64_t fy = int64_t(float(height) * f + 0.5f);
  if (std::fabs(W - double(fx)) >= 2.0 || std::fabs(H - double(fy)) >= 2.0) A += 6.0 * double(fx) * double(fy);
  if (overdriveMode != 0 && sharpness >= 0.001f && double(fx) * double(fy) < 715827881.0)
    D = std::max(D, 4.0 * double(fx) * double(fy));
  return 200.0 + (12.0 * double(width) * double(height) + F + A + D) / 1048576.0;
}
