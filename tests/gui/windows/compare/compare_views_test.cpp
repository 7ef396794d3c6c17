// The compare view's split line (where it lies, how far it travels, how the
// mouse moves it), the picture it keeps when the images do not match, and
// the threshold bar's two markers.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "windows/compare/compare_views.h"

namespace {

// An image area of w x h view pixels at (x, y), as the view hands it over.
CCompareSplit SplitOver(int x, int y, int w, int h, int orientation, float split) {
  Helper::SRangeRect<int> frame;
  frame.SetHorizontalBounds(0, 4000);
  frame.SetVerticalBounds(0, 4000);
  frame.Set(x, y, x + w + 1, y + h + 1);
  CCompareSplit s;
  s.SetArea(frame);
  s.eOrientation = orientation;
  s.SetSplit(split);
  return s;
}

TEST(CompareSplit, LineStopsItsMarginInsideTheTravelAndStaysInTheArea) {
  struct SCase {
    int orientation;
    float split;
    QPoint travelEnd;  // the edge or corner the line approaches
    float margin;
  };
  // Area (10, 20) to (210, 120): 200 x 100.
  const SCase cases[] = {
      {CCompareSplit::eVERTICAL, 0.0f, {10, 70}, 10},     {CCompareSplit::eVERTICAL, 1.0f, {210, 70}, 10},
      {CCompareSplit::eHORIZONTAL, 0.0f, {110, 120}, 10}, {CCompareSplit::eHORIZONTAL, 1.0f, {110, 20}, 10},
      {CCompareSplit::eDIAGONAL1, 0.0f, {10, 20}, 20},    {CCompareSplit::eDIAGONAL1, 1.0f, {210, 120}, 20},
      {CCompareSplit::eDIAGONAL2, 0.0f, {10, 120}, 20},   {CCompareSplit::eDIAGONAL2, 1.0f, {210, 20}, 20},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << " split " << c.split);
    const CCompareSplit s = SplitOver(10, 20, 200, 100, c.orientation, c.split);
    ASSERT_TRUE(s.IsAreaValid());
    const QLine line = s.GetSplitLine();
    ASSERT_FALSE(line.isNull());
    EXPECT_NEAR(std::fabs(s.GetSignedDistance(c.travelEnd)), c.margin, 1.5f);
    for (QPoint p : {line.p1(), line.p2()}) {
      EXPECT_GE(p.x(), 10);
      EXPECT_LE(p.x(), 210);
      EXPECT_GE(p.y(), 20);
      EXPECT_LE(p.y(), 120);
    }
  }
  // The middle split runs through the centre whatever the orientation.
  for (int o = CCompareSplit::eVERTICAL; o <= CCompareSplit::eDIAGONAL2; ++o)
    EXPECT_LE(std::fabs(SplitOver(10, 20, 200, 100, o, 0.5f).GetSignedDistance({110, 70})), 1.0f) << o;
  const CCompareSplit v = SplitOver(10, 20, 200, 100, CCompareSplit::eVERTICAL, 0.0f);
  EXPECT_EQ(v.GetSplitLine(), QLine(20, 20, 20, 120));
  EXPECT_FLOAT_EQ(v.GetTravelLength(), 200.0f);
  EXPECT_NEAR(SplitOver(10, 20, 200, 100, CCompareSplit::eDIAGONAL1, 0).GetTravelLength(),
              2.0f * 200 * 100 / std::sqrt(200.0f * 200 + 100 * 100), 1e-3);
}

TEST(CompareSplit, ShortTravelKeepsTheCentreAndATinyAreaGivesNoLine) {
  // 20 pixels of travel for a vertical line (twice its margin): always centred.
  for (float split : {0.0f, 0.3f, 1.0f})
    EXPECT_EQ(SplitOver(0, 0, 20, 100, CCompareSplit::eVERTICAL, split).GetSplitLine(), QLine(10, 0, 10, 100));
  // Less than 10 pixels wide: no area, no line, no interaction.
  CCompareSplit tiny = SplitOver(0, 0, 8, 100, CCompareSplit::eVERTICAL, 0.5f);
  EXPECT_FALSE(tiny.IsAreaValid());
  EXPECT_TRUE(tiny.GetSplitLine().isNull());
  tiny.MousePress({4, 50}, 1);
  EXPECT_FALSE(tiny.bDragging);
  EXPECT_FLOAT_EQ(tiny.fSplit.value, 0.5f);
}

TEST(CompareSplit, PressBesideTheLineJumpsItToThePointerAndDrags) {
  CCompareSplit s = SplitOver(0, 0, 200, 100, CCompareSplit::eVERTICAL, 0.5f);
  s.MouseMove({150, 50}, true);
  EXPECT_FALSE(s.bHover);
  s.MousePress({150, 50}, 1);
  EXPECT_TRUE(s.bDragging);
  EXPECT_NEAR(s.GetSplitLine().x1(), 150, 1);
  s.MouseMove({60, 30}, false);
  EXPECT_NEAR(s.GetSplitLine().x1(), 60, 1);
  s.MouseRelease({60, 30}, 1);
  EXPECT_FALSE(s.bDragging);
  EXPECT_TRUE(s.bHover);

  // A press on the line grabs it where it is.
  s.MousePress({64, 30}, 1);
  EXPECT_TRUE(s.bDragging);
  EXPECT_NEAR(s.GetSplitLine().x1(), 60, 1);
  s.MouseRelease({64, 30}, 1);

  // Outside the area or with another button nothing moves.
  const float before = s.fSplit.value;
  s.MousePress({250, 50}, 1);
  s.MousePress({150, 50}, 2);
  EXPECT_FALSE(s.bDragging);
  EXPECT_FLOAT_EQ(s.fSplit.value, before);
  // Hover holds within 12 pixels of the line.
  s.MouseMove({72, 50}, true);
  EXPECT_TRUE(s.bHover);
  s.MouseMove({74, 50}, true);
  EXPECT_FALSE(s.bHover);
}

std::vector<uint16_t> Flat(int w, int h, uint16_t v) { return std::vector<uint16_t>(size_t(w) * h * 3, v); }

TEST(CompareLabel, KeepsItsPictureWhenTheImagesDoNotMatch) {
  std::vector<uint16_t> dark = Flat(64, 32, 2000), bright = Flat(64, 32, 60000), other = Flat(30, 30, 30000);
  SCompareImages images{dark.data(), 64, 32, bright.data(), 64, 32};
  CCompareLabel view(nullptr);
  view.resize(300, 200);
  CLuminanceLabel bar(nullptr);
  view.SetImageSource([&] { return images; });
  view.m_pSplit->eOrientation = CCompareSplit::eVERTICAL;
  view.m_pSplit->SetSplit(0.5f);
  view.Render(0, false, false, bar);
  ASSERT_FALSE(view.pixmap().isNull());
  ASSERT_TRUE(view.m_pSplit->IsAreaValid());
  const QImage first = view.pixmap().toImage();
  const Helper::SRangeRect<int> area = view.m_pSplit->rectArea;
  // Before on the left, after on the right of the middle line.
  const int y = (area.Top() + area.Bottom()) / 2;
  EXPECT_LT(qGray(first.pixel(area.Left() + 5, y)), qGray(first.pixel(area.Right() - 5, y)));
  // Flipped: the sides change places.
  view.Render(0, true, false, bar);
  const QImage flipped = view.pixmap().toImage();
  EXPECT_GT(qGray(flipped.pixel(area.Left() + 5, y)), qGray(flipped.pixel(area.Right() - 5, y)));

  images = SCompareImages{dark.data(), 64, 32, other.data(), 30, 30};
  view.Render(0, false, false, bar);
  EXPECT_EQ(view.pixmap().toImage(), flipped);
  EXPECT_EQ(view.m_pSplit->rectArea.Right(), area.Right());
  images = SCompareImages{};
  view.Render(0, false, false, bar);
  EXPECT_EQ(view.pixmap().toImage(), flipped);
}

TEST(CompareLabel, DragOnTheViewMovesTheLineAndAsksForARender) {
  std::vector<uint16_t> a = Flat(64, 32, 2000), b = Flat(64, 32, 60000);
  CCompareLabel view(nullptr);
  view.resize(300, 200);
  CLuminanceLabel bar(nullptr);
  view.SetImageSource([&] { return SCompareImages{a.data(), 64, 32, b.data(), 64, 32}; });
  int updates = 0;
  QObject::connect(&view, &CCompareLabel::SigUpdate, [&] { ++updates; });
  // Without a picture the mouse is ignored.
  QTest::mousePress(&view, Qt::LeftButton, {}, {200, 100});
  EXPECT_EQ(updates, 0);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, {200, 100});
  view.m_pSplit->eOrientation = CCompareSplit::eVERTICAL;
  view.m_pSplit->SetSplit(0.5f);
  view.Render(0, false, false, bar);
  QTest::mousePress(&view, Qt::LeftButton, {}, {200, 100});
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(view.m_pSplit->bDragging);
  EXPECT_NEAR(view.m_pSplit->GetSplitLine().x1(), 200, 1);
}

TEST(LuminanceBar, MarkersKeepTheirDistanceAndReturnToTheirDefaults) {
  CLuminanceLabel bar(nullptr);
  EXPECT_FLOAT_EQ(bar.Low(), 1.0f / 22.0f);
  EXPECT_FLOAT_EQ(bar.High(), 21.0f / 22.0f);
  struct SCase {
    int index;
    float value, low, high;
  };
  const SCase cases[] = {
      {0, 0.95f, 0.95f, 1.0f},   // the low marker pushes the high one to the top
      {1, 0.06f, 0.01f, 0.06f},  // the high marker pushes the low one down
      {1, -1.0f, 0.0f, 0.0f},    // out of range values are clamped
      {0, 2.0f, 1.0f, 1.0f},
  };
  for (const SCase& c : cases) {
    bar.ResetMarkers();
    bar.SetMarker(c.index, c.value);
    EXPECT_NEAR(bar.Low(), c.low, 1e-6) << c.index << " " << c.value;
    EXPECT_NEAR(bar.High(), c.high, 1e-6) << c.index << " " << c.value;
  }
  EXPECT_EQ(CLuminanceLabel::PositionOf(0.0f, 108), 4);
  EXPECT_EQ(CLuminanceLabel::PositionOf(1.0f, 108), 103);  // kept inside the frame
  EXPECT_EQ(CLuminanceLabel::PositionOf(0.5f, 108), 54);
}

// A mouse move straight to the widget, with the buttons held.
void Move(QWidget* w, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(LuminanceBar, DraggingAndDoubleClickingAMarker) {
  CLuminanceLabel bar(nullptr);
  bar.resize(108, 25);
  bar.Render(1);
  ASSERT_FALSE(bar.pixmap().isNull());
  const int low = bar.m_pMarkers[0]->GetPosition();
  Move(&bar, {low + 2, 12});
  EXPECT_TRUE(bar.m_pMarkers[0]->bHover);
  QTest::mousePress(&bar, Qt::LeftButton, {}, {low + 2, 12});
  Move(&bar, {200, 12}, Qt::LeftButton);  // far right: the low marker stops at 0.95
  EXPECT_NEAR(bar.Low(), 0.95f, 1e-6);
  EXPECT_NEAR(bar.High(), 1.0f, 1e-6);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, {200, 12});
  EXPECT_FALSE(bar.m_pMarkers[0]->bDragging);
  // Hovering both markers now; a double click resets the low one first.
  Move(&bar, {bar.m_pMarkers[0]->GetPosition(), 12});
  QTest::mouseDClick(&bar, Qt::LeftButton, {}, {bar.m_pMarkers[0]->GetPosition(), 12});
  EXPECT_FLOAT_EQ(bar.Low(), 1.0f / 22.0f);
  EXPECT_NEAR(bar.High(), 1.0f, 1e-6);
}

}  // namespace
