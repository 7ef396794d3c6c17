#include "kit/pushbutton.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

#include "kit/helpers_geometry.h"
#include "kit/style_manager.h"

namespace GUI {
namespace {
void LogLine(const QByteArray& line) {
  std::fputs(line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
}  // namespace

CPushButton::CPushButton(QWidget* parent, bool wheelWhenDisabled)
    : QPushButton(parent), m_bWheelWhenDisabled(wheelWhenDisabled) {
  Init();
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool wheelWhenDisabled)
    : QPushButton(text, parent), m_bWheelWhenDisabled(wheelWhenDisabled) {
  Init();
}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent, bool wheelWhenDisabled)
    : QPushButton(icon, text, parent), m_bWheelWhenDisabled(wheelWhenDisabled) {
  Init();
}

CPushButton::~CPushButton() = default;

void CPushButton::Init() {
  setDefault(false);
  setAutoDefault(false);
  // Hover events carry SigEnter and SigLeave whatever the style polishes.
  setAttribute(Qt::WA_Hover);
}

void CPushButton::SetChecked(bool checked, bool silent) {
  if (silent) blockSignals(true);
  setChecked(checked);
  blockSignals(false);
}

void CPushButton::ShowBorder(bool on) {
  QString sheet;
  if (on) {
    sheet = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }");
    sheet.replace(QLatin1String("COLOR_TAG"), m_BorderColor.name());
  }
  if (sheet != styleSheet()) setStyleSheet(sheet);
}

void CPushButton::SetGreenStyle() {
  if (isCheckable()) StyleManager().setTintedButtonStyleSheet(this);
  else StyleManager().setGreenButtonStyleSheet(this);
  m_bGreenStyle = true;
}

void CPushButton::AdjustText() {
  if (!m_bAdjustText || text().isEmpty() || icon().isNull() || text().startsWith(m_strTextPrefix)) return;
  setText(m_strTextPrefix + text().trimmed());
  LogLine("GUI::CPushButton::AdjustText -> Leading spaces added.");
}

bool CPushButton::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
      AdjustText();
      if (m_bGreenStyle) SetGreenStyle();
      break;
    case QEvent::Wheel:
      if (m_bWheelWhenDisabled && !isEnabled()) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
      }
      break;
    case QEvent::ToolTip:
      if (!m_bToolTipsAllowed) {
        if (QToolTip::isVisible()) QToolTip::hideText();
        e->accept();
        return true;
      }
      break;
    case QEvent::HoverEnter:
      if (isEnabled()) Q_EMIT SigEnter();
      break;
    case QEvent::HoverLeave:
      if (isEnabled()) Q_EMIT SigLeave();
      break;
    default: break;
  }
  return QPushButton::event(e);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<CPushButton>(parent, false) {}

void COpacityPushButton::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionButton option;
  initStyleOption(&option);
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : CPushButton(parent, false) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* e) {
  if (isEnabled() && m_iContextId != -1 && (!m_bCheckedOnly || isChecked()))
    Q_EMIT SigContextMenu(m_iContextId, e->globalPos());
  QWidget::contextMenuEvent(e);
}

CButtonGroup::CButtonGroup(QObject* parent, bool allowNone) : QObject(parent), m_bAllowNone(allowNone) {}

void CButtonGroup::AddButton(CPushButton* button, int id) {
  if (!button) return;
  m_Buttons.append(qMakePair(button, id));
  connect(button, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::SetEnabled(bool enabled) {
  for (const auto& entry : m_Buttons) entry.first->setEnabled(enabled);
}

void CButtonGroup::CheckButtonAt(int index) {
  for (const auto& entry : m_Buttons) entry.first->SetChecked(false, true);
  if (Helper::IsValidIndex(index, int(m_Buttons.size()))) m_Buttons[index].first->SetChecked(true, true);
}

int CButtonGroup::IndexOfId(int id) const {
  for (int i = 0; i < m_Buttons.size(); ++i)
    if (m_Buttons[i].second == id) return i;
  return -1;
}

void CButtonGroup::SetCheckedButton(int id, bool silent) {
  CheckButtonAt(IndexOfId(id));
  if (!silent) Q_EMIT SigButtonPressed(id);
}

void CButtonGroup::OnButtonClicked() {
  QObject* source = sender();
  if (!source) return;
  int index = -1;
  for (int i = 0; i < m_Buttons.size(); ++i)
    if (m_Buttons[i].first == source) index = i;
  if (index < 0) return;
  CPushButton* button = m_Buttons[index].first;
  const int id = button->isChecked() ? m_Buttons[index].second : -1;
  LogLine("CButtonGroup::OnButtonClicked(): " + QByteArray::number(id));
  if (!m_bAllowNone && id == -1) {
    LogLine("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.");
    button->SetChecked(true, true);
    return;
  }
  CheckButtonAt(IndexOfId(id));
  Q_EMIT SigButtonPressed(id);
}

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget* parent) : CHideCapsuleBase<QPushButton>(parent) {}

void CPushButtonHideCapsule::SetItemEnabled(int index, bool enabled) { m_Items[index]->setEnabled(enabled); }

bool CPushButtonHideCapsule::IsItemEnabled(int index) const { return m_Items[index]->isEnabled(); }

}  // namespace GUI
