// Task pool: band ends follow the single precision rule; every row runs exactly once for any band
// count; band numbers are set per band; cancel before dispatch starts nothing; cancel during a job
// skips later tasks but finishes started ones; groups grow past their inline room; two threads
// dispatching at once each wait for their own bands; log switch gates
// engine lines; timers measure elapsed milliseconds.
#include "core/taskpool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace {

struct RowJob {
  std::vector<int>* hits;
  int width;
};

void CountRows(TaskFuncParams p) {
  auto* job = static_cast<RowJob*>(p.pJob);
  for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y) (*job->hits)[y] += 1;
}

struct ThreadCountGuard {
  int saved = MP_UI_GetIdealThreadCount();
  ~ThreadCountGuard() {
    MP_SetEngineThreadCount(saved);
    MP_UI_SetCancelRequest(0);
  }
};

}  // namespace

TEST(TaskPool, BandEndsFollowTheSinglePrecisionRule) {
  EXPECT_EQ(MP_BandEnd(1, 1000, 8), 125u);
  EXPECT_EQ(MP_BandEnd(7, 1000, 8), 875u);
  EXPECT_EQ(MP_BandEnd(8, 1000, 8), 1000u);
  // 64 bands over 10 rows: the first six bands are empty.
  for (uint32_t b = 1; b <= 6; ++b) EXPECT_EQ(MP_BandEnd(b, 10, 64), 0u) << b;
  EXPECT_EQ(MP_BandEnd(7, 10, 64), 1u);
  EXPECT_EQ(MP_BandEnd(64, 10, 64), 10u);
}

TEST(TaskPool, EveryRowRunsExactlyOnceForAnyBandCount) {
  ThreadCountGuard guard;
  for (uint32_t rows : {0u, 1u, 10u, 385u, 1000u, 4097u}) {
    for (int bands : {1, 3, 8, 64, 100}) {
      std::vector<int> hits(rows, 0);
      RowJob job{&hits, 1};
      TaskFuncParams tmpl{};
      tmpl.pJob = &job;
      MP_DispatchBands(&CountRows, tmpl, rows, bands);
      for (uint32_t y = 0; y < rows; ++y)
        ASSERT_EQ(hits[y], 1) << rows << " rows, " << bands << " bands, row " << y;
    }
  }
}

TEST(TaskPool, BandNumbersAreSetPerBand) {
  std::vector<uint32_t> bandOfRow(100, 999);
  MP_ParallelBands(100, 8, [&](uint32_t first, uint32_t end, uint32_t band) {
    for (uint32_t y = first; y < end; ++y) bandOfRow[y] = band;
  });
  EXPECT_EQ(bandOfRow[0], 0u);
  EXPECT_EQ(bandOfRow[99], 7u);
  EXPECT_EQ(bandOfRow[11], 0u);  // the first band ends at trunc(100 / 8) = 12
  EXPECT_EQ(bandOfRow[12], 1u);
}

TEST(TaskPool, CancelBeforeDispatchStartsNothing) {
  ThreadCountGuard guard;
  std::vector<int> hits(50, 0);
  RowJob job{&hits, 1};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_UI_SetCancelRequest(1);
  MP_DispatchBands(&CountRows, tmpl, 50, 4);
  MP_UI_SetCancelRequest(0);
  ASSERT_EQ(hits.size(), 50u);
  for (int h : hits) EXPECT_EQ(h, 0);
}

TEST(TaskPool, CancelDuringAJobSkipsLaterTasksButFinishesStartedOnes) {
  std::atomic<int> ran{0};
  TaskFuncParams p{};
  p.pJob = &ran;
  auto bump = [](TaskFuncParams t) { static_cast<std::atomic<int>*>(t.pJob)->fetch_add(1); };
  for (int i = 0; i < 5; ++i) MP_StartTask(bump, &p);
  MP_UI_SetCancelRequest(1);  // as ESC does while the bands are being started
  for (int i = 0; i < 5; ++i) MP_StartTask(bump, &p);
  MP_WaitForTasks();
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(ran.load(), 5);
}

TEST(TaskPool, GroupsGrowPastTheirInlineRoom) {
  std::atomic<int> ran{0};
  TaskFuncParams p{};
  p.pJob = &ran;
  auto bump = [](TaskFuncParams t) { static_cast<std::atomic<int>*>(t.pJob)->fetch_add(1); };
  for (int i = 0; i < 600; ++i) MP_StartTaskInGroup(bump, &p, 5);
  EXPECT_GE(MP_TaskGroupCapacity(5), 1024);
  MP_WaitForTaskGroup(5);
  EXPECT_EQ(ran.load(), 600);
  EXPECT_EQ(MP_TaskGroupCapacity(5), 1024) << "the wait keeps the capacity";
}

TEST(TaskPool, TwoThreadsDispatchingAtOnceEachWaitForTheirOwnBands) {
  // A batch thread and the preview dispatch into group 0 at the same time:
  // each must see all of its rows done when its dispatch returns, and none
  // of the other's.
  ThreadCountGuard guard;
  MP_SetEngineThreadCount(8);
  constexpr int kRounds = 300;
  constexpr uint32_t kRows = 257;
  std::atomic<int> faults{0};
  std::atomic<int> rounds{0};
  auto dispatcher = [&] {
    std::vector<int> hits(kRows);
    for (int r = 0; r < kRounds; ++r) {
      std::fill(hits.begin(), hits.end(), 0);
      MP_ParallelBands(kRows, 8, [&](uint32_t first, uint32_t end, uint32_t) {
        for (uint32_t y = first; y < end; ++y) hits[y] += 1;
      });
      for (int h : hits)
        if (h != 1) faults.fetch_add(1);
      rounds.fetch_add(1);
    }
  };
  // Shared groups deadlock here rather than fail: a watchdog turns a hang
  // into a failure instead of waiting for CTest's timeout.
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 600 && !done.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!done.load()) {
      std::fprintf(stderr, "two dispatching threads hung\n");
      std::abort();
    }
  });
  std::thread a(dispatcher), b(dispatcher);
  a.join();
  b.join();
  done.store(true);
  watchdog.join();
  EXPECT_EQ(rounds.load(), 2 * kRounds);
  EXPECT_EQ(faults.load(), 0) << "rows run twice, never, or after their dispatch returned";
}

TEST(TaskPool, LogSwitchGatesEngineLines) {
  const int saved = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  testing::internal::CaptureStdout();
  MP_Log("%11.4f ms step\r\n", 1.5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  MP_UI_SetLogging(1);
  testing::internal::CaptureStdout();
  MP_Log("%11.4f ms step\r\n", 1.5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "     1.5000 ms step\r\n");
  MP_UI_SetLogging(saved);
}

// The engine's milliseconds lie between those of a reference clock read just
// inside and just outside the same interval: a wrong unit, scale, sign or
// start point falls outside.
TEST(TaskPool, TimersMeasureElapsedMilliseconds) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  for (const int sleepMs : {0, 3, 30}) {
    SCOPED_TRACE(sleepMs);
    const Clock::time_point outerStart = Clock::now();
    const double ticks = MP_GetTicks();
    MP_StartTimer();
    const Clock::time_point innerStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    const Clock::time_point innerEnd = Clock::now();
    const double elapsed = MP_GetElapsedMs(ticks);
    const double timer = MP_GetTimerMs();
    const Clock::time_point outerEnd = Clock::now();
    EXPECT_GE(elapsed, ms(innerStart, innerEnd));
    EXPECT_LE(elapsed, ms(outerStart, outerEnd));
    EXPECT_GE(timer, ms(innerStart, innerEnd));
    EXPECT_LE(timer, ms(outerStart, outerEnd));
    EXPECT_GE(elapsed, double(sleepMs));
  }
}

// A band whose allocation fails does not end the process: the waiting
// thread gets the std::bad_alloc, as if it had allocated itself, once every
// band has ended; the group is clean for the next dispatch.
TEST(TaskPool, ABandsFailedAllocationReachesTheWaiterOnceEveryBandEnded) {
  ThreadCountGuard guard;
  MP_SetEngineThreadCount(8);
  std::atomic<int> ended{0};
  auto failing = [&](uint32_t, uint32_t, uint32_t band) {
    if (band == 2) throw std::bad_alloc();
    // The other bands outlast the failing one: the check is that the waiter
    // did not go on before they ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ended.fetch_add(1);
  };
  EXPECT_THROW(MP_ParallelBands(8, 8, failing), std::bad_alloc);
  EXPECT_EQ(ended.load(), 7) << "the waiter went on while bands still ran";
  std::vector<int> hits(100, 0);
  RowJob job{&hits, 1};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  EXPECT_NO_THROW(MP_DispatchBands(&CountRows, tmpl, 100, 8));
  EXPECT_EQ(std::count(hits.begin(), hits.end(), 1), 100);
}
