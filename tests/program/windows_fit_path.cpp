// Every window of the program on a 1920 x 1080 screen at the scale factor
// the test sets (QT_SCALE_FACTOR 1.5 and 2: a logical screen of 1280 x 720
// and of 960 x 540): the main window after the start, then each window the
// main window owns, opened one after the other, lies inside the screen's
// available area, and a window that needs a scroll area to get there still
// holds every one of its buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"

namespace {

using namespace userpath;

bool Fits(QWidget& window, const QString& what) {
  QScreen* screen = window.screen();
  if (!Check(screen != nullptr, what + QStringLiteral(": no screen"))) return false;
  const QRect available = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  return Check(available.contains(frame), QStringLiteral("%1: %2,%3 %4x%5 does not fit the screen's %6x%7")
                                              .arg(what)
                                              .arg(frame.x())
                                              .arg(frame.y())
                                              .arg(frame.width())
                                              .arg(frame.height())
                                              .arg(available.width())
                                              .arg(available.height()));
}

void Drive(HDRMainWindow& w, CUser&, int) {
  const double factor = std::atof(qgetenv("QT_SCALE_FACTOR").constData());
  QScreen* screen = w.screen();
  if (!Check(screen && factor > 1.0 && qFuzzyCompare(screen->devicePixelRatio(), factor),
             QStringLiteral("the screen does not scale by QT_SCALE_FACTOR")))
    return;
  QTest::qWait(500);
  Fits(w, QStringLiteral("the main window"));
  Shot(QStringLiteral("main_window"));
  QList<QWidget*> windows;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &w && top->parentWidget() == &w && !qobject_cast<QDockWidget*>(top) && !qobject_cast<QMenu*>(top) &&
        (top->windowType() == Qt::Window || top->windowType() == Qt::Dialog || top->windowType() == Qt::Tool))
      windows << top;
  Check(windows.size() >= 10, QStringLiteral("only %1 windows found").arg(windows.size()));
  for (QWidget* window : windows) {
    // The benchmark starts a run when shown; its window is measured as built.
    const QString name =
        window->objectName().isEmpty() ? QLatin1String(window->metaObject()->className()) : window->objectName();
    const Qt::WindowModality modality = window->windowModality();
    window->setWindowModality(Qt::NonModal);  // looked at, not answered
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (window->isAncestorOf(b)) buttons << b;  // not those of its own sub-windows
    window->show();
    if (!WaitFor(
            [&] { return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed(); },
            name + QStringLiteral(" is shown"), 20000))
      continue;
    QTest::qWait(200);
    Fits(*window, name);
    // A window put into a scroll area keeps every button it had.
    if (window->findChild<QScrollArea*>(QStringLiteral("screen_fit_scroll"), Qt::FindDirectChildrenOnly)) {
      int lost = 0;
      for (const QPointer<QAbstractButton>& b : buttons) lost += (!b || !window->isAncestorOf(b)) ? 1 : 0;
      Check(lost == 0, name + QStringLiteral(": %1 of its buttons are gone after it was fitted").arg(lost));
      std::printf("%s scrolls at %.1fx\n", qPrintable(name), factor);
    }
    Shot(name);
    window->close();
    window->setWindowModality(modality);
    QApplication::processEvents();
  }
}

// One scenario per factor, so each keeps its screenshots apart.
VEXO_USER_PATH({QStringLiteral("windows_fit_1_5"), nullptr, &Drive, nullptr});
VEXO_USER_PATH({QStringLiteral("windows_fit_2"), nullptr, &Drive, nullptr});

}  // namespace
