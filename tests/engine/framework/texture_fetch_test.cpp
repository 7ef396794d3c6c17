// Texel fetches: clamped and repeating positions.
#include "framework/texture_fetch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(TextureFetch, ClampedFetches) {
  const int w = 4, h = 3;
  std::vector<uint8_t> t8(w * h * 3);
  std::vector<uint16_t> t16(w * h * 3);
  for (int i = 0; i < w * h * 3; ++i) t8[i] = uint8_t(i), t16[i] = uint16_t(i * 1000);
  uint32_t r, g, b;
  MP_tex2D8intClip16(-3.7f, 2.2f, w, h, t8.data(), &r, &g, &b);  // texel (0, 2)
  EXPECT_EQ(r, uint32_t(t8[(2 * w + 0) * 3] << 8));
  EXPECT_EQ(b, uint32_t(t8[(2 * w + 0) * 3 + 2] << 8));
  MP_tex2D8intClip16(float(w + 5), 0.9f, w, h, t8.data(), &r, &g, &b);  // the last column
  EXPECT_EQ(g, uint32_t(t8[(w - 1) * 3 + 1] << 8));
  MP_tex2D16intClipInt(1.99f, 99.0f, w, h, t16.data(), &r, &g, &b);
  EXPECT_EQ(r, t16[(2 * w + 1) * 3]);
  MP_tex2D16intClipInt(std::nanf(""), 1e30f, w, h, t16.data(), &r, &g, &b);
  EXPECT_EQ(r, t16[(2 * w + 0) * 3]);
  MP_tex2D16intClipInt(0, 0, 0, h, t16.data(), &r, &g, &b);
  EXPECT_EQ(r + g + b, 0u);
}

TEST(TextureFetch, SeamlessFetchRepeats) {
  const int w = 5, h = 2;
  std::vector<uint16_t> t(w * h * 3);
  for (int i = 0; i < w * h * 3; ++i) t[i] = uint16_t(i * 2000);
  float out[3];
  EXPECT_EQ(MP_tex2D16intSeemlessFloat(out, -1.0f, 0.0f, w, h, t.data()), out);
  EXPECT_EQ(out[0], float(t[(w - 1) * 3]) * MP_U16_TO_FLOAT);
  MP_tex2D16intSeemlessFloat(out, float(2 * w + 3), float(-3 * h - 1), w, h, t.data());
  EXPECT_EQ(out[1], float(t[((h - 1) * w + 3) * 3 + 1]) * MP_U16_TO_FLOAT);
  MP_tex2D16intSeemlessFloat(out, -0.5f, 1e20f, w, h, t.data());  // trunc(-0.5) is column 0
  EXPECT_TRUE(std::isfinite(out[0]));
}
