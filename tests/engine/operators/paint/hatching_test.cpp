// Hatching: paints the destination and keeps the source; one row picture comes back unchanged;
// equal parameters give equal pictures; rows beyond the slider range paint as at its top.
#include "operators/paint/hatching.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> HatchBlock(float count) {
  auto p = Block();
  p->p[0][0] = count;
  p->p[1][0] = 0.6f;
  p->p[2][0] = 0.7f;
  p->p[3][0] = 1.0f;
  Layer(p.get(), 4, 0, 100);
  return p;
}

// The strokes go into the destination; the caller's source stays as it was.
TEST(Hatching, PaintsTheDestinationAndKeepsTheSource) {
  const Image src = Textured(48, 40);
  Image s = src, d(src.size(), 0);
  auto p = HatchBlock(0.5f);
  ASSERT_EQ(MP_calcPixelHatching(48, 40, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(s, src);
  EXPECT_NE(d, src);
  // The last row is never painted.
  for (int x = 0; x < 48 * 3; ++x) EXPECT_EQ(d[size_t(39) * 48 * 3 + x], src[size_t(39) * 48 * 3 + x]);
}

// Every stroke stops before the last row: a one-row picture comes back as it was.
TEST(Hatching, OneRowPictureComesBackUnchanged) {
  const Image src = Textured(9, 1);
  Image s = src, d(src.size(), 0);
  auto p = HatchBlock(1.0f);
  ASSERT_EQ(MP_calcPixelHatching(9, 1, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(d, src);
}

TEST(Hatching, EqualParametersGiveEqualPictures) {
  const Image src = Textured(30, 30);
  Image s = src, a(src.size()), b(src.size());
  auto p = HatchBlock(0.8f);
  auto q = HatchBlock(0.8f);
  MP_calcPixelHatching(30, 30, s.data(), a.data(), 6, 6, p.get());
  MP_calcPixelHatching(30, 30, s.data(), b.data(), 6, 6, q.get());
  EXPECT_EQ(a, b);
}

// Rows beyond the slider range (a preset at 1e9/1000 made one run take
// minutes): the stroke count, length and opacity stop at the range's top, so
// the picture is the one of the top and the work no more than there.
TEST(Hatching, RowsBeyondTheSliderRangePaintAsAtItsTop) {
  const Image src = Textured(40, 30);
  Image s = src, top(src.size()), beyond(src.size());
  auto p = HatchBlock(1.0f);
  p->p[1][0] = 1.0f;
  auto q = HatchBlock(1.0e4f);
  q->p[1][0] = 1.0e4f;
  q->p[3][0] = 1.0e4f;
  ASSERT_EQ(MP_calcPixelHatching(40, 30, s.data(), top.data(), 6, 6, p.get()), MP_SUCCESS);
  ASSERT_EQ(MP_calcPixelHatching(40, 30, s.data(), beyond.data(), 6, 6, q.get()), MP_SUCCESS);
  EXPECT_EQ(beyond, top);
}

}  // namespace
