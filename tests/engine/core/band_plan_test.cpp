// Band plan: reproduces every familys cut; covered end is the last bands end; dispatch covers every
// row once and finishes each pass.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/taskpool.h"

namespace {

struct Range {
  uint32_t first, end, index;
  bool operator==(const Range&) const = default;
};

std::vector<Range> Walk(const MP_BandPlan& plan) {
  std::vector<Range> out;
  MP_ForEachBand(plan, [&](const MP_Band& b) { out.push_back({b.first, b.end, b.index}); });
  return out;
}

// The cuts the families made by hand before they shared the plan, written
// out independently: each plan must reproduce its family's cut exactly.

// Passes of N bands: end = trunc(b * H / (N * P) + p / P * H), last = H.
std::vector<Range> PassCut(uint32_t H, int N, int P, bool startEmpty) {
  std::vector<Range> out;
  uint32_t prev = 0;
  for (int p = 0; p < P; ++p)
    for (int b = 1; b <= N; ++b) {
      const float e = float(b) * float(H) / float(int64_t(N) * P) + float(p) / float(P) * float(H);
      uint32_t end = e >= float(H) ? H : uint32_t(e);
      if (p == P - 1 && b == N) end = H;
      if (end > prev || startEmpty) {
        if (end < prev) end = prev;
        out.push_back({prev, end, uint32_t(p * N + b - 1)});
        prev = end;
      }
    }
  return out;
}

// Integer cut from an offset: [first + (b * H) / n, first + ((b + 1) * H) / n).
std::vector<Range> IntegerCut(uint32_t first, uint32_t H, int n, bool startEmpty) {
  std::vector<Range> out;
  for (int b = 0; b < n; ++b) {
    const uint32_t a = first + uint32_t(uint64_t(H) * b / n);
    const uint32_t e = first + uint32_t(uint64_t(H) * (b + 1) / n);
    if (e > a || startEmpty) out.push_back({a, e, uint32_t(b)});
  }
  return out;
}

// Fraction first: [trunc(p / K * H), trunc((p + 1) / K * H)), every pack.
std::vector<Range> FractionCut(uint32_t H, int K) {
  std::vector<Range> out;
  for (int p = 0; p < K; ++p) {
    const uint32_t a = uint32_t(float(p) / float(K) * float(H));
    uint32_t e = uint32_t(float(p + 1) / float(K) * float(H));
    if (e > H) e = H;
    out.push_back({a, e > a ? e : a, uint32_t(p)});
  }
  return out;
}

// Whole 16-row tiles: end = trunc(k * h / n) held to h - 16, rounded down.
std::vector<Range> TileCut(uint32_t h, int n) {
  std::vector<Range> out;
  int64_t start = 0;
  for (int k = 1; k <= n; ++k) {
    int64_t end = int64_t(float(k) * float(h) / float(n));
    if (end > int64_t(h) - 16) end = int64_t(h) - 16;
    end = end > 0 ? (end / 16) * 16 : 0;
    if (end > start) {
      out.push_back({uint32_t(start), uint32_t(end), uint32_t(k - 1)});
      start = end;
    }
  }
  return out;
}

TEST(BandPlan, ReproducesEveryFamilysCut) {
  for (uint32_t H : {0u, 1u, 7u, 15u, 16u, 17u, 100u, 1000u, 1537u, 4097u, 65536u, 3000001u})
    for (int n : {1, 3, 8, 13, 64}) {
      SCOPED_TRACE(testing::Message() << "H " << H << " n " << n);
      MP_BandPlan plain;
      plain.total = H;
      plain.bands = n;
      std::vector<Range> standard;
      uint32_t prev = 0;
      for (uint32_t b = 1; b <= uint32_t(n); ++b) {
        const uint32_t e = MP_BandEnd(b, H, uint32_t(n));
        if (e > prev) standard.push_back({prev, e, b - 1}), prev = e;
      }
      EXPECT_EQ(Walk(plain), standard);

      for (int P : {2, 5}) {
        MP_BandPlan passes = plain;
        passes.passes = P;
        EXPECT_EQ(Walk(passes), PassCut(H, n, P, false)) << "passes " << P;
        passes.startEmpty = true;
        EXPECT_EQ(Walk(passes), PassCut(H, n, P, true)) << "passes " << P;
      }
      for (bool empty : {false, true}) {
        MP_BandPlan integer = plain;
        integer.first = 40;
        integer.rule = MP_BandRule::Integer;
        integer.startEmpty = empty;
        EXPECT_EQ(Walk(integer), IntegerCut(40, H, n, empty));
      }
      MP_BandPlan fraction = plain;
      fraction.rule = MP_BandRule::FloatFraction;
      fraction.startEmpty = true;
      EXPECT_EQ(Walk(fraction), FractionCut(H, n));

      MP_BandPlan tiles = plain;
      tiles.tile = 16;
      EXPECT_EQ(Walk(tiles), TileCut(H, n));
    }
}

TEST(BandPlan, CoveredEndIsTheLastBandsEnd) {
  MP_BandPlan tiles;
  tiles.total = 100;
  tiles.bands = 3;
  tiles.tile = 16;
  EXPECT_EQ(MP_ForEachBand(tiles, [](const MP_Band&) {}), 80u);
  MP_BandPlan offset;
  offset.first = 10;
  offset.total = 0;
  EXPECT_EQ(MP_ForEachBand(offset, [](const MP_Band&) {}), 10u);
}

struct PassJob {
  std::vector<std::atomic<int>>* rowPass;
  std::atomic<int>* finished;
  std::atomic<int>* unfinishedSeen;
  uint32_t rowsPerPass;
};

// Records each row's pass; a band that starts while a band of an earlier
// pass is still unfinished counts as a violation.
void PassWorker(TaskFuncParams p) {
  auto* j = static_cast<PassJob*>(p.pJob);
  const int pass = int(p.iFirstRow / j->rowsPerPass);
  if (j->finished->load() < pass * 8) j->unfinishedSeen->fetch_add(1);
  for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y) (*j->rowPass)[y].fetch_add(1);
  j->finished->fetch_add(1);
}

TEST(BandPlan, DispatchCoversEveryRowOnceAndFinishesEachPass) {
  const int saved = MP_UI_GetIdealThreadCount();
  MP_SetEngineThreadCount(8);
  std::vector<std::atomic<int>> rows(4000);
  std::atomic<int> finished{0}, violations{0};
  PassJob job{&rows, &finished, &violations, 1000};
  MP_BandPlan plan;
  plan.total = 4000;
  plan.bands = 8;
  plan.passes = 4;
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  EXPECT_EQ(MP_DispatchPlan(&PassWorker, tmpl, plan), 4000u);
  for (auto& r : rows) EXPECT_EQ(r.load(), 1);
  EXPECT_EQ(finished.load(), 32);
  EXPECT_EQ(violations.load(), 0);

  // A cancel request starts nothing; the dispatcher still returns.
  for (auto& r : rows) r.store(0);
  MP_UI_SetCancelRequest(1);
  MP_DispatchPlan(&PassWorker, tmpl, plan);
  MP_UI_SetCancelRequest(0);
  for (auto& r : rows) EXPECT_EQ(r.load(), 0);
  MP_SetEngineThreadCount(saved);
}

}  // namespace
