// Bilateral walk: column runs visit what the pixel rule visits.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "operators/frame/bilateral_sums.h"

namespace {

using Visit = std::array<int, 3>;

std::vector<Visit> Visits(bool runs, const MP_BilateralWalk& k, int x, int y) {
  std::vector<Visit> v;
  auto record = [&](int col, int ky, int kx) { v.push_back({col, ky, kx}); };
  if (runs) MP_WalkBilateral(k, x, y, record);
  else MP_WalkKernel(k, x, y, record);
  return v;
}

// The three column runs visit the same neighbours in the same order as the
// per-pixel rule, for every pixel: margins, interior, narrow images,
// panorama wrapping and a step that skips the clipped range.
TEST(BilateralWalk, ColumnRunsVisitWhatThePixelRuleVisits) {
  struct Case {
    int width, height, radius, step;
    bool panorama, diamond;
  };
  const Case cases[] = {
      {23, 9, 3, 1, false, false}, {23, 9, 3, 1, true, false}, {23, 9, 4, 2, false, true},
      {23, 9, 4, 2, true, true},   {5, 6, 4, 1, false, false}, {5, 6, 4, 1, true, true},
      {9, 7, 1, 3, false, false},  {40, 5, 6, 3, true, true},  {1, 1, 2, 1, false, false},
  };
  for (const Case& c : cases) {
    short lx[1001] = {};
    for (int ky = -c.radius; ky <= c.radius; ++ky)
      lx[500 + ky] = short(c.diamond ? c.radius - (ky < 0 ? -ky : ky) : c.radius);
    const MP_KernelWalk base{c.width, c.height, c.radius, c.step, lx, c.panorama};
    const MP_BilateralWalk k = MP_BilateralWalkOf(base);
    EXPECT_LE(k.interiorFirst, c.width);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(Visits(true, k, x, y), Visits(false, k, x, y))
            << "w " << c.width << " r " << c.radius << " step " << c.step << " panorama " << c.panorama << " at "
            << x << "," << y;
  }
}

}  // namespace
