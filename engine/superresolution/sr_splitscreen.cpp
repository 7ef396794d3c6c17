#include "superresolution/sr_splitscreen.h"

#include <cmath>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_resample.h"
#include "superresolution/sr_settings.h"

namespace {

struct SplitJob {
  uint32_t mode;
  uint16_t* result;
  int64_t W, H;
  const uint16_t* source;
  int64_t sw, sh;
};

inline void Divider(uint16_t* px) {
  for (int c = 0; c < 3; ++c) px[c] = uint16_t((px[c] >> 1) + 32767);
}

inline int64_t ClampIdx(int64_t v, int64_t n) { return v < 0 ? 0 : (v > n - 1 ? n - 1 : v); }

// The source sample shown at result pixel (x, y).
inline void Sample(const SplitJob& j, int64_t x, int64_t y, uint16_t* out) {
  const float fx = float(x) / float(j.W), fy = float(y) / float(j.H);
  if (j.mode & 8) {
    float s[3];
    MP_SR_SampleBilinear(s, fx * float(j.sw), fy * float(j.sh), int(j.sw), int(j.sh), j.source);
    for (int c = 0; c < 3; ++c) out[c] = uint16_t(s[c] * 65535.0f);
    return;
  }
  const int64_t sy = ClampIdx(int64_t(float(j.sh) * fy), j.sh);
  const int64_t sx = ClampIdx(int64_t(fx * float(j.sw)), j.sw);
  const uint16_t* s = j.source + (sy * j.sw + sx) * 3;
  out[0] = s[0];
  out[1] = s[1];
  out[2] = s[2];
}

void Run(MP_TaskFunc worker, uint32_t mode, bool sourceRows) {
  uint32_t W = 0, H = 0;
  uint16_t* result = MP_SR_GetResultImage(&W, &H);
  if (result == nullptr || W == 0 || H == 0) return;
  if (g_SR.renderSource == nullptr || g_SR.renderSourceWidth <= 0 || g_SR.renderSourceHeight <= 0) return;
  SplitJob job{mode, result, W, H, g_SR.renderSource, g_SR.renderSourceWidth, g_SR.renderSourceHeight};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(worker, tp, uint32_t(sourceRows ? job.sh : job.H), MP_UI_GetIdealThreadCount());
}

}  // namespace

int64_t MP_SR_SplitColumn(uint32_t mode, int64_t W) {
  if ((mode & 16) == 0) return int64_t(0.5f * float(W));
  const float t = float(MP_UI_GetVideoFrameNr()) / MP_MaxF(0.001f, MP_UI_GetVideoFPS());
  const float s = sinf(1.5f * t / 6.2831855f);
  return int64_t((0.3 * double(s) + 0.5) * double(W));
}

void MP_SR_MT_SplitScreenSideWorker(TaskFuncParams p) {
  const SplitJob& j = *static_cast<const SplitJob*>(p.pJob);
  int64_t n = MP_SR_SplitColumn(j.mode, j.W);
  if (n > j.W) n = j.W;
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    uint16_t* row = j.result + y * j.W * 3;
    for (int64_t x = 0; x < n; ++x) Sample(j, x, y, row + x * 3);
    // Pictures narrower than 4 pixels have no room for both divider columns.
    for (int64_t x = n - 2; x < n; ++x)
      if (x >= 0) Divider(row + x * 3);
  }
}

void MP_SR_MT_SplitScreenCentreWorker(TaskFuncParams p) {
  const SplitJob& j = *static_cast<const SplitJob*>(p.pJob);
  const int64_t a = int64_t(0.25f * float(j.W)), b = int64_t(0.75f * float(j.W));
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    uint16_t* row = j.result + y * j.W * 3;
    for (int64_t k = 0; k < b - a; ++k)
      for (int c = 0; c < 3; ++c) row[(j.W - 1 - k) * 3 + c] = row[(b - 1 - k) * 3 + c];
    for (int64_t x = a; x < b; ++x) {
      Sample(j, x, y, row + (x - a) * 3);
      if (x == (a + b) / 2) Divider(row + x * 3);
    }
  }
}

void MP_SR_MT_SplitScreenInsetWorker(TaskFuncParams p) {
  const SplitJob& j = *static_cast<const SplitJob*>(p.pJob);
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    const int64_t ry = j.H - j.sh + y;
    if (ry < 0 || ry >= j.H) continue;
    uint16_t* row = j.result + ry * j.W * 3;
    const uint16_t* src = j.source + y * j.sw * 3;
    for (int64_t x = 0; x < j.sw && x < j.W; ++x) {
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = src[x * 3 + c];
      if (y == 0 || x == j.sw - 1) Divider(row + x * 3);
    }
  }
}

void MP_SR_MT_SplitScreenSide(uint32_t mode) { Run(&MP_SR_MT_SplitScreenSideWorker, mode, false); }
void MP_SR_MT_SplitScreenCentre(uint32_t mode) { Run(&MP_SR_MT_SplitScreenCentreWorker, mode, false); }
void MP_SR_MT_SplitScreenInset(uint32_t mode) { Run(&MP_SR_MT_SplitScreenInsetWorker, mode, true); }
