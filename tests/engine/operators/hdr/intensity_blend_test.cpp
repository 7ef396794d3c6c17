// Intensity blending in 13-bit fixed point.

#include <gtest/gtest.h>

#include <vector>

#include "core/taskpool.h"
#include "operators/hdr/intensity_blend.h"

TEST(CalcIntensityBlending, MovesTheImageFromItsSourceByTheFactor) {
  struct Case {
    uint16_t s, d;
    float factor;
    uint16_t expected;
  };
  const Case cases[] = {{30000, 40000, 2.0f, 50000},
                        {40000, 60000, 2.0f, 65535},
                        {30000, 40000, 1.0f, 40000},
                        {30000, 40000, 0.0f, 30000},
                        {40000, 30000, 0.5f, 35000},
                        {40000, 10000, 2.0f, 0},
                        {1000, 2000, 1.004f, 1000 + (1000 * 8224 >> 13)}};
  for (const Case& c : cases) {
    std::vector<uint16_t> s(5 * 7 * 3, c.s), d(5 * 7 * 3, c.d);
    MP_CalcIntensityBlending(s.data(), d.data(), 5, 7, c.factor);
    ASSERT_EQ(d.size(), size_t(5 * 7 * 3));
    for (uint16_t v : d) ASSERT_EQ(v, c.expected) << c.s << " " << c.d << " " << c.factor;
  }
}

// The estimates sample one grid and add their sums in grid order: the same
// value for every engine thread count.
TEST(ImageEstimates, KnownValuesAndThreadCountIndependence) {
  const int w = 100, h = 100;
  std::vector<uint16_t> white(size_t(w * h * 3), 65535), flat(white.size(), 20000), ramp(white.size());
  std::vector<uint16_t> noise(white.size());
  uint32_t state = 12345;
  for (size_t i = 0; i < ramp.size(); ++i) {
    ramp[i] = uint16_t((i / 3) % size_t(w) * 600);
    state = state * 1664525u + 1013904223u;
    noise[i] = uint16_t(30000 + (state >> 20));
  }
  const int threads = MP_UI_GetIdealThreadCount();
  float gamma[2], denoise[2], sharp[2];
  for (int k = 0; k < 2; ++k) {
    MP_SetEngineThreadCount(k == 0 ? 1 : 3);
    EXPECT_NEAR(MP_EstimateGamma(w, h, white.data()), 0.99999f, 1e-5f);
    EXPECT_EQ(MP_EstimateDeNoise(w, h, flat.data(), 1), 0.0f);
    EXPECT_EQ(MP_EstimateDeNoise(w, h, ramp.data(), 2), 0.0f);
    EXPECT_EQ(MP_EstimateSharpen(w, h, 2, flat.data(), 7), 0.0f);
    EXPECT_EQ(MP_EstimateSharpen(w, 6, 1, noise.data(), 7), 0.0f);  // height <= 2r: no grid
    gamma[k] = MP_EstimateGamma(w, h, noise.data());
    denoise[k] = MP_EstimateDeNoise(w, h, noise.data(), 2);
    sharp[k] = MP_EstimateSharpen(w, h, 3, noise.data(), 7);
  }
  MP_SetEngineThreadCount(threads);
  EXPECT_EQ(gamma[0], gamma[1]);
  EXPECT_EQ(denoise[0], denoise[1]);
  EXPECT_EQ(sharp[0], sharp[1]);
  EXPECT_GT(denoise[0], 0.0f);
  EXPECT_GT(sharp[0], 0.0f);
  EXPECT_EQ(MP_EstimateDeNoise(2, 2, noise.data(), 1), 0.0f);
}
