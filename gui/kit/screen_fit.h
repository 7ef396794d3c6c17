#pragma once
// Keeps every window on the screen it opens on. A window larger than the
// screen's available area (a high scale factor such as 2 on 1920 x 1080, a
// small screen) shows its content in a scroll area of the area's size, so
// its buttons can always be reached; a window reaching past an edge is moved
// in. The program installs one filter on the application; windows need no
// code of their own.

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
