#pragma once
// COpenTools: the workspace's side of IOpenTools for the open and
// processing controllers: the RAW development window and the HDR operator
// dock it takes over, the docks' calculation values, the stacking workflow
// and the batch window.

#include <QString>

#include "mainwindow/late_peer.h"
#include "mainwindow/main_window_shell.h"

class CExportController;
class IHDROperatorDock;
class CWindowSettings;
class IDisplayStage;
class IPostProcessingStage;

class COpenTools : public IOpenTools {
 public:
  // Built before the stages, which take it; they are its late peers.
  struct SParts {
    QWidget& window;
    CWindowSettings& dialogs;
    IProgressLink& progress;
    IHDROperatorDock* const& operatorDock;
    IRawDevelopmentWindow* const& rawDevelopment;
    IBatchWindow* const& batch;
    IOptionsWindow* const& options;
    const CLatePeer<IDisplayStage>& display;
    const CLatePeer<IPostProcessingStage>& postProcessing;
    const CLatePeer<CExportController>& exports;
  };
  explicit COpenTools(const SParts& parts) : m_p(parts) {}
  void syncOperatorDock() override;
  IRawDevelopmentWindow* rawDevelopmentWindow() override;
  SSeriesCalculation seriesCalculation() const override;
  void runRawDevelopment() override;
  QString runImageStacking() override;
  IBatchWindow* batchWindow() override;

 private:
  SParts m_p;
};
