// SR memory test: estimate takes factors without a target size; estimate worked examples; estimate
// of huge renders does not overflow; patch memory layout and slot count; threaded patch memory;
// patch cache lifecycle; free memory keeps training images and the cache; patch memory is kept for
// lists that fit; threaded patch memory is kept for fewer threads; stack is zero filled every time
// and grows only; renders on kept memory match renders on fresh memory; repeated renders give their
// working memory back; render succeeds under a limit just above its peak.
#include "superresolution/sr_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "core/lookup_tables.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_stack.h"
#include "support/process_memory.h"

namespace {

// Starts from a program that has not rendered yet: no working memory and no
// recorded list size (the estimate reads it), whatever earlier tests left.
class SRMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_SR_FreeMemory();
    MP_SR_ResetSettings();
    saved = MP_UI_GetIdealThreadCount();
    logging = MP_UI_GetLogging();
    entries = g_patchList.entries;
    g_patchList.entries = 0;
    MP_UI_SetLogging(0);
  }
  void TearDown() override {
    MP_SR_FreeMemory();
    MP_SR_FreePatchCache();
    MP_SR_ResetSettings();
    g_patchList.entries = entries;
    MP_SetEngineThreadCount(saved);
    MP_UI_SetLogging(logging);
  }
  int saved = 1;
  int logging = 1;
  int64_t entries = 0;
};

// The estimate's fixed part for the 2^20-slot mask, with the entries the last
// allocation recorded (0 before the first render).
double FixedPart() { return 1248.0 * 1048576.0 + 4.0 * double((g_patchList.entries / 16384) * 16384); }

}  // namespace

// A factor with no target size (NaN, infinite, or a side beyond 32 bits)
// counts no doubling instead of converting an out-of-range float.
TEST_F(SRMemoryTest, EstimateTakesFactorsWithoutATargetSize) {
  const double plain = MP_SR_EstimateMemory(1.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0);
  for (float zoom : {std::nanf(""), std::numeric_limits<float>::infinity(),
                     -std::numeric_limits<float>::infinity(), 3.0e9f, 1.0e30f}) {
    const double e = MP_SR_EstimateMemory(zoom, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0);
    EXPECT_TRUE(std::isfinite(e)) << zoom;
    EXPECT_EQ(e, plain) << zoom;
  }
  // The largest factor still counts its sixteen doublings.
  EXPECT_GT(MP_SR_EstimateMemory(65536.0f, 1, 1, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0),
            MP_SR_EstimateMemory(32768.0f, 1, 1, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0));
}

TEST_F(SRMemoryTest, EstimateWorkedExamples) {
  const double mib = 1048576.0;
  const double base = 200.0 + (12e6 + FixedPart() + 1.28 * 24e6) / mib;
  EXPECT_NEAR(MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0), base, 1e-9);
  // Sharpening adds 10 bytes per pixel of the level before the doubling.
  EXPECT_NEAR(MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.5f, 0, 0, 0, 0, 0, 1, 0, 0), base + 1e7 / mib,
              1e-9);
  EXPECT_NEAR(MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0), 1488.74, 0.01);
  // 3.5x: two doublings to 4x and a final scaling to 3.5x.
  const double a35 = 1.28 * 6e6 * 16 + 6.0 * 3500 * 3500;
  EXPECT_NEAR(MP_SR_EstimateMemory(3.5f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0),
              200.0 + (12e6 + FixedPart() + a35) / mib, 1e-9);
  // More than 256 variants keep a stack of 12 bytes per output pixel.
  EXPECT_NEAR(MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 3, 3, 3, 1, 0, 0) -
                  MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 2, 3, 3, 1, 0, 0),
              12.0 * 4e6 / mib, 1e-9);
  // Mode 1 doubles gamma-alias counts up to 16: 16 x 16 variants keep no
  // stack, 16 x 32 do; 256 curves stay 256 in both modes.
  EXPECT_NEAR(MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 1, 4, 0, 0, 16, 0, 0) -
                  MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 4, 0, 0, 16, 0, 0),
              12.0 * 4e6 / mib, 1e-9);
  EXPECT_EQ(MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 1, 0, 0, 0, 256, 0, 0),
            MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 256, 0, 0));
  // The high-precision mask has 16 times the slots.
  EXPECT_NEAR(MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xFC00, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0) -
                  MP_SR_EstimateMemory(2.0f, 1000, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0),
              1248.0 * 15.0, 1e-6);
}

TEST_F(SRMemoryTest, EstimateOfHugeRendersDoesNotOverflow) {
  // 200x on 4000 x 3000 with five extra doublings: 13 doublings, sizes far
  // beyond 32 bits.
  const double v = MP_SR_EstimateMemory(200.0f, 4000, 3000, 0xF800, 5, 0.5f, 1, 0, 0, 0, 0, 1, 0, 0);
  ASSERT_TRUE(std::isfinite(v));
  const double A = 6.0 * 4000 * 3000 * std::pow(4.0, 13) * 1.28 + 6.0 * 800000.0 * 600000.0;
  // D: the last level below 715,827,881 pixels before its doubling.
  double w = 4000, h = 3000, D = 0;
  for (int i = 0; i < 13; ++i, w *= 2, h *= 2)
    if (w * h < 715827881.0) D = 10.0 * w * h;
  EXPECT_NEAR(v, 200.0 + (12.0 * 4000 * 3000 + FixedPart() + A + D) / 1048576.0, v * 1e-12);
}

TEST_F(SRMemoryTest, PatchMemoryLayoutAndSlotCount) {
  MP_SR_AllocPatchMemory();
  ASSERT_NE(g_patchList.patchLow, nullptr);
  EXPECT_EQ(g_patchList.entries, 16 * 0x100000);
  EXPECT_EQ(g_patchList.maxPerClass, 1024);
  EXPECT_EQ(MP_SR_PatchSlotCount(), 0x100000);
  // Settings that address more slots than the list was made for get none.
  g_SR.slotCount = 0x1000000;
  EXPECT_EQ(MP_SR_PatchSlotCount(), 0);
  g_SR.slotCount = 0x100000;
  EXPECT_GE(MP_SR_WorkingMemoryBytes(), uint64_t(480) << 20);
  MP_SR_FreePatchMemory();
  EXPECT_EQ(g_patchList.patchLow, nullptr);
  EXPECT_EQ(MP_SR_PatchSlotCount(), 0);
}

TEST_F(SRMemoryTest, ThreadedPatchMemory) {
  MP_SetEngineThreadCount(1);
  MP_SR_AllocThreadedPatchMemory();
  EXPECT_EQ(threadedPatchMemoryReady, 0);
  MP_SetEngineThreadCount(4);
  MP_SR_AllocThreadedPatchMemory();
  ASSERT_EQ(threadedPatchMemoryReady, 1);
  EXPECT_EQ(g_SR.patchThreadCount, 4);
  EXPECT_EQ(threadLists.patchCount[3] - threadLists.patchCount[0], 3 * 0x100000);
  EXPECT_EQ(threadLists.patchLow[1] - threadLists.patchLow[0], 4 * 0x100000);
  threadLists.patchCount[2][77] = 5;
  MP_SR_ClearThreadedPatchCounts();
  EXPECT_EQ(threadLists.patchCount[2][77], 0u);
  MP_SR_FreeThreadedPatchMemory();
  EXPECT_EQ(threadedPatchMemoryReady, 0);
  EXPECT_EQ(threadLists.patchCount[0], nullptr);
}

TEST_F(SRMemoryTest, PatchCacheLifecycle) {
  g_SR.SRpcbit = 5;
  g_SR.SRpclen = 0;
  MP_SR_AllocPatchCacheMemory(8);
  ASSERT_NE(MP_SR_GetPatchCacheStamps(), nullptr);
  ASSERT_NE(MP_SR_GetPatchCacheValues(), nullptr);
  EXPECT_EQ(MP_SR_GetPatchCacheKeyCount(), 1048576u);
  EXPECT_EQ(MP_SR_PatchCache.stampsBytes, 4u << 20);
  EXPECT_EQ(MP_SR_PatchCache.valuesBytes, 8u << 20);  // the ".stm" file size
  EXPECT_EQ(MP_SR_PatchCache.stamp, 0);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps()[12345], SR_CACHE_EMPTY_STAMP);
  int b, v, g;
  MP_SR_GetPatchCacheIdentity(&b, &v, &g);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(v, 8);
  EXPECT_EQ(g, 99);

  // Same identity with the cache switched off: untouched.
  int32_t* stamps = MP_SR_GetPatchCacheStamps();
  stamps[7] = 3;
  g_SR.SRpclen = -1;
  MP_SR_AllocPatchCacheMemory(8);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps(), stamps);
  EXPECT_EQ(stamps[7], 3);
  // Switched on again with the same identity: kept with its entries.
  g_SR.SRpclen = 2;
  MP_SR_AllocPatchCacheMemory(8);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps()[7], 3);
  // Another gamma-alias patch step frees it, even while switched off.
  g_SR.SRpclen = -1;
  g_SR.gammaaliasps = 2;
  MP_SR_AllocPatchCacheMemory(8);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps(), nullptr);
  MP_SR_GetPatchCacheIdentity(&b, &v, &g);
  EXPECT_EQ(g, -1);
  // Bit counts beyond what memory can address leave the cache off.
  g_SR.SRpclen = 0;
  g_SR.SRpcbit = 12;
  MP_SR_AllocPatchCacheMemory(8);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps(), nullptr);
  EXPECT_EQ(MP_SR_GetPatchCacheKeyCount(), 0u);
}

TEST_F(SRMemoryTest, FreeMemoryKeepsTrainingImagesAndTheCache) {
  g_SR.SRpcbit = 5;
  g_SR.SRpclen = 0;
  MP_SR_AllocPatchCacheMemory(1);
  ASSERT_NE(MP_SR_AllocTrainImage(3, 8, 8), nullptr);
  ASSERT_EQ(MP_SR_AllocResultImage(16, 16, 1), 1);
  ASSERT_EQ(MP_SR_AllocWorkImage(16, 16), 1);
  ASSERT_EQ(MP_SR_AllocMaskedGrainBuffer(16, 16), 1);
  MP_SR_EnsureScaledBaseBuffers(6 * 64);
  MP_SR_CreateScaledTrainImage(3, 8, 8, 4, 4, MP_SR_TrainSlots[3].pixels);
  MP_SR_AllocPatchMemory();
  MP_SetEngineThreadCount(4);
  MP_SR_AllocThreadedPatchMemory();
  ASSERT_NE(MP_SR_EnsureStack(16 * 16 * 3), nullptr);
  MP_SR_FreeMemory();
  EXPECT_EQ(MP_SR_StackBytes(), 0u);
  EXPECT_EQ(threadedPatchMemoryReady, 0);
  EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);
  EXPECT_EQ(MP_SR_GetWorkImage(), nullptr);
  EXPECT_EQ(MP_SR_GetMaskedGrainBuffer(), nullptr);
  EXPECT_EQ(scaledBase.level[0], nullptr);
  EXPECT_EQ(scaledBase.capacity, 0u);
  EXPECT_EQ(MP_SR_ScaledTrain[3][0], nullptr);
  EXPECT_EQ(g_patchList.patchLow, nullptr);
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(3), 1);
  EXPECT_NE(MP_SR_GetPatchCacheValues(), nullptr);
  EXPECT_EQ(MP_SR_WorkingMemoryBytes(), MP_SR_PatchCache.stampsBytes + MP_SR_PatchCache.valuesBytes);
  MP_SR_FreeTrainImage(3);
}

TEST_F(SRMemoryTest, PatchMemoryIsKeptForListsThatFit) {
  g_SR.slotCount = 0x40000;
  MP_SR_AllocPatchMemory();
  ASSERT_NE(g_patchList.patchClassMembers, nullptr);
  uint32_t* members = g_patchList.patchClassMembers;
  const uint64_t held = MP_SR_WorkingMemoryBytes();
  // A smaller list reuses the arrays and records its own sizes.
  g_SR.slotCount = 0x20000;
  MP_SR_AllocPatchMemory();
  EXPECT_EQ(g_patchList.patchClassMembers, members);
  EXPECT_EQ(g_patchList.entries, 16 * 0x20000);
  EXPECT_EQ(g_patchList.maxPerClass, 128);
  EXPECT_EQ(MP_SR_PatchSlotCount(), 0x20000);
  EXPECT_EQ(MP_SR_WorkingMemoryBytes(), held);  // what is held, not what is used
  // A larger one is made anew at its size.
  g_SR.slotCount = 0x100000;
  MP_SR_AllocPatchMemory();
  EXPECT_EQ(g_patchList.capacitySlots, 0x100000);
  EXPECT_EQ(MP_SR_PatchSlotCount(), 0x100000);
  EXPECT_GT(MP_SR_WorkingMemoryBytes(), held);
  MP_SR_FreePatchMemory();
  EXPECT_EQ(g_patchList.capacitySlots, 0);
  EXPECT_EQ(MP_SR_PatchSlotCount(), 0);
}

TEST_F(SRMemoryTest, ThreadedPatchMemoryIsKeptForFewerThreads) {
  MP_SetEngineThreadCount(4);
  MP_SR_AllocThreadedPatchMemory();
  ASSERT_EQ(threadedPatchMemoryReady, 1);
  uint32_t* counts = threadLists.countBlock;
  MP_SetEngineThreadCount(2);
  MP_SR_AllocThreadedPatchMemory();
  ASSERT_EQ(threadedPatchMemoryReady, 1);
  EXPECT_EQ(threadLists.countBlock, counts);
  EXPECT_EQ(threadLists.threads, 2);
  EXPECT_EQ(threadLists.patchCount[1] - threadLists.patchCount[0], 0x100000);
  EXPECT_EQ(threadLists.patchCount[2], nullptr);
  EXPECT_EQ(threadLists.patchLow[3], nullptr);
  threadLists.patchCount[1][9] = 3;
  threadLists.patchCount[0][9] = 4;
  MP_SR_ClearThreadedPatchCounts();
  EXPECT_EQ(threadLists.patchCount[0][9], 0u);
  EXPECT_EQ(threadLists.patchCount[1][9], 0u);
  // More threads than the blocks hold: made anew.
  MP_SetEngineThreadCount(6);
  MP_SR_AllocThreadedPatchMemory();
  ASSERT_EQ(threadedPatchMemoryReady, 1);
  EXPECT_EQ(threadLists.capacity, 6u * 0x100000);
  EXPECT_NE(threadLists.patchCount[5], nullptr);
}

TEST_F(SRMemoryTest, StackIsZeroFilledEveryTimeAndGrowsOnly) {
  uint32_t* s = MP_SR_EnsureStack(300);
  ASSERT_NE(s, nullptr);
  std::fill(s, s + 300, 7u);
  EXPECT_EQ(MP_SR_EnsureStack(120), s);
  EXPECT_EQ(std::count(s, s + 120, 0u), 120);
  EXPECT_EQ(MP_SR_StackBytes(), 1200u);
  uint32_t* t = MP_SR_EnsureStack(5000);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(std::count(t, t + 5000, 0u), 5000);
  EXPECT_EQ(MP_SR_StackBytes(), 20000u);
  EXPECT_EQ(MP_SR_EnsureStack(UINT64_MAX / 2), nullptr);
}

namespace {

std::vector<uint16_t> Scene(int w, int h, int seed) {
  std::vector<uint16_t> im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        double v = 15000 + 400.0 * x + 200.0 * y + c * 3000;
        v += 6000 * std::sin(x * 0.8 + c + seed) * std::cos(y * 0.6 - seed);
        im[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
      }
  return im;
}

std::vector<uint16_t> Render(const SRZoomArgs& a) {
  if (MP_SR_ZoomWith(a) != MP_SUCCESS) return {};
  uint32_t W = 0, H = 0;
  const uint16_t* r = MP_SR_GetResultImage(&W, &H);
  return r ? std::vector<uint16_t>(r, r + size_t(W) * H * 3) : std::vector<uint16_t>();
}

}  // namespace

// Kept patch memory and stack hold what the last render left: a render must
// not depend on fresh memory, so after another picture it gives the same
// result as after a release.
TEST_F(SRMemoryTest, RendersOnKeptMemoryMatchRendersOnFreshMemory) {
  MP_BuildLookupTables();
  MP_SetEngineThreadCount(4);
  for (srtest::Preset preset : {srtest::Preset::Default, srtest::Preset::Heavy}) {
    SCOPED_TRACE(int(preset));
    std::vector<uint16_t> a = Scene(26, 22, 1), b = Scene(40, 34, 5);
    SRZoomArgs argsA = srtest::ZoomArgs(a.data(), 26, 22, 2.0f, preset);
    SRZoomArgs argsB = srtest::ZoomArgs(b.data(), 40, 34, 2.0f, preset);
    MP_SR_FreeMemory();
    MP_SR_FreePatchCache();
    const std::vector<uint16_t> fresh = Render(argsA);
    ASSERT_FALSE(fresh.empty());
    if (preset == srtest::Preset::Heavy) {
      EXPECT_GT(MP_SR_StackBytes(), 0u);
    }
    EXPECT_GT(g_patchList.capacitySlots, 0);  // kept after the render
    ASSERT_FALSE(Render(argsB).empty());
    MP_SR_FreePatchCache();  // the cache is not what this compares
    EXPECT_EQ(Render(argsA), fresh);
  }
}

using testsupport::ResidentMiB;

// Saving renders and then releases the working memory: after many renders of
// different sizes the process holds no more than after the first (the patch
// cache, which outlives renders, included), so the memory of each render went
// back to the system.
TEST_F(SRMemoryTest, RepeatedRendersGiveTheirWorkingMemoryBack) {
  if (!testsupport::kOwnHeap || ResidentMiB() < 0) {
    GTEST_SKIP() << "no resident-memory figure for this heap";
  }
  MP_BuildLookupTables();
  MP_SetEngineThreadCount(4);
  srtest::Picture pic = srtest::Scene(400, 300, 1);
  auto render = [&](float zoom) {
    ASSERT_EQ(MP_SR_ZoomWith(srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, zoom, srtest::Preset::Fast)),
              MP_SUCCESS);
  };
  render(2.0f);
  MP_SR_FreeMemory();
  const double base = ResidentMiB();
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    render(i % 2 ? 2.0f : 1.5f);
    const double rendering = ResidentMiB();
    MP_SR_FreeMemory();
    const double released = ResidentMiB();
    EXPECT_GT(rendering, released + 30.0);  // the render's images, patch lists and scaled copies
    EXPECT_LT(released, base + 16.0);
  }
}

// The estimate is the sum the panel and the save warn by, and it counts more
// than a render takes (patch lists for 32 patch threads, all list entries
// touched): a render runs under an address-space limit just above its own
// measured peak, which lies well below the estimate, and gives the full
// result.
TEST_F(SRMemoryTest, RenderSucceedsUnderALimitJustAboveItsPeak) {
  if (!testsupport::kOwnHeap) GTEST_SKIP() << "the sanitizers reserve address space of their own";
  auto vmMiB = [] {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1.0;
    char line[256];
    double v = -1.0;
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, "VmSize:", 7) == 0) v = std::atof(line + 7) / 1024.0;
    std::fclose(f);
    return v;
  };
  if (vmMiB() < 0) GTEST_SKIP() << "no address-space figure";
  MP_BuildLookupTables();
  MP_SetEngineThreadCount(4);
  srtest::Picture pic = srtest::Scene(600, 400, 1);
  const SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, 2.0f);
  // The peak: the address space sampled while a render runs (after one
  // render that gave the pool's threads their heaps).
  std::atomic<bool> run{true};
  std::atomic<double> peak{0.0};
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  std::thread sampler([&] {
    while (run.load()) {
      const double v = vmMiB();
      if (v > peak.load()) peak.store(v);
      // The sampling interval.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  const double before = vmMiB();
  peak.store(before);
  ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  run.store(false);
  sampler.join();
  const double need = peak.load() - before;
  const double estimate =
      MP_SR_EstimateMemory(2.0f, pic.w, pic.h, a.SRpr, a.subpixel, a.sharpen, a.sharpenodrv, a.mode, a.SRpmal,
                           a.denoisealias, a.qualityalias, a.gammaalias, a.symalias, a.multiexp);
  RecordProperty("peak_MiB", std::to_string(need));
  RecordProperty("estimate_MiB", std::to_string(estimate));
  ASSERT_GT(need, 100.0);  // the patch lists alone take more
  EXPECT_LT(need * 1.3, estimate);

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
  rlimit lim = old;
  lim.rlim_cur = rlim_t((vmMiB() + need * 1.05 + 32.0) * 1048576.0);
  if (old.rlim_cur != RLIM_INFINITY && old.rlim_cur < lim.rlim_cur) GTEST_SKIP() << "a tighter limit is set";
  ASSERT_EQ(setrlimit(RLIMIT_AS, &lim), 0);
  const int rc = MP_SR_ZoomWith(a);
  uint32_t W = 0, H = 0;
  const bool full = MP_SR_GetResultImage(&W, &H) != nullptr && W == 1200u && H == 800u;
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  ASSERT_EQ(setrlimit(RLIMIT_AS, &old), 0);
  EXPECT_EQ(rc, MP_SUCCESS);
  EXPECT_TRUE(full);
}
