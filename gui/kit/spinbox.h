#pragma once
// Numeric inputs: no context menu, no keyboard tracking, right-aligned text,
// a size that grows with the screen class, and mouse-wheel input only while
// the box has keyboard focus.

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QWheelEvent>

#include "kit/screen.h"

namespace GUI {

template <class T>
class CSpinBoxBase : public T {
 public:
  explicit CSpinBoxBase(QWidget* parent) : T(parent) {
    this->setContextMenuPolicy(Qt::NoContextMenu);
    this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    this->setKeyboardTracking(false);
    this->setFocusPolicy(Qt::StrongFocus);
    this->setAlignment(Qt::AlignRight);
    this->setFixedWidth(ScaleToScreen(40, 1.0f));
    this->setFixedHeight(ScaleToScreen(22, 1.0f));
  }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (this->hasFocus()) T::wheelEvent(event);
    else event->ignore();
  }
  void focusInEvent(QFocusEvent* event) override {
    this->setFocusPolicy(Qt::WheelFocus);
    T::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    this->setFocusPolicy(Qt::StrongFocus);
    T::focusOutEvent(event);
  }
};

class CSpinBox : public CSpinBoxBase<QSpinBox> {
  Q_OBJECT
 public:
  explicit CSpinBox(QWidget* parent);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
  Q_OBJECT
 public:
  explicit CDoubleSpinBox(QWidget* parent);
};

// Set a value, silently when asked; the box's signals are unblocked afterwards.
bool SetSpinBoxValue(QSpinBox* box, int value, bool silent);
bool SetDoubleSpinBoxValue(QDoubleSpinBox* box, double value, bool silent);

// The integer box without arrows, with a reset value, a marked reference
// value shown by text colour, and a change signal only for real changes.
class CSpinBoxExt : public CSpinBox {
  Q_OBJECT
 public:
  CSpinBoxExt(QWidget* parent, int min, int max);

  int GetValue() const { return value(); }
  void SetResetValue(int v);
  int ResetValue() const { return m_iResetValue; }
  bool IsAtResetValue() const { return value() == m_iResetValue; }
  void Reset(bool silent);
  void SetMarkEnabled(bool on) { m_bMarkEnabled = on; }
  void SetMarkedValue(int v);
  int MarkedValue() const { return m_iMarkedValue; }
  bool IsAtMarkedValue() const { return m_bMarkEnabled && value() == m_iMarkedValue; }
  void SetMarkColor(const QColor& colour) { m_MarkColor = colour; }
  void SetBaseStyleSheet(const QString& sheet) { m_strBaseStyleSheet = sheet; }
  bool SetValue(int value, bool silent);
  void UpdateStyle();

 Q_SIGNALS:
  void SigValueChanged();

 public Q_SLOTS:
  void ValueChanged();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int Clamp(int v) const;

  int m_iResetValue;
  int m_iMarkedValue;
  int m_iLastValue;
  bool m_bMarkEnabled = false;
  QColor m_MarkColor{Qt::red};
  QString m_strBaseStyleSheet;
};

}  // namespace GUI
