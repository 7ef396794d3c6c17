#pragma once
// Framed areas of the tool windows: the control strips (styled by name in the
// application sheet), a sunken panel with a border in the theme's border
// colour, and a scroll area that can draw the same border.

#include <QFrame>
#include <QScrollArea>

namespace GUI {

class CGlobalSectionFrame : public QFrame {
  Q_OBJECT
 public:
  explicit CGlobalSectionFrame(QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
};

class CLocalSectionFrame : public QFrame {
  Q_OBJECT
 public:
  explicit CLocalSectionFrame(QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
};

class CScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  CScrollArea(QWidget* parent, bool framed);
  bool IsFramed() const { return m_bFramed; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const bool m_bFramed;
};

}  // namespace GUI
