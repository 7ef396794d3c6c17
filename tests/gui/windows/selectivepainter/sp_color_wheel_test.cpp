// The selective painter's colour wheel: its two pictures and their geometry,
// the marker at the best-matching colour, the grating toggle, and the
// centre of the window switching to the wheel and back.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/lookup_tables.h"
#include "windows/selectivepainter/selective_painter.h"
#include "support/fresh_tool_hosts.h"
#include "windows/selectivepainter/sp_color_wheel.h"
#include "windows/selectivepainter/sp_painter.h"

namespace {

TEST(SpColorWheel, TheWheelFitsTheLabelWhiteInsidePureHuesAtTheRim) {
  CSePa_ColorWheel wheel(nullptr);
  CSePa_ColorWheelLabel* label = wheel.m_pLabel;
  struct SCase {
    QSize label;
    QPoint centre;
  } cases[] = {{{200, 200}, {100, 100}}, {{300, 200}, {150, 100}}};
  for (const SCase& c : cases) {
    label->resize(c.label);
    label->CreateImage();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(label->Image(i).size(), QSize(200, 200)) << c.label.width();
    EXPECT_EQ(label->m_iRadius, 84);
    EXPECT_EQ(label->m_pntCenter, c.centre);
  }
  label->resize(200, 200);
  label->CreateImage();
  const QImage& smooth = label->Image(0);
  EXPECT_EQ(qAlpha(smooth.pixel(100 + 86, 100)), 0) << "beyond the radius";
  EXPECT_EQ(qAlpha(smooth.pixel(10, 10)), 0);
  EXPECT_EQ(smooth.pixel(100, 100), qRgba(255, 255, 255, 255)) << "white at the centre";
  // Straight up is red, a third of the way round counter-clockwise blue.
  const QRgb top = smooth.pixel(100, 17);
  EXPECT_GT(qRed(top), 230);
  EXPECT_LT(qGreen(top), 30);
  const double a = (90.0 + 120.0) * M_PI / 180.0;
  const QRgb third =
      smooth.pixel(int(std::lround(100 + 83 * std::cos(a))), int(std::lround(100 - 83 * std::sin(a))));
  EXPECT_GT(qBlue(third), 200);
  EXPECT_LT(qRed(third), 60);
  // The grating has six rings: the values step.
  const QImage& grating = label->Image(1);
  EXPECT_EQ(grating.pixel(100, 30), grating.pixel(100, 31));
}

TEST(SpColorWheel, TheMarkerSitsOnTheBestMatchAndBlackLeavesItAtTheOrigin) {
  CSePa_ColorWheel wheel(nullptr);
  CSePa_ColorWheelLabel* label = wheel.m_pLabel;
  label->resize(200, 200);
  wheel.m_Color = QColor(0, 0, 0);
  label->CreateImage();
  EXPECT_EQ(label->m_pntColorPos, QPoint(0, 0));
  wheel.m_Color = QColor(255, 255, 255);
  label->CreateImage();
  EXPECT_LE((label->m_pntColorPos - QPoint(100, 100)).manhattanLength(), 1);
  wheel.m_Color = QColor(255, 0, 0);
  label->CreateImage();
  EXPECT_LE(std::abs(label->m_pntColorPos.x() - 100), 1);
  EXPECT_LT(label->m_pntColorPos.y(), 30);
  // The toggle rebuilds the other picture once; the same state does nothing.
  const QPoint smooth = label->m_pntColorPos;
  wheel.m_pGratingButton->setChecked(true);
  wheel.OnGrating();
  EXPECT_EQ(label->m_iImage, 1);
  label->m_pntColorPos = QPoint(3, 3);
  wheel.OnGrating();
  EXPECT_EQ(label->m_pntColorPos, QPoint(3, 3));
  wheel.m_pGratingButton->setChecked(false);
  wheel.OnGrating();
  EXPECT_EQ(label->m_pntColorPos, smooth);
}

TEST(SpColorWheel, TheWindowShowsTheWheelWithItsPanelsOffAndAPickReturnsTheColour) {
  MP_BuildLookupTables();
  std::vector<uint16_t> picture(size_t(120) * 80 * 3, 20000);
  CSelectivePainter window(nullptr, std::make_unique<testsupport::CFreshDialogFolderHost>());
  ASSERT_TRUE(window.Prepare(picture.data(), 120, 80));
  window.resize(1200, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  CSePa_CentralControls* central = window.Central();
  QSignalSpy picked(central->Wheel(), &CSePa_ColorWheel::SigColorSelect);
  window.Painter().SetActive(1, -1);
  central->OnOpenColorWheel(7, QColor(0, 0, 255));
  EXPECT_EQ(central->Page(), 2);
  EXPECT_EQ(window.Painter().Mode(), 0) << "opening the wheel puts the tool down";
  EXPECT_FALSE(window.SidePanelsEnabled());
  CSePa_ColorWheelLabel* label = central->Wheel()->m_pLabel;
  ASSERT_NE(label->m_pntColorPos, QPoint(0, 0));
  QTest::mouseClick(label, Qt::LeftButton, {}, label->m_pntCenter);
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked[0][0].toInt(), 7);
  EXPECT_EQ(picked[0][1].value<QColor>(), QColor(255, 255, 255));
  EXPECT_EQ(central->Page(), 0);
  EXPECT_TRUE(window.SidePanelsEnabled());
}

}  // namespace
