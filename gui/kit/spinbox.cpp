#include "kit/spinbox.h"

#include "kit/helpers_geometry.h"

namespace GUI {

CSpinBox::CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}

CDoubleSpinBox::CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

bool SetSpinBoxValue(QSpinBox* box, int value, bool silent) {
  if (silent) box->blockSignals(true);
  box->setValue(value);
  if (box->signalsBlocked()) box->blockSignals(false);
  return true;
}

bool SetDoubleSpinBoxValue(QDoubleSpinBox* box, double value, bool silent) {
  if (silent) box->blockSignals(true);
  box->setValue(value);
  if (box->signalsBlocked()) box->blockSignals(false);
  return true;
}

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int min, int max) : CSpinBox(parent) {
  const int mid = (min + max) / 2;
  m_iResetValue = m_iMarkedValue = m_iLastValue = mid;
  m_strBaseStyleSheet = QStringLiteral(
      "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
  setRange(min, max);
  setValue(mid);
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setContextMenuPolicy(Qt::NoContextMenu);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &CSpinBoxExt::ValueChanged);
}

int CSpinBoxExt::Clamp(int v) const { return Helper::MiddleOfThree(v, minimum(), maximum()); }

void CSpinBoxExt::SetResetValue(int v) { m_iResetValue = Clamp(v); }

void CSpinBoxExt::Reset(bool silent) {
  if (value() != m_iResetValue) SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetMarkedValue(int v) { m_iMarkedValue = Clamp(v); }

bool CSpinBoxExt::SetValue(int v, bool silent) {
  v = Clamp(v);
  if (value() == v) return false;
  const bool wasBlocked = blockSignals(true);
  setValue(v);
  blockSignals(wasBlocked);
  if (v != m_iLastValue) {
    if (!silent) Q_EMIT SigValueChanged();
    m_iLastValue = v;
  }
  if (isVisible()) UpdateStyle();
  return true;
}

void CSpinBoxExt::ValueChanged() {
  if (isVisible()) UpdateStyle();
  if (value() != m_iLastValue) {
    m_iLastValue = value();
    Q_EMIT SigValueChanged();
  }
}

void CSpinBoxExt::UpdateStyle() {
  QString sheet = m_strBaseStyleSheet;
  if (m_bMarkEnabled && value() != m_iMarkedValue) {
    QString mark = QStringLiteral("QSpinBox { color: COLOR_TAG; }");
    sheet += mark.replace(QLatin1String("COLOR_TAG"), m_MarkColor.name());
  }
  if (sheet != styleSheet()) setStyleSheet(sheet);
}

void CSpinBoxExt::wheelEvent(QWheelEvent* event) { CSpinBox::wheelEvent(event); }

void CSpinBoxExt::showEvent(QShowEvent* event) {
  UpdateStyle();
  CSpinBox::showEvent(event);
}

}  // namespace GUI
