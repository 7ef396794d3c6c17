#include "kit/dockwidget.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "kit/gui_services.h"
#include "kit/screen.h"

int HDRDockWidget::DockWidth() {
  switch (GUI::ScreenClass()) {
    case GUI::eSCREEN_LARGE: return 250 + 282;
    case GUI::eSCREEN_MEDIUM: return 150 + 282;
    case GUI::eSCREEN_SMALL: break;
  }
  return 80 + 282;
}

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags) {
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setFixedWidth(DockWidth());
  m_strTitle = title;
  m_pContentWidget = new QWidget();
  m_pContentWidget->setFixedWidth(width() - 10);
  m_pScrollArea = new QScrollArea();
  m_pScrollArea->setWidget(m_pContentWidget);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pContentLayout = new QVBoxLayout();
  m_pContentWidget->setLayout(m_pContentLayout);
  setWidget(m_pScrollArea);
  m_pSpareLayout = new QVBoxLayout();
  m_pSpareLayout->setContentsMargins(4, 5, 4, 5);
  setWindowTitle(m_strTitle);
}

HDRDockWidget::~HDRDockWidget() {
  // The spare layout belongs to whoever a subclass inserted it into.
  if (m_pSpareLayout && !m_pSpareLayout->parent()) delete m_pSpareLayout;
}

void HDRDockWidget::setActiveTitle(bool active) {
  if (!active) {
    setWindowTitle(m_strTitle);
    return;
  }
  setWindowTitle(QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<"));
  QString text;
  dockTitle(text);
  if (GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock) dock->setInfoText(text);
}
