// The tool-bar area of the post-processing dock: 37 toggles whose check
// states "pptoolbar.ini" keeps, the sections they show, and the editing
// modes that decide which toggles the dock offers.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

#include "kit/collapsible.h"
#include "kit/screen.h"
#include "kit/tooltip.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/panel_virtual_detail.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/pp_toolbar_table.h"
#include "core/settings_file.h"

namespace {

int IndexOf(const char* member) {
  for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i)
    if (std::strcmp(kPPToolbarButtons[i].member, member) == 0) return i;
  return -1;
}

}  // namespace

QPushButton* HDRPostProcessingDockWidget::toolbarButton(const char* member) const {
  const int i = IndexOf(member);
  return i >= 0 ? m_apToolbarButtons[size_t(i)] : nullptr;
}

QString HDRPostProcessingDockWidget::toolBarIniPath() const {
  return QDir::homePath() + QStringLiteral("/Vexo/pptoolbar.ini");
}

void HDRPostProcessingDockWidget::InitializeToolbarArea() {
  const bool large = GUI::IsLargeScreen();
  for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i) {
    const SPPToolbarButton& t = kPPToolbarButtons[i];
    auto* b = new QPushButton(this);
    b->setObjectName(QLatin1String(t.member));
    b->setCheckable(true);
    b->setChecked(true);
    b->setFlat(true);
    b->setFixedHeight(large ? 40 : 32);
    b->setIcon(QIcon::fromTheme(QLatin1String(t.icon)));
    b->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", t.tooltip));
    b->hide();
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::ToolbarButtonClicked);
    m_apToolbarButtons[size_t(i)] = b;
  }
  auto makeAll = [&](QPushButton*& member, const char* name, const char* icon, const char* tip,
                     void (HDRPostProcessingDockWidget::*slot)()) {
    member = new QPushButton(this);
    member->setObjectName(QLatin1String(name));
    member->setFlat(true);
    member->setFixedSize(large ? 32 : 24, large ? 32 : 24);
    member->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    member->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", tip));
    connect(member, &QPushButton::clicked, this, slot);
  };
  makeAll(m_pToolbarAllOnButton, "m_pToolbarAllOnButton", "PaintPlus", "tooltip PPToolbar AllOn",
          &HDRPostProcessingDockWidget::ToolbarAllOnButtonClicked);
  makeAll(m_pToolbarAllOffButton, "m_pToolbarAllOffButton", "PaintMinus", "tooltip PPToolbar AllOff",
          &HDRPostProcessingDockWidget::ToolbarAllOffButtonClicked);
  auto* row1 = new QHBoxLayout();
  row1->setSpacing(large ? 5 : 3);
  auto* row2 = new QHBoxLayout();
  m_pTitleBarLayout->addLayout(row1);
  m_pTitleBarLayout->addLayout(row2);
  row1->addWidget(m_pToolbarAllOnButton);
  for (int i : kPPToolbarLayoutOrder)
    if (kPPToolbarButtons[i].row == 1) row1->addWidget(m_apToolbarButtons[size_t(i)]);
  row1->addWidget(m_pToolbarAllOffButton);
  for (int i : kPPToolbarLayoutOrder)
    if (kPPToolbarButtons[i].row == 2) row2->addWidget(m_apToolbarButtons[size_t(i)]);
  if (!QFile::exists(toolBarIniPath())) {
    for (const char* m : {"m_pToolbarVirtualDetailButton", "m_pToolbarColorModuleButton", "m_pToolbarLUTButton",
                          "m_pToolbarNeuralNetworkButton", "m_pToolbarStencilPainterButton"})
      toolbarButton(m)->setChecked(false);
    SaveToolBarButtonsToIni();
  }
}

void HDRPostProcessingDockWidget::SaveToolBarButtonsToIni() {
  UpdateSettingsFile(toolBarIniPath(), [&](QSettings& ini) {
    for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i)
      ini.setValue(QLatin1String(kPPToolbarButtons[i].member), m_apToolbarButtons[size_t(i)]->isChecked());
  });
}

void HDRPostProcessingDockWidget::LoadToolBarButtonsFromIni() {
  if (!m_apToolbarButtons[0]) return;
  const SPPToolbarStates states = ReadPPToolbarStates(toolBarIniPath());
  for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i)
    m_apToolbarButtons[size_t(i)]->setChecked(states.checked[size_t(i)]);
  auto shows = [this](const char* member) {
    QPushButton* b = toolbarButton(member);
    return b && b->isChecked() && b->isVisible();
  };
  const bool stackRows = m_pOperatorStackList && m_pOperatorStackList->count() > 0;
  if (m_pPostProcessCollapsible) m_pPostProcessCollapsible->setVisible(shows("m_pToolbarEffectListButton"));
  if (m_pOperatorStackGroupBox) m_pOperatorStackGroupBox->setVisible(shows("m_pToolbarChoosenEffectsButton"));
  if (m_pOperatorPageStack) m_pOperatorPageStack->setVisible(shows("m_pToolbarEffectParamsButton") && stackRows);
  if (CVirtualDetailPanel* vd = virtualDetailPanel(); vd && vd->m_pVirtualDetailGroupBox)
    vd->m_pVirtualDetailGroupBox->setVisible(shows("m_pToolbarVirtualDetailButton"));
  if (CToolWindowPanels* tools = toolWindowPanels(); tools && tools->m_pStencilGroupBox) {
    tools->m_pColorModuleGroupBox->setVisible(shows("m_pToolbarColorModuleButton"));
    tools->m_pStencilGroupBox->setVisible(shows("m_pToolbarStencilPainterButton"));
  }
  if (CLUTPanel* lut = lutPanel(); lut && lut->m_pLUTGroupBox)
    lut->m_pLUTGroupBox->setVisible(shows("m_pToolbarLUTButton"));
  if (CNNPanel* nn = nnPanel(); nn && nn->m_pNNGroupBox)
    nn->m_pNNGroupBox->setVisible(shows("m_pToolbarNeuralNetworkButton"));
  // The super-resolution section arrives with its panel.
}

void HDRPostProcessingDockWidget::ToolbarButtonClicked() {
  SaveToolBarButtonsToIni();
  LoadToolBarButtonsFromIni();
}

void HDRPostProcessingDockWidget::ToolbarSetButtonToState(bool state) {
  for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i)
    m_apToolbarButtons[size_t(i)]->setChecked(kPPToolbarButtons[i].bDefault ? state : false);
}

void HDRPostProcessingDockWidget::ToolbarAllOnButtonClicked() {
  ToolbarSetButtonToState(true);
  SaveToolBarButtonsToIni();
  LoadToolBarButtonsFromIni();
}

void HDRPostProcessingDockWidget::ToolbarAllOffButtonClicked() {
  ToolbarSetButtonToState(false);
  SaveToolBarButtonsToIni();
  LoadToolBarButtonsFromIni();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode() {
  if (!m_apToolbarButtons[0] || !m_pExpertModeButton) return;
  const bool rows = m_pOperatorStackList && m_pOperatorStackList->count() > 0;
  if (m_pExpertModeButton->isChecked()) {
    for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i)
      if (std::strcmp(kPPToolbarButtons[i].member, "m_pToolbarSharpenButton") != 0)
        m_apToolbarButtons[size_t(i)]->hide();
    toolbarButton("m_pToolbarChoosenEffectsButton")->show();
    toolbarButton("m_pToolbarEffectParamsButton")->setVisible(rows);
  }
  if (m_pFinishModeButton->isChecked()) {
    for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i) {
      const char* m = kPPToolbarButtons[i].member;
      if (std::strcmp(m, "m_pToolbarSharpenButton") == 0) continue;  // neither mode governs it
      m_apToolbarButtons[size_t(i)]->setVisible(kPPToolbarButtons[i].bFinishing);
    }
  }
  LoadToolBarButtonsFromIni();
}
