// The measuring tool: new line elements, the view's zoom model on a
// 4000 x 3000 image in an 800 x 800 area, the grid cell size, the profile
// folders under the user folder, and a placed line's length in the window.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "windows/measuremodule/measure_module.h"

namespace {

using MeasureModule::CImage;

struct MeasureView : ::testing::Test {
  std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(4000) * 3000 * 3, 30000);
  CImage view{nullptr};
  void SetUp() override {
    view.m_fScreenStep = 10.0f;
    view.resize(800, 800);
    view.SetSource(picture.data(), 4000, 3000);
    ASSERT_TRUE(view.UpdateImage());
    view.SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
  }
};

TEST_F(MeasureView, TheZoomModelOfTheExample) {
  EXPECT_FLOAT_EQ(view.GetZoomForScale(1.0f), 5.0f);
  EXPECT_FLOAT_EQ(view.GetMaxZoom(), 50.0f);
  EXPECT_EQ(view.VisibleArea(), QRectF(0, 0, 1, 1));
  EXPECT_EQ(view.ImageRect().size(), QSizeF(800, 600));
  view.SetZoomParamRel(QPointF(0.2, 0.2), 5.0f);
  EXPECT_NEAR(view.GetRelativeZoom(), std::log(5.0) / std::log(50.0), 1e-5);
  EXPECT_NEAR(view.GetRelativeZoom(), 0.411, 5e-4);
  view.SetZoomParamRel(QPointF(0.1, 0.5), 2.0f);
  EXPECT_DOUBLE_EQ(view.Centre().x(), 0.25);
  EXPECT_DOUBLE_EQ(view.VisibleArea().left(), 0.0);
  EXPECT_DOUBLE_EQ(view.VisibleArea().width(), 0.5);
  for (float z : {0.5f, 1000.0f}) {
    view.SetZoomParamRel(QPointF(0.5, 0.5), z);
    EXPECT_FLOAT_EQ(view.Zoom(), std::clamp(z, 1.0f, 50.0f)) << z;
  }
}

TEST_F(MeasureView, NewLinesRunAcrossTheMiddleUnselectedAndRelativeToTheImage) {
  for (int i = 0; i < 3; ++i) view.AddElement();
  ASSERT_EQ(view.Elements().size(), 3u);
  const MeasureModule::CElement& e = view.Elements()[1];
  EXPECT_EQ(e.iKind, 1);
  EXPECT_EQ(e.start.pos, QPointF(0.25, 0.25));
  EXPECT_EQ(e.end.pos, QPointF(0.75, 0.75));
  EXPECT_EQ(view.GetFirstSelectedElement().iKind, 0);
  // The line keeps its image position when the view zooms.
  view.SetZoomParamRel(QPointF(0.5, 0.5), 3.0f);
  EXPECT_EQ(view.Elements()[1].start.pos, QPointF(0.25, 0.25));
}

TEST(MeasureGrid, TheCellSizeOfSixHundredByFourHundredContents) {
  std::vector<uint16_t> picture(size_t(600) * 400 * 3, 1000);
  CImage view(nullptr);
  view.resize(600, 400);
  view.SetSource(picture.data(), 600, 400);
  ASSERT_TRUE(view.UpdateImage());
  view.SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
  EXPECT_FLOAT_EQ(view.GridCellSize(0.0f), 30.0f);
  EXPECT_FLOAT_EQ(view.GridCellSize(1.0f), 80.0f);
}

TEST(MeasureProfiles, TheFoldersLieInTheUserFolderAndAreCreated) {
  QTemporaryDir home;
  EXPECT_EQ(MeasureModule::GetProfilesFolder(home.path()), home.filePath(QStringLiteral("Measure Profiles")));
  const QString three = MeasureModule::GetProfileFolder(home.path(), 3);
  EXPECT_EQ(three, home.filePath(QStringLiteral("Measure Profiles/Profile3")));
  EXPECT_TRUE(QDir(three).exists());
  EXPECT_TRUE(MeasureModule::GetProfileFolder(home.path(), -1).isEmpty());
  EXPECT_FALSE(QDir(QDir::current().filePath(QStringLiteral("D:"))).exists());
}

TEST(MeasureWindow, DraggingALineEndShowsItsLength) {
  std::vector<uint16_t> picture(size_t(400) * 400 * 3, 20000);
  CMeasureModule window(nullptr);
  window.resize(900, 600);
  window.show();
  CImage* view = window.View();
  view->SetSource(picture.data(), 400, 400);
  window.OnUpdate(15);
  QTest::mouseClick(window.m_pAddLineButton, Qt::LeftButton);
  ASSERT_EQ(view->Elements().size(), 1u);
  const QPoint end = view->ToWidget(QPointF(0.75, 0.75)).toPoint();
  const QPoint to = view->ToWidget(QPointF(0.75, 0.25)).toPoint();
  QTest::mousePress(view, Qt::LeftButton, {}, end);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  EXPECT_NEAR(window.m_pMeasuredLength->value(), 0.5, 0.01);
  window.m_pReferenceLength->setValue(12.5);
  EXPECT_FLOAT_EQ(window.ReferenceLength(), 12.5f);
}

}  // namespace
