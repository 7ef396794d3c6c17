#include "kit/global_state.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
CGlobalState* g_pGlobalState = nullptr;
}

void CGlobalState::Create(IGlobalStateReceiver* receiver) {
  Destroy();
  g_pGlobalState = new CGlobalState(receiver);
  receiver->activate();
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(g_pGlobalState);
}

void CGlobalState::Destroy() {
  delete g_pGlobalState;
  g_pGlobalState = nullptr;
}

CGlobalState* CGlobalState::Current() { return g_pGlobalState; }

bool CGlobalState::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop: break;
    default: return false;
  }
  // Input for a window reaches the widget under it next; only that delivery
  // is offered, or the window's copy would end the mode before the widget
  // could take the event.
  if (watched->isWindowType()) return false;
  if (!m_pReceiver->filter(watched, event)) return true;
  if (g_pGlobalState) {
    g_pGlobalState->m_pReceiver->deactivate();
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(g_pGlobalState);
  }
  return false;
}
