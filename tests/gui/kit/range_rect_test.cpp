// Bounded integer rectangles keep every edge inside its own bounds.
#include <gtest/gtest.h>

#include "kit/helpers_geometry.h"

namespace {

using Helper::SRangeRect;

SRangeRect<int> Bounded(int lo, int hi) {
  SRangeRect<int> r;
  r.SetHorizontalBounds(lo, hi);
  r.SetVerticalBounds(lo, hi);
  return r;
}

TEST(RangeRect, SettersClampIntoBoundsGivenInEitherOrder) {
  SRangeRect<int> r = Bounded(10, 2);
  r.SetLeft(0);
  r.SetRight(12);
  EXPECT_EQ(r.Left(), 2);
  EXPECT_EQ(r.Right(), 10);

  SRangeRect<int> e = Bounded(10, 300);
  e.Set(0, 0, 0, 0);
  EXPECT_EQ(e.Left(), 10);
  EXPECT_EQ(e.Right(), 10);
  EXPECT_EQ(e.Top(), 10);
  EXPECT_EQ(e.Bottom(), 10);

  SRangeRect<int> m;
  m.Set(50, 60, 500, 600);  // default bounds 0..0
  EXPECT_EQ(Helper::MakeRect(m), QRect(QPoint(0, 0), QPoint(0, 0)));
  m.SetHorizontalBounds(0, 640);
  m.SetVerticalBounds(0, 480);
  m.Set(50, 60, 700, 600);
  EXPECT_EQ(m.Right(), 640);
  EXPECT_EQ(m.Bottom(), 480);
  m.SetHorizontalBounds(100, 200);  // moves existing values at once
  EXPECT_EQ(m.Left(), 100);
  EXPECT_EQ(m.Right(), 200);

  Helper::SRangePoint<int> p;
  p.x.min = 3;
  p.x.max = 9;
  p.x.value = 7;
  p.Reset();
  EXPECT_EQ(p.x.value, 3);
  EXPECT_EQ(p.y.value, 0);
}

TEST(RangeRect, MaximizeBoundToCurrentAndFromRelative) {
  SRangeRect<int> frame = Bounded(0, 0);
  frame.SetHorizontalBounds(0, 400);
  frame.SetVerticalBounds(0, 300);
  frame.Maximize();
  EXPECT_EQ(Helper::MakeRect(frame), QRect(QPoint(0, 0), QPoint(400, 300)));

  SRangeRect<float> rel;
  rel.first.x = {0.25f, 0.0f, 1.0f};
  rel.first.y = {0.125f, 0.0f, 1.0f};
  rel.second.x = {0.75f, 0.0f, 1.0f};
  rel.second.y = {1.5f, 0.0f, 1.0f};  // beyond the frame: clamped
  SRangeRect<int> area = SRangeRect<int>::FromRelative(frame, rel);
  EXPECT_EQ(area.Left(), 100);
  EXPECT_EQ(area.Top(), 38);  // 37.5 rounds away from zero
  EXPECT_EQ(area.Right(), 300);
  EXPECT_EQ(area.Bottom(), 300);

  area.BoundToCurrent();
  area.Set(-50, 0, 999, 999);
  EXPECT_EQ(Helper::MakeRect(area), QRect(QPoint(100, 38), QPoint(300, 300)));

  SRangeRect<int> flat = frame;
  flat.SetRight(flat.Left());
  const SRangeRect<int> zero = SRangeRect<int>::FromRelative(flat, rel);
  EXPECT_EQ(zero.Left(), 0);
  EXPECT_EQ(zero.Right(), 0);
}

}  // namespace
