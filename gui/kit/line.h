#pragma once
// The horizontal separator line of panels, coloured by the current style.

#include <QFrame>

namespace GUI {

class CLine : public QFrame {
  Q_OBJECT
 public:
  explicit CLine(QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace GUI
