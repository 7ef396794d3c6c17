#include "mainwindow/workspace.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <optional>

#include "content/user_folder_leftovers.h"
#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/settings_file.h"
#include "instance/instance_message.h"
#include "instance/message_interpreter.h"
#include "kit/combobox.h"
#include "kit/crop_presets.h"
#include "kit/position_picker.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "mainwindow/children.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/hand_off_controller.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/image_stage.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_menus.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/open_tools.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/tool_window_runs.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/window_docks.h"
#include "mainwindow/window_hosts.h"
#include "mainwindow/window_links.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/work_session.h"
#include "options/options_store.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "project/project_file.h"
#include "runtime/product_info.h"
#include "services/app_services.h"
#include "windows/batch/batch.h"
#include "windows/common/series.h"
#include "windows/common/shortcut_manager.h"
#include "windows/common/tool_services.h"
#include "windows/compare/compare.h"
#include "windows/crop/crop.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/presets/presets.h"
#include "windows/historyview/historyview.h"
#include "windows/options/options_window.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "windows/rawdevelopment/rawdevelopment.h"
#include "windows/rawmodule/rawmodule.h"
#include "windows/shortcuts/shortcuts.h"
#include "windows/sidedocks/side_docks.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/stencil/stencil.h"
#include "windows/colormodule/colormodule.h"
#include "windows/timeline/timeline.h"
#include "windows/variantbrowser/variantbrowser.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

unsigned CurrentUtcTime() { return unsigned(QDateTime::currentSecsSinceEpoch()); }

}  // namespace

// What the contexts held before the workspace installed itself.
struct CWorkspace::SPrevious {
  GUI::SGuiServices gui;
  IPostProcessingMainWindow* mainWindow = nullptr;
  const COptionsStore* settings = nullptr;
};

// --- Construction: the start's steps in their order ---------------------------------------

CWorkspace::CWorkspace(const QStringList& startPaths, const QString& operatingSystem,
                       std::unique_ptr<CMainWindowChildren> children, COptionsStore* settings)
    : m_pChildren(children ? std::move(children) : std::make_unique<CMainWindowChildren>()),
      m_pOwnSettings(settings ? nullptr : std::make_unique<COptionsStore>()),
      m_pSettings(settings ? settings : m_pOwnSettings.get()),
      m_sOperatingSystem(operatingSystem),
      m_pPrevious(std::make_unique<SPrevious>()) {
  m_sHomeFolder = QDir::homePath();
  m_sUserFolder = m_sHomeFolder + QStringLiteral("/") + QStringLiteral("Vexo") + QStringLiteral("/");
  m_toolRows = m_pChildren->toolRows();
  m_pWindow = std::make_unique<HDRMainWindow>(*this, m_views, m_actions);
  MP_UI_SetMainWindowStateA(0);
  MP_UI_SetMainWindowStateB(0);
  const double initTicks = MP_GetTicks();

  // The parts and the controllers, each given the fixed peers it calls;
  // connectParts() hands over the late ones once all exist.
  m_pProgress = m_pChildren->createProgress();
  m_pHost = std::make_unique<CControllerHost>(*m_pWindow, m_sUserFolder, *m_pProgress);
  m_pSession = std::make_unique<CWorkSession>(*m_pHost, *m_pSettings, m_views);
  SAppServices& app = AppServices();
  const GUI::SGuiServices& gui = GUI::GuiServices();
  // The start page before the dialogs, which link its homepage.
  m_pStartPageHost = CreateWindowStartPageHost({*m_pWindow, *m_pSession, *m_pChildren, m_sUserFolder, m_actions});
  m_pStartPage = std::make_unique<CStartPageController>(app, gui, *m_pHost, *m_pStartPageHost);
  m_pDialogs = std::make_unique<CWindowSettings>(*m_pWindow, m_sUserFolder, m_sHomeFolder, *m_pSettings, m_views,
                                                 *m_pSession, *m_pStartPage);
  // The curve pages' Save and Load buttons ask the program's curve dialogs.
  PositionPickerContext().selectCurveFileToSave = [this] { return m_pDialogs->selectCurveFileToSave(); };
  PositionPickerContext().selectCurveFileToLoad = [this] { return m_pDialogs->selectCurveFileToLoad(); };
  m_pContent = std::make_unique<CContentCatalogue>(*m_pHost, *m_pDialogs, m_views);
  m_pProjectHost = CreateWindowProjectHost({*m_pWindow, *m_pSession, *m_pDialogs}, m_projectHostPeers);
  m_pProject = std::make_unique<CProjectController>(app, gui, *m_pHost, *m_pProjectHost);
  m_pHistoryHost = CreateWindowHistoryHost({*m_pSession}, m_historyHostPeers);
  m_pHistory = std::make_unique<CHistoryController>(app, gui, *m_pHost, *m_pHistoryHost, *m_pProject);
  m_pUndoHost = CreateWindowUndoHost({*m_pSession, *m_pSettings}, m_undoHostPeers);
  m_pUndo = std::make_unique<CUndoController>(app, gui, *m_pHost, *m_pUndoHost, *m_pProject);
  m_pOpenTools = std::make_unique<COpenTools>(COpenTools::SParts{*m_pWindow, *m_pDialogs, *m_pProgress});
  // The stages take their views from connectParts(), once the docks, the
  // preview and the tool windows exist.
  m_pDisplay = std::make_unique<CDisplayStage>(*m_pHost, *m_pWindow, *m_pSession, std::nullopt, m_actions,
                                               m_pSettings, app);
  m_pPostProcessing = std::make_unique<CPostProcessingStage>(*m_pHost, *m_pDisplay, *m_pSession, *m_pOpenTools,
                                                             std::nullopt, m_actions, m_pSettings, app);
  m_pSeries = std::make_unique<CSeriesStage>(
      *m_pHost, *m_pWindow, *m_pSession,
      SSeriesStagePeers{*m_pDisplay, *m_pPostProcessing, *m_pProject, *m_pUndo, *m_pContent, *m_pStartPage},
      std::nullopt, m_actions, m_pSettings);
  m_pEdits = std::make_unique<CSeriesEdits>(
      *m_pHost, *m_pSession, SSeriesEditPeers{*m_pDisplay, *m_pPostProcessing}, std::nullopt, m_actions, gui);
  m_pToolRuns = std::make_unique<CToolWindowRuns>(
      *m_pHost, *m_pSession, SToolRunPeers{*m_pDisplay, *m_pPostProcessing, *m_pEdits, *m_pUndo}, std::nullopt,
      m_actions, m_pSettings);
  m_pStage = std::make_unique<CImageStage>(*m_pDisplay, *m_pSession, m_views, m_actions);
  m_pExport = std::make_unique<CExportController>(*m_pHost, *m_pSession, *m_pStage, *m_pDialogs, gui);
  m_pHandOff = std::make_unique<CHandOffController>(*m_pHost, *m_pWindow, *m_pSession, *m_pStage, *m_pDialogs,
                                                    *m_pExport, gui);
  m_pOpen = std::make_unique<COpenController>(
      *m_pHost, *m_pSession, *m_pStage, *m_pDialogs, *m_pOpenTools,
      COpenController::SPeers{*m_pSeries, *m_pUndo, *m_pHistory, *m_pContent}, gui);
  m_pProjectFiles = m_pChildren->createProjectFiles();
  if (!m_pProjectFiles) m_pProjectFiles = CreateWindowProjectFiles(*m_pProject);

  // The workspace is the contexts' main window from here on.
  m_pGuiServices = &GUI::GuiServices();
  m_pPrevious->gui = *m_pGuiServices;
  m_pWindowLink = std::make_unique<CMainWindowLink>(
      SMainWindowLinkParts{*m_pWindow, m_actions.info, m_views.preview, m_views.styleSelect});
  m_pGuiServices->pMainWindow = m_pWindowLink.get();
  m_pPrevious->mainWindow = app.pMainWindow;
  m_pPrevious->settings = app.pSettings;
  m_pPostProcessingLink = std::make_unique<CPostProcessingLink>(SPostProcessingLinkParts{
      *m_pWindow, *m_pHost, *m_pSession, *m_pUndo, m_actions.saveProject, m_views.preview});
  app.pMainWindow = m_pPostProcessingLink.get();
  app.pSettings = m_pSettings;
  m_pOptionsLink = std::make_unique<CSettingsOptionsLink>(*m_pSettings);
  m_pPreviewOwner = std::make_unique<CPreviewOwner>(
      SPreviewOwnerParts{*m_pWindow, *m_pHost, *m_pSession, *m_pDisplay, *m_pPostProcessing, *m_pEdits,
                         *m_pToolRuns, *m_pUndo, m_actions.saveProject, m_views.postProcessingDock});
  m_pMessageTarget = std::make_unique<CMessageTarget>(
      SMessageTargetParts{*m_pWindow, *m_pWindow, *m_pHost, *m_pSession, *m_pOpen, *m_pProjectFiles, *m_pSettings,
                          m_actions.saveProject, m_views.batch, m_views.rawDevelopment});

  // The hosts of the docks and windows the children factory builds, each
  // handed the parts it calls.
  const SWindowViews& v = m_views;
  const SPresetsDockHostParts presetsParts{
      *m_pHost,    *m_pSession,  *m_pDisplay,          *m_pPostProcessing, *m_pExport,      *m_pContent,
      *m_pDialogs, *m_pSettings, v.postProcessingDock, v.preview,          v.variantBrowser};
  const SPostProcessingDockHostParts dockParts{*m_pHost,      *m_pSession, *m_pContent,       *m_pPreviewOwner,
                                               v.presetsDock, v.preview,   v.textureSelector, v.geometryPainter};
  const SPanelServicesParts panelParts{*m_pSession,
                                       *m_pDisplay,
                                       *m_pPostProcessing,
                                       *m_pToolRuns,
                                       *m_pUndo,
                                       *m_pExport,
                                       *m_pHandOff,
                                       *m_pDialogs,
                                       *m_pSettings,
                                       m_actions.rawModule,
                                       m_actions.postProcessing,
                                       v.presetsDock,
                                       v.variantBrowser,
                                       v.preview,
                                       v.stencilPainter,
                                       v.selectivePainter,
                                       v.measureModule,
                                       v.colorModule,
                                       v.rawModule,
                                       v.srCompare};
  const SSRPanelHostParts superResolutionParts{*m_pSession, *m_pDisplay, *m_pToolRuns, *m_pExport,
                                               *m_pOpen,    *m_pDialogs, *m_pSettings, v.preview};
  const SOperatorDockHostParts operatorParts{*m_pHost,  *m_pWindow, *m_pSession, *m_pDisplay,
                                             *m_pEdits, *m_pExport, *m_pHandOff, *m_pSettings};
  m_pChildren->setHosts(
      m_pWindow.get(),
      {[this, operatorParts] { return CreateWindowHDRDockHost(operatorParts, m_operatorDockHostPeers); },
       [presetsParts](QWidget* parent, const QString& title) {
         return CreateProgramPresetsDock(parent, title, presetsParts);
       },
       [dockParts] { return CreateWindowPostProcessingDockHost(dockParts); },
       [panelParts] { return CreateWindowPanelServices(panelParts); },
       [superResolutionParts] { return CreateWindowSRPanelHost(superResolutionParts); },
       [this] { return CreateWindowRawDevelopmentHost(*m_pDialogs, m_views.operatorDock); },
       [this] { return CreateWindowDialogFolders(*m_pDialogs); },
       [this]() -> CExposure* {
         ISeriesLink* open = m_pSession->currentSeries();
         return open ? open->master() : nullptr;
       }});

  QDir().mkpath(m_sUserFolder);
  // What killed writes left there (temporaries, staging folders) goes first.
  RemoveUserFolderLeftovers(m_sUserFolder);

  const QString line(61, QLatin1Char('_'));
  MainWindowLog(line);
  MainWindowLog(QStringLiteral("GetProgramID(): ") + ProgramID());
  MainWindowLog(line);

  TimedStep("LoadAllProductSeriesIniInformation", [this] { m_pHandOff->findSiblingPrograms(); });
  TimedStep("LoadAllLinkIniInformation", [this] { m_pStartPage->loadLinkTable(); });
  TimedStep("AddonLoadAllInformation", [this] {
    m_pContent->removeUnusedAddonFiles();
    m_pContent->loadAddons();
  });
  TimedStep("Create m_pHDRStatistic", [this] {
    m_pStatistic = m_pChildren->createStatistic(m_sUserFolder);
    m_pHost->setStatistic(m_pStatistic.get());
    m_pHost->countUse(QStringLiteral("m_iProgramStarted"), 1);
  });
  recordStartTime();
  TimedStep("setStyleSheetFromCSS", [] {
    GUI::StyleManager().loadStyleSheet();
    GUI::InitIconTheme();
  });
  TimedStep("createOptionsWindow", [this] {
    m_views.options = m_pChildren->createOptionsWindow(m_pWindow.get(), *m_pSettings);
    m_pGuiServices->pOptions = m_pOptionsLink.get();
  });
  TimedStep("createToolBars", [this] {
    m_pWindow->createActions(m_toolRows, m_pHandOff->siblingPrograms());
    m_pStartPage->applyHomepageLink();
    connectActions();
    m_pWindow->menus().createMenus();
    if (QMenu* menu = m_pWindow->menus().addonMenu()) m_pContent->fillAddonMenu(*menu);
    m_pWindow->createToolBars();
  });
  m_pWindow->setContextMenuPolicy(Qt::NoContextMenu);
  // Every dock and tool window built from here on finds the cursors loaded.
  LoadCursors();
  m_pDocks = std::make_unique<CWindowDocks>(CWindowDocks::SParts{
      *m_pWindow, *m_pChildren, *m_pHost, *m_pSession, *m_pDisplay, *m_pPostProcessing, *m_pSeries, *m_pEdits,
      *m_pToolRuns, *m_pStartPage, *m_pPreviewOwner, *m_pGuiServices, m_views, m_actions, m_sUserFolder});
  m_pDocks->createDocks();
  createToolWindows();
  TimedStep("createImagePreview", [this] { m_pDocks->createPreview(); });
  connectParts();
  if (m_views.postProcessingDock) m_pContent->loadAIModels();
  TimedStep("createShortCuts", [this] {
    m_pWindow->menus().createShortCuts();
    distributeShortcuts();
  });
  m_pWindow->updateWindowTitle();
  m_pWindow->setAcceptDrops(true);
  m_pWindow->restoreDefaultWindowState();
  m_pHost->countUse(QStringLiteral("m_iWindowsResetted"), -1);
  m_pWindow->saveOrRestoreWindowSettings(false);
  m_pWindow->resetDockLayout();
  m_views.infoDock->setInfoText(m_pStartPage->startPageHtml());
  m_views.startInfoDock->setInfoText(m_pStartPage->startPageHtml());
  MainWindowLog(QString::number(qint64(MP_GetElapsedMs(initTicks))) + QStringLiteral(" ms - MainWindow Init"));
  m_pStartPage->markInitDone();
  offerEmergencyProject(startPaths);
  startDownloads();
  qApp->installEventFilter(m_pWindow.get());
}

CWorkspace::~CWorkspace() {
  PositionPickerContext().selectCurveFileToSave = nullptr;
  PositionPickerContext().selectCurveFileToLoad = nullptr;
  qApp->removeEventFilter(m_pWindow.get());
  // The docks and windows die with the window, after the parts here: none
  // of their signals may reach a part meanwhile.
  for (QObject* child : m_pWindow->findChildren<QObject*>())
    QObject::disconnect(child, nullptr, m_pWindow.get(), nullptr);
  m_pPostProcessing->setCurrentChain(nullptr);
  SAppServices& app = AppServices();
  m_pSession->setSeries(nullptr);
  if (app.pMainWindow == m_pPostProcessingLink.get()) app.pMainWindow = m_pPrevious->mainWindow;
  if (app.pSettings == m_pSettings) app.pSettings = m_pPrevious->settings;
  GUI::SGuiServices& gui = *m_pGuiServices;
  if (gui.pMainWindow == m_pWindowLink.get()) gui.pMainWindow = m_pPrevious->gui.pMainWindow;
  if (gui.pOptions == m_pOptionsLink.get()) gui.pOptions = m_pPrevious->gui.pOptions;
  if (gui.pInfoDock == m_views.infoDock) gui.pInfoDock = m_pPrevious->gui.pInfoDock;
  // The statistic goes before the host and the window that count into it.
  m_pHost->setStatistic(nullptr);
}

ISeriesLink* CWorkspace::series() const { return m_pSession ? m_pSession->currentSeries() : nullptr; }

void CWorkspace::recordStartTime() {
  CReadOnlySettings file(m_sUserFolder + QStringLiteral("starttime.ini"));
  const unsigned now = CurrentUtcTime();
  const unsigned last =
      file.contains(QStringLiteral("StartTime")) ? file.value(QStringLiteral("StartTime")).toUInt() : now;
  const unsigned diff = last < now ? now - last : 0;
  MainWindowLog(QStringLiteral("Start at Current Time: %1").arg(now));
  MainWindowLog(QStringLiteral("Start at Last Time   : %1").arg(last));
  MainWindowLog(QStringLiteral("Start at Difference  : %1").arg(diff));
  UpdateSettingsFile(m_sUserFolder + QStringLiteral("starttime.ini"),
                     [&](QSettings& s) { s.setValue(QStringLiteral("StartTime"), now); });
}

// The table's windows, in its order, each timed under its step, named by
// its id; the docks among them start hidden. What a project reset does to
// them follows their rows; the options window is closed like the
// controlled tool windows.
void CWorkspace::createToolWindows() {
  m_pToolServices =
      CreateWindowToolServices({*m_pHost, *m_pSession, *m_pDisplay, *m_pPostProcessing, *m_pEdits, *m_pToolRuns,
                                *m_pHistory, *m_pExport, *m_pDialogs, *m_pContent, *m_pSettings, *m_pChildren,
                                m_views, m_actions, m_sOperatingSystem, m_sOpenCLDevice});
  const SToolContext context{m_pWindow.get(), m_views, *m_pToolServices};
  m_toolWindows.assign(m_toolRows.size(), SToolWindow{});
  for (size_t i = 0; i < m_toolRows.size(); ++i) {
    const SToolRow& row = m_toolRows[i];
    auto build = [&] {
      m_toolWindows[i] = row.create(context);
      m_toolWindows[i].widget->setObjectName(QLatin1String(row.id));
      if (!m_toolWindows[i].window) m_toolWindows[i].widget->hide();
    };
    if (row.step) TimedStep(row.step, build);
    else build();
  }
  m_views.timelineDock->setHost(m_pUndo.get());
  QObject::connect(m_views.compareDock, &ICompareDock::SigClosed, m_pWindow.get(),
                   [this] { m_actions.compareWindow->setChecked(false); });
  QObject::connect(m_views.timelineDock, &ITimelineDock::SigClosed, m_pWindow.get(),
                   [this] { m_actions.timelineWindow->setChecked(false); });
  m_views.controlledWindows = {m_views.options};
  for (size_t i = 0; i < m_toolRows.size(); ++i) {
    CChildWindow* window = m_toolWindows[i].window;
    const unsigned reset = m_toolRows[i].reset;
    if (!window) continue;
    if (reset & eRejectWhenShown) m_views.dialogs.push_back(window);
    if (reset & eCloseWhenShown) m_views.controlledWindows.push_back(window);
    if (reset & eCloseAlways) m_views.modules.push_back(window);
    if (reset & eForgetSeries) m_views.seriesViews.push_back(window);
  }
  m_pWindow->setToolWindows(m_toolWindows);
}

namespace {

// A view the parts call without a check: every program builds it, so its
// absence is a fault of the build, told by name.
template <class T>
T& RequiredView(T* view, const char* name) {
  if (!view) {
    std::fprintf(stderr, "Vexo: the workspace built no %s\n", name);
    qFatal("the workspace built no %s", name);
  }
  return *view;
}

}  // namespace

// The second phase of the construction: every part, dock, the preview and
// the tool windows exist, and each part gets the late peers it calls. What
// a part reaches before this stops the program with the part's name.
void CWorkspace::connectParts() {
  const SWindowViews& v = m_views;
  IHDROperatorDock& operatorDock = RequiredView(v.operatorDock, "HDR operator dock");
  ITimelineDock& timeline = RequiredView(v.timelineDock, "timeline dock");
  RequiredView(v.exposureDock, "exposure dock");
  RequiredView(v.histogramDock, "histogram dock");
  RequiredView(v.postProcessingDock, "post-processing dock");
  RequiredView(v.compareDock, "compare dock");
  RequiredView(v.infoDock, "info dock");
  RequiredView(v.startInfoDock, "start info dock");
  RequiredView(v.preview, "image preview");
  m_pHost->connectFilterMode([this] { return m_pSession->isFilterMode(); });
  m_pContent->connectProgressDelay([this] { return m_pDisplay->progressDelay(); });
  m_projectHostPeers.connect(
      {*m_actions.saveProject, operatorDock, *m_pDisplay, *m_pPostProcessing, *m_pSeries, *m_pUndo, *m_pHistory});
  m_historyHostPeers.connect(
      {v.historyView, *m_actions.postProcessing, v.presetsDock, *m_pDisplay, *m_pExport, *m_pOpen});
  m_undoHostPeers.connect({timeline, v.presetsDock, *m_actions.getUndo, *m_actions.saveProject,
                           *m_actions.postProcessing, *m_pDisplay, *m_pSeries, *m_pExport});
  m_operatorDockHostPeers.connect({v.rawDevelopment, v.preview});
  m_pOpenTools->connect(
      {operatorDock, v.rawDevelopment, v.batch, v.options, *m_pDisplay, *m_pPostProcessing, *m_pExport});
  m_pDisplay->connectViews(SDisplayViews::Of(v));
  m_pPostProcessing->connectViews(SPostProcessingViews::Of(v));
  m_pSeries->connectViews(SSeriesViews::Of(v));
  m_pEdits->connectViews(SSeriesEditViews::Of(v));
  m_pToolRuns->connectViews(SToolRunViews::Of(v));
}

// One manager hands the table to the windows with categories of their own
// and then holds everything they received for the shortcut page.
void CWorkspace::distributeShortcuts() {
  CShortcutManager manager(QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini"));
  manager.SetCategory(QStringLiteral("Menu"));
  for (QAction* a : m_pWindow->menus().menuShortcutActions()) manager.GetKeySequence(a->objectName(), 0);
  manager.SetCategory(QStringLiteral("Other"));
  for (const char* name : {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize"})
    manager.GetKeySequence(QLatin1String(name), 0);
  if (m_views.historyView) m_views.historyView->setShortcuts(&manager);
  if (m_views.variantBrowser) m_views.variantBrowser->setShortcuts(&manager);
  if (m_views.srCompare) m_views.srCompare->SetShortcuts(&manager);
  if (m_views.stencilPainter) m_views.stencilPainter->SetShortcuts(&manager);
  if (m_views.colorModule) m_views.colorModule->SetShortcuts(&manager);
  if (m_views.rawModule) m_views.rawModule->SetShortcuts(&manager);
  if (m_views.cropWindow) m_views.cropWindow->SetShortcuts(&manager);
  if (m_views.shortcutPage) m_views.shortcutPage->createShortcutPage(&manager);
}

// What each of the window's actions does.
void CWorkspace::connectActions() {
  const SWindowActions& a = m_actions;
  QObject* context = m_pWindow.get();
  auto on = [context](QAction* action, std::function<void()> work) {
    QObject::connect(action, &QAction::triggered, context, [work = std::move(work)] { work(); });
  };
  // Files and projects.
  on(a.newProject, [this] { m_pSeries->newProjectFromAction(); });
  on(a.openProject, [this] { m_pProject->openProjectFromAction(QString()); });
  on(a.example1, [this] { openExampleProject(1); });
  on(a.example2, [this] { openExampleProject(2); });
  on(a.example3, [this] { openExampleProject(3); });
  on(a.saveProject, [this] { m_pProject->saveProject(); });
  on(a.saveProjectAs, [this] { m_pProject->saveProjectAs(); });
  on(a.loadImage, [this] { m_pOpen->loadImageFromAction(QString(), true); });
  on(a.imageBrowser, [this] { m_pOpen->browseSeries(); });
  on(a.history, [this] { m_pHistory->show(); });
  on(a.saveResultImage, [this] { m_pExport->saveResult(QString(), false); });
  on(a.setUndo, [this] { m_pUndo->setUndo(); });
  on(a.getUndo, [this] { m_pUndo->getUndo(); });
  // The stages and their windows.
  on(a.rawModule, [this] { m_pToolRuns->runRawModule(); });
  on(a.editExposureLatitude, [this] { m_pPostProcessing->editExposureLatitude(); });
  on(a.postProcessing, [this] { m_pPostProcessing->postProcessing(!m_actions.postProcessing->isChecked()); });
  on(a.rawDevelopment, [this] { m_pOpenTools->runRawDevelopment(); });
  on(a.restoreDefaultWindowState, [this] {
    m_pWindow->restoreDefaultWindowState();
    m_pStartPage->resetWelcomeSwitch();
  });
  on(a.properties, [this] { m_pToolRuns->runOptionsWindow(); });
  on(a.resetInterface, [this] { m_pWindow->resetInterfaceSettings(); });
  on(a.resetCalcSettings, [this] { m_pToolRuns->resetCalculationSettings(); });
  on(a.batchProcessing, [this] { m_pOpen->batchProcessing(); });
  // The links and the update check.
  on(a.homepage, [this] { m_pStartPage->openHomepage(); });
  on(a.youtubeManual, [this] { m_pStartPage->openYoutubeManual(); });
  on(a.videoManual, [this] { m_pStartPage->openVideoManual(); });
  on(a.newsletter, [this] { m_pStartPage->openNewsletter(); });
  on(a.orderPage, [this] { m_pStartPage->openOrderPage(); });
  on(a.updateCheck, [this] { m_pStartPage->updateCheckOnMenu(); });
  QObject::connect(a.logoButton, &QPushButton::clicked, context, [this] { m_pStartPage->logoClicked(); });
  // The add-ons.
  on(a.importAddon, [this] { m_pContent->importAddonClicked(); });
  on(a.removeAddon, [this] { m_pContent->removeAddonClicked(); });
  on(a.infoAddon, [this] { m_pContent->infoAddonClicked(); });
  // Printing and sending.
  on(a.printResultImage, [this] { m_pExport->printResultImage(); });
  on(a.clipboardResultImage, [this] { m_pExport->clipboardResultImage(); });
  on(a.sendResultImageTo, [this] { m_pHandOff->sendResultImageToAction(); });
  for (int i = 0; i < 12; ++i)
    on(a.sendResultImageToNo[size_t(i)], [this, i] { m_pHandOff->sendResultImageToNoAction(i); });
  on(a.sendResultImageToLumora, [this] { m_pHandOff->sendResultImageToLumora(); });
  // The last choice is selected again before a new one is stored.
  GUI::CComboBox* siblings = m_pWindow->menus().siblingBox();
  m_pHandOff->attachSiblingBox(siblings);
  QObject::connect(siblings, &QComboBox::currentIndexChanged, context,
                   [this](int index) { m_pHandOff->siblingChosen(index); });
}

void CWorkspace::offerEmergencyProject(const QStringList& startPaths) {
  const QString project = m_sUserFolder + QStringLiteral("Recover") + QStringLiteral(".vexoProject");
  const QString dataFolder = m_sUserFolder + QStringLiteral("Recover") + QStringLiteral(".vexodata");
  QStringList message = startPaths;
  bool asked = false, yes = false;
  if (startPaths.isEmpty() && QFileInfo(project).isFile()) {
    asked = true;
    yes = m_pHost->ask(Tr("Automatisch gespeichertes Projekt"),
                       Tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                       true);
    if (yes) message << project;
  }
  if (!message.isEmpty()) InterpretReceivedArguments(message, true);
  m_pWindow->updateWindowTitle();
  if (asked && QFileInfo(project).isFile()) {
    QFile::remove(project);
    removeDir(dataFolder);  // never what a link there leads to
    if (yes) {
      m_pProject->clearProjectPath();
      m_pWindow->updateWindowTitle();
      SetProjectUnsaved(*m_actions.saveProject, *m_pSession, true);
    }
  }
}

void CWorkspace::startDownloads() {
  m_pDownloads = m_pChildren->createDownloads(m_pWindow.get());
  const QString prefix = QString(ProductName() + QLatin1Char(' ') + ProductEdition()).remove(QLatin1Char('#'));
  QString version = (QStringLiteral("/products/int/") + QStringLiteral("versions") + QStringLiteral(".ini"));
  version.remove(QLatin1Char('#'));
  if (m_pDownloads->start(version, m_pWindow.get(),
                          [this](const QByteArray& data) { m_pStartPage->versionTextDownloaded(data); }))
    MainWindowLog(QStringLiteral("Starting Download: ") + m_pDownloads->serverUrl() + version);
  QString stat = QStringLiteral("/products/int/") + prefix + QStringLiteral("_Windows") +
                 QStringLiteral(" 64-Bit") + QStringLiteral(".txt");
  stat.remove(QLatin1Char('#')).remove(QStringLiteral("& "));
  if (m_pDownloads->start(stat, m_pWindow.get(),
                          [this](const QByteArray& data) { m_pStartPage->statTextDownloaded(data); }))
    MainWindowLog(QStringLiteral("Starting Download (") + m_pDownloads->serverUrl() + stat + QStringLiteral(")"));
}

// --- Outside input ----------------------------------------------------------------------------

void CWorkspace::dropUrls(const QList<QUrl>& urls) {
  if (m_pHost->refuseInFilterMode(1)) return;
  m_pWindow->activateWindow();
  m_pWindow->raise();
  if (urls.size() > 1) {
    m_pHost->inform(Tr("Warnung"), Tr("Bitte nur eine Datei einladen."), Tr("Ok"));
    return;
  }
  if (urls.isEmpty()) return;
  const QString path = urls.front().toLocalFile();
  MainWindowLog(path);
  if (path.endsWith(QStringLiteral(".vexoProject"), Qt::CaseSensitive)) {
    m_pHost->countUse(QStringLiteral("m_iDragDropLoadProject"), 1);
    m_pProjectFiles->openProject(path);
  } else if (path.endsWith(QStringLiteral(".lif"), Qt::CaseSensitive)) {
    receiveMessages(QStringList{path}, false);
  } else if (QFileInfo(path).isDir()) {
    m_pHost->countUse(QStringLiteral("m_iDragDropLoadFolder"), 1);
    if (m_views.batch) m_views.batch->setSourcePath(path);
    QTimer::singleShot(10, m_pWindow.get(), [this] { m_pOpen->browseSeries(); });
  } else {
    m_pHost->countUse(QStringLiteral("m_iDragDropLoadImage"), 1);
    m_pOpen->loadImage(path, true);
  }
}

// A second start's argument list: each item is one path.
void CWorkspace::receiveMessages(const QStringList& paths, bool fromOutside) {
  if (fromOutside) MainWindowLog(QStringLiteral("Message received: ") + JoinArguments(paths));
  InterpretReceivedArguments(paths, false);
}

// A message as one text: the interpreter finds the paths in it again.
void CWorkspace::receiveMessage(const QString& message) {
  MainWindowLog(QStringLiteral("Message received: ") + message);
  InterpretReceivedMessage(message, false);
}

void CWorkspace::InterpretReceivedMessage(const QString& message, bool fromStart) {
  ::InterpretReceivedMessage(*m_pMessageTarget, message, fromStart);
}

void CWorkspace::InterpretReceivedArguments(const QStringList& arguments, bool fromStart) {
  ::InterpretReceivedArguments(*m_pMessageTarget, arguments, fromStart);
}

// --- Projects -----------------------------------------------------------------------------

void CWorkspace::openExampleProject(int number) {
  if (m_pHost->refuseInFilterMode(1)) return;
  // The program folder is the working folder the program starts in.
  const QString path = QDir::currentPath() + QStringLiteral("/examples/") + QStringLiteral("vexo/") +
                       QString::number(number) + QLatin1String(kProjectExtension);
  // Marked only once it is open: the reset before the load still asks
  // about unsaved work (and clears the mark of an example open before); a
  // refused open leaves the open project and its mark as they were.
  m_pProject->openProject(path);
  if (m_pProject->projectPath() == path && series()) m_pSession->markExampleProject(true);
}

bool CWorkspace::saveProjectIfEnabled(const QString& path) {
  if (!m_actions.saveProjectAs->isEnabled()) return false;
  m_pProject->setProjectPath(path);
  if (m_pSession->exampleProjectOpen()) {
    m_pHost->inform(Tr("Info"), Tr("Beispielprojekte können nicht überschrieben werden."), Tr("Ok"));
    return false;
  }
  return m_pProjectFiles->saveProject(path);
}

// --- The tile previews ----------------------------------------------------------------------

void CPreviewPause::pause(const QAction& postProcessing, IPresetsDock* presetsDock) {
  m_pPaused = postProcessing.isChecked() ? presetsDock : nullptr;
  if (m_pPaused) m_pPaused->stopPreviewTimer();
}

void CPreviewPause::resume() {
  if (m_pPaused) m_pPaused->updatePreviews(true);
  m_pPaused = nullptr;
}
