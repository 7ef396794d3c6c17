// The image preview's zoom rules, the histogram and information docks, the
// exposure label, the loupe and the shortcut texts.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/preview/preview_loupe.h"
#include "formats/shortcut_table.h"
#include "windows/sidedocks/side_docks.h"
#include "support/fresh_gui_hosts.h"

namespace {

struct PreviewFixture {
  testsupport::CFreshPreviewOwner owner;
  QToolBar bar;
  HDRImagePreview preview{nullptr, &owner, &bar, nullptr};
  qint64 percent(double p) const { return qint64(p * 100000.0); }
  double zoomPercent() const { return double(preview.m_pZoomSlider->value()) / 100000.0; }
};

TEST(ImagePreview, ZoomStepsAndWheel) {
  struct SCase {
    double from;
    void (HDRImagePreview::*step)();
    double to;
  };
  PreviewFixture f;
  for (const SCase c :
       {SCase{100, &HDRImagePreview::zoomInClicked, 125}, SCase{100, &HDRImagePreview::zoomOutClicked, 75},
        SCase{110, &HDRImagePreview::zoomOutClicked, 100}, SCase{20, &HDRImagePreview::zoomOutClicked, 1},
        SCase{20000, &HDRImagePreview::zoomInClicked, 20000}}) {
    f.preview.setZoomValue(f.percent(c.from));
    (f.preview.*c.step)();
    EXPECT_DOUBLE_EQ(f.zoomPercent(), c.to) << c.from;
  }
  f.preview.setZoomValue(f.percent(100));
  f.preview.wheelZoom(120, QPoint());
  EXPECT_EQ(f.preview.m_pZoomSlider->value(), 11010000);
  f.preview.setZoomValue(f.percent(100));
  f.preview.wheelZoom(-120, QPoint());
  EXPECT_EQ(f.preview.m_pZoomSlider->value(), 9090909);
  f.preview.setZoomValue(f.percent(20000));
  f.preview.wheelZoom(120, QPoint());
  EXPECT_DOUBLE_EQ(f.zoomPercent(), 20000);
}

TEST(ImagePreview, FitUsesNinetyNinePercentOfTheExactFit) {
  PreviewFixture f;
  f.preview.m_pScrollArea->setFixedSize(1000, 500);
  QPixmap wide(4000, 1000);
  wide.fill(Qt::gray);
  f.preview.setPreviewPixmap(wide);
  f.preview.fitToScreenClicked();
  EXPECT_DOUBLE_EQ(f.zoomPercent(), 24.75);
  EXPECT_TRUE(f.preview.m_pZoomFitButton->isChecked());
  f.preview.m_pScrollArea->setFixedSize(1400, 900);
  QPixmap tiny(32, 32);
  tiny.fill(Qt::gray);
  f.preview.setPreviewPixmap(tiny);
  f.preview.fitToScreenClicked();
  EXPECT_DOUBLE_EQ(f.zoomPercent(), 2784.375);
  // A double-click while fitted returns to 100 per cent, a second one fits.
  f.preview.doubleClick();
  EXPECT_DOUBLE_EQ(f.zoomPercent(), 100);
  f.preview.doubleClick();
  EXPECT_TRUE(f.preview.m_pZoomFitButton->isChecked());
}

TEST(ImagePreview, LabelMapsToPixmapPixelsAtTheZoom) {
  PreviewFixture f;
  QPixmap pm(200, 100);
  pm.fill(Qt::red);
  f.preview.setZoomValue(5000000);  // 50 per cent
  f.preview.setPreviewPixmap(pm);
  EXPECT_EQ(f.preview.m_pPreviewLabel->size(), QSize(100, 50));
  EXPECT_EQ(f.preview.m_pPreviewLabel->toPixmapPixel(QPointF(10, 20)), QPoint(20, 40));
  QSignalSpy wheel(f.preview.m_pPreviewLabel, &_QPreviewLabel::wheelZoom);
  QWheelEvent e(QPointF(10, 20), QPointF(10, 20), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(f.preview.m_pPreviewLabel, &e);
  ASSERT_EQ(wheel.count(), 1);
  EXPECT_EQ(wheel[0][0].toInt(), 120);
}

TEST(HistogramDock, SignalsAndPictureSize) {
  HDRHistogramDockWidget dock(QStringLiteral("H"), nullptr);
  EXPECT_EQ(dock.m_pHistogramLabel->size(), QSize(328, 210));  // the 1920 x 1080 of the test screen
  QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
  QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
  dock.m_pRedCheckBox->setChecked(false);
  dock.m_pRedCheckBox->setChecked(false);
  EXPECT_EQ(update.count(), 1);
  QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
  EXPECT_EQ(show.count(), 1);
  EXPECT_FALSE(dock.m_pCumulativeCheckBox->isChecked());
}

TEST(InfoDock, SizeLockByDockingArea) {
  QMainWindow main;
  auto* dock = new HDRInfoDockWidget(QStringLiteral("I"), &main);
  main.addDockWidget(Qt::BottomDockWidgetArea, dock);
  main.show();
  dock->setSizeLocked(true);
  EXPECT_EQ(dock->minimumHeight(), 188);
  EXPECT_EQ(dock->maximumHeight(), 188);
  main.addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->setSizeLocked(true);
  EXPECT_EQ(dock->minimumWidth(), 282);
  EXPECT_EQ(dock->maximumWidth(), 282);
  EXPECT_EQ(dock->minimumHeight(), 200);
  dock->setSizeLocked(false);
  EXPECT_EQ(dock->minimumWidth(), 1);
  EXPECT_EQ(dock->maximumHeight(), 16777215);
  dock->setInfoText(QStringLiteral("<b>x</b>"));
  EXPECT_EQ(dock->m_strInfoText, QStringLiteral("<b>x</b>"));
  EXPECT_EQ(dock->m_pTextBrowser->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST(ExposureLabel, SelectionRules) {
  HDRExposureLabel label(nullptr);
  EXPECT_EQ(label.size(), QSize(144, 90));
  QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_TRUE(label.m_bSelected);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_FALSE(label.m_bSelected);
  label.m_bKeepSelected = true;
  QTest::mouseClick(&label, Qt::LeftButton);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_TRUE(label.m_bSelected);
  label.m_bLocked = true;
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 4);
}

TEST(PreviewLoupe, SevenBySevenCellsAroundTheClampedCentre) {
  QImage picture(20, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) picture.setPixel(x, y, qRgb(x * 10, y * 20, 7));
  // Near the left border the centre is held at column 3: columns 0 to 6.
  const QImage loupe = PreviewLoupe::Render(picture, QPoint(0, 5));
  ASSERT_EQ(loupe.size(), QSize(105, 105));
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 7; ++r) EXPECT_EQ(loupe.pixel(15 * c + 7, 15 * r + 7), qRgb(c * 10, (2 + r) * 20, 7));
  EXPECT_EQ(loupe.pixel(0, 50), 0xFFFFFFFFu);       // outer border
  EXPECT_EQ(loupe.pixel(15, 7), qRgb(46, 46, 46));  // a cell's grid line
  EXPECT_EQ(loupe.pixel(45, 50), 0xFFFFFFFFu);      // the centre cell's grid
  EXPECT_TRUE(PreviewLoupe::Render(picture.copy(0, 0, 6, 10), QPoint(2, 2)).isNull());
}

TEST(PreviewLoupe, ShownOnlyWhileThePipetteIsActive) {
  std::unique_ptr<QLabel> loupe(PreviewLoupe::CreateWindow());
  EXPECT_EQ(loupe->size(), QSize(105, 105));
  EXPECT_TRUE(loupe->windowFlags() & Qt::WindowStaysOnTopHint);
  QPixmap picture(40, 30);
  picture.fill(Qt::red);
  loupe->show();
  PreviewLoupe::Update(loupe.get(), picture, QPoint(10, 10), QPoint(100, 200));
  EXPECT_TRUE(loupe->isHidden());  // no override cursor
  QApplication::setOverrideCursor(Qt::CrossCursor);
  PositionPickerContext().iPreviewCursorMode = 3;
  PreviewLoupe::Update(loupe.get(), picture, QPoint(10, 10), QPoint(100, 200));
  EXPECT_TRUE(loupe->pixmap().isNull());  // another picker mode
  PositionPickerContext().iPreviewCursorMode = 4;
  loupe->show();
  PreviewLoupe::Update(loupe.get(), picture, QPoint(39, 29), QPoint(100, 200));
  ASSERT_FALSE(loupe->pixmap().isNull());
  EXPECT_EQ(loupe->pixmap().toImage().pixel(52, 52), qRgb(255, 0, 0));
  EXPECT_EQ(loupe->pos(), QPoint(110, 210));
  PositionPickerContext().iPreviewCursorMode = 0;
  QApplication::restoreOverrideCursor();
}

TEST(ShortcutText, Forms) {
  struct SCase {
    const char* text;
    QKeySequence expected;
  };
  for (const SCase& c : {SCase{"QKeySequence::ZoomIn", QKeySequence(QKeySequence::ZoomIn)},
                         SCase{"Qt::Key_F5", QKeySequence(Qt::Key_F5)},
                         SCase{"Qt::CTRL+Qt::Key_S", QKeySequence(Qt::CTRL | Qt::Key_S)},
                         SCase{"Ctrl+Shift+E", QKeySequence(QStringLiteral("Ctrl+Shift+E"))},
                         SCase{"", QKeySequence()}, SCase{"QKeySequence::NoSuchKey", QKeySequence()},
                         SCase{"Qt::CTRL", QKeySequence()}, SCase{"Qt::Key_A+Qt::Key_B", QKeySequence()}})
    EXPECT_EQ(ParseShortcutText(QLatin1String(c.text)), c.expected) << c.text;
}

}  // namespace
