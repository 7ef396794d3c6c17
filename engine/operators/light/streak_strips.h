#pragma once
// Streak walks over row strips. The picture is cut into horizontal strips and
// only one task at a time adds into a strip's rows, so the sums need no
// atomic additions and no cache line is written by two cores. A streak walks
// in the strip it starts in until it crosses into another one; its whole
// state is then put into that strip's in-box, and whichever task takes the
// strip next walks it on. There are no rounds: every task takes any strip
// that is free and has work (its in-box first, then its next start rows),
// walks it and puts it back, so a slow or preempted task holds up only the
// strip it has, never the others. The walks add integers, so neither the
// order of the additions nor the thread count changes a sum.
//
// A walk W provides
//   struct State;                                      // a streak under way, trivially copyable
//   bool Start(uint32_t x, uint32_t y, State&) const;  // the streak starting at (x, y), if any
//   int Run(State&, uint32_t y0, uint32_t y1) const;   // walks it while its pixels lie in rows
//                                                      // [y0, y1): -1 when it has ended, else
//                                                      // the row (below height) it entered
// Run adds into rows [y0, y1) only. Instead of Run a walk may provide
//   void RunMany(State* st, int count, uint32_t y0, uint32_t y1, int* rows) const;
// which walks st[0..count) as Run would, rows[k] being Run's result for
// st[k]; the strips then hand it every streak of a start tile or an in-box
// at once, so that it can step several streaks in turn (see
// MP_InterleaveStreaks).

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

#include "core/taskpool.h"

// Steps count streaks st[0..count) K at a time, in turn: the step of one
// streak mostly waits for the memory its position leads to, and the steps
// of the others, which depend on nothing of it, run in that time. step(slot,
// st, row) advances a streak by one unit of its walk and returns true while
// it goes on, else false with row set (Run's result); slot (0..K-1) names
// the streak's place among the K, kept from its first step to its last, so
// that a walk may keep state of its own per place. Each streak is advanced
// exactly as when walked alone; only the order in which different streaks
// add into the sums changes, which integer sums do not see.
template <int K, class State, class Step>
[[gnu::always_inline]] inline void MP_InterleaveStreaks(State* st, int count, int* rows, Step&& step) {
  int at[K];
  int live = 0, next = 0;
  for (int l = 0; l < K; ++l) {
    at[l] = next < count ? next++ : -1;
    live += at[l] >= 0 ? 1 : 0;
  }
  while (live > 0) {
    for (int l = 0; l < K; ++l) {
      const int k = at[l];
      if (k < 0) continue;
      int row;
      if (step(l, st[k], row)) continue;
      rows[k] = row;
      at[l] = next < count ? next++ : -1;
      if (at[l] < 0) --live;
    }
  }
}

// Strips per engine thread: several, so that a task always finds a free
// strip with work while the others walk theirs.
inline constexpr int MP_STREAK_STRIPS_PER_THREAD = 3;

// A task takes up to MP_STREAK_START_ROWS start rows of a strip at once and
// starts their streaks in tiles of that many rows and MP_STREAK_START_COLUMNS
// columns. On a 6-megapixel picture this took curved Kirlian streaks from
// 2.0 s to 1.4-1.6 s at 8 threads against one row at a time; 8 to 64 rows
// and 32 to 128 columns were within the noise of each other.
inline constexpr int MP_STREAK_START_ROWS = 16;
inline constexpr int MP_STREAK_START_COLUMNS = 64;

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
  struct Strip {
    uint32_t y0 = 0, y1 = 0;   // rows [y0, y1)
    uint32_t next = 0;         // the next start row
    bool busy = false;         // a task walks in the strip
    std::vector<State> inbox;  // streaks handed to the strip
  };

  const W* walk = nullptr;
  int width = 0, strips = 1;
  std::vector<uint16_t> stripOf;  // the strip of every row
  // Everything below is guarded by `lock`.
  std::mutex lock;
  std::condition_variable changed;
  std::vector<Strip> strip;
  int busy = 0;          // strips being walked
  uint32_t started = 0;  // start rows taken
  bool stop = false;     // cancelled, or no memory
  bool failed = false;   // no memory: the sums are incomplete

  // A free strip with work, in-boxes first (that keeps the streaks under
  // way few), searched from `from` on so that tasks spread over the picture;
  // else the free strip with the most start rows left, so that no strip's
  // streaks start late and walk on alone at the end; -1 when there is none.
  int Pick(int from) const {
    int any = -1;
    uint32_t most = 0;
    for (int i = 0; i < strips; ++i) {
      const int k = (from + i) % strips;
      const Strip& s = strip[size_t(k)];
      if (s.busy) continue;
      if (!s.inbox.empty()) return k;
      if (s.y1 - s.next > most) any = k, most = s.y1 - s.next;
    }
    return any;
  }

  bool Done() const {
    if (busy != 0) return false;
    for (const Strip& s : strip)
      if (!s.inbox.empty() || s.next < s.y1) return false;
    return true;
  }

  // Takes strips until every streak has ended. `report` runs after every
  // strip the task puts back and whenever it wakes (the caller's task
  // reports progress there).
  template <class Report>
  void Work(int first, Report&& report) {
    std::vector<State> mine;              // the taken in-box
    std::vector<State> fresh;             // the streaks of a start tile
    std::vector<int> rows;                // RunMany's results
    std::vector<std::vector<State>> out;  // hand-overs, by strip
    std::unique_lock<std::mutex> g(lock);
    try {
      out.resize(size_t(strips));
      int from = first;
      for (;;) {
        if (stop) break;
        if (MP_UI_GetCancelRequest() != 0) {
          stop = true;
          changed.notify_all();
          break;
        }
        const int k = Pick(from);
        if (k < 0) {
          if (Done()) {
            changed.notify_all();
            break;
          }
          changed.wait(g);
          g.unlock();
          report();
          g.lock();
          continue;
        }
        Strip& s = strip[size_t(k)];
        s.busy = true;
        ++busy;
        mine.swap(s.inbox);
        uint32_t ya = s.y1, yb = s.y1;  // the start rows taken
        if (mine.empty()) {
          ya = s.next;
          yb = std::min(s.y1, ya + uint32_t(MP_STREAK_START_ROWS));
          s.next = yb;
          started += yb - ya;
        }
        const uint32_t y0 = s.y0, y1 = s.y1;
        g.unlock();
        bool ok = true;
        try {
          ContinueAll(mine, rows, y0, y1, out);
          mine.clear();
          // Streaks of neighbouring start pixels take neighbouring paths:
          // walked tile by tile they find most of their pixels cached.
          for (uint32_t x0 = 0; ya < yb && x0 < uint32_t(width); x0 += MP_STREAK_START_COLUMNS) {
            const uint32_t x1 = std::min(uint32_t(width), x0 + uint32_t(MP_STREAK_START_COLUMNS));
            State st;
            fresh.clear();
            for (uint32_t y = ya; y < yb; ++y)
              for (uint32_t x = x0; x < x1; ++x)
                if (walk->Start(x, y, st)) fresh.push_back(st);
            ContinueAll(fresh, rows, y0, y1, out);
          }
        } catch (const std::bad_alloc&) {
          ok = false;
        }
        g.lock();
        s.busy = false;
        --busy;
        try {
          for (int t = 0; t < strips && ok; ++t) {
            std::vector<State>& v = out[size_t(t)];
            if (v.empty()) continue;
            std::vector<State>& in = strip[size_t(t)].inbox;
            in.insert(in.end(), v.begin(), v.end());
            v.clear();
          }
        } catch (const std::bad_alloc&) {
          ok = false;
        }
        if (!ok) failed = stop = true;
        changed.notify_all();
        from = k;
        g.unlock();
        report();
        g.lock();
      }
    } catch (const std::bad_alloc&) {
      failed = stop = true;
      changed.notify_all();
    }
  }

  void Continue(State& st, uint32_t y0, uint32_t y1, std::vector<std::vector<State>>& out) const {
    const int row = walk->Run(st, y0, y1);
    if (row >= 0) out[stripOf[size_t(row)]].push_back(st);
  }

  static constexpr bool kMany = requires(const W& w, State* s, int* r) { w.RunMany(s, 1, 0u, 1u, r); };

  void ContinueAll(std::vector<State>& v, std::vector<int>& rows, uint32_t y0, uint32_t y1,
                   std::vector<std::vector<State>>& out) const {
    if constexpr (kMany) {
      if (v.empty()) return;
      rows.resize(v.size());
      walk->RunMany(v.data(), int(v.size()), y0, y1, rows.data());
      for (size_t k = 0; k < v.size(); ++k)
        if (rows[k] >= 0) out[stripOf[size_t(rows[k])]].push_back(v[k]);
    } else {
      for (State& st : v) Continue(st, y0, y1, out);
    }
  }

  static void Task(TaskFuncParams t) {
    static_cast<StreakStrips*>(t.pJob)->Work(int(t.iBand), [] {});
  }
};

}  // namespace MP_detail

// Walks every streak of `walk` over a width x height picture with `threads`
// tasks (the calling thread is one of them). progress(rowsStarted, height)
// from the calling thread as start rows are taken, last with height. False
// when the in-boxes cannot grow (the sums are then incomplete). A cancel
// request ends the walk early (true: the caller's later passes start no
// tasks either, as with every banded step).
template <class W, class Progress>
bool MP_StreakStripWalk(const W& walk, int width, int height, int threads, Progress&& progress) {
  static_assert(std::is_trivially_copyable_v<typename W::State>);
  if (width < 1 || height < 1) return true;
  if (MP_UI_GetCancelRequest() != 0) return true;
  MP_detail::StreakStrips<W> job;
  const int n = MP_StreakStripCount(height, threads);
  try {
    job.walk = &walk;
    job.width = width;
    job.strips = n;
    job.strip.resize(size_t(n));
    job.stripOf.resize(size_t(height));
    for (int k = 0; k < n; ++k) {
      auto& s = job.strip[size_t(k)];
      s.y0 = s.next = uint32_t(uint64_t(height) * uint64_t(k) / uint64_t(n));
      s.y1 = uint32_t(uint64_t(height) * uint64_t(k + 1) / uint64_t(n));
      std::fill(job.stripOf.begin() + s.y0, job.stripOf.begin() + s.y1, uint16_t(k));
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  const int tasks = n == 1 ? 1 : std::min(threads, n);
  // A strip walk: the tasks take strips as their rows become ready, not a band split.
  TaskFuncParams t{};
  t.pJob = &job;
  for (int i = 1; i < tasks; ++i) {
    t.iBand = uint32_t(i * n / tasks);
    MP_StartTask(&MP_detail::StreakStrips<W>::Task, &t);
  }
  uint32_t reported = 0;
  job.Work(0, [&] {
    uint32_t rows;
    {
      std::lock_guard<std::mutex> g(job.lock);
      rows = job.started;
    }
    if (rows > reported) progress(reported = rows, uint32_t(height));
  });
  MP_WaitForTasks();
  if (job.failed) return false;
  if (!job.stop && reported < uint32_t(height)) progress(uint32_t(height), uint32_t(height));
  return true;
}
