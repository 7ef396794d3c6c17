// Non-local-means denoisers and HD sharpening: radii and filter width, the
// quantised weight table, and the results the worked cases give.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "operators/denoise/nlm_denoise.h"
#include "operators/frame/nlm_core.h"
#include "operators/sharpen/hd_sharpen.h"

using namespace optest;

namespace {

// The mean of equal floats can lose its last bit: flat areas come back
// within one step of the float round trip.
void ExpectWithinOne(const Image& got, const Image& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) ASSERT_NEAR(int(got[i]), int(want[i]), 1) << i;
}

MP_OperatorDriver const kNLMDrivers[] = {&MP_calcPixelDeNoiseHD, &MP_calcPixelDeNoiseUHD, &MP_calcPixelDeNoiseU2HD,
                                         &MP_calcPixelHDSharpen};

BlockMaker NLM(float s, float q, float curve) {
  return [=] {
    auto p = Block();
    p->p[0][0] = s;
    p->p[1][0] = q;
    FlatCurve(p.get(), 2, curve);
    Layer(p.get(), 3, 0, 100);
    return p;
  };
}

TEST(NLM, QualitySelectsTheRadii) {
  struct Row {
    float p;
    int q, K, L;
  };
  const Row rows[] = {{0.0f, 0, 1, 1},  {0.001f, 0, 1, 1}, {0.112f, 1, 1, 2}, {0.223f, 2, 2, 3},
                      {1.0f, 9, 2, 10}, {1.5f, 9, 2, 10},  {-0.3f, 0, 1, 1}};
  for (const Row& r : rows) {
    const int q = MP_NLMQuality(r.p);
    EXPECT_EQ(q, r.q) << r.p;
    EXPECT_EQ(MP_NLM_QKERNELTAB[q], r.K) << r.p;
    EXPECT_EQ(q + 1, r.L) << r.p;
  }
}

TEST(NLM, FilterWidthFollowsStrengthAndPreviewScale) {
  EXPECT_FLOAT_EQ(MP_NLMFilterWidth(0.25f, 1.0f), 0.27f * 0.25f + 0.000001f);
  EXPECT_FLOAT_EQ(MP_NLMFilterWidth(0.0f, 1.0f), 0.000001f);
  // At half preview scale the width shrinks to about 0.146 of the full-size value.
  const float full = MP_NLMFilterWidth(1.0f, 1.0f), half = MP_NLMFilterWidth(0.5f, 0.5f);
  EXPECT_NEAR((half - 1e-6f) / (full - 1e-6f), 0.146f, 0.001f);
}

TEST(NLM, ZeroStrengthWeighsOnlyTheFirstQuantisationStep) {
  const Image src = Textured(9, 8);
  RunSep(&MP_calcPixelDeNoiseHD, src, 9, 8, NLM(0.0f, 0.223f, 1.0f));
  EXPECT_EQ(MP_NLMWeightTable[0], 1.0f);
  EXPECT_EQ(MP_NLMWeightTable[1], 0.0f);
  // A flat image stays as it is, after the float round trip.
  const Image flat = Flat(12, 10, 257, 30000, 65535);
  ExpectWithinOne(RunSep(&MP_calcPixelDeNoiseHD, flat, 12, 10, NLM(0.0f, 0.223f, 1.0f)), RoundTrip(flat));
}

TEST(NLM, OnePixelImageComesBackAfterTheFloatRoundTrip) {
  const Image px = Flat(1, 1, 257, 1000, 65535);
  for (MP_OperatorDriver d : kNLMDrivers) {
    const Image out = RunSep(d, px, 1, 1, NLM(0.7f, 0.5f, 1.0f));
    EXPECT_EQ(out, (Image{256, 1000, 65535}));
  }
}

TEST(NLM, CurveAtZeroKeepsEveryPixel) {
  const Image src = Textured(23, 17);
  for (MP_OperatorDriver d : kNLMDrivers) EXPECT_EQ(RunSep(d, src, 23, 17, NLM(0.8f, 0.6f, 0.0f)), RoundTrip(src));
}

TEST(NLM, RowSweepEqualsThePerPixelEstimate) {
  // The driver sweeps each row one search position at a time, border runs
  // included; the per-pixel estimate must give the same bits everywhere.
  // Sizes from a single column to images without any interior pixel.
  struct Case {
    MP_OperatorDriver driver;
    int w, h;
    float q;
    int K, L;
  };
  const Case cases[] = {
      {&MP_calcPixelDeNoiseHD, 29, 23, 0.0f, 1, 1},    {&MP_calcPixelDeNoiseHD, 29, 23, 0.223f, 2, 3},
      {&MP_calcPixelDeNoiseHD, 29, 23, 0.6f, 2, 6},    {&MP_calcPixelDeNoiseUHD, 31, 27, 0.0f, 2, 11},
      {&MP_calcPixelDeNoiseU2HD, 40, 33, 0.3f, 2, 15}, {&MP_calcPixelDeNoiseU2HD, 1, 19, 0.2f, 2, 10},
      {&MP_calcPixelDeNoiseU2HD, 3, 2, 0.2f, 2, 10},   {&MP_calcPixelDeNoiseHD, 4, 17, 0.223f, 2, 3},
  };
  for (const Case& k : cases) {
    const Image src = Textured(k.w, k.h, 9, 4000);
    auto p = NLM(0.4f, k.q, 1.0f)();
    Image s = src, dst(src.size());
    MP_SetEngineThreadCount(3);
    ASSERT_EQ(k.driver(k.w, k.h, s.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    MP_NLMJob j;
    j.width = k.w;
    j.height = k.h;
    j.K = k.K;
    j.L = k.L;
    j.F = static_cast<float*>(MP_GetScratchBuffer(0));
    std::vector<float> row(size_t(3) * k.w), scratch(size_t(4) * k.w);
    for (int y = 0; y < k.h; ++y) {
      MP_NLMRowEstimates(j, y, row.data(), scratch.data());
      for (int x = 0; x < k.w; ++x) {
        float est[3];
        MP_NLMEstimate(j, x, y, false, est);
        for (int c = 0; c < 3; ++c) {
          ASSERT_EQ(std::bit_cast<uint32_t>(row[size_t(c) * k.w + x]), std::bit_cast<uint32_t>(est[c]))
              << x << "," << y << " " << k.w << "x" << k.h << " L " << k.L;
          // With the curve at 1 the driver writes the estimate.
          ASSERT_EQ(dst[(size_t(y) * k.w + x) * 3 + c], uint16_t(int(est[c] * 65535.0f)))
              << x << "," << y << " " << k.w << "x" << k.h << " L " << k.L;
        }
      }
    }
  }
}

TEST(NLM, NoiseOnAFlatAreaIsReduced) {
  const int w = 40, h = 30;
  const Image clean = Flat(w, h, 20000, 30000, 40000);
  Image noisy = Textured(w, h, 3, 2000);
  for (size_t i = 0; i < noisy.size(); ++i) noisy[i] = uint16_t(clean[i] + (int(noisy[i]) % 2001) - 1000);
  for (MP_OperatorDriver d : {&MP_calcPixelDeNoiseHD, &MP_calcPixelDeNoiseUHD, &MP_calcPixelDeNoiseU2HD}) {
    const Image out = RunSep(d, noisy, w, h, NLM(0.3f, 0.5f, 1.0f));
    EXPECT_LT(MeanAbsDiff(out, clean), 0.5 * MeanAbsDiff(noisy, clean));
  }
}

TEST(HDSharpen, FlatAreasStayAndEdgesGainContrast) {
  const Image flat = Flat(16, 12, 5000, 32768, 60000);
  ExpectWithinOne(RunSep(&MP_calcPixelHDSharpen, flat, 16, 12, NLM(1.0f, 0.223f, 1.0f)), RoundTrip(flat));
  // A soft vertical edge: the bright side rises, the dark side falls.
  const int w = 24, h = 10;
  Image edge(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        edge[(size_t(y) * w + x) * 3 + c] = uint16_t(x < 11 ? 20000 : (x > 12 ? 40000 : 30000));
  const Image out = RunSep(&MP_calcPixelHDSharpen, edge, w, h, NLM(1.0f, 0.223f, 1.0f));
  const size_t dark = (size_t(5) * w + 10) * 3, bright = (size_t(5) * w + 13) * 3;
  EXPECT_LT(out[dark], RoundTrip(edge[dark]));
  EXPECT_GT(out[bright], RoundTrip(edge[bright]));
}

TEST(HDSharpen, PlainOutputIsClampedToTheRange) {
  // An isolated pixel against its surround: 2 x color0 - estimate leaves
  // 0..1 and the plain worker writes the range's end, not a wrapped value.
  struct Case {
    uint16_t surround, centre, want;
  };
  const Case cases[] = {{65535, 100, 0}, {0, 65535, 65535}, {2000, 60000, 65535}};
  const int w = 9, h = 9;
  const size_t centre = (size_t(4) * w + 4) * 3;
  for (const Case& k : cases) {
    Image im = Flat(w, h, k.surround, k.surround, k.surround);
    for (int c = 0; c < 3; ++c) im[centre + c] = k.centre;
    const Image out = RunSep(&MP_calcPixelHDSharpen, im, w, h, NLM(1.0f, 0.0f, 1.0f));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out[centre + c], k.want) << k.surround << " " << c;
  }
}

}  // namespace
