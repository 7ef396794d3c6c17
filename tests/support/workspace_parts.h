#pragma once
// The parts of a built workspace a test reaches beside the window shell's
// accessors: its controllers, stages and what they share. The program's own
// code never asks the workspace for them; each part is handed the others it
// calls when the workspace builds it.

#include "mainwindow/display_stage.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/open_tools.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/tool_window_runs.h"
#include "mainwindow/workspace.h"

// The stages of the processing, by the interfaces their callers use.
struct SProcessingStages {
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  ISeriesOperations& series;
  ISeriesEdits& edits;
  IToolWindowRuns& toolRuns;
};

// The hosts the workspace hands its late peers in connectParts().
struct SWorkspaceHosts {
  IProjectHost& project;
  IHistoryHost& history;
  IUndoHost& undo;
  IOpenTools& openTools;
};

class CWorkspaceParts {
 public:
  static SWorkspaceHosts hosts(const CWorkspace& w) {
    return {*w.m_pProjectHost, *w.m_pHistoryHost, *w.m_pUndoHost, *w.m_pOpenTools};
  }
  static const SWindowActions& actions(const CWorkspace& w) { return w.m_actions; }
  static const SWindowViews& views(const CWorkspace& w) { return w.m_views; }
  static CWindowSettings& dialogs(const CWorkspace& w) { return *w.m_pDialogs; }
  static CContentCatalogue& content(const CWorkspace& w) { return *w.m_pContent; }
  static CImageStage& stage(const CWorkspace& w) { return *w.m_pStage; }
  static COpenTools& tools(const CWorkspace& w) { return *w.m_pOpenTools; }
  static SProcessingStages stages(const CWorkspace& w) {
    return {*w.m_pDisplay, *w.m_pPostProcessing, *w.m_pSeries, *w.m_pEdits, *w.m_pToolRuns};
  }
  static COpenController& open(const CWorkspace& w) { return *w.m_pOpen; }
  static CExportController& exportController(const CWorkspace& w) { return *w.m_pExport; }
  static CHandOffController& handOff(const CWorkspace& w) { return *w.m_pHandOff; }
  static CHistoryController& history(const CWorkspace& w) { return *w.m_pHistory; }
  static CUndoController& undo(const CWorkspace& w) { return *w.m_pUndo; }
  // What a second start's paths and the project save do inside the workspace.
  static void InterpretReceivedArguments(CWorkspace& w, const QStringList& arguments, bool fromStart) {
    w.InterpretReceivedArguments(arguments, fromStart);
  }
  static bool saveProjectIfEnabled(CWorkspace& w, const QString& path) { return w.saveProjectIfEnabled(path); }
};
