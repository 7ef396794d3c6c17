#include "network/nn_train.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/progress.h"
#include "core/taskpool.h"
#include "network/nn_eval.h"
#include "network/nn_features.h"
#include "network/nn_model.h"
#include "network/nn_scratch.h"

namespace {

using namespace MP_nn;

struct ErrorJob {
  int width, height, step, selector;
  const uint16_t* source;
  const uint16_t* destination;
  float* errors;
  const float* W[4];
  float* scratch;
  size_t block;  // floats per job
};
ErrorJob g_err;

// Points per forward pass of the plain body: four SSE vectors per weight.
constexpr int kPlainBatch = 16;

// Tuning of the step size.
float g_etadecay = 0.95f;
float g_wobbleamplitude = 0.05f;
float g_wobbleperiod = 20.0f;
constexpr float kEtaSmallChange = 1e-4f;
constexpr float kEtaStall = 1e-6f;
constexpr float kEtaIncrease = 2.5e-4f;
constexpr float kEtaExponent = 1.0f;
constexpr int kTimingRepeats = 10;
constexpr int kJobShare = 1;
constexpr float kJobDivisor = 2.0f;
double g_lastprogress = 0.0;

// The sampling grid of the training pair.
struct Grid {
  int xs, ys, x0, y0, cols, rows;
  bool anyRow;
};

Grid MakeGrid(const SNeuralNetwork& n, int W, int H, int step) {
  Grid g{};
  g.xs = W / step < 1 ? 1 : W / step;
  if (g.xs > W) g.xs = W;
  g.ys = H / step < 1 ? 1 : H / step;
  if (g.ys > H) g.ys = H;
  g.x0 = n.sx / 2;
  g.y0 = n.sy / 2;
  g.anyRow = g.y0 < H - g.ys - 2;
  for (int y = g.y0; y < H - g.ys - 2; y += g.ys) ++g.rows;
  for (int x = g.x0; x < W - g.xs - 2; x += g.xs) ++g.cols;
  if (g.rows == 0) g.cols = 0;
  return g;
}

// The target vector of the sample at (x, y).
void BuildTargets(LaneWriter& w, const SNeuralNetwork& n, const uint16_t* dst, int W, int H, int x, int y) {
  for (int ty = -(n.dy / 2); ty < (n.dy + 1) / 2; ++ty) {
    const int yy = ClampI(y + ty, H - 1);
    for (int tx = -(n.dx / 2); tx < (n.dx + 1) / 2; ++tx) {
      const int xx = ClampI(x + tx, W - 1);
      w.Pixel(dst + (size_t(yy) * size_t(W) + size_t(xx)) * 3, n.destchannel);
    }
  }
}

// Job body for P slots: the plain body batches kPlainBatch points of one lane
// each (every slot's sums keep the order of a single evaluation, so the
// batch size does not change the error); the lane bodies evaluate one point
// in P = 3 or 5 lanes.
template <int P>
void ErrorTask(TaskFuncParams t) {
  const ErrorJob& j = g_err;
  const SNeuralNetwork& n = g_NN;
  const MP_NNLayerSizes& s = n.sizes;
  const int i = int(t.iBand), J = int(t.iUserC);
  const bool perm = n.permutation != 0, con = n.contrast != 0;
  const bool lanes = perm || con;
  const int laneCount = lanes ? P : 1;
  float* block = j.scratch + size_t(i) * j.block;
  std::memset(block, 0, j.block * sizeof(float));
  Vectors v;
  v.in = block;
  float* targets = v.in + size_t(s.s1) * P;
  v.h1 = targets + size_t(s.se) * P;
  v.h2 = v.h1 + size_t(s.s2) * P;
  v.h3 = v.h2 + size_t(s.s3) * P;
  v.out = v.h3 + size_t(s.s4) * P;

  const int W = j.width, H = j.height;
  const Grid g = MakeGrid(n, W, H, j.step);
  const int N = g.rows * g.cols;
  if (!g.anyRow) {
    j.errors[i] = 0.0f;
    return;
  }
  const int start = int(float(i) * float(N) / float(J));
  const int end = int(float(i + 1) * float(N) / float(J));
  float S = 0.0f;
  int filled = 0;
  auto flush = [&](int slots) {
    Forward<P>(s, j.W, v);
    for (int k = 0; k < slots; ++k)
      for (int e = 0; e < s.se; ++e) {
        const float d = targets[size_t(e) * P + k] - v.out[size_t(e) * P + k];
        S += d * d;
      }
  };
  const float fw = float(n.traingridsizew), fh = float(n.traingridsizeh);
  int c = 0;
  for (int r = 0; r < g.rows; ++r) {
    const int y = g.y0 + r * g.ys;
    for (int q = 0; q < g.cols; ++q, ++c) {
      if (c < start || c >= end || (c & 1) != j.selector) continue;
      const int x = g.x0 + q * g.xs;
      // The grid cell position is read by the position, Fourier and grid inputs only.
      const bool where = n.position > 0 || n.fourier > 0 || n.gridsize > 0;
      const float fx = where ? std::fmod(float(x) / float(W) * fw, 1.0f) : 0.0f;
      const float fy = where ? std::fmod(float(y) / float(H) * fh, 1.0f) : 0.0f;
      const int slot = lanes ? 0 : filled;
      LaneWriter in{v.in, P, slot, perm, con};
      BuildInputs(in, n, j.source, W, H, x, y, fx, fy, lanes ? 1.0f : 0.5f);
      LaneWriter tg{targets, P, slot, perm, con};
      BuildTargets(tg, n, j.destination, W, H, x, y);
      if (lanes) {
        flush(laneCount);
      } else if (++filled == P) {
        flush(P);
        filled = 0;
      }
    }
  }
  if (filled > 0) flush(filled);
  const int count = laneCount * N;
  j.errors[i] = S / float(count > 1 ? count : 1) / float(s.se);
}

// Work (multiply-adds) below which an extra task does not pay.
constexpr double kWorkPerTask = 0.8e6;
MP_TaskFunc g_errBody = nullptr;

// Runs the job bodies iUserB, iUserB + iUserA, ... of the evaluation.
void RunJobs(TaskFuncParams t) {
  for (uint32_t i = t.iUserB; i < t.iUserC; i += t.iUserA) {
    TaskFuncParams one = t;
    one.iBand = i;
    g_errBody(one);
  }
}

}  // namespace

float MP_NN_EvalError(const uint16_t* source, const uint16_t* destination, int width, int height, const float* w1,
                      const float* w2, const float* w3, const float* w4, int steps, int jobs, int selector) {
  const SNeuralNetwork& n = g_NN;
  if (!source || !destination || width <= 0 || height <= 0 || !w1 || !w2 || !w3 || !w4) return 1.0f;
  if (!MP_NN_ConfigIsValid(MP_NN_GetConfig())) return 1.0f;
  if (jobs < 1) jobs = 1;
  const MP_NNLayerSizes& s = n.sizes;
  const size_t B = size_t(s.s1) + s.s2 + s.s3 + s.s4 + 2 * size_t(s.se);
  const size_t block = size_t(kPlainBatch) * B;
  auto* scratch = static_cast<float*>(MP_NN_GetScratchBuffer(uint64_t(jobs) * uint64_t(block) * 4));
  if (!scratch) return 1.0f;
  std::vector<float> errors(size_t(jobs), 0.0f);
  g_err = ErrorJob{width,       height,        steps < 1 ? 1 : steps, selector, source,
                   destination, errors.data(), {w1, w2, w3, w4},      scratch,  block};
  const bool perm = n.permutation != 0, con = n.contrast != 0;
  MP_TaskFunc body = &ErrorTask<kPlainBatch>;
  if (perm && con) body = &ErrorTask<5>;
  else if (perm != con) body = &ErrorTask<3>;
  // Training jobs, not row bands: each task takes every tasks-th job.
  // Each job's share of the error is computed alone, so several jobs may run
  // one after another in one task with the same result: a small evaluation
  // runs on fewer tasks (or on the calling thread), where starting a task
  // would cost more than its share of the work.
  const Grid g = MakeGrid(n, width, height, g_err.step);
  const double macs = double(s.s1) * s.s2 + double(s.s2) * s.s3 + double(s.s3) * s.s4 + double(s.s4) * s.se;
  const double work = double(g.rows) * double(g.cols) * 0.5 * (macs + 4.0 * double(s.s1));
  const int tasks = int(std::min(double(jobs), std::max(1.0, std::ceil(work / kWorkPerTask))));
  g_errBody = body;
  TaskFuncParams tmpl{};
  tmpl.iUserA = uint32_t(tasks);
  tmpl.iUserC = uint32_t(jobs);
  if (tasks == 1) {
    RunJobs(tmpl);
  } else {
    for (int t = 0; t < tasks; ++t) {
      tmpl.iUserB = uint32_t(t);
      MP_StartTask(&RunJobs, &tmpl);
    }
    MP_WaitForTasks();
  }
  float sum = 0.0f;
  for (float e : errors) sum += e;
  return sum;
}

int MP_NN_StartTraining(float etadecay, float wobbleamplitude, float wobbleperiod, const uint16_t* source,
                        const uint16_t* destination, int width, int height, int progressStepId, int iterations,
                        int jobIndex, int computeFeatures, float progressBase, float progressSpan) {
  g_etadecay = etadecay;
  g_wobbleamplitude = wobbleamplitude;
  g_wobbleperiod = wobbleperiod;
  return MP_NN_Train(source, destination, width, height, progressStepId, iterations, g_NN.step, jobIndex,
                     computeFeatures, progressBase, progressSpan);
}

int MP_NN_Train(const uint16_t* source, const uint16_t* destination, int width, int height, int progressStepId,
                int iterations, int step, int jobIndex, int computeFeatures, float progressBase,
                float progressSpan) {
  SNeuralNetwork& n = g_NN;
  const int T = MP_UI_GetIdealThreadCount();
  int M = int(float(T) * float(kJobShare) / kJobDivisor);
  if (M < 1) M = 1;
  const int first = T / 8 > 1 ? T / 8 : 1;
  if (!source || !destination || width <= 0 || height <= 0) return jobIndex;
  if (computeFeatures == 1) {
    if (!MP_NN_ComputeFeatures(source, width, height)) return 1;
    MP_NN_ComputeAverages(source, width, height);
  }
  std::vector<double> sums;
  try {
    sums.assign(size_t(M), 0.0);
  } catch (...) {
    return 0;
  }
  for (float* w : n.W)
    if (!w) return jobIndex;
  // A configuration whose sizes do not fit its inputs cannot be evaluated.
  if (!MP_NN_ConfigIsValid(MP_NN_GetConfig())) return jobIndex;

  const double t0 = MP_GetTicks();
  const int Nw = MP_NN_GetWeightCount();
  MP_LogAlways(" Neurons:  %d \r\n", Nw);
  int t = jobIndex == 0 ? first : M;
  int timedEvals = 0;
  int accepted = 0;
  const float sub = float(n.subdivide);
  // The weight vector W1..W4 addressed by one index.
  const int64_t c1 = MP_NN_GetWeightCount1(), c2 = c1 + MP_NN_GetWeightCount2(), c3 = c2 + MP_NN_GetWeightCount3();
  auto weight = [&](int64_t k) -> float& {
    if (k < c1) return n.W[0][k];
    if (k < c2) return n.W[1][k - c1];
    if (k < c3) return n.W[2][k - c2];
    return n.W[3][k - c3];
  };
  auto evaluate = [&](int jobs, int selector) {
    return MP_NN_EvalError(source, destination, width, height, n.W[0], n.W[1], n.W[2], n.W[3], step, jobs,
                           selector);
  };
  bool cancelled = false;
  for (int it = 0; it < iterations && !cancelled; ++it) {
    float bestTrial = 1e9f;
    const float errStart = n.error;
    int improvements = 0;
    for (int64_t k = n.iter % n.subdivide; k < Nw && !cancelled; k += n.subdivide) {
      const bool odd = (n.iter & 1) != 0;
      for (int trial = 0; trial < 2; ++trial) {
        const float sign = (trial == 0) != odd ? -1.0f : 1.0f;
        float& w = weight(k);
        const float old = w;
        w = sign * n.eta + old;
        int jobs;
        bool timing = false;
        if (t < M) {
          jobs = t + 1;
          timing = true;
        } else {
          if (jobIndex == 0 && first < M) {
            double best = 1e9;
            for (int i = first; i < M; ++i) {
              MP_LogAlways("T:%d - Sumtime: %f ", i, sums[size_t(i)]);
              if (sums[size_t(i)] < best) {
                best = sums[size_t(i)];
                jobIndex = i;
                MP_LogAlways(" *");
              }
              MP_LogAlways(" \r\n");
            }
          }
          jobs = jobIndex + 1;
        }
        const double tt = MP_GetTicks();
        const float err = evaluate(jobs, 0);
        if (timing) {
          sums[size_t(t)] += MP_GetElapsedMs(tt);
          if (++timedEvals > kTimingRepeats) {
            timedEvals = 0;
            ++t;
          }
        }
        if (MP_UI_GetCancelRequest()) {
          w = old;
          cancelled = true;
          break;
        }
        bestTrial = err < bestTrial ? err : bestTrial;
        if (err < n.error) {
          n.error = err;
          ++improvements;
          if (accepted == 0)
            MP_LogAlways(" Iter: %05d - Precision: %16.14f (%d) - Eta: %f \r\n", n.iter + 1,
                         double(1.0f - std::sqrt(err)), int(k), double(n.eta));
          accepted = (accepted + 1) % 64;
          break;
        }
        w = old;
      }
      if (!cancelled && MP_GetElapsedMs(g_lastprogress) > 1000.0) {
        ProgressUpdate(progressStepId,
                       (float(k) / float(Nw) + float(it)) * progressSpan / float(iterations) + progressBase);
        g_lastprogress = MP_GetTicks();
      }
    }
    if (cancelled) break;
    const float change = std::fabs(n.error - errStart);
    if (change < kEtaSmallChange) n.eta = n.eta * (1.0f - (1.0f - g_etadecay) / sub);
    if (change < kEtaStall) n.eta = n.eta + kEtaIncrease / sub;
    const float base = std::pow(n.eta, 1.0f - (1.0f - kEtaExponent) / sub);
    const float e = 1.0f + g_wobbleamplitude * std::sin(float(n.iter) / (std::pow(sub, 0.333f) * g_wobbleperiod) *
                                                        3.1415927f * 2.0f);
    n.eta = std::pow(base, e);
    const float ec = evaluate(t + 1, 1);
    if (MP_UI_GetCancelRequest()) break;
    n.error_overfit_last2 = n.error_overfit_last;
    n.error_overfit_last = n.error_overfit;
    n.error_overfit = ec;
    ProgressUpdate(progressStepId, float(it + 1) * progressSpan / float(iterations) + progressBase);
    MP_LogAlways(
        "Iter: %04d - Precision: %16.14f (%16.14f) - Eta: %f - Imp: %d - BestIterErr: %16.14f "
        "\r\n",
        n.iter + 1, double(1.0f - std::sqrt(n.error)), double(1.0f - std::sqrt(n.error_overfit)), double(n.eta),
        improvements, double(1.0f - std::sqrt(bestTrial)));
    if (MP_UI_GetCancelRequest()) break;
    ++n.iter;
  }
  const double ms = MP_GetElapsedMs(t0);
  MP_Log("%11.4f ms Neural Network \r\n", ms);
  n.time += ms;
  return jobIndex;
}
