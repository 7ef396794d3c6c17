#include "kit/checkbox.h"

namespace GUI {

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent) { Init(); }

void CCheckBox::Init() {
  m_bMarkChanges = false;
  m_bDefaultState = false;
  m_bLastState = false;
  m_MarkColor = QColor(Qt::red);
  m_strStyleSheet.clear();
  setChecked(false);
  connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled, Qt::UniqueConnection);
  UpdateStyle();
}

bool CCheckBox::IsChecked() const { return isChecked(); }
void CCheckBox::SetMarkChanges(bool on) { m_bMarkChanges = on; }
void CCheckBox::SetDefaultState(bool checked) { m_bDefaultState = checked; }
void CCheckBox::SetMarkColor(const QColor& colour) { m_MarkColor = colour; }

bool CCheckBox::IsDefaultState() const { return m_bMarkChanges && isChecked() == m_bDefaultState; }

QString CCheckBox::BuildIndicatorStyleSheet() const {
  QString sheet = QStringLiteral(
      "QCheckBox::indicator:checked { background: COLOR_TAG; }"
      "QCheckBox::indicator:unchecked { background: COLOR_TAG; }");
  return sheet.replace(QLatin1String("COLOR_TAG"), m_MarkColor.name());
}

void CCheckBox::UpdateStyle() {
  QString sheet = m_strStyleSheet;
  if (m_bMarkChanges && isChecked() != m_bDefaultState) sheet += BuildIndicatorStyleSheet();
  if (sheet != styleSheet()) setStyleSheet(sheet);
}

void CCheckBox::Toggled(bool /*checked*/) {
  UpdateStyle();
  if (isChecked() != m_bLastState) {
    Q_EMIT SigValueChanged();
    m_bLastState = isChecked();
  }
}

void CCheckBox::SetChecked(bool checked, bool silent) {
  blockSignals(true);
  setChecked(checked);
  blockSignals(false);
  if (isChecked() != m_bLastState) {
    if (!silent) Q_EMIT SigValueChanged();
    m_bLastState = isChecked();
  }
  UpdateStyle();
}

}  // namespace GUI
