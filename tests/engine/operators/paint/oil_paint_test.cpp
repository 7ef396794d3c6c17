// Oil paint: uniform area takes its own mean; takes the mean when three quarters lie on one side;
// panorama mode wraps columns; radius beyond the tables is clamped.
#include "operators/paint/oil_paint.h"

#include <gtest/gtest.h>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

// Radius 1 and loop step 1: the 3 x 3 neighbourhood, nine samples inside.
std::unique_ptr<MP_Params> Radius1Block() {
  auto p = Block();
  p->p[0][0] = 0.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->unit_kernel_multiplier = 1.0f;
  MP_CalcKernelGeometry(1, p.get());
  Layer(p.get(), 1, 0, 100);
  return p;
}

Image Paint(const Image& src, int w, int h, std::unique_ptr<MP_Params> p) {
  Image s = src, d(src.size(), 0);
  EXPECT_EQ(MP_calcPixelOilpaint(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(s, src);
  return d;
}

TEST(OilPaint, UniformAreaTakesItsOwnMean) {
  const Image src = Flat(9, 7, 1234, 40000, 65535);
  EXPECT_EQ(Paint(src, 9, 7, Radius1Block()), src);
}

// The centre of a 3 x 3 image with `darker` of its nine samples below it:
// the mean is taken at 6 or more (floor(27/4)) and at 2 or fewer (floor(9/4)).
TEST(OilPaint, TakesTheMeanWhenThreeQuartersLieOnOneSide) {
  struct Case {
    int darker;
    bool mean;
  };
  for (const Case c :
       {Case{6, true}, Case{7, true}, Case{5, false}, Case{3, false}, Case{2, true}, Case{0, true}}) {
    Image src = Flat(3, 3, 30000, 30000, 30000);
    int placed = 0;
    for (int i = 0; i < 9; ++i) {
      if (i == 4) continue;
      const uint16_t v = placed < c.darker ? 10000 : 50000;
      ++placed;
      for (int k = 0; k < 3; ++k) src[size_t(i) * 3 + k] = v;
    }
    const Image out = Paint(src, 3, 3, Radius1Block());
    uint64_t sum = 0;
    for (int i = 0; i < 9; ++i) sum += src[size_t(i) * 3];
    const uint16_t expected = c.mean ? uint16_t(float(sum) * (1.0f / 9.0f)) : uint16_t(30000);
    EXPECT_EQ(out[12], expected) << "darker " << c.darker;
  }
}

TEST(OilPaint, PanoramaModeWrapsColumns) {
  Image src = Flat(8, 3, 20000, 20000, 20000);
  for (int y = 0; y < 3; ++y)
    for (int k = 0; k < 3; ++k) src[(size_t(y) * 8 + 7) * 3 + k] = 60000;
  const Image plain = Paint(src, 8, 3, Radius1Block());
  MP_UI_SetPanoramaMode(1);
  const Image wrapped = Paint(src, 8, 3, Radius1Block());
  MP_UI_SetPanoramaMode(0);
  EXPECT_EQ(plain[0], 20000);       // the corner sees no bright column
  EXPECT_GT(wrapped[0], plain[0]);  // the right border wraps into its neighbourhood
}

// A size slider far beyond its range keeps the radius at the kernel tables' 500.
TEST(OilPaint, RadiusBeyondTheTablesIsClamped) {
  auto p = Radius1Block();
  p->p[0][0] = 40.0f;
  MP_CalcKernelGeometry(500, p.get());
  const Image src = Textured(23, 19);
  const Image out = Paint(src, 23, 19, std::move(p));
  EXPECT_NE(out, src);
}

}  // namespace
