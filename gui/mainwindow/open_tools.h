#pragma once
// COpenTools: the workspace's side of IOpenTools for the open and
// processing controllers: the RAW development window and the HDR operator
// dock it takes over, the docks' calculation values, the stacking workflow
// and the batch window.

#include <QString>

#include "mainwindow/main_window_shell.h"

class CWorkspace;

class COpenTools : public IOpenTools {
 public:
  explicit COpenTools(CWorkspace& workspace) : m_ws(workspace) {}
  void syncOperatorDock() override;
  IRawDevelopmentWindow* rawDevelopmentWindow() override;
  SSeriesCalculation seriesCalculation() const override;
  void runRawDevelopment() override;
  QString runImageStacking() override;
  IBatchWindow* batchWindow() override;

 private:
  CWorkspace& m_ws;
};
