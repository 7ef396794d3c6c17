#pragma once
// The workspace's side of the docks and tool windows: the services the tool
// windows' factories take (IToolServices, windows/common/tool_services.h),
// the hosts of the docks and windows the children factory builds and the
// hosts of the controllers, each handed the parts it calls. A view is its
// entry of the views record, read when called (the workspace fills the
// record as it builds the views).

#include <QString>

#include <memory>

#include "mainwindow/late_peer.h"

class CContentCatalogue;
class CExportController;
class CHandOffController;
class IHDROperatorDock;
class CHistoryController;
class CMainWindowChildren;
class COpenController;
class COptionsStore;
class IPresetsDock;
class CProjectController;
class IRawDevelopmentWindow;
class ITimelineDock;
class CUndoController;
class CWindowSettings;
class CWorkSession;
class HDRImagePreview;
class HDRPresetsDockWidget;
class IBatchHost;
class IControllerHost;
class IDialogFolderHost;
class IDisplayStage;
class IHDROperatorDockHost;
class IHistoryHost;
class IHistoryRecord;
class IHistoryView;
class IMainWindowShell;
class IOpenWork;
class IPPPanelServices;
class IPostProcessingDockHost;
class IPostProcessingStage;
class IPreviewOwner;
class IProjectFiles;
class IProjectHost;
class IRawDevelopmentHost;
class ISeriesEdits;
class ISeriesOperations;
class ISRPanelHost;
class IStartPageHost;
class IToolServices;
class IToolWindowRuns;
class IUndoHost;
class IUndoLevels;
class QAction;
class QWidget;
struct SWindowActions;
struct SWindowViews;

// The program's dialog memory ("lastDialogPath") for a window's file dialogs.
std::unique_ptr<IDialogFolderHost> CreateWindowDialogFolders(CWindowSettings& dialogs);

// --- The tool windows' services and the hosts they hand out ----------------------------

struct SToolHostParts {
  IControllerHost& common;
  IOpenWork& work;
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  ISeriesEdits& series;
  IToolWindowRuns& toolRuns;
  CHistoryController& history;
  CExportController& exports;
  CWindowSettings& dialogs;
  CContentCatalogue& content;
  const COptionsStore& settings;
  // The usage counters the statistic window shows.
  const CMainWindowChildren& children;
  const SWindowViews& views;
  const SWindowActions& actions;
  // What the benchmark reports of this computer.
  QString operatingSystem, openCLDevice;
};
std::unique_ptr<IToolServices> CreateWindowToolServices(const SToolHostParts& parts);
// The batch window's host: the HDR operator dock, the presets dock, the
// options and the writers.
std::unique_ptr<IBatchHost> CreateWindowBatchHost(const SToolHostParts& parts);

// --- The hosts of the docks and windows the children factory builds --------------------

// What the post-processing dock's three hosts and the presets dock's call.
struct SDockHostParts {
  IControllerHost& common;
  IOpenWork& work;
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  IToolWindowRuns& toolRuns;
  IUndoLevels& undo;
  CExportController& exports;
  CHandOffController& handOffs;
  COpenController& open;
  CWindowSettings& dialogs;
  CContentCatalogue& content;
  const COptionsStore& settings;
  IPreviewOwner& previewOwner;
  const SWindowViews& views;
  const SWindowActions& actions;
};
// The post-processing dock's panels: presets dock tiles, the variant browser,
// the image preview, the tool windows, the options, undo and the series.
std::unique_ptr<IPPPanelServices> CreateWindowPanelServices(const SDockHostParts& parts);
// The post-processing dock's own host: add-ons, counters, the presets dock's
// previews, the preview mode, the texture selector and the geometry painter.
std::unique_ptr<IPostProcessingDockHost> CreateWindowPostProcessingDockHost(const SDockHostParts& parts);
// The super-resolution panel's view of the workspace: image size, master
// exposure, preview zoom, crop, save, batch and the options it reads.
std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(const SDockHostParts& parts);
// The presets dock of the program with its host on the dock parts.
HDRPresetsDockWidget* CreateProgramPresetsDock(QWidget* parent, const QString& title, const SDockHostParts& parts);

// The HDR operator dock's host: the series actions, the saves it starts, the
// RAW development window and the preview's mode and zoom.
struct SOperatorDockHostParts {
  IControllerHost& common;
  IMainWindowShell& shell;
  IOpenWork& work;
  IDisplayStage& display;
  ISeriesEdits& series;
  CExportController& exports;
  CHandOffController& handOffs;
  const COptionsStore& settings;
  IRawDevelopmentWindow* const& rawDevelopment;
  HDRImagePreview* const& preview;
};
std::unique_ptr<IHDROperatorDockHost> CreateWindowHDRDockHost(const SOperatorDockHostParts& parts);
// The RAW development window's host: the operator dock's de-ghosting and the
// calibration frame dialog.
std::unique_ptr<IRawDevelopmentHost> CreateWindowRawDevelopmentHost(CWindowSettings& dialogs,
                                                                    IHDROperatorDock* const& operatorDock);

// The workspace's own project loader and saver.
std::unique_ptr<IProjectFiles> CreateWindowProjectFiles(CProjectController& project);

// --- The hosts of the project, history, undo and start page controllers ---------------
// (project_host.cpp, history_host.cpp, undo_host.cpp, start_page_host.cpp,
// beside their controllers). Built before their controllers; what is built
// after them they reach as late peers.

// The presets dock's tile previews paused around a host's long work while
// the post-processing stage is on; a resume follows only a pause that
// stopped them.
class CPreviewPause {
 public:
  CPreviewPause(QAction* const& postProcessing, IPresetsDock* const& presetsDock)
      : m_postProcessing(postProcessing), m_presetsDock(presetsDock) {}
  void pause();
  void resume();

 private:
  QAction* const& m_postProcessing;
  IPresetsDock* const& m_presetsDock;
  bool m_bPaused = false;
};

struct SProjectHostParts {
  IMainWindowShell& shell;
  CWorkSession& session;
  CWindowSettings& dialogs;
  QAction* const& saveProject;
  IHDROperatorDock* const& operatorDock;
  const CLatePeer<IDisplayStage>& display;
  const CLatePeer<IPostProcessingStage>& postProcessing;
  const CLatePeer<ISeriesOperations>& series;
  const CLatePeer<CUndoController>& undo;
  const CLatePeer<IHistoryRecord>& history;
};
std::unique_ptr<IProjectHost> CreateWindowProjectHost(const SProjectHostParts& parts);

struct SHistoryHostParts {
  IOpenWork& work;
  IHistoryView* const& historyView;
  QAction* const& postProcessing;
  IPresetsDock* const& presetsDock;
  const CLatePeer<IDisplayStage>& display;
  const CLatePeer<CExportController>& exports;
  const CLatePeer<COpenController>& open;
};
std::unique_ptr<IHistoryHost> CreateWindowHistoryHost(const SHistoryHostParts& parts);

struct SUndoHostParts {
  CWorkSession& session;
  const COptionsStore& settings;
  ITimelineDock* const& timeline;
  IPresetsDock* const& presetsDock;
  const SWindowActions& actions;
  const CLatePeer<IDisplayStage>& display;
  const CLatePeer<ISeriesOperations>& series;
  const CLatePeer<CExportController>& exports;
};
std::unique_ptr<IUndoHost> CreateWindowUndoHost(const SUndoHostParts& parts);

struct SStartPageHostParts {
  QWidget& window;
  IOpenWork& work;
  CMainWindowChildren& children;
  QString userFolder;
  const SWindowActions& actions;
};
std::unique_ptr<IStartPageHost> CreateWindowStartPageHost(const SStartPageHostParts& parts);
