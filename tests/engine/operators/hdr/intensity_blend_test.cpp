// Intensity blending in 13-bit fixed point.

#include <gtest/gtest.h>

#include <vector>

#include "operators/hdr/intensity_blend.h"

TEST(CalcIntensityBlending, MovesTheImageFromItsSourceByTheFactor) {
  struct Case {
    uint16_t s, d;
    float factor;
    uint16_t expected;
  };
  const Case cases[] = {{30000, 40000, 2.0f, 50000}, {40000, 60000, 2.0f, 65535},
                        {30000, 40000, 1.0f, 40000}, {30000, 40000, 0.0f, 30000},
                        {40000, 30000, 0.5f, 35000}, {40000, 10000, 2.0f, 0},
                        {1000, 2000, 1.004f, 1000 + (1000 * 8224 >> 13)}};
  for (const Case& c : cases) {
    std::vector<uint16_t> s(5 * 7 * 3, c.s), d(5 * 7 * 3, c.d);
    MP_CalcIntensityBlending(s.data(), d.data(), 5, 7, c.factor);
    for (uint16_t v : d) ASSERT_EQ(v, c.expected) << c.s << " " << c.d << " " << c.factor;
  }
}
