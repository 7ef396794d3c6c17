#include "kit/screen_fit.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace GUI {
namespace {

constexpr const char* kWrapped = "vexo_screen_fit_wrapped";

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
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (Fittable(*w)) Fit(*w);
  }
  return QObject::eventFilter(watched, event);
}

void CScreenFit::Fit(QWidget& window) {
  if (!Fittable(window) || window.isMaximized() || window.isFullScreen()) return;
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());
  QSize size = window.size();
  if (size.width() > room.width() || size.height() > room.height()) {
    if (!qobject_cast<QMainWindow*>(&window)) WrapInScrollArea(window);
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
  const QPoint was = window.pos();
  const QPoint at(
      std::max(available.left(), std::min(was.x(), available.left() + available.width() - frameWidth)),
      std::max(available.top(), std::min(was.y(), available.top() + available.height() - frameHeight)));
  if (at != was) window.move(at);
}

}  // namespace GUI
