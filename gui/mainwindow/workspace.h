#pragma once
// CWorkspace: what the program's start builds and wires. It owns the main
// window (a shell: menus, tool bars, dock layout, window settings and its
// events), the docks (built by CWindowDocks) and tool windows built on it,
// the open work with its series link (CWorkSession), the settings store's
// reference, the controllers, the processing's stages and the adapters
// beside them, and hands each the interfaces of the others it calls. It
// implements no interface itself; it connects the window's actions to the
// controllers.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "mainwindow/late_peer.h"
#include "mainwindow/window_actions.h"
#include "mainwindow/window_hosts.h"
#include "windows/common/tool_row.h"
#include "windows/common/window_views.h"

class CContentCatalogue;
class CDisplayStage;
class CSeriesStage;
class CSeriesEdits;
class ISeriesOperations;
class CToolWindowRuns;
class IDisplayStage;
class CControllerHost;
class CExportController;
class CHandOffController;
class CHistoryController;
class CImageStage;
class IHistoryRecord;
class CMainWindowChildren;
class CMessageTarget;
class COpenController;
class COpenTools;
class COptionsStore;
class CPostProcessingStage;
class IPostProcessingStage;
class CProjectController;
class CStartPageController;
class CUndoController;
class CWindowDocks;
class CWindowSettings;
class CWorkSession;
class HDRMainWindow;
class IDownloads;
class IHistoryHost;
class IProgressLink;
class IProjectFiles;
class IProjectHost;
class ISeriesLink;
class IStartPageHost;
class IToolServices;
class IUndoHost;
class IUsageStatistic;
class QUrl;
struct SAppServices;
namespace GUI {
class IOptionsLink;
struct SGuiServices;
}  // namespace GUI
class CPostProcessingLink;
class CPreviewOwner;
class CMainWindowLink;

class CWorkspace {
 public:
  // startPaths: the start's file arguments (empty without arguments).
  // children: null for the program's own children.
  // settings: the program's settings store, kept alive by the caller (null:
  // the workspace keeps its own).
  CWorkspace(const QStringList& startPaths, const QString& operatingSystem,
             std::unique_ptr<CMainWindowChildren> children = nullptr, COptionsStore* settings = nullptr);
  ~CWorkspace();
  CWorkspace(const CWorkspace&) = delete;
  CWorkspace& operator=(const CWorkspace&) = delete;

  // What the window shell calls; the tests reach the other parts through
  // CWorkspaceParts (tests/support/workspace_parts.h).
  HDRMainWindow& window() const { return *m_pWindow; }
  // The open work and its series (null without one).
  CWorkSession& session() const { return *m_pSession; }
  ISeriesLink* series() const;
  COptionsStore& settingsStore() const { return *m_pSettings; }
  CControllerHost& host() const { return *m_pHost; }
  QString userFolder() const { return m_sUserFolder; }
  CProjectController& project() const { return *m_pProject; }
  CStartPageController& startPage() const { return *m_pStartPage; }

  // Outside input: a drop's URLs (the drop handler's table), a second
  // start's paths or message, the window's own start message.
  void dropUrls(const QList<QUrl>& urls);
  void receiveMessages(const QStringList& paths, bool fromOutside);
  void receiveMessage(const QString& message);

 private:
  friend class CWorkspaceParts;
  void InterpretReceivedMessage(const QString& message, bool fromStart);
  void InterpretReceivedArguments(const QStringList& arguments, bool fromStart);
  // Opens example project 1, 2 or 3 from the program folder's
  // "examples/vexo"; it stays marked as an example (never overwritten, never
  // exported) until the next reset.
  void openExampleProject(int number);
  // True only when a project file was written: an example project is never
  // overwritten, and the crash handler must not count it as saved.
  bool saveProjectIfEnabled(const QString& path);
  void recordStartTime();
  void createToolWindows();
  // Hands every part its late peers once all parts, docks, the preview and
  // the tool windows exist; a part called before stops the program.
  void connectParts();
  void distributeShortcuts();
  void connectActions();
  void offerEmergencyProject(const QStringList& startPaths);
  void startDownloads();

  // Declared in the order of their construction; destroyed in the reverse,
  // so nothing outlives what it holds a reference to.
  std::unique_ptr<CMainWindowChildren> m_pChildren;
  std::unique_ptr<COptionsStore> m_pOwnSettings;
  COptionsStore* m_pSettings = nullptr;
  QString m_sUserFolder, m_sHomeFolder, m_sOperatingSystem, m_sOpenCLDevice;
  struct SPrevious;
  std::unique_ptr<SPrevious> m_pPrevious;
  SWindowViews m_views;
  SWindowActions m_actions;
  std::vector<SToolRow> m_toolRows;
  std::vector<SToolWindow> m_toolWindows;
  std::unique_ptr<HDRMainWindow> m_pWindow;
  std::unique_ptr<IProgressLink> m_pProgress;
  std::unique_ptr<CControllerHost> m_pHost;
  std::unique_ptr<CWorkSession> m_pSession;
  // The start page before the dialogs, which link its homepage.
  std::unique_ptr<IStartPageHost> m_pStartPageHost;
  std::unique_ptr<CStartPageController> m_pStartPage;
  std::unique_ptr<CWindowSettings> m_pDialogs;
  std::unique_ptr<CContentCatalogue> m_pContent;
  // What the controllers' and the operator dock's hosts reach that is built
  // after them, handed over by connectParts().
  CLatePeers<SProjectHostPeers> m_projectHostPeers{"project host"};
  CLatePeers<SHistoryHostPeers> m_historyHostPeers{"history host"};
  CLatePeers<SUndoHostPeers> m_undoHostPeers{"undo host"};
  CLatePeers<SOperatorDockHostPeers> m_operatorDockHostPeers{"HDR operator dock host"};
  // The controllers and the hosts that serve them.
  std::unique_ptr<IProjectHost> m_pProjectHost;
  std::unique_ptr<CProjectController> m_pProject;
  std::unique_ptr<IHistoryHost> m_pHistoryHost;
  std::unique_ptr<CHistoryController> m_pHistory;
  std::unique_ptr<IUndoHost> m_pUndoHost;
  std::unique_ptr<CUndoController> m_pUndo;
  std::unique_ptr<COpenTools> m_pOpenTools;
  // The processing's stages, each built after the peers it holds.
  std::unique_ptr<CDisplayStage> m_pDisplay;
  std::unique_ptr<CPostProcessingStage> m_pPostProcessing;
  std::unique_ptr<CSeriesStage> m_pSeries;
  std::unique_ptr<CSeriesEdits> m_pEdits;
  std::unique_ptr<CToolWindowRuns> m_pToolRuns;
  std::unique_ptr<CImageStage> m_pStage;
  std::unique_ptr<CExportController> m_pExport;
  std::unique_ptr<CHandOffController> m_pHandOff;
  std::unique_ptr<COpenController> m_pOpen;
  std::unique_ptr<IProjectFiles> m_pProjectFiles;
  // The app and kit contexts' links to the workspace.
  GUI::SGuiServices* m_pGuiServices = nullptr;
  std::unique_ptr<CMainWindowLink> m_pWindowLink;
  std::unique_ptr<CPostProcessingLink> m_pPostProcessingLink;
  std::unique_ptr<GUI::IOptionsLink> m_pOptionsLink;
  std::unique_ptr<CPreviewOwner> m_pPreviewOwner;
  std::unique_ptr<CMessageTarget> m_pMessageTarget;
  // Built by the start's steps.
  std::unique_ptr<IUsageStatistic> m_pStatistic;
  std::unique_ptr<CWindowDocks> m_pDocks;
  std::unique_ptr<IToolServices> m_pToolServices;
  std::unique_ptr<IDownloads> m_pDownloads;
};
