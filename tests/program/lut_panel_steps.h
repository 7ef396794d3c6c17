// The steps of the user paths that reach the post-processing dock's LUT
// panel: the dock shown by its tool button, the panel by the dock's LUT
// switch, each clicked as a user would.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "mainwindow/main_window.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"

namespace userpath {

// The dock's LUT panel, shown; nullptr (a failed check) when the dock has none.
inline CLUTPanel* ShowLUTPanel(HDRMainWindow& w, HDRPostProcessingDockWidget* dock) {
  CLUTPanel* panel = dock ? dock->lutPanel() : nullptr;
  if (!Check(panel && panel->m_pLUTGroupBox, QStringLiteral("no LUT panel in the dock"))) return nullptr;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!panel->m_pLUTGroupBox->isVisible()) {
    QPushButton* toggle = dock->toolbarButton("m_pToolbarLUTButton");
    if (Check(toggle && toggle->isEnabled(), QStringLiteral("the tool-bar's LUT switch is missing or disabled")))
      Click(toggle);
    WaitFor([&] { return panel->m_pLUTGroupBox->isVisible(); }, QStringLiteral("the LUT panel shows"), 5000);
  }
  return panel;
}

}  // namespace userpath
