#pragma once
// Keeps every window on the screen it opens on, window manager's frame
// included. A window larger than the screen's available area (a high scale
// factor such as 2 on 1920 x 1080, a small screen), or held at a size
// smaller than its content needs, shows its content in a scroll area, so its
// buttons can always be reached; a window reaching past an edge is moved in.
// The frame is the one the window manager reported for the window; before
// it did (the first show), the largest frame seen on the windows before it,
// and the window is fitted again once its own frame is known. The program
// installs one filter on the application; windows need no code of their own.

#include <QObject>

class QWidget;

namespace GUI {

class CScreenFit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Fits one top-level window (menus, tool tips and splash screens are left).
  static void Fit(QWidget& window);
};

}  // namespace GUI
