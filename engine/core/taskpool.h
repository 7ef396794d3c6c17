#pragma once
// Task pool: every multi-threaded engine step cuts its range into bands,
// starts one task per band on the application's global thread pool and
// waits for all of them. The engine starts no threads of its own.

#include <cstdint>
#include <type_traits>
#include <utility>

// The record copied by value into each task.
struct TaskFuncParams {
  uint32_t iUserA;
  uint32_t iUserB;
  uint32_t iFirstRow;  // first row (or index) of the band, inclusive
  uint32_t iEndRow;    // end of the band, exclusive
  uint32_t iBand;      // band number, for jobs that keep one result per band
  uint32_t iUserC;
  uintptr_t pUserA;
  uintptr_t pUserB;
  uintptr_t pUserC;
  void* pJob;          // the family's job record
};

using MP_TaskFunc = void (*)(TaskFuncParams);

inline constexpr int MP_TASK_GROUPS = 64;

// Starts `func` with a copy of `params` in group 0 (or `group`, 0..63).
// Starts nothing while the cancel request is set.
void MP_StartTask(MP_TaskFunc func, const TaskFuncParams* params);
void MP_StartTaskInGroup(MP_TaskFunc func, const TaskFuncParams* params, int group);

// Waits for every task of group 0 (or `group`) in start order, then empties it.
void MP_WaitForTasks();
void MP_WaitForTaskGroup(int group);

// Capacity of a group's handle array (256 inline, doubling when full).
int MP_TaskGroupCapacity(int group);

// Cancel request: set by ESC during a calculation, cleared by whoever starts a
// cancellable calculation. Read from worker threads, hence atomic inside.
void MP_UI_SetCancelRequest(int value);
int MP_UI_GetCancelRequest();

// Log switch: engine lines are printed only while it is non-zero.
void MP_UI_SetLogging(int value);
int MP_UI_GetLogging();

// Prints an engine log line (printf format) while the log switch is on.
void MP_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints whatever the log switch says.
void MP_LogAlways(const char* format, ...) __attribute__((format(printf, 1, 2)));

// High-resolution timers.
void MP_StartTimer();
double MP_GetTimerMs();
double MP_GetTicks();
double MP_GetElapsedMs(double ticks);

// Engine thread count (1..64), the number of bands a job is cut into.
int MP_UI_GetIdealThreadCount();
// Sets the engine thread count, clamped to 1..64. Only engine start-up calls it.
void MP_SetEngineThreadCount(int count);

// End of band b (1..n) of `total` rows: min(trunc(b * total / n), total),
// computed in single precision as every dispatcher does.
// The last band always ends at `total`, so rounding can never drop rows.
inline uint32_t MP_BandEnd(uint32_t b, uint32_t total, uint32_t n) {
  if (b >= n) return total;
  const float e = float(b) * float(total) / float(n);
  const uint32_t end = e >= float(total) ? total : uint32_t(e);
  return end < total ? end : total;
}

// The standard dispatcher: cuts [0, total) into `bands` bands, starts
// `worker` with a copy of `tmpl` for every non-empty band (iBand = b - 1),
// then waits. `tmpl.iFirstRow` is ignored (the range starts at 0).
void MP_DispatchBands(MP_TaskFunc worker, TaskFuncParams tmpl, uint32_t total, int bands,
                      int group = 0);

namespace MP_detail {
template <class Body>
void BandTrampoline(TaskFuncParams p) {
  (*static_cast<Body*>(p.pJob))(p.iFirstRow, p.iEndRow, p.iBand);
}
}  // namespace MP_detail

// Convenience form for jobs whose worker is a closure:
// body(firstRow, endRow, band) runs once per non-empty band.
template <class Body>
void MP_ParallelBands(uint32_t total, int bands, Body&& body, int group = 0) {
  using B = std::remove_reference_t<Body>;
  TaskFuncParams tmpl{};
  tmpl.pJob = const_cast<void*>(static_cast<const void*>(&body));
  MP_DispatchBands(&MP_detail::BandTrampoline<B>, tmpl, total, bands, group);
}
