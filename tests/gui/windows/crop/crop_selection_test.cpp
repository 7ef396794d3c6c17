// The crop selection: bounds and default selection for a ratio, edge drags
// with the minimum size, the aspect lock and the centre mode, moves at the
// borders, and the guides' geometry on a table of sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "windows/crop/crop_selection.h"

namespace {

constexpr int kLeftButton = 1;

Helper::SRangeRect<int> Area(int l, int t, int r, int b) {
  Helper::SRangeRect<int> a;
  a.SetHorizontalBounds(l, r);
  a.SetVerticalBounds(t, b);
  a.Set(l, t, r, b);
  return a;
}

// Presses the handle, drags it to `to` and releases.
void Drag(CCropSelection& s, int handle, QPoint to) {
  s.UpdateHandles();
  const QPoint from = s.m_apHandles[size_t(handle)].m_center;
  s.OnMouseMove(from, true);
  ASSERT_TRUE(s.m_apHandles[size_t(handle)].m_bHover) << handle;
  s.OnMousePress(from, kLeftButton);
  s.OnMouseMove(to, false);
  s.OnMouseRelease(to, kLeftButton, true);
  s.UpdateHandles();
}

TEST(CropSelection, SixteenByNineOnAFourByThreeImageGivesASixteenByNineCrop) {
  SCropSelectionContext context;
  context.fAspect = 16.0f / 9.0f;
  context.eRatio = 64;
  CCropSelection s(&context);
  s.SetBounds(Area(8, 8, 1608, 1208));  // a 4000 x 3000 photo in the view
  EXPECT_EQ(s.m_bounds.Right(), 1607);
  ASSERT_TRUE(s.HasSelection());
  const Helper::SRangeRect<float> r = s.GetRelativeRect();
  const double w = 4000.0 * (r.Right() - r.Left()), h = 3000.0 * (r.Bottom() - r.Top());
  EXPECT_NEAR(w, 4000.0, 1.0);
  EXPECT_NEAR(h, 4000.0 * 9.0 / 16.0, 1.0);
  // The bounds are adopted once: another area changes nothing until a reset.
  s.SetBounds(Area(0, 0, 500, 500));
  EXPECT_EQ(s.m_bounds.Right(), 1607);
  s.Reset();
  s.SetBounds(Area(0, 0, 500, 500));
  EXPECT_EQ(s.m_bounds.Right(), 499);
}

TEST(CropSelection, TheWholeImageIsNoSelectionUntilAnEdgeMoves) {
  SCropSelectionContext context;  // free ratio, u = 3: minimum 40 pixels
  CCropSelection s(&context);
  s.SetBounds(Area(10, 10, 411, 311));
  EXPECT_FALSE(s.HasSelection());
  EXPECT_FLOAT_EQ(s.GetRelativeRect().Right(), 1.0f);
  Drag(s, 7, {300, 160});  // the right edge
  EXPECT_TRUE(s.HasSelection());
  EXPECT_EQ(s.m_selection.Right(), 300);
  EXPECT_NEAR(s.GetRelativeRect().Right(), 290.0f / 400.0f, 1e-6);
  // Dragged past the left edge it stops at the minimum size.
  Drag(s, 7, {0, 160});
  EXPECT_EQ(s.m_selection.Right(), s.m_selection.Left() + s.MinExtent());
  // Narrower than the minimum: no side handles left and right, no corners.
  s.UpdateHandles();
  EXPECT_TRUE(s.m_apHandles[6].m_bVisible);
  EXPECT_TRUE(s.m_apHandles[8].m_bVisible);
  // With the image's own proportions the default is the reference.
  context.eRatio = 1;
  s.m_selection = s.m_defaultRect;
  EXPECT_FALSE(s.HasSelection());
}

TEST(CropSelection, CentreModeMirrorsTheOppositeEdge) {
  SCropSelectionContext context;
  context.bCenterCrop = true;
  CCropSelection s(&context);
  s.SetBounds(Area(0, 0, 401, 301));
  Drag(s, 6, {30, 150});  // the left edge 30 pixels in
  EXPECT_EQ(s.m_selection.Left(), 30);
  EXPECT_EQ(s.m_selection.Right(), 370);
  // Pulling it out again stops where the mirrored edge meets the image.
  Drag(s, 6, {-50, 150});
  EXPECT_EQ(s.m_selection.Left(), 0);
  EXPECT_EQ(s.m_selection.Right(), 400);
}

TEST(CropSelection, AspectLockKeepsTheRatioAndTheDraggedEdgeAtThePointer) {
  SCropSelectionContext context;
  context.fAspect = 1.5f;
  context.eRatio = 34;
  CCropSelection s(&context);
  s.SetBounds(Area(0, 0, 601, 401));  // bounds 600 x 400: the default fills them
  s.UpdateHandles();
  for (int corner = 0; corner < 4; ++corner) EXPECT_FALSE(s.m_apHandles[size_t(corner)].m_bVisible);
  const QPoint from = s.m_apHandles[7].m_center;
  s.OnMouseMove(from, true);
  s.OnMousePress(from, kLeftButton);
  s.OnMouseMove({450, from.y()}, false);
  // On the very move: the edge at the pointer (within the inclusive pixel
  // counts of the fit), the height following it.
  EXPECT_NEAR(s.m_selection.Right(), 450, 2);
  const double w = s.m_selection.Right() - s.m_selection.Left() + 1;
  const double h = s.m_selection.Bottom() - s.m_selection.Top() + 1;
  EXPECT_NEAR(w / h, 1.5, 0.02);
  s.OnMouseRelease({450, from.y()}, kLeftButton, true);
}

TEST(CropSelection, MovesKeepTheSizeAndStopAtTheBorder) {
  SCropSelectionContext context;
  CCropSelection s(&context);
  s.SetBounds(Area(0, 0, 401, 301));
  s.m_selection.Set(100, 100, 200, 180);
  struct SCase {
    int dx, dy;
    QRect expected;
  };
  const SCase cases[] = {{10, 5, QRect(QPoint(110, 105), QPoint(210, 185))},
                         {-500, 0, QRect(QPoint(0, 105), QPoint(100, 185))},
                         {0, 900, QRect(QPoint(0, 220), QPoint(100, 300))},
                         {0, 0, QRect(QPoint(0, 220), QPoint(100, 300))}};
  for (const SCase& c : cases) {
    s.MoveBy(c.dx, c.dy);
    EXPECT_EQ(QRect(QPoint(s.m_selection.Left(), s.m_selection.Top()),
                    QPoint(s.m_selection.Right(), s.m_selection.Bottom())),
              c.expected)
        << c.dx << "," << c.dy;
  }
}

TEST(CropGuides, SectionLinesOnATableOfSizes) {
  struct SCase {
    int w, h;
    float ratio;
    int xa, xb, ya, yb;
  };
  const SCase cases[] = {{300, 200, 1.0f / 3.0f, 100, 200, 67, 133},
                         {300, 200, 0.381966f, 115, 185, 76, 124},
                         {1000, 10, 0.381966f, 382, 618, 4, 6},
                         {300, 200, 0.02f, 30, 270, 20, 180}};  // limited to [0.1, 0.9]
  SCropSelectionContext context;
  CCropSelection s(&context);
  s.SetBounds(Area(0, 0, 2001, 2001));
  for (const SCase& c : cases) {
    s.m_selection.Set(0, 0, c.w, c.h);
    const CCropSelection::SSectionLines l = s.SectionLines(c.ratio);
    EXPECT_EQ(l.xa, c.xa) << c.w << "x" << c.h << " " << c.ratio;
    EXPECT_EQ(l.xb, c.xb);
    EXPECT_EQ(l.ya, c.ya);
    EXPECT_EQ(l.yb, c.yb);
  }
}

TEST(CropGuides, GoldenSpiralSquaresArcsAndOrientation) {
  SCropSelectionContext context;
  CCropSelection s(&context);
  s.SetBounds(Area(0, 0, 2001, 2001));
  SCropGuides g;
  g.iHelperType = 2;
  g.fHelperRatio = 0.381966f;
  s.m_selection.Set(0, 0, 300, 200);
  QVector<SSpiralStep> steps = s.GoldenSpiral(g);
  ASSERT_GE(steps.size(), 4);
  EXPECT_EQ(s.m_iSpiralOrientation, 0);
  // Left square, then the top of the right part, the right of the lower
  // part, the bottom of the left part.
  EXPECT_EQ(steps[0].square, QRect(QPoint(0, 0), QPoint(185, 200)));
  EXPECT_EQ(steps[0].arcRect, QRect(0, 0, 371, 401));
  EXPECT_EQ(steps[0].startAngle, 0);
  EXPECT_EQ(steps[1].square, QRect(QPoint(185, 0), QPoint(300, 124)));
  EXPECT_EQ(steps[1].arcRect, QRect(185 - 116, 0, 231, 249));
  EXPECT_EQ(steps[1].startAngle, 90);
  EXPECT_EQ(steps[2].square, QRect(QPoint(229, 124), QPoint(300, 200)));
  EXPECT_EQ(steps[2].startAngle, 180);
  EXPECT_EQ(steps[3].startAngle, 270);
  for (const SSpiralStep& st : steps) EXPECT_GE(std::min(st.square.width(), st.square.height()), 1);
  EXPECT_LE(steps.size(), 32);
  // Both flips turn the arcs by two quadrants.
  g.bHelperFlipX = g.bHelperFlipY = true;
  steps = s.GoldenSpiral(g);
  ASSERT_FALSE(steps.isEmpty());
  EXPECT_EQ(steps[0].startAngle, 180);
  EXPECT_EQ(steps[0].square, QRect(QPoint(115, 0), QPoint(300, 200)));
  // Hysteresis: a square-ish selection keeps its orientation.
  g.bHelperFlipX = g.bHelperFlipY = false;
  s.m_selection.Set(0, 0, 196, 200);  // 0.98
  s.GoldenSpiral(g);
  EXPECT_EQ(s.m_iSpiralOrientation, 0);
  s.m_iSpiralOrientation = -1;  // after a reset 1.0 decides
  s.GoldenSpiral(g);
  EXPECT_EQ(s.m_iSpiralOrientation, 1);
  // Nothing for a degenerate selection or without a ratio.
  s.m_selection.Set(0, 0, 3, 200);
  EXPECT_TRUE(s.GoldenSpiral(g).isEmpty());
  g.fHelperRatio = -1.0f;
  s.m_selection.Set(0, 0, 300, 200);
  EXPECT_TRUE(s.GoldenSpiral(g).isEmpty());
}

}  // namespace
