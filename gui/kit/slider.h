#pragma once
// The sliders of the tool windows: a slider that can be faded, jumps to a
// clicked position, resets on a double click on its handle and marks a
// deviation from a reference value; and the labelled slider built on it, with
// range texts, a title and an optional number box.

#include <QColor>
#include <QGuiApplication>
#include <QSlider>
#include <QStyle>

#include "kit/opacity.h"

class QTimer;

namespace GUI {

class CSpinBoxExt;

class COpacitySlider : public COpacityBase<QSlider> {
  Q_OBJECT
 public:
  COpacitySlider(int min, int max, QWidget* parent);

  void SetResetValue(int v);
  int ResetValue() const { return m_iResetValue; }
  void SetMarkValue(int v);
  int MarkValue() const { return m_iMarkValue; }
  void SetMarkVisible(bool visible);
  bool IsMarkVisible() const { return m_bMarkVisible; }
  void SetMarkColor(const QColor& colour);
  bool SetValue(int value, bool silent);
  void SetGrooveColors(const QString& stops);
  int EffectiveSingleStep(Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers()) const;
  void UpdateStyle();
  int HoveredPart() const { return m_iHoveredPart; }

  bool m_bQuantiseFromMinimum = false;
  bool m_bShiftAccelerates = false;

 Q_SIGNALS:
  void SigValueChanged();
  void SigSliderReleased();

 public Q_SLOTS:
  void SingleStepMinus();
  void SingleStepPlus();
  void ValueChanged();
  void SliderReleased();

 protected:
  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QRect HandleRect() const;
  QRect GrooveRect() const;
  void UpdateHover(const QPoint& pos);
  void StepMinus(Qt::KeyboardModifiers modifiers);
  void StepPlus(Qt::KeyboardModifiers modifiers);

  bool m_bDoubleClickResetDone = false;
  bool m_bJumped = false;
  bool m_bMarkVisible = false;
  int m_iResetValue;
  int m_iMarkValue;
  int m_iLastValue;
  QTimer* m_pKeyTimer = nullptr;
  int m_iHoveredPart = QStyle::SC_None;
  QColor m_MarkColor{Qt::red};
  QString m_strGrooveStyleSheet;
};

class CSlider : public QWidget {
  Q_OBJECT
 public:
  CSlider(QWidget* parent, const QString& text, const QString& minText, const QString& maxText);
  CSlider(QWidget* parent, const QString& text, const QString& minText, const QString& maxText,
          const QString& unit, int min, int max, int numberBoxWidth);

  void SetValue(int value, bool silent);
  int GetValue() const { return m_iValue; }
  int Minimum() const { return m_iMin; }
  int Maximum() const { return m_iMax; }
  void SetRelativeValue(float f, bool silent);
  // The value nearest to min + (max - min) x f, kept inside the range.
  void SetValueClamped(float f, bool silent);
  float GetRelativeValue() const;
  void SetEnabled(bool enabled);
  void SetOpacity(float opacity);
  void SetTracking(bool tracking) { m_bTracking = tracking; }
  void SetMarkVisible(bool visible);
  void SetMarkColor(const QColor& colour);
  void SetRelativeMarkValue(float f);
  bool IsAtMark() const;
  void SetSliderResetValue(int v);
  void SetRelativeResetValue(float f);
  void SetGrooveColors(const QString& stops);
  void TriggerAction(QAbstractSlider::SliderAction action);

  COpacitySlider* Slider() const { return m_pSlider; }
  CSpinBoxExt* NumberBox() const { return m_pNumberBox; }
  COpacityLabel* MinLabel() const { return m_pMinLabel; }
  COpacityLabel* MaxLabel() const { return m_pMaxLabel; }
  COpacityLabel* TitleLabel() const { return m_pTitleLabel; }
  COpacityLabel* UnitLabel() const { return m_pUnitLabel; }

  // Quantisation step of taken-over values; 1 means none.
  int m_iStep = 1;

 Q_SIGNALS:
  void SigValueChanged();
  void SigControlFinished();

 public Q_SLOTS:
  void SingleStepMinus();
  void SingleStepPlus();
  void SliderUpdated();
  void SpinBoxUpdated();

 protected:
  bool event(QEvent* e) override;

 private:
  void Build(const QString& text, const QString& minText, const QString& maxText, const QString& unit,
             int numberBoxWidth);
  bool TakeOver(int v);
  void Report(bool silent, bool finish);
  int ValueAt(float f) const;

  int m_iMin;
  int m_iMax;
  int m_iValue;
  int m_iLastValue;
  bool m_bWithNumberBox;
  bool m_bTracking = false;
  bool m_bControlPending = false;
  COpacitySlider* m_pSlider = nullptr;
  CSpinBoxExt* m_pNumberBox = nullptr;
  COpacityLabel* m_pMinLabel = nullptr;
  COpacityLabel* m_pTitleLabel = nullptr;
  COpacityLabel* m_pMaxLabel = nullptr;
  COpacityLabel* m_pUnitLabel = nullptr;
};

}  // namespace GUI
