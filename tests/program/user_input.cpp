// The driver's input steps and the guard that holds every user path to
// what the screen shows (see user_driver.h): one condition, ReachProblem,
// decides both whether a step may send its input and whether input that
// arrives is input a user could give.
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <vector>

#include "program/user_driver.h"

namespace userpath {

namespace {

// How long a step waits for its widget: a window a click opens may take
// seconds to come up on two loaded cores.
int g_iReachMs = 30000;

// The parts of the program the open CPastTheScreen scopes of a
// shipped-window test give input to, shown or not.
std::vector<QPointer<QWidget>> g_pastTheScreen;

bool IsPastTheScreen(const QWidget* widget) {
  for (const QPointer<QWidget>& part : g_pastTheScreen)
    if (part && (part == widget || part->isAncestorOf(widget))) return true;
  return false;
}

// The buttons the steps hold down: a move with one held is a drag, which
// may leave the widget it started on.
Qt::MouseButtons g_held;

// The widget and its parents by class and object name, as the failures name them.
QString Chain(const QWidget* widget) {
  QString chain;
  for (const QWidget* p = widget; p; p = p->parentWidget())
    chain += QStringLiteral(" < %1 \"%2\"").arg(QLatin1String(p->metaObject()->className()), p->objectName());
  return chain;
}

// True when the modal window `modal` keeps input from `window`: it is in
// front of every window but itself and the windows opened from it (a
// window-modal one only of the windows it was opened from).
bool BlockedBy(const QWidget* modal, const QWidget* window) {
  if (!modal || modal == window) return false;
  // A list or menu that pops up from the modal window belongs to it.
  if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) return false;
  for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget())
    if (p == modal) return false;
  if (modal->windowModality() != Qt::WindowModal) return true;
  for (const QWidget* p = modal->parentWidget(); p; p = p->parentWidget())
    if (p->window() == window) return true;
  return false;
}

QPoint Where(const QWidget* widget, QPoint at) { return at.isNull() ? widget->rect().center() : at; }

// Waits until the widget takes the input, as ReachProblem sees it; true at
// once, without handling any event, when it already does. Otherwise fails
// naming the widget, the input and what stood in the way.
bool Reach(QWidget* widget, EInput kind, QPoint at, const char* input) {
  if (!widget) {
    Fail(QStringLiteral("%1 for a widget that does not exist").arg(QLatin1String(input)));
    return false;
  }
  if (IsPastTheScreen(widget)) return true;
  QPointer<QWidget> target(widget);
  const QString name = Chain(widget);
  QString problem;
  const auto reachable = [&] {
    problem = target ? ReachProblem(target, kind, Where(target, at)) : QStringLiteral("it was deleted");
    return problem.isEmpty();
  };
  if (reachable() || QTest::qWaitFor(reachable, g_iReachMs)) return true;
  Fail(QStringLiteral("timed out waiting for%1 to take %2: %3").arg(name, QLatin1String(input), problem));
  return false;
}

// The widget a key goes to when none is named, as a user's key does: an
// open list's or menu's, else the one with the focus, else the active window.
QWidget* KeyTarget(QWidget* widget) {
  if (widget) return widget;
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

// Fails a user path whose press, double click, key or wheel turn reaches a
// widget no user can give it to (ReachProblem): the dock's operator
// catalogue, which no mode shows, a hidden group or control, a window
// behind a modal one. A path that does reaches a part of the program no
// user reaches.
class CReachGuard : public QObject {
 public:
  explicit CReachGuard(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    EInput kind = EInput::eClick;
    QPoint at;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: at = static_cast<QMouseEvent*>(event)->position().toPoint(); break;
      case QEvent::Wheel: at = static_cast<QWheelEvent*>(event)->position().toPoint(); break;
      case QEvent::KeyPress: kind = EInput::eKey; break;
      default: return false;
    }
    if (!receiver->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(receiver);
    // An event its receiver leaves goes on to the parents, as a copy with
    // the same time stamp: only the first receiver is the one given it.
    const ulong stamp = static_cast<QInputEvent*>(event)->timestamp();
    const bool passedOn = event->type() == m_eLastType && stamp == m_uiLastStamp && m_pLastReceiver &&
                          widget->isAncestorOf(m_pLastReceiver);
    m_eLastType = event->type();
    m_uiLastStamp = stamp;
    m_pLastReceiver = widget;
    if (passedOn) return false;
    const QString problem = ReachProblem(widget, kind, at);
    if (!problem.isEmpty())
      Fail(QStringLiteral("input (event %1) reaches a widget no user can give it to (%2):")
               .arg(int(event->type()))
               .arg(problem) +
           Chain(widget));
    return false;
  }

 private:
  QEvent::Type m_eLastType = QEvent::None;
  ulong m_uiLastStamp = 0;
  QPointer<QWidget> m_pLastReceiver;
};

}  // namespace

QString ReachProblem(QWidget* widget, EInput kind, QPoint at) {
  if (!widget) return QStringLiteral("it does not exist");
  if (!widget->isVisible()) return QStringLiteral("the screen does not show it");
  if (kind != EInput::eMove && !widget->isEnabled()) return QStringLiteral("it is disabled");
  QWidget* window = widget->window();
  if (!window->windowHandle() || !window->windowHandle()->isExposed())
    return QStringLiteral("its window is not on the screen yet");
  if (QWidget* modal = QApplication::activeModalWidget(); BlockedBy(modal, window))
    return QStringLiteral("the modal window \"%1\" (%2) is in front of it")
        .arg(modal->windowTitle(), QLatin1String(modal->metaObject()->className()));
  if (kind == EInput::eKey) return {};
  if (!QGuiApplication::screenAt(widget->mapToGlobal(at)))
    return QStringLiteral("the point (%1, %2) lies off the screen").arg(at.x()).arg(at.y());
  // A drag may leave the widget it started on; a click, a turn of the
  // wheel or a pointer brought to it lands on the part the screen shows.
  if (kind != EInput::eDrag && !widget->visibleRegion().contains(at))
    return QStringLiteral("the point (%1, %2) lies outside its shown part").arg(at.x()).arg(at.y());
  return {};
}

void SetReachWait(int ms) { g_iReachMs = ms; }

void InstallReachGuard(QObject* parent) {
  QCoreApplication::instance()->installEventFilter(new CReachGuard(parent));
}

bool Click(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  if (!Reach(widget, EInput::eClick, at, "a click")) return false;
  QTest::mouseClick(widget, button, modifiers, Where(widget, at));
  return true;
}

bool DoubleClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  if (!Reach(widget, EInput::eClick, at, "a double click")) return false;
  QTest::mouseDClick(widget, button, modifiers, Where(widget, at));
  return true;
}

bool Press(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  if (!Reach(widget, EInput::eClick, at, "a press")) return false;
  g_held |= button;
  QTest::mousePress(widget, button, modifiers, Where(widget, at));
  return true;
}

bool Release(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  // The release goes where the press went, wherever the pointer is now.
  g_held &= ~Qt::MouseButtons(button);
  if (!Check(widget != nullptr, QStringLiteral("a release for a widget that does not exist"))) return false;
  QTest::mouseRelease(widget, button, modifiers, Where(widget, at));
  return true;
}

bool MoveTo(QWidget* widget, QPoint at) {
  const bool drag = g_held != Qt::NoButton;
  if (!Reach(widget, drag ? EInput::eDrag : EInput::eMove, at, drag ? "a drag" : "the pointer")) return false;
  QTest::mouseMove(widget, Where(widget, at));
  return true;
}

namespace {

// The pointer brought to the point through the window system, then a click
// or a double click there; the widget is checked again after the move.
bool ThroughWindow(QWidget* widget, QPoint at, Qt::MouseButton button, bool twice) {
  const char* input = twice ? "a double click through its window" : "a click through its window";
  if (!Reach(widget, EInput::eClick, at, input)) return false;
  QWindow* window = widget->window()->windowHandle();
  const QPoint p = widget->mapTo(widget->window(), Where(widget, at));
  QTest::mouseMove(window, p);
  // The move was handled: the widget is checked again before the click.
  if (!Reach(widget, EInput::eClick, at, input)) return false;
  if (twice) QTest::mouseDClick(window, button, {}, p);
  else QTest::mouseClick(window, button, {}, p);
  return true;
}

}  // namespace

bool ClickThroughWindow(QWidget* widget, QPoint at, Qt::MouseButton button) {
  return ThroughWindow(widget, at, button, false);
}

bool DoubleClickThroughWindow(QWidget* widget, QPoint at, Qt::MouseButton button) {
  return ThroughWindow(widget, at, button, true);
}

bool Wheel(QWidget* widget, QPoint at, int delta) {
  if (!Reach(widget, EInput::eClick, at, "a turn of the wheel")) return false;
  const QPoint p = Where(widget, at);
  QWheelEvent wheel(QPointF(p), widget->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
  return true;
}

bool Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = KeyTarget(widget);
  if (!Reach(target, EInput::eKey, {}, "a key")) return false;
  QTest::keyClick(target, key, modifiers);
  return true;
}

bool Type(QWidget* widget, const QString& text) {
  QPointer<QWidget> target(KeyTarget(widget));
  for (const QChar c : text) {
    if (!Reach(target, EInput::eKey, {}, "typing")) return false;
    QTest::keyClick(target, c.toLatin1());
  }
  return true;
}

bool TabTo(QWidget* widget) {
  if (!Reach(widget, EInput::eKey, {}, "the focus")) return false;
  QPointer<QWidget> target(widget);
  QWidget* window = widget->window();
  const auto focused = [&] {
    QWidget* focus = window->focusWidget();
    return focus && (focus == target || focus->focusProxy() == target || target->focusProxy() == focus);
  };
  // Round the window's focus chain at most twice.
  for (int presses = 0; presses < 400 && target && !focused(); ++presses) {
    QWidget* from = window->focusWidget() ? window->focusWidget() : window;
    if (!Key(from, Qt::Key_Tab)) return false;
  }
  return Check(target && focused(), QStringLiteral("Tab does not reach") + Chain(widget));
}

bool DropFiles(QWidget* over, const QList<QUrl>& files) {
  if (!Reach(over, EInput::eClick, {}, "a drop")) return false;
  QWidget* window = over->window();
  const QPoint at = window->mapFromGlobal(over->mapToGlobal(over->rect().center()));
  QMimeData data;
  data.setUrls(files);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  if (!Check(enter.isAccepted(), QStringLiteral("the window refuses the dragged files"))) return false;
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return true;
}

CPastTheScreen::CPastTheScreen(QWidget* part) : m_bAllowed(InShippedWindowTest()) {
  Check(m_bAllowed, QStringLiteral("a user path gave input past the screen to") + Chain(part));
  if (m_bAllowed) g_pastTheScreen.emplace_back(part);
}

CPastTheScreen::~CPastTheScreen() {
  if (m_bAllowed) g_pastTheScreen.pop_back();
}

bool PastTheScreen(const QWidget* widget) { return IsPastTheScreen(widget); }

bool ProgramCalls(QObject* target, const char* slot, const QStringList* argument) {
  if (!Check(InShippedWindowTest(),
             QStringLiteral("a user path called the program's %1 past its controls").arg(QLatin1String(slot))))
    return false;
  const bool queued =
      argument ? QMetaObject::invokeMethod(target, slot, Qt::QueuedConnection, Q_ARG(QStringList, *argument))
               : QMetaObject::invokeMethod(target, slot, Qt::QueuedConnection);
  return Check(queued, QStringLiteral("no slot %1 (%2)")
                           .arg(QLatin1String(slot), QLatin1String(target->metaObject()->className())));
}

bool ProgramCalls(QObject* target, const char* slot, const QString& argument) {
  if (!Check(InShippedWindowTest(),
             QStringLiteral("a user path called the program's %1 past its controls").arg(QLatin1String(slot))))
    return false;
  return Check(QMetaObject::invokeMethod(target, slot, Qt::QueuedConnection, Q_ARG(QString, argument)),
               QStringLiteral("no slot %1 (%2)")
                   .arg(QLatin1String(slot), QLatin1String(target->metaObject()->className())));
}

bool ProgramCalls(QObject* context, const char* what, std::function<void()> call) {
  if (!Check(InShippedWindowTest(),
             QStringLiteral("a user path called the program's %1 past its controls").arg(QLatin1String(what))))
    return false;
  QTimer::singleShot(0, context, std::move(call));
  return true;
}

bool KeySequence(QWidget* widget, const QKeySequence& keys) {
  QWidget* target = KeyTarget(widget);
  if (!Reach(target, EInput::eKey, {}, "a shortcut")) return false;
  QTest::keySequence(target, keys);
  return true;
}

}  // namespace userpath
