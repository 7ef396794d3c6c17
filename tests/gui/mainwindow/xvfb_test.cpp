// Runs only on a real X server (tests/gui/mainwindow/xvfb_test.sh starts
// one): the window opens a photo, the screen is grabbed where the preview
// label shows it, and the grabbed pixels equal the preview's pixmap at the
// widget's zoom. The default arrangement gives the same layout twice.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "windows/preview/image_preview.h"
#include "windows/sidedocks/side_docks.h"
#include "mw_fixture.h"
#include "window_lookup.h"

namespace mwtest {
namespace {

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

TEST_F(MainWindowTest, XvfbScreenshotShowsThePreviewBuffer) {
  if (!OnX()) GTEST_SKIP() << "needs an X server (run through xvfb_test.sh)";
  HDRMainWindow& w = build({photo(300, 200)});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  _QPreviewLabel* label = winlookup::Preview(w)->m_pPreviewLabel;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !label->pixmap().isNull(); }, 10000));
  ASSERT_TRUE(label->isVisible());
  // The pixmap is the photo itself (its ramp), not an empty frame.
  const QImage picture = label->pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(300, 200));
  EXPECT_EQ(picture.pixel(150, 100) & 0xFFFFFFu,
            uint32_t(qRgb(150 * 255 / 300, 100 * 255 / 200, 128)) & 0xFFFFFFu);
  EXPECT_FALSE(winlookup::HistogramDock(w)->m_pHistogramLabel->pixmap().isNull());
  const QImage shown = label->pixmap()
                           .scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  const QRect visible = label->visibleRegion().boundingRect();
  ASSERT_FALSE(visible.isEmpty());
  const QPoint origin = label->mapToGlobal(visible.topLeft());
  const QImage grabbed = QGuiApplication::primaryScreen()
                             ->grabWindow(0, origin.x(), origin.y(), visible.width(), visible.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(grabbed.size(), visible.size());
  int differing = 0;
  for (int y = 0; y < visible.height(); ++y)
    for (int x = 0; x < visible.width(); ++x)
      if (grabbed.pixel(x, y) != shown.pixel(visible.x() + x, visible.y() + y)) ++differing;
  EXPECT_EQ(differing, 0) << "of " << visible.width() * visible.height();
  EXPECT_TRUE(w.close());
}

TEST_F(MainWindowTest, XvfbDefaultArrangementIsIdempotent) {
  if (!OnX()) GTEST_SKIP() << "needs an X server (run through xvfb_test.sh)";
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.restoreDefaultWindowState();
  QTest::qWait(100);
  const QByteArray state = w.saveState();
  const QRect geometry = w.geometry();
  w.restoreDefaultWindowState();
  QTest::qWait(100);
  EXPECT_EQ(w.saveState(), state);
  EXPECT_EQ(w.geometry(), geometry);
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace mwtest
