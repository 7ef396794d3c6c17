#include "kit/collapsible.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "kit/screen.h"
#include "kit/style_manager.h"

namespace {

constexpr const char* kTitleSheetCollapsible =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
constexpr const char* kTitleSheetFixed =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";

QPixmap ArrowPixmap(const char* name) { return QIcon::fromTheme(QLatin1String(name)).pixmap(16); }

}  // namespace

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  Q_EMIT clicked();
}

int HDRCollapsible::TitleWidth() {
  switch (GUI::ScreenClass()) {
    case GUI::eSCREEN_LARGE: return 200 + 250 * 9 / 10;
    case GUI::eSCREEN_MEDIUM: return 200 + 150 * 9 / 10;
    case GUI::eSCREEN_SMALL: break;
  }
  return 200 + 80 * 9 / 10;
}

HDRCollapsible::HDRCollapsible(QWidget* parent) : QGroupBox(parent) {
  m_pMainLayout = new QVBoxLayout(this);
  m_pMainLayout->setAlignment(Qt::AlignTop);
  m_pMainLayout->setSpacing(0);
  m_pMainLayout->setContentsMargins(11, 2, 11, 11);

  QHBoxLayout* headerLayout = new QHBoxLayout();
  headerLayout->setContentsMargins(0, 0, 0, 0);
  headerLayout->setSpacing(0);
  headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  m_pHeader = new HDRCollapsibleHeader(this);
  m_pMainLayout->addWidget(m_pHeader);
  m_pHeader->setLayout(headerLayout);
  connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

  m_pArrowLabel = new QLabel(this);
  headerLayout->addWidget(m_pArrowLabel);
  m_pArrowLabel->setPixmap(ArrowPixmap("CollapsableArrowUp"));
  m_pArrowLabel->setFixedSize(22, 22);
  m_pArrowLabel->setAlignment(Qt::AlignCenter);

  m_pTitleLabel = new QLabel(this);
  headerLayout->addWidget(m_pTitleLabel);
  m_pTitleLabel->setFixedWidth(TitleWidth());
  m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setTitleSheet(true);
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::setTitleSheet(bool collapsible) {
  m_pTitleLabel->setStyleSheet(
      GUI::ExpandStyleSheet(QLatin1String(collapsible ? kTitleSheetCollapsible : kTitleSheetFixed)));
}

void HDRCollapsible::setTitle(const QString& title) { m_pTitleLabel->setText(title); }

void HDRCollapsible::transferToolTip() {
  m_pTitleLabel->setToolTip(toolTip());
  setToolTip(QString());
}

void HDRCollapsible::addWidget(QWidget* widget, bool addToLayout, bool collapsible) {
  if (addToLayout) m_pMainLayout->addWidget(widget, 0);
  if (collapsible) m_CollapsibleWidgets.append(widget);
}

void HDRCollapsible::addCollapsibleWidget(QWidget* widget) { m_CollapsibleWidgets.append(widget); }

void HDRCollapsible::addLayout(QLayout* layout, bool collapsible) {
  m_pMainLayout->addLayout(layout, 0);
  if (collapsible) {
    m_CollapsibleLayouts.append(layout);
    m_LayoutMargins.append(layout->contentsMargins());
  }
}

void HDRCollapsible::setCollapsed(bool open) {
  if (!m_bCollapsible) return;
  for (QWidget* w : m_CollapsibleWidgets) w->setVisible(open);
  for (qsizetype i = 0; i < m_CollapsibleLayouts.size(); ++i)
    m_CollapsibleLayouts[i]->setContentsMargins(open ? m_LayoutMargins[i] : QMargins(0, 0, 0, 0));
  m_bOpen = open;
  updateArrow();
  m_pMainLayout->setContentsMargins(11, 2, 11, open ? 11 : 2);
  Q_EMIT collapse();
}

void HDRCollapsible::collapseClicked() {
  if (m_bCollapsible) setCollapsed(!m_bOpen);
}

void HDRCollapsible::setChanged(bool changed) {
  if (changed == m_bChanged) return;
  m_bChanged = changed;
  updateArrow();
}

void HDRCollapsible::updateArrow() {
  const char* name = m_bOpen ? (m_bChanged ? "CollapsableArrowUp_Changed" : "CollapsableArrowUp")
                             : (m_bChanged ? "CollapsableArrowDown_Changed" : "CollapsableArrowDown");
  m_pArrowLabel->setPixmap(ArrowPixmap(name));
}

void HDRCollapsible::setCollapsible(bool enable) {
  if (enable == m_bCollapsible) return;
  if (!enable) {
    m_bRememberedOpen = m_bOpen;
    setCollapsed(true);
    m_bCollapsible = false;
    m_pArrowLabel->hide();
    setTitleSheet(false);
  } else {
    m_bCollapsible = true;
    setCollapsed(m_bRememberedOpen);
    m_pArrowLabel->show();
    setTitleSheet(true);
  }
}
