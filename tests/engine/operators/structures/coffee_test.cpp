// Coffee structure: empty slot leaves the destination; white stain multiplies inside and leaves the
// rest; amount zero returns the source; jitter is the same on every call.
#include "operators/structures/coffee.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> CoffeeBlock(float amount) {
  auto p = Block();
  p->p[0][0] = 0.0f;  // slot 1300
  p->p[1][0] = 0.3f;  // a quarter of the longer side
  p->p[2][0] = 0.5f;  // upright
  p->p[3][0] = amount;
  p->p[4][0] = 0.5f;
  p->p[5][0] = 0.5f;
  p->p[6][0] = 0.0f;
  p->p[7][0] = 0.5f, p->p[7][1] = 0.5f;
  Layer(p.get(), 8, 0, 100);
  return p;
}

int Apply(const Image& src, Image& dst, int w, int h, MP_Params* p) {
  Image s = src;
  const int rc = MP_calcPixelStructureCoffee(w, h, s.data(), dst.data(), 6, 6, p);
  EXPECT_EQ(s, src);
  return rc;
}

TEST(CoffeeStructure, EmptySlotLeavesTheDestination) {
  ReleaseSlots(1300, 10);
  const Image src = Textured(20, 20);
  Image dst(src.size(), 4242);
  auto p = CoffeeBlock(1.0f);
  EXPECT_EQ(Apply(src, dst, 20, 20, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(src.size(), 4242));
}

// A white stain multiplies the image by the widened white (65280 / 65535)
// inside the placed rectangle and leaves it alone outside.
TEST(CoffeeStructure, WhiteStainMultipliesInsideAndLeavesTheRest) {
  ReleaseSlots(1300, 10);
  InstallFlatRGB24(1300, 64, 64, 255);
  const int w = 60, h = 40;
  const Image src = Flat(w, h, 20000, 40000, 60000);
  Image dst(src.size());
  auto p = CoffeeBlock(1.0f);
  ASSERT_EQ(Apply(src, dst, w, h, p.get()), MP_SUCCESS);
  const double white = 65280.0 / 65535.0;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(dst[(size_t(20) * w + 30) * 3 + k], src[size_t(k)] * white, 80.0) << k;
    EXPECT_EQ(dst[size_t(k)], RoundTrip(src[size_t(k)]));  // the corner lies outside
  }
  ReleaseSlots(1300, 10);
}

TEST(CoffeeStructure, AmountZeroReturnsTheSource) {
  ReleaseSlots(1300, 10);
  InstallDiscRGB24(1300, 64, 64);
  const Image src = Textured(30, 30);
  Image dst(src.size());
  auto p = CoffeeBlock(0.0f);
  ASSERT_EQ(Apply(src, dst, 30, 30, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, RoundTrip(src));
  ReleaseSlots(1300, 10);
}

TEST(CoffeeStructure, JitterIsTheSameOnEveryCall) {
  ReleaseSlots(1300, 10);
  InstallDiscRGB24(1300, 64, 64);
  const Image src = Textured(30, 30);
  Image a(src.size()), b(src.size());
  auto p = CoffeeBlock(1.0f);
  p->p[6][0] = 1.0f;
  auto q = CoffeeBlock(1.0f);
  q->p[6][0] = 1.0f;
  ASSERT_EQ(Apply(src, a, 30, 30, p.get()), MP_SUCCESS);
  ASSERT_EQ(Apply(src, b, 30, 30, q.get()), MP_SUCCESS);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, RoundTrip(src));
  ReleaseSlots(1300, 10);
}

}  // namespace
