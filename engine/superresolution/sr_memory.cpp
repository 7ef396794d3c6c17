#include "superresolution/sr_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_settings.h"

PatchList g_patchList{};
ThreadPatchList threadLists{};
int32_t threadedPatchMemoryReady = 0;

int32_t* patchCacheStamps = nullptr;
uint16_t* patchCacheValues = nullptr;
int32_t patchCacheStamp = 0;

namespace {

std::atomic<uint64_t> g_largeInUse{0};
std::atomic<uint64_t> g_largePeak{0};

constexpr uint64_t kHeader = 64;
constexpr uint64_t kHugePage = 2u << 20;

// Entries recorded by the last patch-memory allocation (kept after a release).
int64_t g_lastPatchEntries = 0;

struct CacheIdentity {
  int bits = 0;
  int variants = 0;
  int gammaStep = -1;
};
CacheIdentity g_cacheIdentity;
uint64_t g_cacheKeys = 0;

template <class T>
T* AllocArray(uint64_t count) {
  return static_cast<T*>(MP_SR_AllocLarge(count * sizeof(T)));
}

template <class T>
void FreeArray(T*& p) {
  MP_SR_FreeLarge(p);
  p = nullptr;
}

}  // namespace

void* MP_SR_AllocLarge(uint64_t bytes) {
  if (bytes > UINT64_MAX - kHeader) return nullptr;
  auto* raw = static_cast<unsigned char*>(std::malloc(size_t(bytes + kHeader)));
  if (raw == nullptr) return nullptr;
  std::memcpy(raw, &bytes, sizeof bytes);
  unsigned char* data = raw + kHeader;
  if (bytes >= kHugePage) {
    // Ask for huge pages on the aligned part: first touches of big tables
    // otherwise cost more than the passes over them.
    const uintptr_t begin = (uintptr_t(data) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (uintptr_t(data) + bytes) & ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  }
  const uint64_t now = g_largeInUse.fetch_add(bytes) + bytes;
  uint64_t peak = g_largePeak.load();
  while (now > peak && !g_largePeak.compare_exchange_weak(peak, now)) {
  }
  return data;
}

void MP_SR_FreeLarge(void* p) {
  if (p == nullptr) return;
  unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
  uint64_t bytes;
  std::memcpy(&bytes, raw, sizeof bytes);
  g_largeInUse.fetch_sub(bytes);
  std::free(raw);
}

uint64_t MP_SR_LargeBytesInUse() { return g_largeInUse.load(); }
uint64_t MP_SR_LargeBytesPeak() { return g_largePeak.load(); }
void MP_SR_ResetLargeBytesPeak() { g_largePeak.store(g_largeInUse.load()); }

int64_t MP_SR_PatchSlotCount() {
  const int64_t n = g_SR.slotCount;
  return g_patchList.slots >= n ? n : 0;
}

int64_t MP_SR_ThreadPatchSlotCount() {
  const int64_t n = g_SR.slotCount;
  return threadLists.slots >= n ? n : 0;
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
  l.slots = 0;
  l.solidCount = 0;
}

void MP_SR_AllocPatchMemory() {
  MP_SR_FreePatchMemory();
  PatchList& l = g_patchList;
  const int64_t N = g_SR.slotCount > 0 ? g_SR.slotCount : 0;
  const int64_t E = 16 * N;
  const int64_t M = E / SR_CLASS_COUNT;
  l.entries = E;
  l.maxPerClass = int32_t(M);
  g_lastPatchEntries = E;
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
  l.slots = N;
  l.solidCount = 0;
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
  t.slots = 0;
  t.threads = 0;
  threadedPatchMemoryReady = 0;
}

void MP_SR_AllocThreadedPatchMemory() {
  int S = MP_UI_GetIdealThreadCount();
  if (S > 32) S = 32;
  g_SR.patchThreadCount = S;
  MP_SR_FreeThreadedPatchMemory();
  if (S <= 1) return;
  ThreadPatchList& t = threadLists;
  const int64_t N = g_SR.slotCount > 0 ? g_SR.slotCount : 0;
  const uint64_t n = uint64_t(N) * uint64_t(S);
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
  for (int i = 0; i < S; ++i) {
    const uint64_t o = uint64_t(i) * uint64_t(N);
    t.patchLow[i] = t.lowBlock + o * 4;
    t.patchQuota[i] = t.quotaBlock + o;
    t.patchHigh[i] = t.highBlock + o * 4;
    t.patchCount[i] = t.countBlock + o;
    t.patchClassKey[i] = t.classKeyBlock + o;
  }
  t.slots = N;
  t.threads = S;
  threadedPatchMemoryReady = 1;
}

void MP_SR_ClearThreadedPatchCountsWorker(TaskFuncParams p) {
  uint32_t* counts = threadLists.patchCount[p.iBand];
  if (counts != nullptr) std::memset(counts, 0, size_t(threadLists.slots) * sizeof(uint32_t));
}

void MP_SR_ClearThreadedPatchCounts() {
  int S = g_SR.patchThreadCount;
  if (S > threadLists.threads) S = threadLists.threads;
  TaskFuncParams tp{};
  for (int t = 0; t < S; ++t) {
    if (threadLists.patchCount[t] == nullptr) continue;
    tp.iBand = uint32_t(t);
    MP_StartTask(&MP_SR_ClearThreadedPatchCountsWorker, &tp);
  }
  MP_WaitForTasks();
}

// ---- Patch cache ----

void MP_SR_FreePatchCache() {
  g_cacheIdentity = CacheIdentity{};
  MP_SR_FreeLarge(patchCacheStamps);
  MP_SR_FreeLarge(patchCacheValues);
  patchCacheStamps = nullptr;
  patchCacheValues = nullptr;
  g_cacheKeys = 0;
}

void MP_SR_AllocPatchCacheMemory(int variantCount) {
  const int b = g_SR.SRpcbit;
  const int g = g_SR.gammaaliasps;
  if (b != g_cacheIdentity.bits || variantCount != g_cacheIdentity.variants || g != g_cacheIdentity.gammaStep)
    MP_SR_FreePatchCache();
  if (g_SR.SRpclen < 0) return;
  // 2^(4b) keys: 64-bit, since 7 bits already need 2^28 keys of 8 bytes.
  // Bit counts beyond 8 would address more keys than memory; the cache is off.
  if (b < 1 || b > 8) {
    MP_SR_FreePatchCache();
    return;
  }
  const uint64_t K = uint64_t(1) << (4 * b);
  if (patchCacheStamps == nullptr) patchCacheStamps = AllocArray<int32_t>(K);
  if (patchCacheValues == nullptr) {
    patchCacheValues = AllocArray<uint16_t>(K * 4);
    if (patchCacheValues != nullptr && patchCacheStamps != nullptr) {
      for (uint64_t k = 0; k < K; ++k) patchCacheStamps[k] = SR_CACHE_EMPTY_STAMP;
    }
    patchCacheStamp = 0;
  }
  if (patchCacheStamps == nullptr || patchCacheValues == nullptr) {
    // The cache is off for this render.
    MP_SR_FreePatchCache();
    return;
  }
  g_cacheKeys = K;
  g_cacheIdentity = CacheIdentity{b, variantCount, g};
  MP_Log("MP_SR_AllocPatchCacheMemory - SRpcbit: %d - Shifts: %d \r\n", b, variantCount);
}

int32_t* MP_SR_GetPatchCacheStamps() { return patchCacheStamps; }
uint16_t* MP_SR_GetPatchCacheValues() { return patchCacheValues; }
int MP_SR_GetPatchCacheBits() { return g_SR.SRpcbit; }
uint64_t MP_SR_GetPatchCacheKeyCount() {
  return patchCacheStamps != nullptr && patchCacheValues != nullptr ? g_cacheKeys : 0;
}

void MP_SR_GetPatchCacheIdentity(int* bits, int* variantCount, int* gammaAliasStep) {
  if (bits) *bits = g_cacheIdentity.bits;
  if (variantCount) *variantCount = g_cacheIdentity.variants;
  if (gammaAliasStep) *gammaAliasStep = g_cacheIdentity.gammaStep;
}

// ---- Memory estimate ----

double MP_SR_EstimateMemory(float zoom, int width, int height, int patchMask, int subPixel, float sharpness,
                            int overdriveMode, int srMode, int metricAlias, int denoiseAlias, int qualityAlias,
                            int gammaAlias, int symmetryAlias, int multiExponent) {
  const double N = patchMask == 0xFC00 ? 16777216.0 : 1048576.0;
  double G = gammaAlias;
  if (srMode == 1 && (gammaAlias == 1 || gammaAlias == 2 || gammaAlias == 4 || gammaAlias == 8 || gammaAlias == 16))
    G = 2.0 * gammaAlias;
  const int64_t E = (g_lastPatchEntries / SR_CLASS_COUNT) * SR_CLASS_COUNT;
  const double F = 1248.0 * N + 4.0 * double(E);

  const int sx = int(float(width) * zoom + 0.5f);
  const int sy = int(float(height) * zoom + 0.5f);
  float f = 0.0f;
  if (width > 0 && height > 0) f = sx >= sy ? float(sx) / float(width) : float(sy) / float(height);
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
