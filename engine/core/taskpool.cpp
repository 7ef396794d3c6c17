#include "core/taskpool.h"

#include <QFuture>
#include <QFutureInterface>
#include <QRunnable>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cstdarg>
#include <exception>
#include <mutex>
#include <cstdio>
#include <memory>

#include "core/platform.h"
#include "core/tsan_annotations.h"

namespace {

// A group's handles, and what a task of it threw (an allocation that failed,
// most often): kept for the thread that waits, which rethrows it once every
// task of the group has ended, so no task still works on the caller's
// buffers when the caller's error handling runs.
struct MP_TaskGroup {
  QVarLengthArray<QFuture<void>, 256> tasks;
  std::mutex failureMutex;
  std::exception_ptr failure;
};

// Runs a task; what it throws stays in its group instead of ending the process.
void RunGuarded(MP_TaskFunc func, const TaskFuncParams& params, MP_TaskGroup* group) {
  try {
    func(params);
  } catch (...) {
    const std::lock_guard<std::mutex> lock(group->failureMutex);
    if (!group->failure) group->failure = std::current_exception();
  }
}

// Groups belong to the thread that starts and waits for their tasks, so two
// threads dispatching at once (a batch thread beside the preview) never share
// a handle array or wait for each other's bands.
MP_TaskGroup& Group(int g) {
  // Constructed on a thread's first dispatch and kept for the thread's life.
  thread_local std::unique_ptr<MP_TaskGroup[]> groups(new MP_TaskGroup[MP_TASK_GROUPS]);
  return groups[g];
}

std::atomic<int> g_cancelRequest{0};
std::atomic<int> g_logging{1};
std::atomic<int> g_threadCount{1};
double g_timerStart = 0.0;

#ifdef MP_TSAN_ANNOTATE
// Under ThreadSanitizer a job travels in a runnable of our own, so that the
// hand-off can be announced: the starter releases after the job is written,
// the pool thread acquires before it reads it, and the job releases its
// group's done address, which the waiter acquires after the wait. Jobs of
// one group never synchronise with each other through these, so a race
// between two bands is still reported. What Qt's library does inside stays
// invisible and is left to the suppressions file.
char g_tsanStart;
char g_tsanDone[MP_TASK_GROUPS];

class AnnotatedJob final : public QRunnable {
 public:
  AnnotatedJob(MP_TaskFunc func, const TaskFuncParams& params, int group, MP_TaskGroup* tasks)
      : m_func(func), m_params(params), m_group(group), m_tasks(tasks) {
    m_promise.reportStarted();
  }
  QFuture<void> future() { return m_promise.future(); }
  void run() override {
    MP_TsanAcquire(&g_tsanStart);  // first: before any member is read
    RunGuarded(m_func, m_params, m_tasks);
    MP_TsanRelease(&g_tsanDone[m_group]);
    m_promise.reportFinished();
  }

 private:
  QFutureInterface<void> m_promise;
  MP_TaskFunc m_func;
  TaskFuncParams m_params;
  int m_group;
  MP_TaskGroup* m_tasks;
};
#endif

void StartIn(MP_TaskFunc func, const TaskFuncParams* params, int group) {
  if (g_cancelRequest.load(std::memory_order_acquire) != 0) return;
  MP_TaskGroup& g = Group(group);
  const TaskFuncParams copy = *params;
  try {
    if (g.tasks.size() == g.tasks.capacity()) g.tasks.reserve(g.tasks.capacity() * 2);
#ifdef MP_TSAN_ANNOTATE
    auto job = std::make_unique<AnnotatedJob>(func, copy, group, &g);
    g.tasks.append(job->future());
    MP_TsanRelease(&g_tsanStart);
    QThreadPool::globalInstance()->start(job.release());
#else
    g.tasks.append(QtConcurrent::run(QThreadPool::globalInstance(), &RunGuarded, func, copy, &g));
#endif
  } catch (const std::bad_alloc&) {
    // No room for one more task: the starting thread does the band itself,
    // needing no allocation for it.
    RunGuarded(func, copy, &g);
  }
}

void WaitFor(int group) {
  MP_TaskGroup& g = Group(group);
  for (auto& f : g.tasks) f.waitForFinished();
#ifdef MP_TSAN_ANNOTATE
  MP_TsanAcquire(&g_tsanDone[group]);
#endif
  g.tasks.clear();  // keeps the capacity
  std::exception_ptr failure;
  {
    const std::lock_guard<std::mutex> lock(g.failureMutex);
    std::swap(failure, g.failure);
  }
  if (failure) std::rethrow_exception(failure);
}

void VPrint(const char* format, va_list args) {
  std::vfprintf(stdout, format, args);
  std::fflush(stdout);
}

}  // namespace

void MP_StartTask(MP_TaskFunc func, const TaskFuncParams* params) { StartIn(func, params, 0); }

void MP_StartTaskInGroup(MP_TaskFunc func, const TaskFuncParams* params, int group) {
  StartIn(func, params, group);
}

void MP_WaitForTasks() { WaitFor(0); }
void MP_WaitForTaskGroup(int group) { WaitFor(group); }
int MP_TaskGroupCapacity(int group) { return int(Group(group).tasks.capacity()); }

void MP_UI_SetCancelRequest(int value) { g_cancelRequest.store(value, std::memory_order_release); }
int MP_UI_GetCancelRequest() { return g_cancelRequest.load(std::memory_order_acquire); }

void MP_UI_SetLogging(int value) { g_logging.store(value, std::memory_order_relaxed); }
int MP_UI_GetLogging() { return g_logging.load(std::memory_order_relaxed); }

void MP_Log(const char* format, ...) {
  if (MP_UI_GetLogging() == 0) return;
  va_list args;
  va_start(args, format);
  VPrint(format, args);
  va_end(args);
}

void MP_LogAlways(const char* format, ...) {
  va_list args;
  va_start(args, format);
  VPrint(format, args);
  va_end(args);
}

double MP_GetTicks() { return double(MP_OS_PerformanceCounter()); }

double MP_GetElapsedMs(double ticks) {
  return (MP_GetTicks() - ticks) / double(MP_OS_PerformanceFrequency()) * 1000.0;
}

void MP_StartTimer() { g_timerStart = MP_GetTicks(); }
double MP_GetTimerMs() { return MP_GetElapsedMs(g_timerStart); }

int MP_UI_GetIdealThreadCount() { return g_threadCount.load(std::memory_order_relaxed); }

void MP_SetEngineThreadCount(int count) {
  g_threadCount.store(count < 1 ? 1 : (count > 64 ? 64 : count), std::memory_order_relaxed);
}

void MP_DispatchBands(MP_TaskFunc worker, TaskFuncParams tmpl, uint32_t total, int bands, int group) {
  MP_BandPlan plan;
  plan.total = total;
  plan.bands = bands;
  plan.group = group;
  MP_DispatchPlan(worker, tmpl, plan);
}
