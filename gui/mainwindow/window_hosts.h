#pragma once
// The workspace's side of the docks and tool windows: the services the tool
// windows' factories take (IToolServices, windows/common/tool_services.h),
// and the hosts of the docks and windows the children factory builds, each
// answering by the workspace's parts.

#include <QString>

#include <memory>

class CMainWindowChildren;
class CWorkspace;
class HDRPresetsDockWidget;
class IBatchHost;
class IDialogFolderHost;
class IHDROperatorDockHost;
class IPPPanelServices;
class IPostProcessingDockHost;
class IHistoryHost;
class IProjectFiles;
class IProjectHost;
class IStartPageHost;
class IUndoHost;
class IRawDevelopmentHost;
class ISRPanelHost;
class IToolServices;
class QWidget;

// The program's dialog memory ("lastDialogPath") for a window's file dialogs.
std::unique_ptr<IDialogFolderHost> CreateWindowDialogFolders(CWorkspace& workspace);
// `children`: the usage counters the statistic window shows.
std::unique_ptr<IToolServices> CreateWindowToolServices(CWorkspace& workspace,
                                                        const CMainWindowChildren& children);
// The post-processing dock's panels: presets dock tiles, the variant browser,
// the image preview, the tool windows, the options, undo and the series.
std::unique_ptr<IPPPanelServices> CreateWindowPanelServices(CWorkspace& workspace);
// The post-processing dock's own host: add-ons, counters, the presets dock's
// previews, the preview mode, the texture selector and the geometry painter.
std::unique_ptr<IPostProcessingDockHost> CreateWindowPostProcessingDockHost(CWorkspace& workspace);
// The super-resolution panel's view of the workspace: image size, master
// exposure, preview zoom, crop, save, batch and the options it reads.
std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(CWorkspace& workspace);
// The batch window's host: the HDR operator dock, the presets dock, the
// options and the writers.
std::unique_ptr<IBatchHost> CreateWindowBatchHost(CWorkspace& workspace);
std::unique_ptr<IHDROperatorDockHost> CreateWindowHDRDockHost(CWorkspace& workspace);
std::unique_ptr<IRawDevelopmentHost> CreateWindowRawDevelopmentHost(CWorkspace& workspace);
// The presets dock of the program with its host on the workspace.
HDRPresetsDockWidget* CreateProgramPresetsDock(QWidget* parent, const QString& title, CWorkspace& workspace);
// The workspace's own project loader and saver.
std::unique_ptr<IProjectFiles> CreateWindowProjectFiles(CWorkspace& workspace);
// The hosts of the project, history, undo and start page controllers
// (project_host.cpp, history_host.cpp, undo_host.cpp, start_page_host.cpp,
// beside their controllers).
std::unique_ptr<IProjectHost> CreateWindowProjectHost(CWorkspace& workspace);
std::unique_ptr<IHistoryHost> CreateWindowHistoryHost(CWorkspace& workspace);
std::unique_ptr<IUndoHost> CreateWindowUndoHost(CWorkspace& workspace);
std::unique_ptr<IStartPageHost> CreateWindowStartPageHost(CWorkspace& workspace, CMainWindowChildren& children);
