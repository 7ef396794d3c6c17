// Gradient icons: invalid index or mask leaves the mask; a white icon gives the high byte
// everywhere; modes replace raise or lower and maximum is idempotent.
#include "content/gradient_icons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GradientIcons, InvalidIndexOrMaskLeavesTheMask) {
  std::vector<uint16_t> mask(30 * 30, 1234);
  for (int index : {0, 89, -3}) {
    CreateGradientImage(index, mask.data(), 30, 30, 0);
    for (uint16_t m : mask) ASSERT_EQ(m, 1234) << index;
  }
  CreateGradientImage(5, nullptr, 30, 30, 0);  // no crash, nothing to write
  EXPECT_TRUE(GradientIconImage(0).isNull());
  for (int index : {1, 44, 88}) {
    const QImage icon = GradientIconImage(index);
    EXPECT_EQ(icon.size(), QSize(80, 80)) << index;
  }
}

TEST(GradientIcons, AWhiteIconGivesTheHighByteEverywhere) {
  QImage white(80, 80, QImage::Format_ARGB32);
  white.fill(Qt::white);
  // The engine's reducing zoom (80 to 30 or 19) rounds its box mean down by
  // one unit; the enlarged 1000 x 500 mask is exact.
  const std::pair<QSize, int> cases[] = {{QSize(1000, 500), 0}, {QSize(30, 30), 1}, {QSize(19, 19), 1}};
  for (auto [s, tolerance] : cases) {
    std::vector<uint16_t> mask(size_t(s.width()) * s.height(), 7);
    CombineGradientMask(white, mask.data(), s.width(), s.height(), 0);
    ASSERT_EQ(mask.size(), size_t(s.width()) * s.height());
    for (uint16_t m : mask) ASSERT_NEAR(m, 65280, tolerance) << s.width();
  }
}

TEST(GradientIcons, ModesReplaceRaiseOrLowerAndMaximumIsIdempotent) {
  const int w = 64, h = 40;
  std::vector<uint16_t> replaced(w * h, 0);
  CreateGradientImage(1, replaced.data(), w, h, 0);
  uint16_t lo = 65535, hi = 0;
  for (uint16_t v : replaced) lo = std::min(lo, v), hi = std::max(hi, v);
  EXPECT_LT(lo, 10000);  // a real gradient, not a flat mask
  EXPECT_GT(hi, 50000);

  std::vector<uint16_t> base(w * h);
  for (int i = 0; i < w * h; ++i) base[size_t(i)] = uint16_t(i * 37 % 65536);
  auto once = base, twice = base, lower = base, other = base;
  CreateGradientImage(1, once.data(), w, h, 1);
  CreateGradientImage(1, twice.data(), w, h, 1);
  CreateGradientImage(1, twice.data(), w, h, 1);
  CreateGradientImage(1, lower.data(), w, h, 2);
  CreateGradientImage(1, other.data(), w, h, 3);
  EXPECT_EQ(once, twice);
  EXPECT_EQ(other, base);
  for (int i = 0; i < w * h; ++i) {
    ASSERT_EQ(once[size_t(i)], std::max(base[size_t(i)], replaced[size_t(i)]));
    ASSERT_EQ(lower[size_t(i)], std::min(base[size_t(i)], replaced[size_t(i)]));
  }
}

}  // namespace
