// The main window's tool bars, and its own toggles on the actions its menus
// builder made (main_window_menus.cpp).
#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/main_window_menus.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// 38 small, 42 medium, 50 large.
int BarSide() {
  const int a = GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0;
  const int b = GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 1 : 0;
  return 38 + 4 * (a + 2 * b);
}

}  // namespace

void HDRMainWindow::createActions(const std::vector<SToolRow>& rows, const QStringList& siblings) {
  m_toolRows = rows;
  m_menus->createActions(rows, siblings);
  for (size_t i = 0; i < m_toolRows.size(); ++i)
    if (QAction* act = m_menus->toolAction(i)) connect(act, &QAction::triggered, this, [this, i] { runTool(i); });
  connect(m_actions.info, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
  connect(m_actions.showExif, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
  connect(m_actions.showFullscreen, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);
  // The histogram's two actions show one dock and check each other.
  for (QAction* act : {m_actions.showHistogram, m_actions.showHistogramMenu})
    connect(act, &QAction::triggered, this, [this, act] { showHistogramClicked(act); });
  connect(m_actions.compareWindow, &QAction::triggered, this, &HDRMainWindow::showCompareDock);
  connect(m_actions.exit, &QAction::triggered, this, [this] {
    MainWindowLog(QStringLiteral("HDRMainWindow::exit()"));
    close();
  });
  connect(m_actions.frameColor, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
}

void HDRMainWindow::createToolBars() {
  toolBar = new QToolBar(Tr("Werkzeugleiste"), this);
  toolBar->setObjectName(QStringLiteral("toolBar"));
  toolBarImage = new QToolBar(Tr("Bildfunktionen"), this);
  toolBarImage->setObjectName(QStringLiteral("toolBarImage"));
  for (QToolBar* bar : {toolBar, toolBarImage}) {
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(BarSide(), BarSide()));
    bar->toggleViewAction()->setEnabled(false);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
  }
  m_views.imageToolBar = toolBarImage;
  rebuildToolBar(false);
}

void HDRMainWindow::rebuildToolBar(bool imageLayout) {
  if (!toolBar) return;
  GUI::CComboBox* siblings = m_menus->siblingBox();
  toolBar->clear();
  m_actions.logoButton->setVisible(!imageLayout);
  if (!imageLayout) {
    toolBar->addWidget(m_actions.logoButton);
    m_actions.logoButton->setVisible(true);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.imageBrowser);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.history);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.loadImage);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.batchProcessing);
  } else {
    toolBar->addAction(m_actions.newProject);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.history);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.rawModule);
    toolBar->addAction(m_actions.editExposureLatitude);
    toolBar->addAction(m_actions.postProcessing);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.saveResultImage);
    toolBar->addAction(m_actions.printResultImage);
    if (siblings->count() > 0) {
      toolBar->addAction(m_actions.sendResultImageToLumora);
      toolBar->addWidget(siblings)->setVisible(true);
      siblings->adjustSize();
      siblings->setFixedWidth(siblings->sizeHint().width());
    }
    toolBar->addSeparator();
    toolBar->addAction(m_actions.sendResultImageTo);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.showHistogram);
    m_menus->addToolLines(toolBar, EToolPlace::eImageToolBar);
  }
  setFocus();
}
