// Streak strips: every step is added once for any thread and strip count; strips are at least eight
// rows and one for one thread; a cancel request stops the rounds.
#include "operators/light/streak_strips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/taskpool.h"

namespace {

// A walk that zigzags up and down with steps of up to 13 rows, so that its
// streaks leave strips, come back, jump over whole strips and leave the
// picture at every side. Each step adds an integer that names the streak
// and the step, so a lost, doubled or misplaced step changes the sums.
struct ZigzagWalk {
  int width, height;
  int64_t* sums;

  struct State {
    int x, y, vx, vy, s, n, id;
  };

  bool Start(uint32_t x, uint32_t y, State& st) const {
    if ((x * 7 + y * 3) % 5 == 1) return false;
    st = {int(x),
          int(y),
          int((x + y) % 5) - 2,
          int((x * 3 + y) % 27) - 13,
          0,
          3 + int((x + 2 * y) % 40),
          int(y) * width + int(x) + 1};
    return true;
  }

  int Run(State& st, uint32_t y0, uint32_t y1) const {
    for (; st.s < st.n; ++st.s) {
      if (st.x < 0 || st.x >= width || st.y < 0 || st.y >= height) return -1;
      if (uint32_t(st.y) < y0 || uint32_t(st.y) >= y1) return st.y;
      sums[size_t(st.y) * size_t(width) + size_t(st.x)] += int64_t(st.id) * 1000 + st.s;
      if (st.s % 4 == 3) st.vy = -st.vy;
      st.x += st.vx;
      st.y += st.vy;
    }
    return -1;
  }
};

// The same walk handed whole start rows and in-boxes, stepping three
// streaks in turn, one step at a time; a place must hold one streak from
// its first step to its last.
struct ZigzagManyWalk : ZigzagWalk {
  void RunMany(State* st, int count, uint32_t y0, uint32_t y1, int* rows) const {
    int held[3] = {0, 0, 0};
    MP_InterleaveStreaks<3>(st, count, rows, [&](int slot, State& s, int& row) {
      if (held[slot] == 0) held[slot] = s.id;
      EXPECT_EQ(held[slot], s.id);
      State one = s;
      if (one.n > one.s + 1) one.n = one.s + 1;  // at most one step
      row = Run(one, y0, y1);
      const bool stepped = one.s > s.s;
      one.n = s.n;
      s = one;
      if (stepped && s.s < s.n) return true;
      if (stepped) row = -1;
      held[slot] = 0;
      return false;
    });
    EXPECT_EQ(held[0] + held[1] + held[2], 0);
  }
};

template <class W = ZigzagWalk>
std::vector<int64_t> Walk(int w, int h, int threads, std::vector<uint32_t>* progress = nullptr) {
  std::vector<int64_t> sums(size_t(w) * size_t(h), 0);
  W walk;
  static_cast<ZigzagWalk&>(walk) = ZigzagWalk{w, h, sums.data()};
  EXPECT_TRUE(MP_StreakStripWalk(walk, w, h, threads, [&](uint32_t rows, uint32_t total) {
    EXPECT_EQ(total, uint32_t(h));
    if (progress) progress->push_back(rows);
  }));
  return sums;
}

// Every streak walked whole, one after the other, over one strip.
std::vector<int64_t> Serial(int w, int h) {
  std::vector<int64_t> sums(size_t(w) * size_t(h), 0);
  const ZigzagWalk walk{w, h, sums.data()};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      ZigzagWalk::State st;
      if (walk.Start(uint32_t(x), uint32_t(y), st)) {
        EXPECT_EQ(walk.Run(st, 0, uint32_t(h)), -1);
      }
    }
  return sums;
}

TEST(StreakStrips, EveryStepIsAddedOnceForAnyThreadAndStripCount) {
  MP_SetEngineThreadCount(8);  // the pool the strip tasks run on
  struct Case {
    int w, h;
  };
  // 150 columns: start tiles of 64, 64 and 22 columns.
  for (const Case c : {Case{9, 7}, Case{13, 16}, Case{31, 50}, Case{20, 97}, Case{150, 41}}) {
    const std::vector<int64_t> want = Serial(c.w, c.h);
    for (int threads : {1, 2, 5, 8}) {
      SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << ", " << threads << " threads, "
                                        << MP_StreakStripCount(c.h, threads) << " strips");
      std::vector<uint32_t> progress;
      EXPECT_EQ(Walk(c.w, c.h, threads, &progress), want);
      EXPECT_EQ(Walk<ZigzagManyWalk>(c.w, c.h, threads), want) << "streaks in turn";
      // Reported once a round, never backwards, all rows started at the end.
      ASSERT_FALSE(progress.empty());
      for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]);
      EXPECT_EQ(progress.back(), uint32_t(c.h));
    }
  }
}

TEST(StreakStrips, StripsAreAtLeastEightRowsAndOneForOneThread) {
  EXPECT_EQ(MP_StreakStripCount(4000, 1), 1);
  EXPECT_EQ(MP_StreakStripCount(15, 8), 1);
  EXPECT_EQ(MP_StreakStripCount(50, 8), 6);
  EXPECT_EQ(MP_StreakStripCount(4000, 8), 8 * MP_STREAK_STRIPS_PER_THREAD);
}

// A cancel request ends the walk early and leaves the remaining streaks
// unwalked; the call itself still succeeds.
TEST(StreakStrips, ACancelRequestStopsTheRounds) {
  MP_SetEngineThreadCount(4);
  MP_UI_SetCancelRequest(1);
  std::vector<uint32_t> progress;
  const std::vector<int64_t> sums = Walk(31, 50, 4, &progress);
  MP_UI_SetCancelRequest(0);
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(sums, std::vector<int64_t>(sums.size(), 0));
}

}  // namespace
