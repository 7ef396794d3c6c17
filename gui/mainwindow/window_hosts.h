#pragma once
// The workspace's side of the docks and tool windows: the services the tool
// windows' factories take (IToolServices, windows/common/tool_services.h),
// the hosts of the docks and windows the children factory builds and the
// hosts of the controllers, each handed the parts it calls. What a host
// calls that is built after it (late peers: stages, controllers, docks,
// actions) it takes from CWorkspace::connectParts() (late_peer.h).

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
class IOptionsValues;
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
class ISystemTextures;
class IAddonContent;
class IAnimationSaves;
class IBatchStart;
class IColorModule;
class IGeometryPainter;
class IMeasureModule;
class IPostProcessingDock;
class IRawModule;
class IResultSaveDialog;
class ISelectivePainter;
class ISRCompareWindow;
class IStencilPainter;
class ITextureSelector;
class IVariantBrowser;
class IWindowSettings;
class IImageOpening;
class IResultSaveRequests;
class IUndoRecovery;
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
  const IOptionsValues& settings;
  // The usage counters the statistic window shows.
  const CMainWindowChildren& children;
  const SWindowViews& views;
  const SWindowActions& actions;
  // What the benchmark reports of this computer.
  QString operatingSystem, openCLDevice;
};
std::unique_ptr<IToolServices> CreateWindowToolServices(const SToolHostParts& parts);
// The batch window's host: the HDR operator dock, the presets dock, the
// options and the writers. The tool services hand each window's host a
// record of what it calls, taken from theirs.
struct SBatchHostParts {
  IControllerHost& common;
  IOpenWork& work;
  IPostProcessingStage& postProcessing;
  CExportController& exports;
  ISystemTextures& textures;
  const IOptionsValues& settings;
  IHDROperatorDock* const& operatorDock;
  IPresetsDock* const& presetsDock;
  IPostProcessingDock* const& postProcessingDock;
  IRawDevelopmentWindow* const& rawDevelopment;
};
std::unique_ptr<IBatchHost> CreateWindowBatchHost(const SBatchHostParts& parts);

// --- The hosts of the docks and windows the children factory builds --------------------

// Each dock's host takes the parts it calls and the views it reads, each
// view its entry of the views record, read when called: a dock's host is
// built with its dock and may be called before the preview and the tool
// windows exist, and a program may lack a tool window, so every view is
// checked where it is read.

// The post-processing dock's panels: presets dock tiles, the variant browser,
// the image preview, the tool windows, the options, undo and the series.
struct SPanelServicesParts {
  IOpenWork& work;
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  IToolWindowRuns& toolRuns;
  IUndoLevels& undo;
  IResultSaveRequests& exports;
  IAnimationSaves& animations;
  CWindowSettings& dialogs;
  const IOptionsValues& settings;
  QAction* const& rawModuleAction;
  QAction* const& postProcessingAction;
  IPresetsDock* const& presetsDock;
  IVariantBrowser* const& variantBrowser;
  HDRImagePreview* const& preview;
  IStencilPainter* const& stencilPainter;
  ISelectivePainter* const& selectivePainter;
  IMeasureModule* const& measureModule;
  IColorModule* const& colorModule;
  IRawModule* const& rawModule;
  ISRCompareWindow* const& srCompare;
};
std::unique_ptr<IPPPanelServices> CreateWindowPanelServices(const SPanelServicesParts& parts);
// The post-processing dock's own host: add-ons, counters, the presets dock's
// previews, the preview mode, the texture selector and the geometry painter.
struct SPostProcessingDockHostParts {
  IControllerHost& common;
  IOpenWork& work;
  IAddonContent& content;
  IPreviewOwner& previewOwner;
  IPresetsDock* const& presetsDock;
  HDRImagePreview* const& preview;
  ITextureSelector* const& textureSelector;
  IGeometryPainter* const& geometryPainter;
};
std::unique_ptr<IPostProcessingDockHost> CreateWindowPostProcessingDockHost(
    const SPostProcessingDockHostParts& parts);
// The super-resolution panel's view of the workspace: image size, master
// exposure, preview zoom, crop, save, batch and the options it reads.
struct SSRPanelHostParts {
  IOpenWork& work;
  IDisplayStage& display;
  IToolWindowRuns& toolRuns;
  IResultSaveDialog& exports;
  IBatchStart& batch;
  CWindowSettings& dialogs;
  const IOptionsValues& settings;
  HDRImagePreview* const& preview;
};
std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(const SSRPanelHostParts& parts);
// The presets dock's host: add-ons, folders, counters, the images on
// display, the preview mode, the result writer and the variant browser.
struct SPresetsDockHostParts {
  IControllerHost& common;
  IOpenWork& work;
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  IResultSaveRequests& exports;
  IAddonContent& content;
  const IWindowSettings& dialogs;
  const IOptionsValues& settings;
  IPostProcessingDock* const& postProcessingDock;
  HDRImagePreview* const& preview;
  IVariantBrowser* const& variantBrowser;
};
// The presets dock of the program with its host on the dock parts.
HDRPresetsDockWidget* CreateProgramPresetsDock(QWidget* parent, const QString& title,
                                               const SPresetsDockHostParts& parts);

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
  const IOptionsValues& settings;
};
// The views built after the dock.
struct SOperatorDockHostPeers {
  IRawDevelopmentWindow* rawDevelopment;  // null: the program has no RAW development window
  HDRImagePreview* preview;
};
std::unique_ptr<IHDROperatorDockHost> CreateWindowHDRDockHost(const SOperatorDockHostParts& parts,
                                                              const CLatePeers<SOperatorDockHostPeers>& peers);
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
  // `presetsDock`: null where the dock is absent (nothing to pause).
  void pause(const QAction& postProcessing, IPresetsDock* presetsDock);
  void resume();

 private:
  IPresetsDock* m_pPaused = nullptr;
};

// Each host takes its fixed parts when it is built and its late ones (the
// stages and controllers built after it, the docks, the actions) from
// CWorkspace::connectParts(); a call before that stops the program with
// the host's name.
struct SProjectHostParts {
  IMainWindowShell& shell;
  CWorkSession& session;
  CWindowSettings& dialogs;
};
struct SProjectHostPeers {
  QAction& saveProject;
  IHDROperatorDock& operatorDock;
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  ISeriesOperations& series;
  IUndoRecovery& undo;
  IHistoryRecord& history;
};
std::unique_ptr<IProjectHost> CreateWindowProjectHost(const SProjectHostParts& parts,
                                                      const CLatePeers<SProjectHostPeers>& peers);

struct SHistoryHostParts {
  IOpenWork& work;
};
struct SHistoryHostPeers {
  IHistoryView* historyView;  // null: the program has no history window
  const QAction& postProcessing;
  IPresetsDock* presetsDock;
  IDisplayStage& display;
  IResultSaveRequests& exports;
  IImageOpening& open;
};
std::unique_ptr<IHistoryHost> CreateWindowHistoryHost(const SHistoryHostParts& parts,
                                                      const CLatePeers<SHistoryHostPeers>& peers);

struct SUndoHostParts {
  CWorkSession& session;
  const IOptionsValues& settings;
};
struct SUndoHostPeers {
  ITimelineDock& timeline;
  IPresetsDock* presetsDock;
  QAction& getUndo;
  QAction& saveProject;
  const QAction& postProcessing;
  IDisplayStage& display;
  ISeriesOperations& series;
  IResultSaveRequests& exports;
};
std::unique_ptr<IUndoHost> CreateWindowUndoHost(const SUndoHostParts& parts,
                                                const CLatePeers<SUndoHostPeers>& peers);

struct SStartPageHostParts {
  QWidget& window;
  IOpenWork& work;
  CMainWindowChildren& children;
  QString userFolder;
  const SWindowActions& actions;
};
std::unique_ptr<IStartPageHost> CreateWindowStartPageHost(const SStartPageHostParts& parts);
