#include "kit/screen_fit.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace GUI {
namespace {

constexpr const char* kWrapped = "vexo_screen_fit_wrapped";
constexpr const char* kFitFrame = "vexo_screen_fit_frame";

// The largest frame a window manager put around a window of this run: the
// frame a window will get, before the manager reports its own.
QMargins g_frameSeen;

// The window's frame as the window manager reported it; before it did (a
// window not yet shown), the frame seen on the windows before it.
QMargins FrameOf(const QWidget& w) {
  if (w.windowFlags() & Qt::FramelessWindowHint) return {};
  const QMargins reported = w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
  // While the manager builds its frame, a frame measured from it can come
  // out negative: not a frame yet.
  if (reported.isNull() || reported.left() < 0 || reported.top() < 0 || reported.right() < 0 ||
      reported.bottom() < 0)
    return g_frameSeen;
  g_frameSeen =
      QMargins(std::max(g_frameSeen.left(), reported.left()), std::max(g_frameSeen.top(), reported.top()),
               std::max(g_frameSeen.right(), reported.right()), std::max(g_frameSeen.bottom(), reported.bottom()));
  return reported;
}

bool Fittable(const QWidget& w) {
  if (!w.isWindow()) return false;
  switch (w.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool: return true;
    default: return false;  // popups, tool tips, splash screens, desktop
  }
}

// The content moves into a scroll area: the window's own layout becomes the
// layout of the area's widget, with its widgets.
void WrapInScrollArea(QWidget& window) {
  QLayout* own = window.layout();
  if (!own || window.property(kWrapped).toBool()) return;
  auto* content = new QWidget();
  content->setObjectName(QStringLiteral("screen_fit_content"));
  content->setLayout(own);  // takes the layout and its widgets from the window
  auto* area = new QScrollArea(&window);
  area->setObjectName(QStringLiteral("screen_fit_scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  area->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(area);
  window.setProperty(kWrapped, true);
}

}  // namespace

bool CScreenFit::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
  auto* w = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Show:
      if (Fittable(*w)) {
        Fit(*w);
        // Once more after the window's own show handling, which may place
        // it (centred on its parent, say).
        QTimer::singleShot(0, w, [w] {
          if (w->isVisible()) Fit(*w);
        });
      }
      break;
    // The window manager puts its frame around a window after it is shown
    // (it reparents the window and reports the frame then), and moves or
    // resizes it: a frame other than the one the last fit assumed fits the
    // window again.
    case QEvent::Move:
    case QEvent::Resize:
      if (w->isVisible() && Fittable(*w) && w->windowHandle() &&
          FrameOf(*w) != w->property(kFitFrame).value<QMargins>())
        Fit(*w);
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void CScreenFit::Fit(QWidget& window) {
  if (!Fittable(window) || window.isMaximized() || window.isFullScreen()) return;
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QMargins reported = FrameOf(window);
  window.setProperty(kFitFrame, QVariant::fromValue(reported));
  // On a scaled screen the frame's device pixels round to the window's
  // pixels either way: one pixel more on each side keeps the whole frame in.
  const int slack = (!reported.isNull() && screen->devicePixelRatio() > 1.0) ? 1 : 0;
  const QMargins frame = reported + QMargins(slack, slack, slack, slack);
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());
  QSize size = window.size();
  // A window held at a fixed size smaller than its content needs cuts the
  // content at its edge: that content scrolls too.
  const bool mainWindow = qobject_cast<QMainWindow*>(&window) != nullptr;
  QSize needed = size;
  if (QLayout* own = window.layout(); own && !mainWindow && !window.property(kWrapped).toBool())
    needed = needed.expandedTo(own->totalMinimumSize());
  const bool cut = needed.width() > size.width() || needed.height() > size.height();
  if (cut || size.width() > room.width() || size.height() > room.height()) {
    if (!mainWindow) WrapInScrollArea(window);
    const QSize wanted = size.boundedTo(room);
    window.setMinimumSize(window.minimumSize().boundedTo(wanted));
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(wanted);
    size = window.size();
  }
  // Inside the available area, frame included (a window's position is its
  // frame's).
  const int frameWidth = size.width() + frame.left() + frame.right();
  const int frameHeight = size.height() + frame.top() + frame.bottom();
  // Where the frame is, from the window's own place: the position Qt keeps
  // for the frame can still be the window's before the frame was known.
  const QPoint was = window.geometry().topLeft() - QPoint(reported.left(), reported.top());
  const QPoint at(
      std::max(available.left(), std::min(was.x(), available.left() + available.width() - frameWidth)),
      std::max(available.top(), std::min(was.y(), available.top() + available.height() - frameHeight)));
  // Placed by the window's own rectangle: a move of the frame position is
  // lost while Qt still counts the frame as nothing.
  if (at != was) window.setGeometry(QRect(at + QPoint(reported.left(), reported.top()), size));
}

}  // namespace GUI
