#pragma once
// Streak walks over row strips. The picture is cut into horizontal strips and
// only one task at a time adds into a strip's rows, so the sums need no
// atomic additions and no cache line is written by two cores. A streak walks
// in the strip it starts in until it crosses into another one; its whole
// state is then handed to that strip, where the walk goes on in the next
// round. Every round each strip also starts the streaks of its next start
// row, so the states under way stay few (about a row's streaks per strip and
// strip crossing). The walks add integers, so neither the order of the
// additions nor the thread count changes a sum.
//
// A walk W provides
//   struct State;                                      // a streak under way, trivially copyable
//   bool Start(uint32_t x, uint32_t y, State&) const;  // the streak starting at (x, y), if any
//   int Run(State&, uint32_t y0, uint32_t y1) const;   // walks it while its pixels lie in rows
//                                                      // [y0, y1): -1 when it has ended, else
//                                                      // the row (below height) it entered
// Run adds into rows [y0, y1) only.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "core/taskpool.h"

// Strips per engine thread: several, so that strips with many streaks and
// strips with few even out within a round.
inline constexpr int MP_STREAK_STRIPS_PER_THREAD = 3;

// The strip count for a picture of `height` rows and T threads: 1 for one
// thread, else T x MP_STREAK_STRIPS_PER_THREAD with strips of at least 8 rows.
inline int MP_StreakStripCount(int height, int threads) {
  if (threads <= 1 || height < 16) return 1;
  return std::max(1, std::min(threads * MP_STREAK_STRIPS_PER_THREAD, height / 8));
}

namespace MP_detail {

template <class W>
struct StreakStrips {
  using State = typename W::State;
  const W* walk = nullptr;
  int width = 0, strips = 1;
  std::vector<uint32_t> bounds;     // strip k holds rows [bounds[k], bounds[k + 1])
  std::vector<uint16_t> stripOf;    // the strip of every row
  std::vector<uint32_t> nextStart;  // the next start row of every strip
  // Hand-over boxes: box[round & 1][from * strips + to].
  std::vector<std::vector<State>> box[2];
  std::vector<uint64_t> sent;       // states a strip handed on in this round
  std::atomic<bool> failed{false};
  int round = 0;

  void Continue(State& s, int k, std::vector<State>* out) const {
    const int row = walk->Run(s, bounds[size_t(k)], bounds[size_t(k) + 1]);
    if (row >= 0) out[stripOf[size_t(row)]].push_back(s);
  }

  // Strip k's round: the states handed to it in the last round, then the
  // streaks of its next start row.
  void StripRound(int k) {
    try {
      std::vector<State>* out = box[round & 1].data() + size_t(k) * size_t(strips);
      std::vector<State>* in = box[(round & 1) ^ 1].data();
      for (int from = 0; from < strips; ++from) {
        std::vector<State>& v = in[size_t(from) * size_t(strips) + size_t(k)];
        for (State& s : v) Continue(s, k, out);
        v.clear();
      }
      const uint32_t y = nextStart[size_t(k)];
      if (y < bounds[size_t(k) + 1]) {
        State s;
        for (uint32_t x = 0; x < uint32_t(width); ++x)
          if (walk->Start(x, y, s)) Continue(s, k, out);
      }
      uint64_t n = 0;
      for (int to = 0; to < strips; ++to) n += out[to].size();
      sent[size_t(k)] = n;
    } catch (const std::bad_alloc&) {
      failed.store(true, std::memory_order_relaxed);
    }
  }

  static void Task(TaskFuncParams t) { static_cast<StreakStrips*>(t.pJob)->StripRound(int(t.iBand)); }
};

}  // namespace MP_detail

// Walks every streak of `walk` over a width x height picture with `threads`
// tasks. progress(rowsStarted, height) after every round. False when the
// hand-over boxes cannot grow (the sums are then incomplete). A cancel
// request ends the walk early (true: the caller's later passes start no
// tasks either, as with every banded step).
template <class W, class Progress>
bool MP_StreakStripWalk(const W& walk, int width, int height, int threads, Progress&& progress) {
  static_assert(std::is_trivially_copyable_v<typename W::State>);
  if (width < 1 || height < 1) return true;
  MP_detail::StreakStrips<W> job;
  try {
    job.walk = &walk;
    job.width = width;
    const int n = MP_StreakStripCount(height, threads);
    job.strips = n;
    job.bounds.resize(size_t(n) + 1);
    for (int k = 0; k <= n; ++k) job.bounds[size_t(k)] = uint32_t(uint64_t(height) * uint64_t(k) / uint64_t(n));
    job.stripOf.resize(size_t(height));
    for (int k = 0; k < n; ++k)
      std::fill(job.stripOf.begin() + job.bounds[size_t(k)], job.stripOf.begin() + job.bounds[size_t(k) + 1],
                uint16_t(k));
    job.nextStart.assign(job.bounds.begin(), job.bounds.end() - 1);
    job.box[0].resize(size_t(n) * size_t(n));
    job.box[1].resize(size_t(n) * size_t(n));
    job.sent.assign(size_t(n), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  const uint32_t tallest = job.bounds[1] - job.bounds[0] + 1;  // strips differ by one row at most
  TaskFuncParams t{};
  t.pJob = &job;
  for (uint32_t r = 0;; ++r) {
    bool any = r < tallest;
    for (int k = 0; k < job.strips && !any; ++k) any = job.sent[size_t(k)] != 0;
    if (!any) break;
    if (MP_UI_GetCancelRequest() != 0) break;
    if (job.strips == 1) {
      job.StripRound(0);
    } else {
      for (int k = 0; k < job.strips; ++k) {
        t.iBand = uint32_t(k);
        MP_StartTask(&MP_detail::StreakStrips<W>::Task, &t);
      }
      MP_WaitForTasks();
    }
    if (job.failed.load(std::memory_order_relaxed)) return false;
    uint32_t started = 0;
    for (int k = 0; k < job.strips; ++k) {
      uint32_t& y = job.nextStart[size_t(k)];
      if (y < job.bounds[size_t(k) + 1]) ++y;
      started += y - job.bounds[size_t(k)];
    }
    progress(started, uint32_t(height));
    ++job.round;
  }
  return true;
}
