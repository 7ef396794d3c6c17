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
  struct SParts {
    QWidget& window;
    CWindowSettings& dialogs;
    IProgressLink& progress;
  };
  // Built before the stages, which take it: they, the dock and the windows
  // are its late peers.
  struct SPeers {
    IHDROperatorDock& operatorDock;
    IRawDevelopmentWindow* rawDevelopment;  // null: the program has none
    IBatchWindow* batch;                    // null: the program has none
    IOptionsWindow* options;
    IDisplayStage& display;
    IPostProcessingStage& postProcessing;
    CExportController& exports;
  };
  explicit COpenTools(const SParts& parts) : m_p(parts) {}
  void connect(const SPeers& peers) { m_peers.connect(peers); }
  void syncOperatorDock() override;
  IRawDevelopmentWindow* rawDevelopmentWindow() override;
  SSeriesCalculation seriesCalculation() const override;
  void runRawDevelopment() override;
  QString runImageStacking() override;
  IBatchWindow* batchWindow() override;

 private:
  SParts m_p;
  CLatePeers<SPeers> m_peers{"open tools"};
};
