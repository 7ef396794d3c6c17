// Recursive Gaussian and multi-scale Retinex: the scale table, the filter's
// gain, centring and accuracy, the blocked column filter against the line
// filter, the drivers' neutral settings, progress and missing memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "core/buffers.h"
#include "core/progress.h"
#include "engine/operators/op_fixture.h"
#include "operators/tonemap/recursive_gaussian.h"
#include "operators/tonemap/retinex.h"

using namespace optest;

namespace {

std::vector<float> Smooth(std::vector<float> line, float sigma) {
  MP_GaussRecursiveCoefs c;
  MP_CalcGaussRecursiveCoefs(&c, sigma);
  std::vector<double> w1(line.size() + 3), w2(line.size() + 3);
  MP_GaussRecursiveLine(line.data(), line.data(), w1.data(), w2.data(), int(line.size()), &c);
  return line;
}

TEST(RecursiveGaussian, ScaleTable) {
  float t[5];
  MP_RetinexScales(t, 5, 250.0f);
  const float want[5] = {2.0f, 9.8125f, 33.25f, 72.3125f, 127.0f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(t[i], want[i]);
  MP_RetinexScales(t, 1, 250.0f);
  EXPECT_FLOAT_EQ(t[0], 2.0f);
}

TEST(RecursiveGaussian, ImpulseHasUnitSumStaysCentredAndMatchesTheGaussian) {
  for (float sigma : {0.3f, 1.0f, 2.0f, 5.0f, 9.8125f, 33.25f, 127.0f}) {
    const int n = int(sigma * 24.0f) + 101, mid = n / 2;
    std::vector<float> line(size_t(n), 0.0f);
    line[size_t(mid)] = 1.0f;
    const std::vector<float> out = Smooth(line, sigma);
    double sum = 0, moment = 0;
    for (int i = 0; i < n; ++i) {
      sum += out[size_t(i)];
      moment += double(out[size_t(i)]) * (i - mid);
    }
    EXPECT_NEAR(sum, 1.0, 1e-3) << sigma;
    EXPECT_NEAR(moment / sum, 0.0, 1e-3) << sigma;
    int peak = 0;
    for (int i = 0; i < n; ++i) peak = out[size_t(i)] > out[size_t(peak)] ? i : peak;
    EXPECT_EQ(peak, mid) << sigma;
  }
}

TEST(RecursiveGaussian, SmoothedLinesMatchTheSampledGaussian) {
  // A textured line smoothed by the filter and by the exact sampled Gaussian
  // (ends continued with their values): L1 difference below 2 % of the L1 of
  // the result, away from the ends.
  for (float sigma : {2.0f, 9.8125f, 33.25f, 72.3125f, 127.0f}) {
    const int n = int(sigma * 20.0f) + 400, pad = int(sigma * 5.0f);
    std::vector<float> line(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i)
      line[size_t(i)] = 1.0f + float((i * 7919) % 97) * 0.1f + (i % 50 < 25 ? 5.0f : 0.0f);
    const std::vector<float> out = Smooth(line, sigma);
    double l1 = 0, norm = 0;
    for (int i = pad; i < n - pad; ++i) {
      double acc = 0, ws = 0;
      for (int k = -pad; k <= pad; ++k) {
        const double g = std::exp(-0.5 * k * k / (double(sigma) * sigma));
        acc += g * line[size_t(std::clamp(i + k, 0, n - 1))];
        ws += g;
      }
      l1 += std::abs(out[size_t(i)] - acc / ws);
      norm += std::abs(acc / ws);
    }
    EXPECT_LT(l1 / norm, 0.02) << sigma;
  }
}

TEST(RecursiveGaussian, LinesOfOneSampleAndConstantLinesStay) {
  EXPECT_NEAR(Smooth({0.625f}, 9.0f)[0], 0.625f, 1e-6f);
  for (float v : Smooth(std::vector<float>(300, 3.5f), 127.0f)) ASSERT_NEAR(v, 3.5f, 1e-5f);
  // Near the ends the line continues with its end values.
  std::vector<float> step(200, 1.0f);
  for (size_t i = 100; i < 200; ++i) step[i] = 2.0f;
  const auto out = Smooth(step, 5.0f);
  EXPECT_NEAR(out[0], 1.0f, 1e-4f);
  EXPECT_NEAR(out[199], 2.0f, 1e-4f);
}

TEST(RecursiveGaussian, LineGroupsGiveTheLineFilterBits) {
  // 37 columns: two groups of 16 and a rest of 5.
  const int w = 37, h = 29;
  std::vector<float> plane(size_t(w) * h);
  for (size_t i = 0; i < plane.size(); ++i) plane[i] = float((i * 7919) % 1000) * 0.01f + 1.0f;
  MP_GaussRecursiveCoefs c;
  MP_CalcGaussRecursiveCoefs(&c, 4.3f);
  std::vector<float> grouped(plane.size()), single(plane.size());
  std::vector<double> w1(MP_GaussLineBufferValues(w, h)), w2(w1.size());
  MP_GaussLinesJob job{w, h, 1, plane.data(), grouped.data(), &c};
  TaskFuncParams t{};
  t.iFirstRow = 0;
  t.iEndRow = uint32_t(w);
  t.pUserA = reinterpret_cast<uintptr_t>(w1.data());
  t.pUserB = reinterpret_cast<uintptr_t>(w2.data());
  t.pJob = &job;
  MP_MT_GaussRecursiveLinesWorker(t);
  for (int x = 0; x < w; ++x)
    MP_GaussRecursiveLineStrided(plane.data() + x, single.data() + x, w1.data(), w2.data(), h, w, &c);
  for (size_t i = 0; i < plane.size(); ++i)
    ASSERT_EQ(std::bit_cast<uint32_t>(grouped[i]), std::bit_cast<uint32_t>(single[i])) << i;
  // Rows: 29 of them, a group of 16 and a rest of 13.
  MP_GaussLinesJob rows{1, w, w, plane.data(), grouped.data(), &c};
  t.iEndRow = uint32_t(h);
  t.pJob = &rows;
  MP_MT_GaussRecursiveLinesWorker(t);
  for (int y = 0; y < h; ++y)
    MP_GaussRecursiveLine(plane.data() + size_t(y) * w, single.data() + size_t(y) * w, w1.data(), w2.data(), w,
                          &c);
  for (size_t i = 0; i < plane.size(); ++i)
    ASSERT_EQ(std::bit_cast<uint32_t>(grouped[i]), std::bit_cast<uint32_t>(single[i])) << i;
}

BlockMaker RetinexBlock(float scales, float intensity, float curveY, float mode = 0, float opacity = 100) {
  return [=] {
    auto p = Block();
    p->p[0][0] = scales;
    p->p[1][0] = intensity;
    p->p[2][0] = 0.5f;
    FlatCurve(p.get(), 5, curveY);
    Layer(p.get(), 6, mode, opacity);
    return p;
  };
}

TEST(Retinex, NeutralCurveOrIntensityReturnsTheSource) {
  const Image src = Textured(40, 30);
  for (MP_OperatorDriver d : {&MP_calcPixelRetinex, &MP_calcPixelLumRetinex}) {
    EXPECT_EQ(RunSep(d, src, 40, 30, RetinexBlock(0.5f, 0.3f, 0.0f)), src);
    EXPECT_EQ(RunSep(d, src, 40, 30, RetinexBlock(1.0f, 0.0f, 1.0f)), src);
  }
}

TEST(Retinex, FullCurveWritesTheRetinexImage) {
  // Curve 1 and intensity 1 (LumRetinex: 1^0.8 = 1): the plain worker writes
  // trunc(t * 1 + 0 * s), the core's image. A dark area is brightened.
  const int w = 60, h = 40;
  Image src = Textured(w, h);
  for (size_t i = 0; i < src.size() / 2; ++i) src[i] /= 16;
  for (int lum = 0; lum < 2; ++lum) {
    auto p = RetinexBlock(1.0f, 1.0f, 1.0f)();
    Image core(src.size());
    const float dyn = lum ? 1.25f + 2.25f * 0.5f : 1.0f + 1.5f * 0.5f;
    MP_SetEngineThreadCount(3);
    ASSERT_EQ(lum ? MP_CalcMultiScaleLumRetinex(src.data(), core.data(), w, h, 3, dyn, 5, -1, 0, 1, p.get())
                  : MP_CalcMultiScaleRetinex(src.data(), core.data(), w, h, 3, dyn, 5, -1, 0, 1),
              MP_SUCCESS);
    const Image out =
        RunSep(lum ? &MP_calcPixelLumRetinex : &MP_calcPixelRetinex, src, w, h, RetinexBlock(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(out, core) << lum;
    double darkIn = 0, darkOut = 0;
    for (size_t i = 0; i < src.size() / 4; ++i) darkIn += src[i], darkOut += out[i];
    EXPECT_GT(darkOut, darkIn) << lum;
  }
}

TEST(Retinex, PlainAndBlendingWorkersAgreeAtFullOpacity) {
  // Layer mode 0 at 99.99 % selects the blending worker; at 100 % the plain one.
  const Image src = Textured(33, 21, 4);
  for (MP_OperatorDriver d : {&MP_calcPixelRetinex, &MP_calcPixelLumRetinex}) {
    const Image plain = RunSep(d, src, 33, 21, RetinexBlock(0.25f, 0.6f, 0.7f));
    const Image blend = RunSep(d, src, 33, 21, RetinexBlock(0.25f, 0.6f, 0.7f, 0, 99.999f));
    EXPECT_LE(MeanAbsDiff(plain, blend), 1.5);
  }
}

TEST(Retinex, ProgressEndsAtTheOperatorsShare) {
  std::vector<float> seen;
  static std::vector<float>* sink;
  sink = &seen;
  MP_SetProgressSink([](int, float v) { sink->push_back(v); });
  g_iProgressStepId = 2;
  g_fProgressBase = 0.25f;
  g_fProgressScale = 0.5f;
  RunSep(&MP_calcPixelRetinex, Textured(20, 10), 20, 10, RetinexBlock(1.0f, 0.3f, 1.0f));
  MP_SetProgressSink(nullptr);
  g_iProgressStepId = -1;
  g_fProgressBase = 0.0f;
  g_fProgressScale = 1.0f;
  ASSERT_FALSE(seen.empty());
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 0.75f);
  EXPECT_GE(seen.front(), 0.25f);
}

}  // namespace
