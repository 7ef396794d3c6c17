#include "kit/combobox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstdio>

#include "kit/helpers_geometry.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"

namespace GUI {
namespace {
void LogLine(const QByteArray& line) {
  std::fputs(line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
}  // namespace

CComboBox::CComboBox(QWidget* parent, bool highlightCurrent)
    : QComboBox(parent), m_bHighlightCurrent(highlightCurrent) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedHeight(ScaleToScreen(24, 1.25f));
  if (m_bHighlightCurrent)
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetCurrentIndex(int index, bool silent) {
  if (!Helper::IsValidIndex(index, count())) return;
  const bool wasBlocked = signalsBlocked();
  if (silent) blockSignals(true);
  setCurrentIndex(index);
  blockSignals(wasBlocked);
}

void CComboBox::SetItemEnabled(int index, bool enabled) {
  if (!Helper::IsValidIndex(index, count())) return;
  QStandardItemModel* standard = qobject_cast<QStandardItemModel*>(model());
  if (!standard) return;
  QStandardItem* item = standard->itemFromIndex(standard->index(index, modelColumn(), rootModelIndex()));
  if (!item || item->isSelectable() == enabled) return;
  item->setSelectable(enabled);
  UpdateItemFonts();
  update();
}

void CComboBox::UpdateItemFonts() {
  QStandardItemModel* standard = qobject_cast<QStandardItemModel*>(model());
  for (int i = 0; i < count(); ++i) {
    QStandardItem* item =
        standard ? standard->itemFromIndex(standard->index(i, modelColumn(), rootModelIndex())) : nullptr;
    if (item && !item->isSelectable()) {
      QFont italic = font();
      italic.setItalic(true);
      setItemData(i, italic, Qt::FontRole);
    } else {
      setItemData(i, QVariant(), Qt::FontRole);
    }
  }
}

void CComboBox::HookListView() {
  QAbstractItemView* list = view();
  if (list == m_pHookedView) return;
  m_pHookedView = list;
  list->viewport()->installEventFilter(this);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
}

void CComboBox::showPopup() {
  HookListView();
  m_bListOpen = true;
  if (Helper::IsValidIndex(currentIndex(), count())) Q_EMIT highlighted(currentIndex());
  QComboBox::showPopup();
}

void CComboBox::hidePopup() {
  if (m_bListOpen) Q_EMIT SigListClosed();
  m_bListOpen = false;
  QComboBox::hidePopup();
}

void CComboBox::OnCurrentIndexChanged(int /*index*/) {
  QColor select;
  const bool haveColour = StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), select);
  for (int i = 0; i < count(); ++i) {
    if (i == currentIndex() && haveColour) setItemData(i, select, Qt::ForegroundRole);
    else setItemData(i, QVariant(), Qt::ForegroundRole);
  }
}

void CComboBox::OnContextMenu(const QPoint& pos) {
  const int row = view()->indexAt(pos).row();
  if (!Helper::IsValidIndex(row, count())) return;
  LogLine("GUI::CComboBox::OnContextMenu() -> Index: " + QByteArray::number(row));
  Q_EMIT SigContextMenu(row, view()->mapToGlobal(pos));
}

bool CComboBox::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    LogLine("GUI::CComboBox::eventFilter() -> MouseButtonRelease.");
    const QMouseEvent* mouse = static_cast<QMouseEvent*>(e);
    if (mouse->button() == Qt::RightButton) {
      LogLine("GUI::CComboBox::eventFilter() -> RightButton.");
      return true;
    }
    if (mouse->button() == Qt::LeftButton) LogLine("GUI::CComboBox::eventFilter() -> LeftButton.");
  }
  return QComboBox::eventFilter(watched, e);
}

void CComboBox::wheelEvent(QWheelEvent* e) {
  if (hasFocus()) {
    LogLine("GUI::CComboBox::wheelEvent -> Proceed.");
    QComboBox::wheelEvent(e);
  } else {
    LogLine("GUI::CComboBox::wheelEvent -> Ignored.");
    e->ignore();
  }
}

bool CComboBox::CheckKeyEvent(QKeyEvent* e) {
  if (!m_bArrowKeysAllowed && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
    LogLine("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent.");
    e->accept();
    return false;
  }
  return true;
}

void CComboBox::keyPressEvent(QKeyEvent* e) {
  if (CheckKeyEvent(e)) QComboBox::keyPressEvent(e);
}

void CComboBox::keyReleaseEvent(QKeyEvent* e) {
  if (CheckKeyEvent(e)) QComboBox::keyReleaseEvent(e);
}

void CComboBox::showEvent(QShowEvent* e) {
  if (m_bWidenToHint) {
    const QSize hint = minimumSizeHint();
    if (hint.width() >= 0 && hint.height() >= 0) setMinimumWidth(hint.width() + 10);
  }
  QComboBox::showEvent(e);
}

CLineEdit::CLineEdit(int options, const QString& iconName, QWidget* parent)
    : QLineEdit(parent), m_iOptions(options), m_strIconName(iconName) {
  setFixedHeight(ScaleToScreen(24, 1.0f));
  CreateClearButton();
  connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::CreateClearButton() {
  const bool clear = (m_iOptions & eCLEAR_BUTTON) != 0;
  if (m_strIconName.isEmpty() && !clear) return;
  QHBoxLayout* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (!m_strIconName.isEmpty()) {
    layout->addSpacing(4);
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setPixmap(QIcon::fromTheme(m_strIconName).pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off));
    layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
  }
  if (clear) {
    m_pClearButton = new QToolButton(this);
    m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
    m_pClearButton->setIcon(QIcon::fromTheme(QStringLiteral("LineeditClear")));
    m_pClearButton->setCursor(Qt::ArrowCursor);
    m_pClearButton->setToolTip(GUI::ToolTip("GUI::CLineEdit", "tooltip LineEdit Clear Button"));
    m_pClearButton->setEnabled(false);
    m_pClearButton->hide();
    layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
    connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
    layout->addSpacing(2);
  }
}

void CLineEdit::UpdateLayout() {
  const int side = height() - 2;
  QString left, right;
  if (!m_strIconName.isEmpty() && m_pIconLabel) {
    left = QStringLiteral("padding-left: %1px;").arg(side + 8);
    if (m_pIconLabel->size() != QSize(side, side)) m_pIconLabel->setFixedSize(side, side);
  }
  if ((m_iOptions & eCLEAR_BUTTON) && m_pClearButton) {
    right = QStringLiteral("padding-right: %1px;").arg(side + 4);
    if (m_pClearButton->size() != QSize(side, side)) m_pClearButton->setFixedSize(side, side);
  }
  if (left.isEmpty() && right.isEmpty()) return;
  const QString sheet = QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}");
  if (sheet != styleSheet()) setStyleSheet(sheet);
}

void CLineEdit::OnEditingFinished() {
  if (!m_bFocusLost) Q_EMIT SigEditingFinished();
}

void CLineEdit::OnClearBtn() {
  LogLine("GUI::CLineEdit::OnClearBtn()");
  clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& text) {
  if (!m_pClearButton) return;
  m_pClearButton->setEnabled(!text.isEmpty());
  m_pClearButton->setVisible(!text.isEmpty());
}

bool CLineEdit::event(QEvent* e) {
  const bool result = QLineEdit::event(e);
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Tab) Q_EMIT SigEditingFinished();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter) e->accept();
  }
  return result;
}

void CLineEdit::focusInEvent(QFocusEvent* e) {
  m_bFocusLost = false;
  QLineEdit::focusInEvent(e);
}

void CLineEdit::focusOutEvent(QFocusEvent* e) {
  m_bFocusLost = true;
  QLineEdit::focusOutEvent(e);
}

void CLineEdit::resizeEvent(QResizeEvent* e) {
  LogLine("GUI::CLineEdit::resizeEvent()");
  UpdateLayout();
  QLineEdit::resizeEvent(e);
}

void CLineEdit::showEvent(QShowEvent* e) {
  LogLine("GUI::CLineEdit::showEvent()");
  UpdateLayout();
  QLineEdit::showEvent(e);
}

}  // namespace GUI
