// The job runner: batches of 64 (or 1), order, unknown jobs, nested pools,
// a job that runs out of memory.

#include <QThread>

#include <algorithm>
#include <new>

#include "core/parameters.h"
#include "core/tsan_annotations.h"
#include "exposure/exposure.h"
#include "app/exposure/exposure_test_support.h"
#include "jobs/job_runner.h"

using namespace extest;

class JobRunnerTest : public ExposureTest {
 protected:
  void TearDown() override {
    MP_UI_SetMultiThreadCompression(1);
    ExposureTest::TearDown();
  }
};

TEST_F(JobRunnerTest, SixtyFiveJobsRunInTwoBatches) {
  MP_UI_SetMultiThreadCompression(1);
  CAlignmentThreadPool pool;
  EXPECT_EQ(pool.m_iMaxThreads, 64);
  pool.RunAll();  // empty: returns at once
  EXPECT_TRUE(pool.m_vBatchSizes.empty());
  for (int i = 0; i < 65; ++i) pool.AddJob(i % 2 ? 6 : 35);  // jobs without work
  pool.RunAll();
  EXPECT_EQ(pool.m_vBatchSizes, (std::vector<int>{64, 1}));
  for (const CAlignmentThread* j : pool.m_vJobs) {
    EXPECT_TRUE(j->isFinished());
    EXPECT_EQ(j->m_iResult, 0);
  }
  // The 65th job started after every job of the first batch.
  const int last = pool.m_vJobs.back()->m_iStartOrder;
  for (size_t i = 0; i < 64; ++i) EXPECT_LT(pool.m_vJobs[i]->m_iStartOrder, last);
}

TEST_F(JobRunnerTest, WithoutMultiThreadedCompressionJobsRunInOrder) {
  MP_UI_SetMultiThreadCompression(0);
  CAlignmentThreadPool pool;
  EXPECT_EQ(pool.m_iMaxThreads, 1);
  for (int i = 0; i < 5; ++i) pool.AddJob(6);
  pool.RunAll();
  EXPECT_EQ(pool.m_vBatchSizes, (std::vector<int>(5, 1)));
  for (size_t i = 1; i < 5; ++i) EXPECT_LT(pool.m_vJobs[i - 1]->m_iStartOrder, pool.m_vJobs[i]->m_iStartOrder);
}

TEST_F(JobRunnerTest, PoolsNestInsideJobs) {
  // Starters on worker threads each run a pool of their own, side by side.
  struct Starter : QThread {
    std::vector<int> batches;
    void run() override {
      CAlignmentThreadPool inner;
      for (int i = 0; i < 8; ++i) inner.AddJob(6);
      inner.RunAll();
      batches = inner.m_vBatchSizes;
      MP_TsanRelease(this);
    }
  };
  std::vector<std::unique_ptr<Starter>> starters;
  for (int i = 0; i < 4; ++i) starters.push_back(std::make_unique<Starter>());
  for (auto& s : starters) s->start();
  for (auto& s : starters) {
    s->wait();
    MP_TsanAcquire(s.get());
  }
  ASSERT_EQ(starters.size(), 4u);
  for (auto& s : starters) EXPECT_EQ(s->batches, std::vector<int>{8});
}

// A job whose allocation throws ends for want of memory (counted as such)
// instead of ending the process from its thread; the jobs beside it keep
// their results.
TEST_F(JobRunnerTest, AJobThatCannotAllocateEndsForWantOfMemory) {
  MP_UI_SetMultiThreadCompression(1);
  const int before = IExposure::OutOfMemoryCount();
  CAlignmentThreadPool pool;
  CAlignmentThread* failing = pool.AddJob(JOB_SAVE_SIDE_FILES);
  failing->m_work = [](CAlignmentThread&) -> int { throw std::bad_alloc(); };
  CAlignmentThread* working = pool.AddJob(JOB_SAVE_SIDE_FILES);
  working->m_work = [](CAlignmentThread&) { return 4; };
  pool.RunAll();
  EXPECT_EQ(failing->m_iResult, -1);  // MP_OUTOFMEMORY
  EXPECT_EQ(working->m_iResult, 4);
  EXPECT_EQ(IExposure::OutOfMemoryCount(), before + 1);
}
