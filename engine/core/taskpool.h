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
  void* pJob;  // the family's job record
};

using MP_TaskFunc = void (*)(TaskFuncParams);

inline constexpr int MP_TASK_GROUPS = 64;

// Starts `func` with a copy of `params` in group 0 (or `group`, 0..63).
// Groups are the calling thread's own: the thread that starts a task waits
// for it, and threads dispatching at the same time never see each other's.
// Starts nothing while the cancel request is set.
void MP_StartTask(MP_TaskFunc func, const TaskFuncParams* params);
void MP_StartTaskInGroup(MP_TaskFunc func, const TaskFuncParams* params, int group);

// Waits for every task of group 0 (or `group`) in start order, then empties it.
// What a task threw (std::bad_alloc of a failed allocation) is rethrown here,
// after every task of the group has ended.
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
void MP_DispatchBands(MP_TaskFunc worker, TaskFuncParams tmpl, uint32_t total, int bands, int group = 0);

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

// --- Band plans ------------------------------------------------------------------
// The variants of the band rule that some families use, as parameters of one
// dispatcher. A default plan cuts exactly as MP_DispatchBands does.
enum class MP_BandRule : uint8_t {
  Float,          // end of band b = trunc((float)b * (float)H / (float)N)
  Integer,        // end of band b = (H * b) / N in 64-bit integers
  FloatFraction,  // end of band b = trunc((float)b / (float)N * (float)H)
};

struct MP_BandPlan {
  uint32_t first = 0;  // the range is [first, first + total)
  uint32_t total = 0;
  int bands = 1;  // bands per pass; below 1 counts as 1
  // Consecutive slices of the range, `bands` bands each (Float rule only):
  // band b of pass p ends at trunc((float)b * H / (N * P) + (float)p / P * H).
  int passes = 1;
  MP_BandRule rule = MP_BandRule::Float;
  // Above 1: band ends are held to total - tile and rounded down to whole
  // tiles; the rows past the last tile are the caller's.
  uint32_t tile = 1;
  bool startEmpty = false;   // empty bands are started too, with an empty range
  bool waitEachPass = true;  // a pass finishes before the next one starts
  int group = 0;
};

// One band of a plan: rows [first, end), index = pass * bands + b - 1.
struct MP_Band {
  uint32_t first;
  uint32_t end;
  uint32_t index;
  int pass;
};

// End of band b (1..bands) of pass p, relative to plan.first. The last band
// of the last pass ends at total (less the tile rule), so no rows are lost.
inline uint32_t MP_PlanBandEnd(const MP_BandPlan& plan, int pass, int b) {
  const uint32_t H = plan.total;
  const uint32_t n = uint32_t(plan.bands < 1 ? 1 : plan.bands);
  const int P = plan.passes < 1 ? 1 : plan.passes;
  uint32_t end = H;
  const bool last = pass >= P - 1 && uint32_t(b) >= n;
  if (!last) {
    switch (plan.rule) {
      case MP_BandRule::Float:
        if (P == 1) {
          end = MP_BandEnd(uint32_t(b), H, n);
        } else {
          const float e = float(b) * float(H) / float(int64_t(n) * P) + float(pass) / float(P) * float(H);
          end = e >= float(H) ? H : (e > 0.0f ? uint32_t(e) : 0u);
        }
        break;
      case MP_BandRule::Integer: end = uint32_t(uint64_t(H) * uint64_t(b) / n); break;
      case MP_BandRule::FloatFraction: {
        const float e = float(b) / float(n) * float(H);
        end = e >= float(H) ? H : (e > 0.0f ? uint32_t(e) : 0u);
        break;
      }
    }
    if (end > H) end = H;
  }
  if (plan.tile > 1) {
    const uint32_t cap = H >= plan.tile ? H - plan.tile : 0u;
    if (end > cap) end = cap;
    end = end / plan.tile * plan.tile;
  }
  return end;
}

// Calls f(const MP_Band&) for every band the plan starts, in start order.
// Returns the end of the covered range (plan.first when no band has rows).
template <class F>
uint32_t MP_ForEachBand(const MP_BandPlan& plan, F&& f) {
  const int n = plan.bands < 1 ? 1 : plan.bands;
  const int P = plan.rule == MP_BandRule::Float && plan.passes > 1 ? plan.passes : 1;
  MP_BandPlan p = plan;
  p.passes = P;
  uint32_t start = 0;
  for (int pass = 0; pass < P; ++pass)
    for (int b = 1; b <= n; ++b) {
      const uint32_t end = MP_PlanBandEnd(p, pass, b);
      if (end > start || plan.startEmpty) {
        const uint32_t e = end > start ? end : start;
        f(MP_Band{plan.first + start, plan.first + e, uint32_t(pass * n + b - 1), pass});
        start = e;
      }
    }
  return plan.first + start;
}

// The one dispatcher: starts `worker` with a copy of `tmpl` per band of the
// plan (iFirstRow, iEndRow and iBand set from the band), waits after each
// pass as the plan says and always before it returns. Returns the end of the
// covered range.
inline uint32_t MP_DispatchPlan(MP_TaskFunc worker, TaskFuncParams tmpl, const MP_BandPlan& plan) {
  int pass = 0;
  const uint32_t end = MP_ForEachBand(plan, [&](const MP_Band& b) {
    if (b.pass != pass) {
      if (plan.waitEachPass) MP_WaitForTaskGroup(plan.group);
      pass = b.pass;
    }
    tmpl.iFirstRow = b.first;
    tmpl.iEndRow = b.end;
    tmpl.iBand = b.index;
    MP_StartTaskInGroup(worker, &tmpl, plan.group);
  });
  MP_WaitForTaskGroup(plan.group);
  return end;
}

// Closure form: body(firstRow, endRow, band) per band of the plan.
template <class Body>
uint32_t MP_ParallelPlan(const MP_BandPlan& plan, Body&& body) {
  using B = std::remove_reference_t<Body>;
  TaskFuncParams tmpl{};
  tmpl.pJob = const_cast<void*>(static_cast<const void*>(&body));
  return MP_DispatchPlan(&MP_detail::BandTrampoline<B>, tmpl, plan);
}
