// Screen: classes use either dimension; scale to screen rounds half away from zero. Painting: zero
// radius and invalid rectangles draw nothing; rect outline lies inside the rectangle; rect edges
// paint top left over bottom right; crosses are centred on the rounded centre; shadow is drawn
// first one pixel down right; shadow pen width argument only widens the shadow; predicates. Engine
// link: default link forwards to the engine.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/parameters.h"
#include "kit/painting.h"
#include "kit/screen.h"
#include "kit_test_support.h"

using kittest::ScopedEngine;

TEST(Screen, ClassesUseEitherDimension) {
  struct Case {
    int w, h;
    GUI::EScreenClass expected;
    float step;
  } cases[] = {{3264, 1000, GUI::eSCREEN_LARGE, 20.0f},  {1000, 1836, GUI::eSCREEN_LARGE, 20.0f},
               {2176, 1000, GUI::eSCREEN_MEDIUM, 15.0f}, {1000, 1224, GUI::eSCREEN_MEDIUM, 15.0f},
               {2175, 1223, GUI::eSCREEN_SMALL, 10.0f},  {3840, 2160, GUI::eSCREEN_LARGE, 20.0f}};
  for (const Case& c : cases) {
    ScopedEngine screen(c.w, c.h);
    EXPECT_EQ(GUI::ScreenClass(), c.expected) << c.w << "x" << c.h;
    EXPECT_EQ(GUI::IsLargeScreen(), c.expected == GUI::eSCREEN_LARGE);
    EXPECT_EQ(GUI::ScreenSizeStep(), c.step);
  }
}

TEST(Screen, ScaleToScreenRoundsHalfAwayFromZero) {
  struct Case {
    int w, h, size;
    float factor;
    int expected;
  } cases[] = {{3840, 2160, 24, 1.25f, 32},  {2560, 1440, 24, 1.25f, 27}, {1920, 1080, 24, 1.25f, 24},
               {3840, 2160, -10, 1.0f, -13}, {3840, 2160, 0, 3.0f, 0},    {2560, 1440, 0, 3.0f, 0},
               {3840, 2160, 40, 1.0f, 50},   {2560, 1440, 24, 1.0f, 26}};
  for (const Case& c : cases) {
    ScopedEngine screen(c.w, c.h);
    EXPECT_EQ(GUI::ScaleToScreen(c.size, c.factor), c.expected) << c.size << " on " << c.w;
  }
  EXPECT_EQ(GUI::ScalePixels(17), 17);
  EXPECT_EQ(GUI::GetScaleFactor(), 1.0f);
}

namespace {

QImage Canvas() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::white);
  return image;
}

int CountNonWhite(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

}  // namespace

TEST(Painting, ZeroRadiusAndInvalidRectanglesDrawNothing) {
  QImage image = Canvas();
  QPainter p(&image);
  p.setPen(QPen(Qt::red, 1));
  GUI::DrawArc(&p, QPoint(10, 10), 0, 0, 90);
  GUI::DrawCircle(&p, QPoint(10, 10), 0);
  GUI::DrawCircleF(&p, QPointF(10, 10), 0.0f);
  GUI::DrawArcF(&p, QPointF(10, 10), 0.0f, 0.0f, 90.0f);
  GUI::DrawShadowedArcAt(&p, QPoint(10, 10), 0, 0, 90, 2);
  GUI::DrawShadowedCircle(&p, QPoint(10, 10), -1, 2);
  GUI::DrawRectOutline(&p, QRect(QPoint(10, 10), QPoint(5, 12)), Qt::blue);
  GUI::DrawRectEdges(&p, QRect(QPoint(10, 10), QPoint(12, 5)), Qt::blue, Qt::green);
  GUI::DrawPolygon(&p, nullptr, 0);
  EXPECT_EQ(p.pen().color(), QColor(Qt::red));
  p.end();
  EXPECT_EQ(CountNonWhite(image), 0);
}

TEST(Painting, RectOutlineLiesInsideTheRectangle) {
  QImage image = Canvas();
  QPainter p(&image);
  p.setPen(QPen(Qt::green, 5));
  GUI::DrawRectOutline(&p, QRect(2, 3, 6, 4), Qt::red);
  EXPECT_EQ(p.pen().width(), 5);  // state restored
  p.end();
  const QRgb red = qRgb(255, 0, 0);
  for (QPoint corner : {QPoint(2, 3), QPoint(7, 3), QPoint(2, 6), QPoint(7, 6)})
    EXPECT_EQ(image.pixel(corner), red);
  EXPECT_NE(image.pixel(8, 3), red);
  EXPECT_NE(image.pixel(2, 7), red);
  EXPECT_NE(image.pixel(4, 4), red);
  EXPECT_EQ(CountNonWhite(image), 2 * 6 + 2 * 2);
}

TEST(Painting, RectEdgesPaintTopLeftOverBottomRight) {
  QImage image = Canvas();
  QPainter p(&image);
  GUI::DrawRectEdges(&p, QRect(2, 2, 5, 5), Qt::red, Qt::blue);
  p.end();
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(6, 2), qRgb(255, 0, 0));  // top edge drawn last
  EXPECT_EQ(image.pixel(2, 6), qRgb(255, 0, 0));  // left edge drawn last
  EXPECT_EQ(image.pixel(6, 4), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(4, 6), qRgb(0, 0, 255));
}

TEST(Painting, CrossesAreCentredOnTheRoundedCentre) {
  QImage plus = Canvas(), x = Canvas();
  {
    QPainter p(&plus);
    p.setPen(QPen(Qt::black, 1));
    GUI::DrawCross(&p, QPointF(10.4, 10.6), 6.0f);
  }
  {
    QPainter p(&x);
    p.setPen(QPen(Qt::black, 1));
    GUI::DrawCrossHair(&p, QPointF(10.4, 10.6), 6.0f);
  }
  const QRgb black = qRgb(0, 0, 0);
  for (QPoint pt : {QPoint(7, 11), QPoint(13, 11), QPoint(10, 8), QPoint(10, 14), QPoint(10, 11)})
    EXPECT_EQ(plus.pixel(pt), black) << pt.x() << "," << pt.y();
  EXPECT_EQ(plus.pixel(9, 10), qRgb(255, 255, 255));
  for (QPoint pt : {QPoint(7, 8), QPoint(13, 14), QPoint(13, 8), QPoint(7, 14), QPoint(10, 11)})
    EXPECT_EQ(x.pixel(pt), black) << pt.x() << "," << pt.y();
  EXPECT_EQ(x.pixel(10, 8), qRgb(255, 255, 255));
}

TEST(Painting, ShadowIsDrawnFirstOnePixelDownRight) {
  QImage image = Canvas();
  QPainter p(&image);
  QPen pen(Qt::red, 1);
  p.setPen(pen);
  GUI::DrawShadowedLine(&p, QLine(2, 5, 10, 5), 0);
  EXPECT_EQ(p.pen(), pen);
  p.end();
  EXPECT_EQ(image.pixel(2, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(10, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(11, 6), GUI::kShadowColor | 0xFF000000u);
  EXPECT_EQ(image.pixel(3, 6), GUI::kShadowColor | 0xFF000000u);
  EXPECT_EQ(image.pixel(2, 6), qRgb(255, 255, 255));
}

TEST(Painting, ShadowPenWidthArgumentOnlyWidensTheShadow) {
  QImage thin = Canvas(), wide = Canvas();
  for (QImage* img : {&thin, &wide}) {
    QPainter p(img);
    p.setPen(QPen(Qt::red, 1));
    GUI::DrawShadowedCrossHair(&p, QPointF(15, 15), 10.0f, img == &wide ? 4 : 0);
    GUI::DrawShadowedCross(&p, QPointF(5, 25), 4.0f, img == &wide ? 4 : 0);
    GUI::DrawShadowedCircle(&p, QPoint(24, 8), 4, img == &wide ? 4 : 0);
    GUI::DrawShadowedArc(&p, QRect(2, 2, 8, 8), 0, 180, img == &wide ? 4 : 0);
  }
  const QRgb shadow = GUI::kShadowColor | 0xFF000000u;
  int thinShadow = 0, wideShadow = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      thinShadow += thin.pixel(x, y) == shadow;
      wideShadow += wide.pixel(x, y) == shadow;
    }
  EXPECT_GT(thinShadow, 0);
  EXPECT_GT(wideShadow, thinShadow);
  // The figure itself is the same red in both.
  EXPECT_EQ(thin.pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(wide.pixel(15, 15), qRgb(255, 0, 0));
}

TEST(Painting, Predicates) {
  QPixmap empty, filled(2, 2);
  EXPECT_FALSE(GUI::IsValidPixmap(nullptr));
  EXPECT_FALSE(GUI::IsValidPixmap(&empty));
  EXPECT_TRUE(GUI::IsValidPixmap(&filled));
  EXPECT_TRUE(GUI::IsLeftButton(1));
  EXPECT_FALSE(GUI::IsLeftButton(2));
  EXPECT_TRUE(GUI::IsRightButton(2));
  EXPECT_FALSE(GUI::IsRightButton(4));
}

// Without an engine link in the context the kit reads and writes the
// engine's cells.
TEST(EngineLink, DefaultLinkForwardsToTheEngine) {
  GUI::CScopedGuiServices context;
  context.services.pEngine = nullptr;
  GUI::IEngineLink& engine = GUI::GuiServices().engine();
  EXPECT_EQ(engine.screenWidth(), MP_UI_GetScreenWidth());
  EXPECT_EQ(engine.screenHeight(), MP_UI_GetScreenHeight());
  engine.setThemeColor(1, 0x123456);
  EXPECT_EQ(MP_UI_GetThemeColor1(), 0x123456);
  EXPECT_EQ(engine.themeColor1(), 0x123456);
  EXPECT_EQ(engine.unitKernelMultiplier(), MP_UI_GetUnitKernelMultiplier());
}
