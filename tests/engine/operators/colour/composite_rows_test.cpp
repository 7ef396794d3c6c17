// Composite blend worker: copies the processed image and keeps the source outside the areas.
// Opacity blend worker: opacity one and zero copy exactly and one half mixes in integers. Band
// histogram worker: each band counts its own rows into a cleared histogram. Pastell worker: black
// stays greys take a red cast and zero strength keeps the colour. Flatness plane worker: weights by
// the mean deviation of the clipped window. Luminance match table: peaks at the target and falls to
// zero at its width. Flatten luminance worker: returns the source without weight and moves toward
// the processed image.
#include "operators/colour/composite_rows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/operators/op_fixture.h"
#include "framework/local_adjust.h"

using namespace optest;

namespace {

// Runs `worker` over all rows of a job in `bands` bands.
void RunRows(MP_TaskFunc worker, MP_CompositeJob& job, MP_Params* params, int bands = 3) {
  MP_SetEngineThreadCount(bands);
  TaskFuncParams t{};
  t.pJob = &job;
  t.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(worker, t, uint32_t(job.frame.height), bands);
}

MP_CompositeJob Job(int w, int h, const Image& src, Image& dst, const Image* processed = nullptr) {
  MP_CompositeJob j;
  j.frame.width = w;
  j.frame.height = h;
  j.frame.source = src.data();
  j.frame.destination = dst.data();
  j.frame.result = processed ? processed->data() : nullptr;
  return j;
}

TEST(CompositeBlendWorker, CopiesTheProcessedImageAndKeepsTheSourceOutsideTheAreas) {
  const int w = 24, h = 16;
  const Image src = Textured(w, h, 1), proc = Textured(w, h, 2, 9000);
  auto p = Block();
  Image out(src.size());
  MP_CompositeJob j = Job(w, h, src, out, &proc);
  j.frame.params = p.get();
  j.frame.geometryRow = 4;
  RunRows(&MP_MT_CompositeBlendWorker, j, p.get());
  EXPECT_EQ(out, RoundTrip(proc));
  // One additive area round the top-left part: the bottom-right corner gets the source.
  const float area[8] = {1, 0.3f, 0.3f, 1, 0.5f, 1, 0.25f, 0.25f};
  std::memcpy(p->p[4], area, sizeof(area));
  ASSERT_EQ(MP_PrepareGeometry(w, h, 4, p.get()), MP_SUCCESS);
  j.frame.layerMethod = 3;
  j.frame.opacity = 0.7f;
  RunRows(&MP_MT_CompositeBlendWorker, j, p.get());
  const size_t corner = (size_t(h) * w - 1) * 3;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(out[corner + size_t(c)], RoundTrip(src[corner + size_t(c)]));
  EXPECT_NE(out, RoundTrip(proc));
}

TEST(OpacityBlendWorker, OpacityOneAndZeroCopyExactlyAndOneHalfMixesInIntegers) {
  const int w = 10, h = 7;
  const Image src = Textured(w, h, 3), proc = Textured(w, h, 4, 9000);
  Image out(src.size());
  MP_CompositeJob j = Job(w, h, src, out, &proc);
  const struct {
    float opacity;
    const Image* expected;
  } cases[] = {{1.0f, &proc}, {0.0f, &src}};
  for (const auto& c : cases) {
    j.frame.opacity = c.opacity;
    RunRows(&MP_MT_OpacityBlendWorker, j, nullptr);
    EXPECT_EQ(out, *c.expected) << c.opacity;
  }
  j.frame.opacity = 0.5f;
  RunRows(&MP_MT_OpacityBlendWorker, j, nullptr);
  for (size_t i = 0; i < out.size(); ++i)
    ASSERT_EQ(out[i], (uint32_t(src[i]) * 8192 + uint32_t(proc[i]) * 8192) >> 14);
}

TEST(BandHistogramWorker, EachBandCountsItsOwnRowsIntoAClearedHistogram) {
  const int w = 9, h = 13;
  const Image src = Textured(w, h, 5);
  Image unused;
  std::vector<uint32_t> block(8 * 65536, 77);
  MP_CompositeJob j = Job(w, h, src, unused);
  j.histograms = block.data();
  RunRows(&MP_MT_BandHistogramWorker, j, nullptr, 8);
  std::vector<uint64_t> total(65536), expected(65536);
  for (int b = 0; b < 8; ++b)
    for (int i = 0; i < 65536; ++i) total[size_t(i)] += block[size_t(b) * 65536 + size_t(i)];
  for (uint16_t v : src) ++expected[v];
  EXPECT_EQ(total, expected);
}

TEST(PastellWorker, BlackStaysGreysTakeARedCastAndZeroStrengthKeepsTheColour) {
  const Image src = {0, 0, 0, 32768, 32768, 32768, 50000, 20000, 10000, 60, 60, 60};
  for (float k : {0.0f, 0.5f, 1.0f}) {
    Image out(src.size());
    MP_CompositeJob j = Job(4, 1, src, out);
    j.pastelStrength = k;
    RunRows(&MP_MT_PastellWorker, j, nullptr, 1);
    EXPECT_EQ(out[0] + out[1] + out[2], 0) << k;
    // Grey 0.5: hue 0, s = 0.001 / mx: R = v', G = B = (1 - s') v'.
    const float mx = 32768.0f * MP_U16_TO_FLOAT;
    const float v = std::pow(mx, 1.0f - 0.9f * k);
    const float s = 0.001f / mx;
    const float sp = std::max(0.001f, s * 0.25f * 0.95f * k + s * (1.0f - 0.95f * k));
    EXPECT_NEAR(out[3], int(v * 65535.0f), 1) << k;
    EXPECT_NEAR(out[4], int((1.0f - sp) * v * 65535.0f), 1) << k;
    EXPECT_EQ(out[4], out[5]);
    if (k == 0.0f) {
      for (int c = 6; c < 9; ++c) EXPECT_NEAR(out[size_t(c)], src[size_t(c)], 2) << c;
      // A very dark grey: s above 1 clamps s' to 1, G = B = 0.
      EXPECT_EQ(out[10], 0);
    } else {
      EXPECT_GT(out[6], 50000);          // brighter
      EXPECT_GT(out[8], src[8] + 5000);  // paler
    }
  }
}

// A flat image is flat everywhere; a window at a corner holds 16 pixels, at
// an edge 28.
TEST(FlatnessPlaneWorker, WeightsByTheMeanDeviationOfTheClippedWindow) {
  const int w = 12, h = 10;
  Image src = Flat(w, h, 30000, 20000, 10000);
  Image unused;
  std::vector<uint16_t> flat(size_t(w) * h), mean(size_t(w) * h);
  MP_CompositeJob j = Job(w, h, src, unused);
  j.flatness = flat.data();
  j.mean = mean.data();
  RunRows(&MP_MT_FlatnessPlaneWorker, j, nullptr);
  for (size_t i = 0; i < flat.size(); ++i) {
    ASSERT_EQ(flat[i], 65535);
    ASSERT_EQ(mean[i], 20000);
  }
  // One bright pixel in the corner: the corner's own window deviates by
  // D = 15 * 90000 over 16 pixels, the edge pixel (3, 0) by 90000 over 28.
  src[0] = src[1] = src[2] = 60000;
  RunRows(&MP_MT_FlatnessPlaneWorker, j, nullptr);
  auto weight = [](int64_t D, int n) {
    const float m = float(D / 3) / float(n) * MP_U16_TO_FLOAT;
    const float f = std::min(std::max((m - 0.025f) / 0.975f, 0.0f), 1.0f);
    return uint16_t(int((1.0f - std::min(2.0f * std::sqrt(f), 1.0f)) * 65535.0f));
  };
  EXPECT_EQ(flat[0], weight(15 * 90000, 16));
  EXPECT_EQ(flat[3], weight(90000, 28));
  EXPECT_EQ(mean[0], 60000);
  EXPECT_EQ(flat[size_t(w) * h - 1], 65535);
}

TEST(LuminanceMatchTable, PeaksAtTheTargetAndFallsToZeroAtItsWidth) {
  MP_CalcLuminanceMatchTable(0.5f, 0.8f, 1.0f);  // width 0.25
  EXPECT_EQ(MP_LuminanceMatchTable[32767],
            uint32_t(16383 * 0.8f * std::sqrt(1.0f - (0.5f - 32767 * MP_U16_TO_FLOAT) / 0.25f)));
  EXPECT_EQ(MP_LuminanceMatchTable[16000], 0u);
  EXPECT_GT(MP_LuminanceMatchTable[30000], MP_LuminanceMatchTable[26000]);
  MP_CalcLuminanceMatchTable(0.5f, 3.0f, 1.0f);  // a row beyond 1 stays within the weights' range
  EXPECT_EQ(MP_LuminanceMatchTable[32767], 16383u);
  MP_CalcLuminanceMatchTable(0.5f, 0.0f, 1.0f);
  for (uint32_t v : MP_LuminanceMatchTable) ASSERT_EQ(v, 0u);
}

TEST(FlattenLuminanceWorker, ReturnsTheSourceWithoutWeightAndMovesTowardTheProcessedImage) {
  const int w = 8, h = 6;
  const Image src = Textured(w, h, 6), proc = Textured(w, h, 7, 9000);
  std::vector<uint16_t> flat(size_t(w) * h, 65535), mean(size_t(w) * h, 32768);
  auto run = [&](float a) {
    MP_CalcLuminanceMatchTable(0.5f, a, 1.0f);
    Image out = proc;
    MP_CompositeJob j = Job(w, h, src, out);
    j.flatness = flat.data();
    j.mean = mean.data();
    j.flattenExponent = 1.0f;
    RunRows(&MP_MT_FlattenLuminanceWorker, j, nullptr);
    return out;
  };
  EXPECT_EQ(run(0.0f), src);
  const Image full = run(1.0f);
  for (size_t i = 0; i < full.size(); ++i) ASSERT_NEAR(int(full[i]), int(proc[i]), 12) << i;
}

}  // namespace
