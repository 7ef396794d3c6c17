// SR matching test: flat blocks add the interpolation with the flat shift; best mode takes the
// nearest record and its values; probes visit neighbour classes in order within the range;
// candidates far from the block mean are moved to it; arrangement sets find turned and permuted
// records; deep mode averages accepted candidates up to the limit; channel shortcut copies the
// close channel plus its mean difference; borders stay empty and bands do not change the result;
// cache key and stored increments; shared cache gives the single thread result; gamma loop adaptive
// levels and flat exit; four record search equals the table walk; run search equals the search per
// class; run searches of the other modes equal the search per class.
#include "superresolution/sr_matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/cpu_features.h"
#include "superresolution/sr_classes.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_stack.h"
#include "superresolution/sr_tables.h"

namespace {

using Image = std::vector<uint16_t>;

// One record of a hand-made classed patch list.
struct Rec {
  int cls;
  uint16_t low[4];   // 8-bit query values
  uint16_t high[4];  // answer values, already scaled by 2^-s
};

// A 2 x 2 source holding the block P on every channel.
Image Block(int p0, int p1, int p2, int p3) {
  Image im(12);
  const int P[4] = {p0, p1, p2, p3};
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) im[k * 3 + c] = uint16_t(P[k]);
  return im;
}

// Output values O0..O3 of channel c of the block at (0, 0).
std::vector<int> Outputs(const Image& dst, int W, int c) {
  auto at = [&](int x, int y) { return int(dst[(size_t(y) * W + x) * 3 + c]); };
  return {at(1, 1), at(2, 1), at(1, 2), at(2, 2)};
}

class SRMatchingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = std::make_unique<PatchList>();
    std::memcpy(saved.get(), &g_patchList, sizeof(PatchList));
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    MP_SR_ResetSettings();
    g_SR.SRpclen = -1;
    g_SR.SRpfcd = 0;
    for (int i = 0; i < SR_CURVE_SIZE; ++i) methodTables[0][i] = uint16_t(i);
    methodTable = methodTables[0];
    MP_SR_CalcDistancePowerTable(2.0f, 0);
    MP_SR_CalcDistancePowerTable(1.0f, 1);
    Install({});
  }
  void TearDown() override {
    std::memcpy(&g_patchList, saved.get(), sizeof(PatchList));
    MP_SR_FreePatchCache();
    MP_SR_ResetSettings();
    MP_UI_SetLogging(logging);
  }

  // Records sorted into classes, members numbered in class order.
  void Install(std::vector<Rec> recs) {
    std::stable_sort(recs.begin(), recs.end(), [](const Rec& a, const Rec& b) { return a.cls < b.cls; });
    low.assign(recs.size() * 4 + 4, 0);
    high.assign(recs.size() * 4 + 4, 0);
    members.resize(recs.size() + 1);
    std::fill(std::begin(g_patchList.classCount), std::end(g_patchList.classCount), 0u);
    for (size_t i = 0; i < recs.size(); ++i) {
      std::copy(recs[i].low, recs[i].low + 4, low.begin() + i * 4);
      std::copy(recs[i].high, recs[i].high + 4, high.begin() + i * 4);
      members[i] = uint32_t(i);
      g_patchList.classCount[recs[i].cls]++;
    }
    uint32_t total = 0;
    for (int c = 0; c < SR_CLASS_COUNT; ++c) {
      g_patchList.classStart[c] = total;
      total += g_patchList.classCount[c];
    }
    g_patchList.patchLow = low.data();
    lowBytes.assign(low.size(), 0);
    g_patchList.lowBytes = MP_SR_PackLowBytes(low.data(), uint32_t(recs.size()), lowBytes.data());
    g_patchList.patchHigh = high.data();
    g_patchList.patchClassMembers = members.data();
    g_patchList.solidCount = int32_t(recs.size());
    g_patchList.membersInOrder = true;
  }

  // Runs `task` over the whole source in `bands` column bands.
  Image Run(MP_TaskFunc task, const Image& src, int w, int h, int shift, int m, int bands = 1, Image dst = {}) {
    if (dst.empty()) dst.assign(size_t(4) * w * h * 3, 0);
    SRMatchJob job{};
    job.W = 2 * w;
    job.H = 2 * h;
    job.w = w;
    job.h = h;
    job.shift = shift;
    job.metrics = m;
    job.firstCurve = first;
    job.lastCurve = last;
    job.curves = MP_SR_GammaSlotsSideBySide(first, last);
    job.firstCurveEntries = MP_SR_GammaSlot(first);
    job.src = src.data();
    job.dst = dst.data();
    TaskFuncParams p{};
    p.iFirstRow = 0;
    p.iEndRow = uint32_t(h - 1);
    p.iUserA = uint32_t(bands);
    p.pJob = &job;
    for (int b = 0; b < bands; ++b) {
      p.iBand = uint32_t(b);
      task(p);
    }
    return dst;
  }

  std::unique_ptr<PatchList> saved;
  std::vector<uint16_t> low, high;
  std::vector<uint8_t> lowBytes;
  std::vector<uint32_t> members;
  int first = 0, last = 0;
  int logging = 1;
};

// The detailed test block: sigma far above the flat threshold.
constexpr int kP[4] = {10000, 30000, 50000, 20000};
constexpr int kMu = (10000 + 30000 + 50000 + 20000) >> 2;  // 27500
constexpr int kQ = kMu >> 2;                               // its class through the identity curve
constexpr uint16_t kU[4] = {10000 >> 8, 30000 >> 8, 50000 >> 8, 20000 >> 8};

Rec At(int cls, int d0, uint16_t h0, uint16_t h1, uint16_t h2, uint16_t h3) {
  return {cls, {uint16_t(kU[0] + d0), kU[1], kU[2], kU[3]}, {h0, h1, h2, h3}};
}

}  // namespace

TEST_F(SRMatchingTest, FlatBlocksAddTheInterpolationWithTheFlatShift) {
  struct Case {
    int p[4];
    int shift, m;
    std::vector<int> out;
  };
  const Case cases[] = {
      // The block sampled a quarter and three quarters of a pixel in: the
      // patches' geometry, in which source pixel x covers outputs 2x, 2x + 1.
      {{100, 200, 300, 400}, 0, 1, {175, 225, 275, 325}},
      {{100, 200, 300, 400}, 2, 1, {43, 56, 68, 81}},
      {{100, 200, 300, 400}, 1, 2, {175, 225, 275, 325}},  // one contribution stands for both metrics
      {{5000, 5000, 5000, 5000}, 3, 4, {2500, 2500, 2500, 2500}},
  };
  for (const Case& c : cases) {
    const Image dst = Run(&MP_SR_MatchBlocks, Block(c.p[0], c.p[1], c.p[2], c.p[3]), 2, 2, c.shift, c.m);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Outputs(dst, 4, ch), c.out) << c.shift << " " << c.m;
  }
}

TEST_F(SRMatchingTest, BestModeTakesTheNearestRecordAndItsValues) {
  // The exact record in the block's class wins over a near one.
  Install({At(kQ, 5, 1000, 2000, 3000, 4000), At(kQ, 0, 5000, 6000, 7000, 8000)});
  g_SR.SRmse = 1;
  Image dst = Run(&MP_SR_MatchBlocks, Block(kP[0], kP[1], kP[2], kP[3]), 2, 2, 0, 1);
  EXPECT_EQ(Outputs(dst, 4, 0), (std::vector<int>{5000, 6000, 7000, 8000}));
  // A generous good-enough distance stops at the first record that meets it.
  g_SR.SRmse = 65536;
  dst = Run(&MP_SR_MatchBlocks, Block(kP[0], kP[1], kP[2], kP[3]), 2, 2, 0, 1);
  EXPECT_EQ(Outputs(dst, 4, 0), (std::vector<int>{1000, 2000, 3000, 4000}));
}

TEST_F(SRMatchingTest, ProbesVisitNeighbourClassesInOrderWithinTheRange) {
  // Equal distances in q - 1 and q + 1: q - 1 is probed first and wins the tie.
  Install({At(kQ + 1, 1, 900, 900, 900, 900), At(kQ - 1, 1, 700, 700, 700, 700)});
  g_SR.SRmse = 1;
  g_SR.SRbc = 40;
  Image dst = Run(&MP_SR_MatchBlocks, Block(kP[0], kP[1], kP[2], kP[3]), 2, 2, 0, 1);
  EXPECT_EQ(Outputs(dst, 4, 0), (std::vector<int>{700, 700, 700, 700}));
  // The smallest range visits only the block's own class: no record, so the
  // interpolation is added once per metric with the full shift.
  g_SR.SRbc = 1;
  dst = Run(&MP_SR_MatchBlocks, Block(kP[0], kP[1], kP[2], kP[3]), 2, 2, 1, 2);
  // P = 10000, 30000, 50000, 20000 sampled a quarter pixel in, in sixteenths.
  const std::vector<int> twice = {2 * ((350000 >> 4) >> 1), 2 * ((410000 >> 4) >> 1), 2 * ((570000 >> 4) >> 1),
                                  2 * ((430000 >> 4) >> 1)};
  EXPECT_EQ(Outputs(dst, 4, 0), twice);
}

TEST_F(SRMatchingTest, CandidatesFarFromTheBlockMeanAreMovedToIt) {
  // |delta| 32767 adds the candidate as it is; 32768 moves it to the block's mean.
  for (int d : {32767, 32768}) {
    const uint16_t v = uint16_t(kMu + d);
    Install({At(kQ, 0, v, v, v, v)});
    const Image dst = Run(&MP_SR_MatchBlocks, Block(kP[0], kP[1], kP[2], kP[3]), 2, 2, 0, 1);
    const int expect = d < 32768 ? v : v - d;
    EXPECT_EQ(Outputs(dst, 4, 0), (std::vector<int>(4, expect))) << d;
  }
}

TEST_F(SRMatchingTest, ArrangementSetsFindTurnedAndPermutedRecords) {
  // The record is the exact match mirrored left-right (positions 1, 0, 3, 2):
  // the oriented set finds it and puts its values back in place.
  const Rec mirrored{kQ, {kU[1], kU[0], kU[3], kU[2]}, {600, 500, 800, 700}};
  const Rec far{kQ, {0, 0, 0, 0}, {1, 1, 1, 1}};
  Install({far, mirrored});
  g_SR.SRmse = 1;
  const Image src = Block(kP[0], kP[1], kP[2], kP[3]);
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocksOriented, src, 2, 2, 0, 1), 4, 0),
            (std::vector<int>{500, 600, 700, 800}));
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocks, src, 2, 2, 0, 1), 4, 0), (std::vector<int>{600, 500, 800, 700}));
  // Positions 0, 1, 3, 2 are no symmetry of the square; only the full set finds them.
  const Rec swapped{kQ, {kU[0], kU[1], kU[3], kU[2]}, {500, 600, 800, 700}};
  Install({far, swapped});
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocksPermuted, src, 2, 2, 0, 1), 4, 0),
            (std::vector<int>{500, 600, 700, 800}));
  g_SR.SRpds = 4;
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocksPermutedDeep, src, 2, 2, 0, 1), 4, 0),
            (std::vector<int>{500, 600, 700, 800}));
}

TEST_F(SRMatchingTest, DeepModeAveragesAcceptedCandidatesUpToTheLimit) {
  Install(
      {At(kQ, 0, 1000, 1000, 1000, 1000), At(kQ, 1, 2000, 2000, 2000, 2000), At(kQ, 2, 6000, 6000, 6000, 6000)});
  g_SR.SRmse = 1024;
  const Image src = Block(kP[0], kP[1], kP[2], kP[3]);
  g_SR.SRpds = 2;
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocksDeep, src, 2, 2, 0, 1), 4, 0), (std::vector<int>(4, 1500)));
  g_SR.SRpds = 99;
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocksDeep, src, 2, 2, 0, 1), 4, 0), (std::vector<int>(4, 3000)));
  // Two metrics: the sums carry over, so the limit holds for the whole block;
  // each metric applies the running average with shift 1.
  g_SR.SRpds = 2;
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocksDeep, src, 2, 2, 1, 2), 4, 0), (std::vector<int>(4, 3000)));
  // Nothing below the acceptance distance: the best candidate alone.
  Install({At(kQ, 120, 4000, 4000, 4000, 4000), At(kQ, 125, 9000, 9000, 9000, 9000)});
  g_SR.SRmse = 1;
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocksDeep, src, 2, 2, 0, 1), 4, 0), (std::vector<int>(4, 4000)));
}

TEST_F(SRMatchingTest, ChannelShortcutCopiesTheCloseChannelPlusItsMeanDifference) {
  Install({At(kQ, 0, 5000, 6000, 7000, 8000)});
  g_SR.SRmse = 1;
  g_SR.SRpfcd = 512;
  Image src = Block(kP[0], kP[1], kP[2], kP[3]);
  for (int k = 0; k < 4; ++k) {
    src[k * 3 + 1] = uint16_t(kP[k] + 300);  // close to channel 0
    src[k * 3 + 2] = uint16_t(kP[k] + 700);  // close to channel 1 only
  }
  Image dst = Run(&MP_SR_MatchBlocks, src, 2, 2, 0, 1);
  EXPECT_EQ(Outputs(dst, 4, 1), (std::vector<int>{5300, 6300, 7300, 8300}));
  EXPECT_EQ(Outputs(dst, 4, 2), (std::vector<int>{5700, 6700, 7700, 8700}));
  // A value below 1024 or a switched-off shortcut: the channel is matched itself.
  src[1] = 1000;
  dst = Run(&MP_SR_MatchBlocks, src, 2, 2, 0, 1);
  EXPECT_NE(Outputs(dst, 4, 1), (std::vector<int>{5300, 6300, 7300, 8300}));
  g_SR.SRpfcd = 0;
  src[1] = uint16_t(kP[0] + 300);
  dst = Run(&MP_SR_MatchBlocks, src, 2, 2, 0, 1);
  EXPECT_NE(Outputs(dst, 4, 1), (std::vector<int>{5300, 6300, 7300, 8300}));
}

TEST_F(SRMatchingTest, BordersStayEmptyAndBandsDoNotChangeTheResult) {
  // Many random records and a random source.
  std::vector<Rec> recs;
  uint32_t s = 5;
  auto next = [&] { return (s = s * 1664525u + 1013904223u) >> 8; };
  for (int i = 0; i < 4000; ++i) {
    Rec r{int(next() % SR_CLASS_COUNT), {}, {}};
    for (int k = 0; k < 4; ++k) {
      r.low[k] = uint16_t(next() & 255);
      r.high[k] = uint16_t(next() & 0xFFFF);
    }
    recs.push_back(r);
  }
  Install(recs);
  const int w = 23, h = 17;
  Image src(size_t(w) * h * 3);
  for (auto& v : src) v = uint16_t(next() & 0xFFFF);
  g_SR.SRpfcd = 512;
  for (MP_TaskFunc task : {&MP_SR_MatchBlocks, &MP_SR_MatchBlocksOrientedDeep, &MP_SR_MatchBlocksPermuted}) {
    const Image one = Run(task, src, w, h, 0, 2);
    EXPECT_EQ(Run(task, src, w, h, 0, 2, 5), one);
    const int W = 2 * w, H = 2 * h;
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(one[size_t(x) * 3 + c], 0);
        EXPECT_EQ(one[(size_t(H - 1) * W + x) * 3 + c], 0);
      }
    for (int y = 0; y < H; ++y) {
      EXPECT_EQ(one[size_t(y) * W * 3], 0);
      EXPECT_EQ(one[(size_t(y) * W + W - 1) * 3], 0);
    }
  }
}

TEST_F(SRMatchingTest, CacheKeyAndStoredIncrements) {
  EXPECT_EQ(MP_SR_PatchCacheKey(65535, 0, 32768, 2048, 5), 31u + (0u << 5) + (16u << 10) + (1u << 15));
  // With 5 key bits a key keeps intervals of 2048: kC is its own key's
  // representative block, kD another block of the same key.
  constexpr int kC[4] = {9216, 29696, 50176, 19456};
  constexpr int kD[4] = {8300, 30500, 49500, 20400};
  int R[4];
  MP_SR_PatchCacheKeyBlock(kD, 5, R);
  EXPECT_EQ(std::vector<int>(R, R + 4), std::vector<int>(kC, kC + 4));
  const uint32_t key = MP_SR_PatchCacheKey(kC[0], kC[1], kC[2], kC[3], 5);
  ASSERT_EQ(MP_SR_PatchCacheKey(kD[0], kD[1], kD[2], kD[3], 5), key);
  auto exact = [](const int* P, uint16_t h) {  // the exact match of P in its class, answering h
    return Rec{((P[0] + P[1] + P[2] + P[3]) >> 2) >> 2,
               {uint16_t(P[0] >> 8), uint16_t(P[1] >> 8), uint16_t(P[2] >> 8), uint16_t(P[3] >> 8)},
               {h, uint16_t(h + 1000), uint16_t(h + 2000), uint16_t(h + 3000)}};
  };
  const std::vector<Rec> both = {exact(kC, 5000), exact(kD, 600)};
  g_SR.SRmse = 1;
  // Without the cache each block finds its own record.
  Install(both);
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocks, Block(kD[0], kD[1], kD[2], kD[3]), 2, 2, 0, 1), 4, 0),
            (std::vector<int>{600, 1600, 2600, 3600}));

  g_SR.SRpcbit = 5;
  g_SR.SRpclen = 0;
  MP_SR_AllocPatchCacheMemory(1);
  ASSERT_NE(MP_SR_GetPatchCacheStamps(), nullptr);
  MP_SR_PatchCache.stamp = 1;
  // With it, the block takes and stores the result of its key's
  // representative block, on top of what it held.
  Image base(48, 100);
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocks, Block(kD[0], kD[1], kD[2], kD[3]), 2, 2, 0, 1, 1, base), 4, 2),
            (std::vector<int>{5100, 6100, 7100, 8100}));
  EXPECT_EQ(MP_SR_GetPatchCacheStamps()[key], 1);
  const uint16_t* v = MP_SR_GetPatchCacheValues() + key * 4;
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{5000, 6000, 7000, 8000}));
  // The list no longer matters: the cache adds the stored increments.
  Install({At(kQ, 0, 1, 1, 1, 1)});
  EXPECT_EQ(Outputs(Run(&MP_SR_MatchBlocks, Block(kC[0], kC[1], kC[2], kC[3]), 2, 2, 0, 1, 1, base), 4, 2),
            (std::vector<int>{5100, 6100, 7100, 8100}));
  // A later render with cache length 0 recomputes and replaces the entry.
  Install({exact(kC, 1)});
  MP_SR_PatchCache.stamp = 2;
  Run(&MP_SR_MatchBlocks, Block(kD[0], kD[1], kD[2], kD[3]), 2, 2, 0, 1);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps()[key], 2);
  EXPECT_EQ(v[0], 1);
  // Flat blocks never enter the cache.
  const uint32_t flatKey = MP_SR_PatchCacheKey(7000, 7000, 7000, 7000, 5);
  Run(&MP_SR_MatchBlocks, Block(7000, 7000, 7000, 7000), 2, 2, 0, 1);
  EXPECT_EQ(MP_SR_GetPatchCacheStamps()[flatKey], SR_CACHE_EMPTY_STAMP);
}

TEST_F(SRMatchingTest, SharedCacheGivesTheSingleThreadResult) {
  // A repeating pattern: many blocks share keys, stored and read by
  // concurrent tasks.
  std::vector<Rec> recs;
  for (int i = 0; i < 2000; ++i)
    recs.push_back(
        {(i * 37) % SR_CLASS_COUNT,
         {uint16_t(i & 255), uint16_t((i * 7) & 255), uint16_t((i * 13) & 255), uint16_t((i * 3) & 255)},
         {uint16_t(i * 11), uint16_t(i * 5), uint16_t(i * 17), uint16_t(i * 23)}});
  Install(recs);
  const int w = 64, h = 48;
  g_SR.SRpcbit = 5;
  g_SR.SRpclen = 0;
  // Samples 2048 k + 1024 give equal keys only for equal blocks; with the
  // jitter, blocks of one key differ, and the order in which tasks meet them
  // must not matter either.
  for (int jitter : {0, 1}) {
    SCOPED_TRACE(jitter ? "jittered" : "key centres");
    Image src(size_t(w) * h * 3);
    uint32_t seed = 7;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          seed = seed * 1664525u + 1013904223u;
          const int offset = jitter ? int(seed >> 21) : 1024;  // 0..2047: inside the key's interval
          src[(size_t(y) * w + x) * 3 + c] = uint16_t((x % 4) * 12288 + (y % 3) * 4096 + c * 2048 + offset);
        }
    for (MP_TaskFunc task : {&MP_SR_MatchBlocksOriented, &MP_SR_MatchBlocksDeep}) {
      g_SR.SRpds = task == &MP_SR_MatchBlocksDeep ? 3 : 0;
      MP_SR_FreePatchCache();
      MP_SR_AllocPatchCacheMemory(1);
      MP_SR_PatchCache.stamp = 1;
      const Image reference = Run(task, src, w, h, 0, 2);
      MP_SR_FreePatchCache();
      MP_SR_AllocPatchCacheMemory(1);
      MP_SR_PatchCache.stamp = 1;
      Image dst(size_t(4) * w * h * 3, 0);
      SRMatchJob job{2 * w, 2 * h, w, h, 0, 2, 0, 0, 0, src.data(), dst.data()};
      TaskFuncParams p{};
      p.iFirstRow = 0;
      p.iEndRow = uint32_t(h - 1);
      p.iUserA = 8;
      p.pJob = &job;
      for (int b = 0; b < 8; ++b) {
        p.iBand = uint32_t(b);
        MP_StartTask(task, &p);
      }
      MP_WaitForTasks();
      EXPECT_EQ(dst, reference);
    }
  }
}

TEST_F(SRMatchingTest, GammaLoopAdaptiveLevelsAndFlatExit) {
  // Curves 0..3 are the identity, 4..15 a strong gamma: a block that the
  // adaptive rule gives level 2 sees curves 0..3 only, four times each.
  for (int g = 0; g < 16; ++g) MP_SR_CalcGammaTable(g < 4 ? 1.0f : 2.0f, g, 0);
  first = 0;
  last = 15;
  g_SR.SReq = 2000;  // F = 3700
  const int F = (2000 * 185) / 100;
  const int d = F * 13 / 10;  // sigma about 1.3 F: levels 1 and 2 hold, 3 does not
  const Image src = Block(30000 - d, 30000 + d, 30000 - d, 30000 + d);
  g_SR.gammaadaptive = 256;
  g_SR.SRbc = 1;  // no neighbour classes and no records: the interpolation
  Image dst = Run(&MP_SR_MatchBlocksGammas, src, 2, 2, 4, 1);
  const uint16_t* t = MP_SR_GammaSlot(0);
  const int q0 = t[30000 - d], q1 = t[30000 + d];
  // Columns q0, q1: the outputs a quarter and three quarters of the way across.
  EXPECT_EQ(Outputs(dst, 4, 0)[0], 4 * (((12 * q0 + 4 * q1) >> 4) >> 2));
  EXPECT_EQ(Outputs(dst, 4, 0)[1], 4 * (((4 * q0 + 12 * q1) >> 4) >> 2));
  // Without the adaptive rule all sixteen curves add their share.
  g_SR.gammaadaptive = 0;
  dst = Run(&MP_SR_MatchBlocksGammas, src, 2, 2, 4, 1);
  int sum = 0;
  for (int g = 0; g < 16; ++g)
    sum += ((12 * MP_SR_GammaSlot(g)[30000 - d] + 4 * MP_SR_GammaSlot(g)[30000 + d]) >> 4) >> 4;
  EXPECT_EQ(Outputs(dst, 4, 0)[0], sum);
  // A block flat under curve 0 adds the unmapped interpolation for all curves.
  dst = Run(&MP_SR_MatchBlocksGammas, Block(5000, 5000, 5000, 5000), 2, 2, 4, 1);
  EXPECT_EQ(Outputs(dst, 4, 0), (std::vector<int>(4, (5000 >> 4) * 16)));
  // With the adaptive rule it takes the highest level, 3: curves 0..1, the
  // shift lowered by 3.
  g_SR.gammaadaptive = 256;
  dst = Run(&MP_SR_MatchBlocksGammas, Block(5000, 5000, 5000, 5000), 2, 2, 4, 1);
  EXPECT_EQ(Outputs(dst, 4, 0), (std::vector<int>(4, (5000 >> 1) * 2)));
  // Flat under an odd first curve, the loop goes on: curve 1's block, then
  // the unmapped block for the fourteen curves from the even curve 2 on.
  g_SR.gammaadaptive = 0;
  MP_SR_CalcGammaTable(2.0f, 1, 0);
  first = 1;
  dst = Run(&MP_SR_MatchBlocksGammas, Block(5000, 5000, 5000, 5000), 2, 2, 4, 1);
  const int mapped = MP_SR_GammaSlot(1)[5000];
  ASSERT_NE(mapped, 5000);
  EXPECT_EQ(Outputs(dst, 4, 0), (std::vector<int>(4, (mapped >> 4) + (5000 >> 4) * 14)));
}

// The square distance table is searched four records at a time: the same
// best record, ties and early ends as the walk through the table, for
// members in any order and class sizes that are not multiples of four.
TEST_F(SRMatchingTest, FourRecordSearchEqualsTheTableWalk) {
  uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(n));
  };
  std::vector<Rec> recs;
  for (int i = 0; i < 203; ++i) {
    const int cls = kQ - 3 + next(7);
    Rec r{cls, {}, {}};
    for (int k = 0; k < 4; ++k) {
      r.low[k] = uint16_t(std::clamp(int(kU[k]) + next(41) - 20, 1, 254));  // no difference of 255
      r.high[k] = uint16_t(next(60000));
    }
    if (i % 3 == 2) {  // an equal distance in the same class
      r.cls = recs.back().cls;
      std::copy(recs.back().low, recs.back().low + 4, r.low);
    }
    recs.push_back(r);
  }
  Install(recs);
  std::reverse(members.begin(), members.end() - 1);  // members out of record order
  g_patchList.membersInOrder = false;
  // Blocks near the records' values with the mean (and so the class) of kP.
  std::vector<Image> blocks;
  for (int i = 0; i < 40; ++i) {
    const int d = next(4001) - 2000, e = next(4001) - 2000;
    blocks.push_back(Block(kP[0] + d, kP[1] - d, kP[2] + e, kP[3] - e));
  }
  g_SR.SRbc = 40;
  for (int mse : {1, 4000, 30000}) {
    SCOPED_TRACE(mse);
    g_SR.SRmse = mse;
    MP_SR_CalcDistancePowerTable(2.0f, 0);
    std::vector<Image> fast;
    for (const Image& b : blocks) fast.push_back(Run(&MP_SR_MatchBlocks, b, 2, 2, 0, 1));
    distancePowerTable[0][256 + 255] += 1;  // no longer the square table: the table walk
    ASSERT_EQ(fast.size(), 40u);
    for (size_t i = 0; i < blocks.size(); ++i)
      EXPECT_EQ(fast[i], Run(&MP_SR_MatchBlocks, blocks[i], 2, 2, 0, 1)) << i;
  }
}

TEST_F(SRMatchingTest, RunSearchEqualsTheSearchPerClass) {
  // Records of neighbouring classes back to back: the search over their run
  // (on every vector path) ends on the record that the search class by class
  // ends on, with ties in one class and across classes, good-enough
  // distances met early, late or never, short and long runs, records near
  // the block and records up to 250 away in a value, good-enough limits
  // below and above the largest distance, the wide path sweeping once and
  // twice; the block's class in the middle of the range and at both ends.
  uint32_t seed = 777;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(n));
  };
  struct Path {
    MP_CpuLevel level;
    bool once;
    const char* name;
  };
  constexpr Path kPaths[] = {{MP_CpuLevel::Avx2, true, ", AVX2"},
                             {MP_CpuLevel::Avx2, false, ", AVX2 two sweeps"},
                             {MP_CpuLevel::Sse2, true, ", SSE2"},
                             {MP_CpuLevel::Portable, true, ", portable"}};
  struct Restore {
    ~Restore() {
      MP_CPU_ResetCap();
      MP_SR_SetMatchSweepOnce(true);
    }
  } restore;
  // Records around the block's values or around their mirror image (255 - u:
  // every record far from every block); nearFrom: the records of the classes
  // nearer than this to the block's are far (the first good-enough record in
  // probe order then lies further out, on either side).
  struct Records {
    int count, spread;
    bool far;
    int nearFrom = 0;
  };
  // The block's class in the middle of the range and at either end, where
  // the probed range is cut short: a curve shifted so that the block's mean
  // lands on that class (the query values do not go through the curve).
  for (const int target : {kQ, 0, 1, SR_CLASS_COUNT - 2, SR_CLASS_COUNT - 1}) {
    for (int i = 0; i < SR_CURVE_SIZE; ++i)
      methodTables[0][i] = uint16_t(std::clamp(i + 4 * (target - kQ), 0, SR_CURVE_SIZE - 1));
    for (const Records& set : {Records{203, 10, false}, Records{1500, 10, false}, Records{600, 250, false},
                               Records{100, 250, false}, Records{300, 10, true}, Records{400, 10, false, 4}}) {
      SCOPED_TRACE(testing::Message() << "class " << target << ", " << set.count << " records, spread "
                                      << set.spread << (set.far ? ", far" : "") << ", near from " << set.nearFrom);
      std::vector<Rec> recs;
      for (int i = 0; i < set.count; ++i) {
        Rec r{std::clamp(target - 6 + next(13), 0, SR_CLASS_COUNT - 1), {}, {}};
        for (int k = 0; k < 4; ++k) {
          const int centre = set.far ? 255 - kU[k] : kU[k];
          r.low[k] = uint16_t(std::clamp(centre + next(2 * set.spread + 1) - set.spread, 1, 254));
          r.high[k] = uint16_t(next(60000));
        }
        if (i > 0 && i % 3 == 2) {  // an equal distance in the same class
          r.cls = recs.back().cls;
          std::copy(recs.back().low, recs.back().low + 4, r.low);
        } else if (i > 0 && i % 5 == 4) {  // an equal distance in another class
          const Rec& o = recs[size_t(next(int(recs.size())))];
          std::copy(o.low, o.low + 4, r.low);
        }
        if (std::abs(r.cls - target) < set.nearFrom)
          for (int k = 0; k < 4; ++k) r.low[k] = uint16_t(std::clamp(255 - kU[k] + next(21) - 10, 1, 254));
        recs.push_back(r);
      }
      Install(recs);
      std::vector<Image> blocks;
      for (int i = 0; i < 40; ++i) {
        const int d = next(2001) - 1000, e = next(2001) - 1000;
        blocks.push_back(Block(kP[0] + d, kP[1] - d, kP[2] + e, kP[3] - e));
      }
      for (int bc : {3, 12, 40}) {
        for (int mse : {1, 4000, 30000, 3000000}) {
          SCOPED_TRACE(testing::Message() << "range " << bc << ", good enough " << mse);
          g_SR.SRbc = bc;
          g_SR.SRmse = mse;
          g_patchList.membersInOrder = false;
          std::vector<Image> perClass;
          for (const Image& b : blocks) perClass.push_back(Run(&MP_SR_MatchBlocks, b, 2, 2, 0, 1));
          g_patchList.membersInOrder = true;
          for (const Path& path : kPaths) {
            MP_CPU_SetCap(path.level);
            MP_SR_SetMatchSweepOnce(path.once);
            ASSERT_EQ(perClass.size(), 40u);
            for (size_t i = 0; i < blocks.size(); ++i)
              EXPECT_EQ(perClass[i], Run(&MP_SR_MatchBlocks, blocks[i], 2, 2, 0, 1)) << "block " << i << path.name;
          }
          MP_CPU_ResetCap();
          MP_SR_SetMatchSweepOnce(true);
        }
      }
    }
  }
}

TEST_F(SRMatchingTest, RunSearchesOfTheOtherModesEqualTheSearchPerClass) {
  // Deep mode and the 6- and 24-arrangement sets, best and deep: the search
  // over the run of probed classes (on every vector path) gives the output
  // of the search class by class, with ties between records of one class
  // and of two classes, between the arrangements of one record (turned,
  // permuted and repeated values), limits on the averaged candidates met
  // early or never, two metrics whose state carries over, and classes longer
  // than one sweep's buffer; the block's class in the middle of the range
  // and at both ends (a curve shifted as above).
  uint32_t seed = 4242;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(n));
  };
  constexpr MP_CpuLevel kLevels[] = {MP_CpuLevel::Avx2, MP_CpuLevel::Sse2, MP_CpuLevel::Portable};
  struct Restore {
    ~Restore() {
      MP_CPU_ResetCap();
      MP_SR_SetMatchSearchByClass(false);
    }
  } restore;
  struct Task {
    MP_TaskFunc f;
    bool deep;
    const char* name;
  };
  const Task kTasks[] = {{&MP_SR_MatchBlocksDeep, true, "deep"},
                         {&MP_SR_MatchBlocksOriented, false, "oriented"},
                         {&MP_SR_MatchBlocksOrientedDeep, true, "oriented deep"},
                         {&MP_SR_MatchBlocksPermuted, false, "permuted"},
                         {&MP_SR_MatchBlocksPermutedDeep, true, "permuted deep"}};
  struct Lists {
    int count, classes;
  };
  MP_SR_CalcDistancePowerTable(2.0f, 1);  // both metrics square: both searched over runs
  for (const int target : {kQ, 0, SR_CLASS_COUNT - 1}) {
    for (int i = 0; i < SR_CURVE_SIZE; ++i)
      methodTables[0][i] = uint16_t(std::clamp(i + 4 * (target - kQ), 0, SR_CURVE_SIZE - 1));
    for (const Lists& lists : {Lists{160, 13}, Lists{1400, 13}, Lists{2300, 2}}) {
      SCOPED_TRACE(testing::Message() << "class " << target << ", " << lists.count << " records in "
                                      << lists.classes << " classes");
      std::vector<Rec> recs;
      for (int i = 0; i < lists.count; ++i) {
        Rec r{std::clamp(target - lists.classes / 2 + next(lists.classes), 0, SR_CLASS_COUNT - 1), {}, {}};
        for (int k = 0; k < 4; ++k) {
          r.low[k] = uint16_t(std::clamp(int(kU[k]) + next(25) - 12, 1, 254));
          r.high[k] = uint16_t(next(60000));
        }
        const int kind = i > 0 ? next(6) : 0;
        const Rec& o = recs.empty() ? r : recs[size_t(next(int(recs.size())))];
        if (kind == 1) {  // an equal record in its own class or another
          std::copy(o.low, o.low + 4, r.low);
          if (next(2) == 0) r.cls = o.cls;
        } else if (kind == 2) {  // another record's values in another order
          const uint8_t* p = PatchSymmetryTable[next(24)];
          for (int k = 0; k < 4; ++k) r.low[k] = o.low[p[k]];
        } else if (kind == 3) {  // repeated values: arrangements tie
          r.low[1] = r.low[0];
          r.low[3] = r.low[2];
        }
        recs.push_back(r);
      }
      Install(recs);
      std::vector<Image> blocks;
      for (int i = 0; i < 24; ++i) {
        const int d = next(1601) - 800, e = next(1601) - 800;
        int P[4] = {kP[0] + d, kP[1] - d, kP[2] + e, kP[3] - e};
        if (i % 2 == 1) {  // the block turned or permuted: same class, other arrangements win
          const uint8_t* p = PatchSymmetryTable[next(24)];
          const int Q[4] = {P[0], P[1], P[2], P[3]};
          for (int k = 0; k < 4; ++k) P[k] = Q[p[k]];
        }
        blocks.push_back(Block(P[0], P[1], P[2], P[3]));
      }
      ASSERT_EQ(blocks.size(), 24u);
      for (const Task& task : kTasks) {
        for (int pds : task.deep ? std::vector<int>{1, 2, 8, 99} : std::vector<int>{0}) {
          for (int mse : {1, 6000, 40000}) {
            for (int m : {1, 2}) {
              const int bc = m == 1 ? 40 : 3;
              SCOPED_TRACE(testing::Message() << task.name << ", SRpds " << pds << ", good enough " << mse << ", "
                                              << m << " metrics, range " << bc);
              g_SR.SRpds = pds;
              g_SR.SRmse = mse;
              g_SR.SRbc = bc;
              MP_SR_SetMatchSearchByClass(true);
              std::vector<Image> perClass;
              for (const Image& b : blocks) perClass.push_back(Run(task.f, b, 2, 2, m - 1, m));
              MP_SR_SetMatchSearchByClass(false);
              for (MP_CpuLevel level : kLevels) {
                MP_CPU_SetCap(level);
                ASSERT_EQ(perClass.size(), 24u);
                for (size_t i = 0; i < blocks.size(); ++i)
                  EXPECT_EQ(perClass[i], Run(task.f, blocks[i], 2, 2, m - 1, m))
                      << "block " << i << ", " << MP_CPU_LevelName(level);
              }
              MP_CPU_ResetCap();
            }
          }
        }
      }
    }
  }
}
