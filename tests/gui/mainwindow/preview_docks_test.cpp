// The image preview's zoom rules, the histogram and information docks, the
// exposure group box, the series link's decoding and histogram picture, and
// the shortcut texts.
#include <QCheckBox>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <gtest/gtest.h>

#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "mainwindow/exposure_dock.h"
#include "mainwindow/image_preview.h"
#include "mainwindow/series_link.h"
#include "mainwindow/shortcut_table.h"
#include "mainwindow/side_docks.h"

namespace {

class NoOwner : public IPreviewOwner {
 public:
  void previewModeToggled(bool) override {}
};

struct PreviewFixture {
  NoOwner owner;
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
  for (const SCase c : {SCase{100, &HDRImagePreview::zoomInClicked, 125},
                        SCase{100, &HDRImagePreview::zoomOutClicked, 75},
                        SCase{110, &HDRImagePreview::zoomOutClicked, 100},
                        SCase{20, &HDRImagePreview::zoomOutClicked, 1},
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

TEST(ExposureGroupBox, TheOnlyActiveImageCannotBeDeletedOrDeactivated) {
  QTemporaryDir dir;
  QImage image(16, 12, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("a.png"))));
  std::unique_ptr<ISeriesLink> series = CreateSeriesLink();
  ASSERT_TRUE(series->openImage(dir.filePath(QStringLiteral("a.png")), nullptr));
  HDRExposureGroupBox box(nullptr, [&series]() -> const ISeriesLink* { return series.get(); });
  box.setExposure(series->exposure(0), false);
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(box.title(), QStringLiteral("a.png"));
  EXPECT_FALSE(box.m_pDeleteButton->isVisibleTo(&box));  // the master has none
  QSignalSpy deleted(&box, &HDRExposureGroupBox::deleteExposure);
  QSignalSpy activated(&box, &HDRExposureGroupBox::activateExposure);
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  gui.services.pPrompt = &prompt;
  prompt.queueNo();
  box.deleteClicked();
  EXPECT_EQ(deleted.count(), 0);
  EXPECT_EQ(prompt.asked().at(0).strTitle, QStringLiteral("Löschen nicht möglich"));
  box.activateClicked(false);
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(activated.count(), 0);
  box.setExposure(nullptr, false);
  EXPECT_TRUE(box.isHidden());
  EXPECT_TRUE(box.m_pImageLabel->pixmap().isNull());
}

TEST(SeriesLink, DecodesToRGB48AndRefusesWhatIsNoImage) {
  QTemporaryDir dir;
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 128));
  ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("c.png"))));
  std::vector<uint16_t> px;
  int w = 0, h = 0;
  QString error;
  ASSERT_TRUE(DecodeImageFileRGB48(dir.filePath(QStringLiteral("c.png")), px, &w, &h, &error));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(px[0], 65535);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[2], 128 * 257);
  EXPECT_FALSE(DecodeImageFileRGB48(dir.filePath(QStringLiteral("missing.png")), px, &w, &h, &error));
  EXPECT_FALSE(error.isEmpty());
  QFile junk(dir.filePath(QStringLiteral("j.jpg")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("\xff\xd8garbage");
  junk.close();
  EXPECT_FALSE(DecodeImageFileRGB48(junk.fileName(), px, &w, &h, &error));
  std::unique_ptr<ISeriesLink> series = CreateSeriesLink();
  ASSERT_TRUE(series->openImage(dir.filePath(QStringLiteral("c.png")), nullptr));
  EXPECT_TRUE(series->Crop(QRect(1, 0, 2, 2)));
  series->CalculateHDR(true, false);
  EXPECT_EQ(series->width(), 2);
  EXPECT_FALSE(series->Crop(QRect(10, 10, 2, 2)));
}

TEST(SeriesLink, HistogramPictureFrameAndFlatSpike) {
  // A null source gives the background with its frame lines.
  const QImage empty = RenderHistogramImage(nullptr, 0, 0, 256, 100, true, true, true, true, false);
  ASSERT_EQ(empty.size(), QSize(256, 100));
  EXPECT_EQ(empty.pixel(1, 50), 0xFF202020u);
  EXPECT_EQ(empty.pixel(0, 99), 0xFF606060u);
  // One flat grey: the red curve tints the area at its bin only.
  std::vector<uint16_t> flat(64 * 64 * 3, 32768);
  const QImage spike = RenderHistogramImage(flat.data(), 64, 64, 256, 100, false, true, false, false, false);
  int tinted = 0;
  for (int x = 0; x < 256; ++x) {
    if (qRed(spike.pixel(x, 51)) > 0x20 && qGreen(spike.pixel(x, 51)) == 0x20) {
      ++tinted;
      EXPECT_NEAR(x, 128, 3);
    }
  }
  EXPECT_GE(tinted, 1);
  EXPECT_EQ(spike.pixel(30, 97), 0xFF202020u);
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
