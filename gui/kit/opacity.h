#pragma once
// Widgets painted with a painter opacity, so that a control group can be faded.

#include <QGroupBox>
#include <QLabel>

namespace GUI {

template <class T>
class COpacityBase : public T {
 public:
  using T::T;
  ~COpacityBase() override = default;

  // Stores a new opacity (0 invisible .. 1 opaque) and repaints at once.
  void SetOpacity(float opacity) {
    if (opacity == m_fOpacity) return;
    m_fOpacity = opacity;
    this->repaint();
  }
  float Opacity() const { return m_fOpacity; }

 protected:
  float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel> {
  Q_OBJECT
 public:
  COpacityLabel(const QString& text, QWidget* parent);
  // Kept and applied at the next show.
  void SetStyle(const QString& styleSheet);
  const QString& StoredStyle() const { return m_strStyleSheet; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString m_strStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox> {
  Q_OBJECT
 public:
  explicit COpacityGroupBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace GUI
