#pragma once
// A widget posts a polish request when it is made, and a window or dock
// makes thousands. A test without an event loop leaves them queued, and each
// widget's destructor then searches the whole queue for its own events (a
// second for a main window); delivered first, they polish widgets about to
// go, which takes as long. Dropped in one pass before a widget tree goes, the
// queue is short again: a widget still alive is polished anyway before it is
// shown.

#include <QCoreApplication>
#include <QEvent>

#include <memory>

inline void DropQueuedPolishRequests() { QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest); }

// Deletes a widget tree made in a test after dropping the queued polish
// requests. Taken from a plain unique_ptr, so `ptr = std::make_unique<W>()`
// still works; there the new widget is made before the old one goes, so a
// caller that replaces one drops the requests itself first.
struct SDropPolishDelete {
  SDropPolishDelete() = default;
  template <class T>
  SDropPolishDelete(std::default_delete<T>) {}  // NOLINT: implicit by design
  template <class T>
  void operator()(T* widget) const {
    DropQueuedPolishRequests();
    delete widget;
  }
};

template <class W>
using TestWidgetPtr = std::unique_ptr<W, SDropPolishDelete>;
