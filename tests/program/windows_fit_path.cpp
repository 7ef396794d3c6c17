// Every window of the program on a 1920 x 1080 screen at the scale factor
// the test sets (QT_SCALE_FACTOR 1.5 and 2: a logical screen of 1280 x 720
// and of 960 x 540): the main window after the start, then each window the
// main window owns, opened one after the other, and the image-data browser
// opened from its menu, lies inside the screen's available area, frame
// included, and a window that needs a scroll area to get there still holds
// every one of its buttons; a button outside a scroll area lies inside its
// window. Under a window manager (VEXO_XVFB_WM) the frame the X server
// reports for the window is checked against the screen as well.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"

namespace {

using namespace userpath;

// The window's frame in the X server's pixels, as the window manager put it
// there: the window's place and size and the frame extents the manager
// announced. Empty without a manager or when the tools cannot tell.
QRect ServerFrame(QWidget& window) {
  auto run = [](const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(10000) ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
  };
  const QString id = QStringLiteral("0x%1").arg(quint64(window.winId()), 0, 16);
  const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  const QString extents =
      run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
  auto number = [&](const char* label) {
    const QRegularExpressionMatch m =
        QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
  };
  const int x = number("Absolute upper-left X"), y = number("Absolute upper-left Y");
  const int width = number("Width"), height = number("Height");
  const QRegularExpressionMatch e =
      QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
  if (x == INT_MIN || y == INT_MIN || width == INT_MIN || height == INT_MIN || !e.hasMatch()) return {};
  const int left = e.captured(1).toInt(), right = e.captured(2).toInt();
  const int top = e.captured(3).toInt(), bottom = e.captured(4).toInt();
  return QRect(x - left, y - top, width + left + right, height + top + bottom);
}

QString Text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool Fits(QWidget& window, const QString& what) {
  QScreen* screen = window.screen();
  if (!Check(screen != nullptr, what + QStringLiteral(": no screen"))) return false;
  const QRect available = screen->availableGeometry();
  // The frame as the window system tells it now (the widget's own copy of
  // the frame can lag behind a window manager's).
  const QRect frame = window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
  bool fits = Check(available.contains(frame), QStringLiteral("%1: %2 (inside %3) does not fit the screen's %4x%5")
                                                   .arg(what, Text(frame), Text(window.geometry()))
                                                   .arg(available.width())
                                                   .arg(available.height()));
  if (!qEnvironmentVariableIsEmpty("VEXO_XVFB_WM")) {
    const QRect server = ServerFrame(window);
    const qreal ratio = screen->devicePixelRatio();
    const QRect pixels(QPoint(0, 0), (QSizeF(screen->geometry().size()) * ratio).toSize());
    fits =
        Check(!server.isEmpty(), what + QStringLiteral(": the X server tells no frame")) &&
        Check(pixels.contains(server), QStringLiteral("%1: the frame %2 on the X server leaves its %3x%4 screen")
                                           .arg(what, Text(server))
                                           .arg(pixels.width())
                                           .arg(pixels.height())) &&
        fits;
  }
  // A button no scroll area holds lies inside the window, or no one reaches it.
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(&window) || b->window() != &window) continue;
    bool scrolled = false;
    for (QWidget* p = b->parentWidget(); p && p != &window; p = p->parentWidget())
      scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(p) != nullptr;
    if (scrolled) continue;
    const QRect at(b->mapTo(&window, QPoint(0, 0)), b->size());
    const QString name = b->objectName().isEmpty() ? b->text() : b->objectName();
    fits = Check(window.rect().contains(at),
                 QStringLiteral("%1: its button \"%2\" at %3 is outside the window's %4x%5")
                     .arg(what, name, Text(at))
                     .arg(window.width())
                     .arg(window.height())) &&
           fits;
  }
  return fits;
}

void Drive(HDRMainWindow& w, CUser& user, int) {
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
  // The batch window as the image-data browser, opened as a user opens it.
  user.expect(QStringLiteral("the image-data browser"), [&](QWidget* browser) {
    if (WaitFor([&] { return browser->windowHandle() && browser->windowHandle()->isExposed(); },
                QStringLiteral("the image-data browser is shown"), 20000)) {
      QTest::qWait(200);
      Fits(*browser, QStringLiteral("the image-data browser"));
      Shot(QStringLiteral("image_browser"));
    }
    browser->close();
  });
  ClickMenu(w, "imageBrowserAct");
  user.checkDone(QStringLiteral("the image-data browser"));
}

// One scenario per factor, so each keeps its screenshots apart.
VEXO_USER_PATH({QStringLiteral("windows_fit_1_5"), nullptr, &Drive, nullptr});
VEXO_USER_PATH({QStringLiteral("windows_fit_2"), nullptr, &Drive, nullptr});

}  // namespace
