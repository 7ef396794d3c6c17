#pragma once
// The kit's hosts as a freshly started program without a main window
// answers them. A test derives from the fresh host and overrides what it
// looks at; the program's own hosts implement every method.

#include <QString>

#include "kit/gui_services.h"

class QWidget;

namespace testsupport {

// No window to centre on, no information action, no preview to name a
// slider to; the own-colour choice keeps the values it starts from.
class CFreshMainWindowLink : public GUI::IMainWindowLink {
 public:
  QWidget* mainWindowWidget() override { return nullptr; }
  bool isInfoActionChecked() const override { return false; }
  void setInfoActionChecked(bool) override {}
  void setActiveSliderName(const QString&) override {}
  void setPressedSliderButtonName(const QString&) override {}
  void runStyleSelectWindow(int&, bool&) override {}
};

}  // namespace testsupport
