// The program on a 1920 x 1080 screen at a scale factor of 1.5 (a logical
// screen of 1280 x 720): started on a photo, its window and every dock fit
// the screen as it opens, after Ansicht › "Fenster zurücksetzen" and when the
// window manager maximises it.
#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("dpi.jpg")); }

// The window's frame and every visible docked dock lie on the screen.
void CheckFits(HDRMainWindow& w, const QString& when) {
  QScreen* screen = w.screen();
  if (!Check(screen != nullptr, QStringLiteral("no screen"))) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = w.windowHandle() ? w.windowHandle()->frameGeometry() : w.frameGeometry();
  Check(available.contains(frame), QStringLiteral("%1: the window %2,%3 %4x%5 does not fit the screen %6x%7")
                                       .arg(when)
                                       .arg(frame.x())
                                       .arg(frame.y())
                                       .arg(frame.width())
                                       .arg(frame.height())
                                       .arg(available.width())
                                       .arg(available.height()));
  for (QDockWidget* dock : w.findChildren<QDockWidget*>()) {
    if (!dock->isVisible() || dock->isFloating()) continue;
    const QRect inWindow(dock->mapTo(&w, QPoint(0, 0)), dock->size());
    Check(w.rect().contains(inWindow),
          QStringLiteral("%1: the dock \"%2\" is cut off by the window").arg(when, dock->windowTitle()));
  }
}

void Drive(HDRMainWindow& w, CUser&, int) {
  QScreen* screen = w.screen();
  if (!Check(screen && qFuzzyCompare(screen->devicePixelRatio(), 1.5),
             QStringLiteral("the screen does not scale by 1.5")))
    return;
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  QTest::qWait(500);
  CheckFits(w, QStringLiteral("after the start"));
  Shot(QStringLiteral("started"));

  ClickMenu(w, "restoreDefaultWindowStateAct");
  QTest::qWait(500);
  CheckFits(w, QStringLiteral("after the default arrangement"));
  Shot(QStringLiteral("default_arrangement"));

  // What the window manager's maximise button does.
  w.showMaximized();
  WaitFor([&] { return w.isMaximized(); }, QStringLiteral("the window is maximised"), 10000);
  QTest::qWait(500);
  CheckFits(w, QStringLiteral("maximised"));
  Shot(QStringLiteral("maximised"));
}

// CTest: Program.FitsAScreenScaledByOneAndAHalf high_dpi ENV VEXO_XVFB_SCREEN=1920x1080x24 QT_SCALE_FACTOR=1.5
// The same under a window manager: its title bars and frames take room too.
// CTest: Program.FitsAScreenScaledByOneAndAHalfUnderAWindowManager high_dpi ENV VEXO_XVFB_SCREEN=1920x1080x24
// CTest+ QT_SCALE_FACTOR=1.5 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("high_dpi"),
                [](int) {
                  QImage photo(1200, 800, QImage::Format_RGB32);
                  for (int y = 0; y < photo.height(); ++y)
                    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, 128));
                  Check(photo.save(Photo(), "JPG", 90), QStringLiteral("the photo could not be written"));
                  return QStringList{Photo()};
                },
                &Drive, nullptr});

}  // namespace
