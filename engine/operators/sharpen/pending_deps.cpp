// TEMPORARY stand-ins; see pending_deps.h.
#include "operators/sharpen/pending_deps.h"


#include "core/progress.h"

void MP_PrepareGeometry(int, int, int, MP_Params* params) { params->geometry_needed = 0; }
float MP_calcGeometryMethodOpacity(int, int, int, int, int, MP_Params*) { return 1.0f; }

void MP_calcGeometryMethodBlend(const float* c, float* e, float opacity) {
  for (int k = 0; k < 3; ++k) e[k] = (1.0f - opacity) * c[k] + opacity * e[k];
}

void MP_FrameSinglePass(MP_TaskFunc worker, TaskFuncParams tmpl, int height, int bands) {
  MP_DispatchBands(worker, tmpl, uint32_t(height), bands);
}

void MP_FrameMultiPass(MP_TaskFunc worker, TaskFuncParams tmpl, int height, int bands,
                       int divisor, int progressPeriod) {
  int passes = int(float(height) / float(divisor));
  if (passes < 1) passes = 1;
  tmpl.iFirstRow = 0;
  const float fh = float(height);
  const float tp = float(bands * passes);
  for (int k = 0; k < passes; ++k) {
    uint32_t end = 0;
    for (int j = 1; j <= bands; ++j) {
      const float e = float(j) * fh / tp + (float(k) / float(passes)) * fh;
      end = e >= fh ? uint32_t(height) : uint32_t(e);
      if (end > tmpl.iFirstRow) {
        tmpl.iEndRow = end;
        tmpl.iBand = uint32_t(j - 1);
        MP_StartTask(worker, &tmpl);
        tmpl.iFirstRow = end;
      }
    }
    MP_WaitForTasks();
    if (progressPeriod > 0 && k % progressPeriod == 0)
      ProgressUpdate(g_iProgressStepId, (float(end) / fh) * g_fProgressScale + g_fProgressBase);
  }
}

void MP_FrameTableStage(MP_TaskFunc worker, TaskFuncParams tmpl, int entries, int tasks) {
  MP_DispatchBands(worker, tmpl, uint32_t(entries), tasks);
}

