#include "operators/frame/driver_frame.h"

#include "framework/operator_args_view.h"

#include <cstring>

#include "core/buffers.h"
#include "operators/frame/entry_check.h"

namespace {

bool ReportsAfter(MP_ProgressCadence cadence, uint32_t pass) {
  switch (cadence) {
    case MP_ProgressCadence::EveryPass: return true;
    case MP_ProgressCadence::Every4th: return (pass & 3u) == 0;
    case MP_ProgressCadence::Every8th: return (pass & 7u) == 0;
    case MP_ProgressCadence::Never: return false;
  }
  return false;
}

// Passes of a run; `threads` is the engine thread count T.
uint32_t PassCount(const MP_FramePolicy& policy, uint32_t height, uint32_t threads) {
  uint32_t passes;
  if (policy.passRule == MP_PassRule::Fixed) {
    passes = policy.passValue;
  } else if (policy.passRule == MP_PassRule::RowsPerPass) {
    const float q = float(height) / float(policy.passValue ? policy.passValue : 1);
    passes = q >= 1.0f ? uint32_t(q) : 1;
  } else {
    const uint32_t unit = threads * (policy.passValue ? policy.passValue : 1);
    const float q = float(height) / float(unit);
    passes = q >= 1.0f ? uint32_t(q) : 1;
  }
  return passes ? passes : 1;
}

// End of band k (1..B) of pass p (0..P-1).
uint32_t BandEnd(MP_BandEndRule rule, uint32_t k, uint32_t p, uint32_t bands, uint32_t passes, uint32_t height) {
  if (p + 1 == passes && k == bands) return height;
  if (rule == MP_BandEndRule::Exact) {
    const uint64_t e = uint64_t(height) * (uint64_t(p) * bands + k) / (uint64_t(bands) * passes);
    return e < height ? uint32_t(e) : height;
  }
  const float fh = float(height);
  const float fp = float(passes);
  const float e = float(k) * fh / (float(bands) * fp) + (float(p) / fp) * fh;
  return e >= fh ? height : uint32_t(e);
}

void Report(uint32_t end, uint32_t height) {
  ProgressUpdate(g_iProgressStepId, float(end) / float(height) * g_fProgressScale + g_fProgressBase);
}

}  // namespace

void MP_FrameLayerRow(const MP_Params* params, int layerRow, int* method, float* opacity) {
  *method = 0;
  *opacity = 1.0f;
  const float* layer = params ? MP_ArgRow(params, layerRow) : nullptr;
  if (!layer) return;
  *method = MP_LayerMethodFromFloat(layer[0]);
  *opacity = layer[1] * 0.01f;
}

int MP_FrameBegin(MP_FrameRun& run, const MP_FramePolicy& policy, const MP_FrameArgs& args, uint64_t extraBytes) {
  run = MP_FrameRun{};
  run.policy = policy;
  run.args = args;
  const MP_Entry entry = MP_CheckFrameArgs(args);
  if (!entry.run) {
    run.empty = true;
    return entry.code;
  }

  uint16_t* target = args.destination;
  if (policy.output == MP_FrameOutput::WorkBuffer || extraBytes > 0) {
    uint64_t image = 0;
    if (policy.output == MP_FrameOutput::WorkBuffer) {
      const uint64_t pixelBytes = uint64_t(args.dstPixelBytes > 0 ? args.dstPixelBytes : 6);
      if (__builtin_mul_overflow(uint64_t(args.width) * uint64_t(args.height), pixelBytes, &image))
        return MP_OUTOFMEMORY;
    }
    uint64_t total;
    if (__builtin_add_overflow(image, extraBytes, &total)) return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(total));
    if (!scratch) return MP_OUTOFMEMORY;
    if (policy.output == MP_FrameOutput::WorkBuffer) target = reinterpret_cast<uint16_t*>(scratch);
    if (extraBytes > 0) run.extra = scratch + image;
  }

  // Without a geometry row the prepared areas belong to a calling operator.
  const bool geometry = args.geometryRow >= 0;
  if (geometry && MP_PrepareGeometry(args.width, args.height, args.geometryRow, args.params) != MP_SUCCESS)
    return MP_OUTOFMEMORY;

  MP_FrameJob& job = run.job;
  job.width = args.width;
  job.height = args.height;
  job.source = args.source;
  job.destination = target;
  job.geometryRow = args.geometryRow;
  job.params = args.params;
  MP_FrameLayerRow(args.params, args.layerRow, &job.layerMethod, &job.opacity);
  run.blend = policy.worker == MP_WorkerChoice::AlwaysBlend || (geometry && args.params->geometry_needed != 0) ||
              job.layerMethod > 0 || job.opacity < 1.0f;
  return MP_SUCCESS;
}

// Started here, not by MP_DispatchPlan: the frame's passes report progress
// by the policy's cadence between them, and its Exact band rule and
// interleaved column bands are no plan rule.
void MP_FrameDispatch(const MP_FrameRun& run, MP_TaskFunc worker, void* job) {
  if (run.empty) return;
  const MP_FramePolicy& policy = run.policy;
  const uint32_t height = uint32_t(run.args.height);
  const uint32_t threads = uint32_t(MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1);
  uint32_t bands = policy.bands > 0 ? uint32_t(policy.bands) : threads;
  if (policy.maxBands > 0 && bands > uint32_t(policy.maxBands)) bands = uint32_t(policy.maxBands);
  const uint32_t passes = PassCount(policy, height, threads);

  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(run.args.params);
  tmpl.pJob = job;
  uint32_t first = 0;
  for (uint32_t p = 0; p < passes; ++p) {
    uint32_t end = first;
    if (policy.split == MP_BandSplit::InterleavedColumns) {
      const uint32_t rowsFirst = uint32_t(uint64_t(height) * p / passes);
      end = uint32_t(uint64_t(height) * (p + 1) / passes);
      if (end > rowsFirst) {
        tmpl.iFirstRow = rowsFirst;
        tmpl.iEndRow = end;
        tmpl.iUserA = bands;
        for (uint32_t j = 0; j < bands; ++j) {
          tmpl.iBand = j;
          MP_StartTask(worker, &tmpl);
        }
      }
    } else {
      for (uint32_t k = 1; k <= bands; ++k) {
        end = BandEnd(policy.bandEnd, k, p, bands, passes, height);
        if (end > first) {
          tmpl.iFirstRow = first;
          tmpl.iEndRow = end;
          tmpl.iBand = k - 1;
          MP_StartTask(worker, &tmpl);
          first = end;
        }
      }
    }
    MP_WaitForTasks();
    if (ReportsAfter(policy.progress, p)) Report(end, height);
  }
}

int MP_FrameEnd(MP_FrameRun& run) {
  if (run.empty || run.policy.output != MP_FrameOutput::WorkBuffer) return MP_SUCCESS;
  // After a cancel request some bands never ran: keep the destination.
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  const uint64_t pixelBytes = uint64_t(run.args.dstPixelBytes > 0 ? run.args.dstPixelBytes : 6);
  const uint64_t bytes = uint64_t(run.args.width) * uint64_t(run.args.height) * pixelBytes;
  if (run.job.destination != run.args.destination)
    std::memmove(run.args.destination, run.job.destination, size_t(bytes));
  return MP_SUCCESS;
}

namespace {

// The colour of a finished result image as the operator's colour.
struct GeometryBlendOp {
  const uint16_t* result;
  uint32_t width;
  const uint16_t* Row(int y) const { return result + size_t(uint32_t(y)) * width * 3; }
  void Plain(const uint16_t* row, int x, const uint16_t*, uint16_t* d) const {
    const uint16_t* r = row + size_t(x) * 3;
    d[0] = r[0];
    d[1] = r[1];
    d[2] = r[2];
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float*, float* E) const {
    const uint16_t* r = row + size_t(x) * 3;
    E[0] = float(r[0]) * MP_U16_TO_FLOAT;
    E[1] = float(r[1]) * MP_U16_TO_FLOAT;
    E[2] = float(r[2]) * MP_U16_TO_FLOAT;
  }
};

}  // namespace

void MP_MT_GeometryBlendWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const MP_FrameJob*>(p.pJob);
  const GeometryBlendOp op{job.result, uint32_t(job.width)};
  MP_detail::FrameRows<GeometryBlendOp, true>(job, op, p.iFirstRow, p.iEndRow, 0, 1);
}

void MP_MT_GeometryBlendWorker2(TaskFuncParams p) { MP_MT_GeometryBlendWorker(p); }

void MP_MT_FloatLuminanceWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const MP_FrameJob*>(p.pJob);
  const auto* params = reinterpret_cast<const MP_Params*>(p.pUserC);
  const int32_t wr = int32_t(params->lumr * 16384.0f);
  const int32_t wg = int32_t(params->lumg * 16384.0f);
  const int32_t wb = int32_t(params->lumb * 16384.0f);
  const size_t w = size_t(uint32_t(job.width));
  for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y) {
    const uint16_t* s = job.source + size_t(y) * w * 3;
    float* out = job.plane + size_t(y) * w;
    for (size_t x = 0; x < w; ++x, s += 3) {
      // 64-bit sums: extreme weights from a parameter block must not overflow.
      const int64_t l = (int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb) >> 14;
      out[x] = float(l) * MP_U16_TO_FLOAT;
    }
  }
}

void MP_MT_FloatLuminanceWorker2(TaskFuncParams p) { MP_MT_FloatLuminanceWorker(p); }

int MP_FrameBlendResult(const MP_FramePolicy& policy, const MP_FrameArgs& args, const uint16_t* result,
                        MP_TaskFunc worker) {
  if (!result) return MP_ZEROPOINTER;
  MP_FramePolicy direct = policy;
  direct.output = MP_FrameOutput::Direct;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, direct, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  if (!run.blend) {
    const uint64_t pixelBytes = uint64_t(args.dstPixelBytes > 0 ? args.dstPixelBytes : 6);
    const uint64_t bytes = uint64_t(args.width) * uint64_t(args.height) * pixelBytes;
    if (result != args.destination) std::memmove(args.destination, result, size_t(bytes));
    return MP_SUCCESS;
  }
  run.job.result = result;
  MP_FrameDispatch(run, worker, &run.job);
  return MP_SUCCESS;
}
