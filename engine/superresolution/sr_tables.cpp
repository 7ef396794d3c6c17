#include "superresolution/sr_tables.h"

#include <cmath>

#include "core/taskpool.h"

uint16_t metricTable[SR_METRIC_TABLES][SR_CURVE_SIZE];
uint16_t methodTables[SR_METHOD_TABLES][SR_CURVE_SIZE];
const uint16_t* methodTable = methodTables[0];
int32_t distancePowerTable[SR_POWER_TABLES][SR_POWER_SIZE];

namespace {

// Float to i32 with saturation: an exponent that makes a power infinite must
// not turn into an undefined conversion.
inline int32_t SaturateToI32(float v) {
  if (!(v < 2147483648.0f)) return v != v ? 0 : INT32_MAX;
  if (v <= -2147483648.0f) return INT32_MIN;
  return int32_t(v);
}

struct SplineJob {
  uint16_t* table;
  float x[6];
  float y[6];
};

struct SplineCoefficients {
  float X[6];
  float b[5], c[6], d[5];
};

// Natural cubic spline through the six knots, in single precision. A knot
// distance of 0 is replaced by 0.001 where it divides.
SplineCoefficients SolveSpline(const SplineJob& job) {
  SplineCoefficients s{};
  float* X = s.X;
  const float* Y = job.y;
  X[0] = -0.01f;
  X[1] = job.x[1];
  X[2] = job.x[2];
  X[3] = job.x[3];
  X[4] = job.x[4];
  X[5] = 1.01f;
  float h[5], hd[5];
  for (int i = 0; i < 5; ++i) {
    h[i] = X[i + 1] - X[i];
    hd[i] = h[i] == 0.0f ? 0.001f : h[i];
  }
  float alpha[5] = {};
  for (int i = 1; i <= 4; ++i) alpha[i] = 3.0f * (Y[i + 1] - Y[i]) / hd[i] - 3.0f * (Y[i] - Y[i - 1]) / hd[i - 1];
  float l[6], mu[6], z[6];
  l[0] = 1.0f;
  mu[0] = 0.0f;
  z[0] = 0.0f;
  for (int i = 1; i <= 4; ++i) {
    l[i] = 2.0f * (X[i + 1] - X[i - 1]) - h[i - 1] * mu[i - 1];
    if (l[i] == 0.0f) l[i] = 0.001f;
    mu[i] = h[i] / l[i];
    z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
  }
  z[5] = 0.0f;
  s.c[5] = 0.0f;
  for (int j = 4; j >= 0; --j) {
    s.c[j] = z[j] - mu[j] * s.c[j + 1];
    s.b[j] = (Y[j + 1] - Y[j]) / hd[j] - h[j] * (s.c[j + 1] + 2.0f * s.c[j]) / 3.0f;
    s.d[j] = (s.c[j + 1] - s.c[j]) / (3.0f * hd[j]);
  }
  return s;
}

}  // namespace

void MP_SR_CalcDistancePowerTable(float exponent, int table) {
  if (table < 0 || table >= SR_POWER_TABLES) return;
  int32_t* t = distancePowerTable[table];
  for (int v = -256; v <= 255; ++v) {
    const float a = float(v < 0 ? -v : v) / 256.0f;
    t[v + 256] = SaturateToI32(16777216.0f * powf(a, exponent));
  }
}

void MP_SR_CalcPatchGammaTable(float gamma, int slot) {
  if (slot < 0 || slot >= SR_METRIC_TABLES) return;
  uint16_t* t = metricTable[slot];
  if (gamma == 1.0f) {
    for (int i = 0; i < SR_CURVE_SIZE; ++i) t[i] = uint16_t(i);
    return;
  }
  for (int i = 0; i < SR_CURVE_SIZE; ++i) {
    const float v = 65535.0f * powf(float(i) / 65535.0f, gamma);
    const int32_t q = SaturateToI32(v);
    t[i] = uint16_t(q < 0 ? 0 : (q > 65535 ? 65535 : q));
  }
}

void MP_SR_MT_CalcSplineTableWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const SplineJob*>(p.pJob);
  const SplineCoefficients s = SolveSpline(job);
  for (uint32_t i = p.iFirstRow; i < p.iEndRow; ++i) {
    const float t = float(i) * (1.0f / 65535.0f);
    int j = 0;
    for (int k = 4; k >= 1; --k) {
      if (t >= s.X[k]) {
        j = k;
        break;
      }
    }
    const float u = t - s.X[j];
    float y = ((s.d[j] * u + s.c[j]) * u + s.b[j]) * u + job.y[j];
    if (!(y >= 0.0f)) y = 0.0f;
    if (y > 1.0f) y = 1.0f;
    job.table[i] = uint16_t(int(65535.0f * y));
  }
}

void MP_SR_MT_CalcSplineTable(int first, int end, uint16_t* table, float x0, float x1, float x2, float x3,
                              float x4, float x5, float y0, float y1, float y2, float y3, float y4, float y5) {
  if (table == nullptr) return;
  if (first < 0) first = 0;
  if (end > SR_CURVE_SIZE) end = SR_CURVE_SIZE;
  if (end <= first) return;
  SplineJob job{table, {x0, x1, x2, x3, x4, x5}, {y0, y1, y2, y3, y4, y5}};
  int tasks = MP_UI_GetIdealThreadCount();
  if (tasks > 16) tasks = 16;
  if (tasks < 1) tasks = 1;
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_BandPlan plan;
  plan.first = uint32_t(first);
  plan.total = uint32_t(end - first);
  plan.bands = tasks;
  plan.rule = MP_BandRule::Integer;
  plan.startEmpty = true;
  MP_DispatchPlan(&MP_SR_MT_CalcSplineTableWorker, tp, plan);
}

int CreatePatchSteppingTable(uint32_t* table, int minCount, int n, float fraction) {
  const double start = MP_GetTicks();
  if (table == nullptr) return 1;
  int count;
  if (n <= minCount) {
    count = n - 1;
    for (int i = 0; i < count; ++i) table[i] = uint32_t(i);
  } else {
    count = int(float(n - minCount) * fraction) + minCount;
    if (count > n - 1) count = n - 1;
    if (count < 1) count = 1;
    for (int i = 0; i < count; ++i) {
      const int v = int(float(i) * float(n) / float(count));
      table[i] = uint32_t(v < n - 1 ? v : n - 1);
    }
  }
  MP_Log("%11.4f ms CreatePatchSteppingTable %d/%d (%4.2f) \r\n", MP_GetElapsedMs(start), count, n,
         double(fraction));
  return count;
}
