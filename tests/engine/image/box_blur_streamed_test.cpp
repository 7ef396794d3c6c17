// The streamed Grey16 blur against the pass-by-pass blur it replaces, bit
// for bit, on every processor level: planes narrower and lower than the
// radius, one column or row, several strips, and the painter's own size.
#include "image/box_blur_streamed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_features.h"
#include "core/taskpool.h"
#include "image/box_blur.h"
#include "support/cpu_cap.h"

namespace {

// Noise over the whole range, with runs of black and white and a ramp, so
// that sums reach both ends.
std::vector<uint16_t> Plane(int w, int h, uint32_t seed) {
  std::vector<uint16_t> p(size_t(w) * size_t(h));
  uint32_t state = seed * 2654435761u + 1;
  for (size_t i = 0; i < p.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const uint32_t kind = (i / 97) % 4;
    p[i] = kind == 0 ? uint16_t(state >> 16) : kind == 1 ? 65535 : kind == 2 ? 0 : uint16_t(i * 37);
  }
  return p;
}

// The pass-by-pass blur with the even schedule: radius r in every pass.
std::vector<uint16_t> PassByPass(std::vector<uint16_t> p, int w, int h, int r, int passes) {
  std::vector<uint16_t> work(p.size());
  EXPECT_EQ(
      MP_MT_BlurUnsignedShortBufferKernelSizeEx(r * passes, passes, w, h, p.data(), p.data(), 2, 2, work.data()),
      0);
  return p;
}

struct Case {
  int w, h, r, passes;
};

const Case kCases[] = {
    {1, 1, 3, 3},     {1, 40, 5, 2},      {40, 1, 5, 2},      {2, 3, 1, 1},       {3, 2, 7, 3},
    {17, 5, 4, 3},    {300, 7, 33, 3},    {7, 300, 33, 3},    {64, 64, 63, 1},    {65, 33, 100, 3},
    {1000, 37, 6, 2}, {3001, 203, 33, 3}, {2047, 129, 12, 5}, {130, 2000, 33, 3}, {9000, 20, 2, 1},
};

class BlurStreamed : public ::testing::TestWithParam<MP_CpuLevel> {};

TEST_P(BlurStreamed, GivesThePassByPassResultBitForBit) {
  if (int(MP_CPU_MachineLevel()) < int(GetParam())) GTEST_SKIP() << "the processor lacks this level";
  testsupport::CpuCap cap(GetParam());
  for (int threads : {1, 3, 8}) {
    MP_SetEngineThreadCount(threads);
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " r " << c.r << " x " << c.passes << ", "
                                      << threads << " threads");
      const std::vector<uint16_t> input = Plane(c.w, c.h, uint32_t(c.w * 31 + c.h));
      const std::vector<uint16_t> expected = PassByPass(input, c.w, c.h, c.r, c.passes);
      std::vector<uint16_t> streamed = input;
      ASSERT_TRUE(MP_MT_BlurGrey16Streamed(c.r, c.passes, c.w, c.h, streamed.data()));
      ASSERT_EQ(streamed, expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BlurStreamed, ::testing::Values(MP_CpuLevel::Portable, MP_CpuLevel::Avx2));

// The painter's strong smoothing on 7000 x 4000, and what it refuses.
TEST(BlurStreamedLimits, MatchesAtThePaintersSizeAndLeavesLargeRadiiToThePasses) {
  const int w = 7000, h = 4000;
  const std::vector<uint16_t> input = Plane(w, h, 5);
  std::vector<uint16_t> streamed = input;
  ASSERT_TRUE(MP_MT_BlurGrey16Streamed(33, 3, w, h, streamed.data()));
  EXPECT_EQ(streamed, PassByPass(input, w, h, 33, 3));

  std::vector<uint16_t> plane = Plane(5000, 3, 1);
  const std::vector<uint16_t> before = plane;
  EXPECT_FALSE(MP_MT_BlurGrey16Streamed(4097, 1, 5000, 3, plane.data()));
  EXPECT_FALSE(MP_MT_BlurGrey16Streamed(3000, 3, 5000, 3, plane.data()));
  EXPECT_EQ(plane, before);
  EXPECT_TRUE(MP_MT_BlurGrey16Streamed(0, 3, 5000, 3, plane.data()));
  EXPECT_TRUE(MP_MT_BlurGrey16Streamed(5, 0, 5000, 3, plane.data()));
  EXPECT_EQ(plane, before);
}

}  // namespace
