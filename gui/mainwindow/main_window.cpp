#include "mainwindow/main_window.h"

#include "kit/crop_presets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cstdio>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/taskpool.h"
#include "content/user_folder_leftovers.h"
#include "core/parameters.h"
#include "instance/instance_message.h"
#include "kit/combobox.h"
#include "kit/messagebox.h"
#include "kit/position_picker.h"
#include "kit/prompt.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "mainwindow/children.h"
#include "windows/options/options_window.h"
#include "windows/exposure/exposure_dock.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/main_window_files.h"
#include "postprocessing/sr_panel.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_hosts.h"
#include "windows/common/tool_services.h"
#include "windows/sidedocks/side_docks.h"
#include "postprocessing/post_processing.h"
#include "project/project_file.h"
#include "runtime/product_info.h"
#include "services/app_services.h"
#include "core/settings_file.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

unsigned CurrentUtcTime() { return unsigned(QDateTime::currentSecsSinceEpoch()); }

}  // namespace

void MainWindowLog(const QString& line) {
  if (GUI::ILogSink* sink = GUI::GuiServices().pLog) {
    sink->logLine(line);
    return;
  }
  std::fputs(line.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void HDRMainWindow::timed(const char* step, const std::function<void()>& work) {
  const double t = MP_GetTicks();
  work();
  MainWindowLog(QString::number(qint64(MP_GetElapsedMs(t))) + QStringLiteral(" ms - ") + QLatin1String(step));
}

// --- Construction -------------------------------------------------------------------------

HDRMainWindow::HDRMainWindow(int openCLError, const QStringList& startPaths, const QString& operatingSystem,
                             std::unique_ptr<CMainWindowChildren> children, COptionsStore* settings)
    : QMainWindow(nullptr),
      m_pChildren(children ? std::move(children) : std::make_unique<CMainWindowChildren>()),
      m_pOwnSettings(settings ? nullptr : std::make_unique<COptionsStore>()),
      m_pSettings(settings ? settings : m_pOwnSettings.get()),
      m_pRuntime(std::make_unique<SRuntimeSettings>()) {
  (void)openCLError;
  m_pChildren->setMainWindow(this, &m_views, &m_actions);
  m_toolRows = m_pChildren->toolRows();
  setDockOptions(QMainWindow::DockOptions());
  // 1360 x 750, but never more than the screen offers: a 1920 x 1080 screen
  // scaled by 150 % is 1280 x 720, and a larger minimum pushes the window
  // and its docks off the screen even when it is maximised.
  QSize minimum(1360, 750);
  if (QScreen* screen = QGuiApplication::primaryScreen()) minimum = minimum.boundedTo(screen->availableSize());
  setMinimumSize(minimum);
  m_sOperatingSystem = operatingSystem;
  m_uiStartTime = CurrentUtcTime();
  m_bCenterPreviewPending = true;
  m_bExampleProjectLoaded = false;
  MP_UI_SetMainWindowStateA(0);
  MP_UI_SetMainWindowStateB(0);
  const double initTicks = MP_GetTicks();
  m_pProgress = m_pChildren->createProgress();
  createProjectController();
  createHistoryController();
  createUndoController();
  createStartPageController();
  m_pProjectFiles = m_pChildren->createProjectFiles();
  if (!m_pProjectFiles) m_pProjectFiles = CreateWindowProjectFiles(*this);

  // The window is the services' main window from here on.
  m_pGuiServices = &GUI::GuiServices();
  m_previousGuiServices = *m_pGuiServices;
  m_pGuiServices->pMainWindow = this;
  m_pPreviousMainWindow = AppServices().pMainWindow;
  m_pPreviousSettings = AppServices().pSettings;
  AppServices().pMainWindow = this;
  AppServices().pSettings = m_pSettings;
  m_pOptionsLink = std::make_unique<CSettingsOptionsLink>(*m_pSettings);
  m_pExport = std::make_unique<CExportController>(*this, *this, *this, *this, *this, *m_pGuiServices);
  m_pOpen = std::make_unique<COpenController>(*this, *this, *this, *this, *this, *m_pGuiServices);

  m_sHomePath = QDir::homePath();
  m_sUserFolder = m_sHomePath + QStringLiteral("/") + QStringLiteral("Vexo") + QStringLiteral("/");
  QDir().mkpath(m_sUserFolder);
  // What killed writes left there (temporaries, staging folders) goes first.
  RemoveUserFolderLeftovers(m_sUserFolder);

  const QString line(61, QLatin1Char('_'));
  MainWindowLog(line);
  MainWindowLog(QStringLiteral("GetProgramID(): ") + GetProgramID());
  MainWindowLog(line);

  timed("LoadAllProductSeriesIniInformation", [this] { LoadAllProductSeriesIniInformation(); });
  timed("LoadAllLinkIniInformation", [this] { m_pStartPage->loadLinkTable(); });
  timed("AddonLoadAllInformation", [this] {
    removeUnusedAddonFiles();
    loadAddons();
  });
  timed("Create m_pHDRStatistic", [this] {
    m_pHDRStatistic = m_pChildren->createStatistic(m_sUserFolder);
    if (m_pHDRStatistic) m_pHDRStatistic->AddToCounter(QStringLiteral("m_iProgramStarted"), 1);
  });
  recordStartTime();
  timed("setStyleSheetFromCSS", [] {
    GUI::StyleManager().loadStyleSheet();
    GUI::InitIconTheme();
  });
  timed("createOptionsWindow", [this] {
    m_views.options = m_pChildren->createOptionsWindow(this, *m_pSettings);
    m_pGuiServices->pOptions = m_pOptionsLink.get();
  });
  timed("createToolBars", [this] {
    createUI();
    createMenus();
    createAddonMenu();
    createToolBars();
  });
  setContextMenuPolicy(Qt::NoContextMenu);
  // Every dock and tool window built from here on finds the cursors loaded.
  LoadCursors();
  createDocks();
  createToolWindows();
  loadAIModels();
  timed("createImagePreview", [this] {
    m_views.preview = new HDRImagePreview(this, this, toolBarImage, nullptr);
    setCentralWidget(m_views.preview);
    PositionPickerContext().pMainPreviewLabel = m_views.preview->m_pPreviewLabel;
    m_views.preview->hide();
    toolBarImage->hide();
    connect(m_views.preview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_views.preview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_views.preview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_actions.frameColor, &QAction::toggled, m_views.preview, &HDRImagePreview::updateFrameColor);
  });
  createProcessingController();
  timed("createShortCuts", [this] { createShortCuts(); });
  buildFileFilters();
  updateWindowTitle();
  setAcceptDrops(true);
  restoreDefaultWindowState();
  if (m_pHDRStatistic) m_pHDRStatistic->AddToCounter(QStringLiteral("m_iWindowsResetted"), -1);
  saveOrRestoreWindowSettings(false);
  resetDockLayout();
  m_views.infoDock->setInfoText(startPageHtml());
  m_views.startInfoDock->setInfoText(startPageHtml());
  MainWindowLog(QString::number(qint64(MP_GetElapsedMs(initTicks))) + QStringLiteral(" ms - MainWindow Init"));
  m_pStartPage->markInitDone();
  offerEmergencyProject(startPaths);
  startDownloads();
  qApp->installEventFilter(this);
}

void HDRMainWindow::recordStartTime() {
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

namespace {

// A dock of the stages: named, hidden until a stage shows it, and (for the
// four stage docks) reporting when it becomes visible.
template <class Dock>
Dock* Placed(Dock* dock, const char* objectName, HDRMainWindow* window, bool stageDock) {
  dock->setObjectName(QLatin1String(objectName));
  dock->hide();
  if (stageDock)
    QObject::connect(dock, &QDockWidget::visibilityChanged, window, &HDRMainWindow::dockVisibilityChanged);
  return dock;
}

}  // namespace

void HDRMainWindow::createDocks() {
  timed("createExposureDock", [this] {
    auto* dock = new HDRExposureDockWidget(Tr("Belichtungsreihe"), this,
                                           [this]() -> ISeriesLink* { return m_pExposureSeries.get(); });
    m_views.exposureDock = Placed(dock, "m_pExposureSeriesDock", this, true);
    HDRExposureGroupBox* box = m_views.exposureDock->m_pExposureGroupBox;
    connect(box, &HDRExposureGroupBox::activateExposure, this, &HDRMainWindow::activateExposure);
    connect(box, &HDRExposureGroupBox::syntheticExposure, this, &HDRMainWindow::syntheticExposure);
    connect(box, &HDRExposureGroupBox::deleteExposure, this, &HDRMainWindow::deleteExposure);
    connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRMainWindow::displayExposureColour);
    connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this, &HDRMainWindow::displayExposureWeightmap);
    connect(box, &HDRExposureGroupBox::globalWeightChanged, this, &HDRMainWindow::globalWeightChanged);
    connect(box, &HDRExposureGroupBox::synExposureValueChanged, this, &HDRMainWindow::synExposureValueChanged);
    connect(dock, &HDRExposureDockWidget::analyseExposureSeriesRequested, this, [this] {
      addToCounter(QStringLiteral("m_iAnalyseExposureSeries"), 1);
      analyseExposureSeries();
    });
    connect(dock, &HDRExposureDockWidget::reverseExposureOrderRequested, this,
            &HDRMainWindow::reverseExposureOrder);
    connect(dock, &HDRExposureDockWidget::skipImagesRequested, this, &HDRMainWindow::skipImages);
    connect(dock, &HDRExposureDockWidget::activateAllExposuresRequested, this,
            &HDRMainWindow::activateAllExposures);
  });
  timed("createHDROperatorDock", [this] {
    m_views.operatorDock =
        Placed(m_pChildren->createHDROperatorDock(this, Tr("HDR Algorithmen")), "m_pHDROperatorDock", this, true);
    connect(m_views.operatorDock, &IHDROperatorDock::operatorUpdated, this, &HDRMainWindow::operatorUpdated);
    connect(m_views.operatorDock, &IHDROperatorDock::operatorUpdatedForced, this,
            &HDRMainWindow::operatorUpdatedForced);
  });
  timed("createExifDock", [this] {
    m_views.exifDock =
        Placed(m_pChildren->createExifDock(this, Tr("Exif-Informationen")), "m_pExifDock", this, false);
    connect(m_views.exifDock, &IExifDock::closeClicked, this, &HDRMainWindow::exifDockClosed);
  });
  timed("createHistogramDock", [this] {
    m_views.histogramDock =
        Placed(new HDRHistogramDockWidget(Tr("HDR-Histogramm"), this), "m_pHistogramDock", this, false);
    connect(m_views.histogramDock, &HDRHistogramDockWidget::updateHistogram, this,
            &HDRMainWindow::updateHistogram);
    connect(m_views.histogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_views.histogramDock, &HDRHistogramDockWidget::closeClicked, this,
            &HDRMainWindow::histogramDockClosed);
  });
  timed("createPostProcessingDock", [this] {
    m_views.postProcessingDock = Placed(m_pChildren->createPostProcessingDock(this, Tr("Expertenmodus")),
                                        "m_pPostProcessingDockWidget", this, false);
    m_views.postProcessingDock->SetSettingsFolder(m_sUserFolder);
    m_views.postProcessingDock->LoadStencilPainterSettings();
    m_views.postProcessingDock->ResetSRZoomPreset();
  });
  timed("createPresetDock", [this] {
    m_views.presetsDock =
        Placed(m_pChildren->createPresetsDock(this, Tr("Voreinstellungen")), "m_pPresetsDockWidget", this, true);
    connect(m_views.presetsDock, &IPresetsDock::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    connect(m_views.presetsDock,
            qOverload<CPostProcessing*, HDRPresetGroupBox*>(&IPresetsDock::updatePostProcessing), this,
            qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRMainWindow::updatePostProcessing));
    connect(m_views.presetsDock,
            qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&IPresetsDock::updatePostProcessing), this,
            qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRMainWindow::updatePostProcessing));
  });
  connect(m_views.postProcessingDock, &QDockWidget::visibilityChanged, this,
          &HDRMainWindow::dockVisibilityChanged);
  connect(m_views.postProcessingDock, &IPostProcessingDockWidget::updateCurrentPostProcessing, this,
          &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
  timed("createStartScreen", [this] { m_pStartPage->createStartScreen(); });
  timed("createInfoDock", [this] {
    m_views.infoDock = new HDRInfoDockWidget(Tr("Informationen"), this);
    m_views.infoDock->setObjectName(QStringLiteral("m_pInfoDockWidget"));
    m_views.infoDock->hide();
    connect(m_views.infoDock, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    m_pGuiServices->pInfoDock = m_views.infoDock;
  });
  timed("createInfoDockStart", [this] {
    m_views.startInfoDock = new HDRInfoDockWidget(QString(), this);
    m_views.startInfoDock->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    m_views.startInfoDock->setVisible(true);
    m_views.startInfoDock->setCenteredContentMode(true);
    m_views.startInfoDock->setTitleBarWidget(new QWidget());
    m_views.startInfoDock->setSizeLocked(false);
  });
  timed("createRAWDevelopmentWindow",
        [this] { m_views.rawDevelopment = m_pChildren->createRawDevelopmentWindow(this); });
  // The style follows the style manager's announcements.
  connect(&GUI::StyleManager(), &GUI::CStyleManager::styleChanged, this, [this] {
    m_pStartPage->buildStartPageHtml();
    if (m_views.preview) m_views.preview->restyleFrame();
  });
}

// The table's windows, in its order, each timed under its step, named by
// its id; the docks among them start hidden.
void HDRMainWindow::createToolWindows() {
  m_pToolServices = CreateWindowToolServices(*this, m_views, m_actions, *m_pChildren);
  const SToolContext context{this, m_views, *m_pToolServices};
  m_toolWindows.assign(m_toolRows.size(), SToolWindow{});
  for (size_t i = 0; i < m_toolRows.size(); ++i) {
    const SToolRow& row = m_toolRows[i];
    auto build = [&] {
      m_toolWindows[i] = row.create(context);
      m_toolWindows[i].widget->setObjectName(QLatin1String(row.id));
      if (!m_toolWindows[i].window) m_toolWindows[i].widget->hide();
    };
    if (row.step) timed(row.step, build);
    else build();
  }
  m_views.timelineDock->setHost(m_pUndo.get());
  connect(m_views.compareDock, &ICompareDock::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
  connect(m_views.timelineDock, &ITimelineDock::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
  // What a project reset does to them, by their rows; the options window is
  // closed like the controlled tool windows.
  m_views.controlledWindows = {m_views.options};
  for (size_t i = 0; i < m_toolRows.size(); ++i) {
    IChildWindow* window = m_toolWindows[i].window;
    const unsigned reset = m_toolRows[i].reset;
    if (!window) continue;
    if (reset & eRejectWhenShown) m_views.dialogs.push_back(window);
    if (reset & eCloseWhenShown) m_views.controlledWindows.push_back(window);
    if (reset & eCloseAlways) m_views.modules.push_back(window);
    if (reset & eForgetSeries) m_views.seriesViews.push_back(window);
  }
}

void HDRMainWindow::offerEmergencyProject(const QStringList& startPaths) {
  const QString project = m_sUserFolder + QStringLiteral("Recover") + QStringLiteral(".vexoProject");
  const QString dataFolder = m_sUserFolder + QStringLiteral("Recover") + QStringLiteral(".vexodata");
  QStringList message = startPaths;
  bool asked = false, yes = false;
  if (startPaths.isEmpty() && QFileInfo(project).isFile()) {
    asked = true;
    yes =
        askYesNo(Tr("Automatisch gespeichertes Projekt"),
                 Tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"), true);
    if (yes) message << project;
  }
  if (!message.isEmpty()) InterpretReceivedArguments(message, true);
  updateWindowTitle();
  if (asked && QFileInfo(project).isFile()) {
    QFile::remove(project);
    removeDir(dataFolder);  // never what a link there leads to
    if (yes) {
      m_pProject->clearProjectPath();
      updateWindowTitle();
      m_actions.saveProject->setEnabled(true);
    }
  }
}

void HDRMainWindow::startDownloads() {
  m_pDownloads = m_pChildren->createDownloads(this);
  const QString prefix = QString(ProductName() + QLatin1Char(' ') + ProductEdition()).remove(QLatin1Char('#'));
  QString version = (QStringLiteral("/products/int/") + QStringLiteral("versions") + QStringLiteral(".ini"));
  version.remove(QLatin1Char('#'));
  if (m_pDownloads->start(version, this, SLOT(getDownloadedVersionText(QByteArray))))
    MainWindowLog(QStringLiteral("Starting Download: ") + m_pDownloads->serverUrl() + version);
  QString stat = QStringLiteral("/products/int/") + prefix + QStringLiteral("_Windows") +
                 QStringLiteral(" 64-Bit") + QStringLiteral(".txt");
  stat.remove(QLatin1Char('#')).remove(QStringLiteral("& "));
  if (m_pDownloads->start(stat, this, SLOT(getDownloadedStatText(QByteArray))))
    MainWindowLog(QStringLiteral("Starting Download (") + m_pDownloads->serverUrl() + stat + QStringLiteral(")"));
}

HDRMainWindow::~HDRMainWindow() {
  qApp->removeEventFilter(this);
  // The children die after this body; none may reach the window meanwhile,
  // nor the style manager its menus afterwards.
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
  GUI::StyleManager().setStyleMenus(GUI::SStyleMenus());
  // The sibling-program choice joins the tool bar only when siblings were
  // found; without them nothing else owns it.
  if (m_pLumoraComboBox && !m_pLumoraComboBox->parent()) delete m_pLumoraComboBox;
  m_pLumoraComboBox = nullptr;
  m_pProcessing->forgetCurrentChain();
  m_pExposureSeries.reset();
  if (AppServices().pMainWindow == this) AppServices().pMainWindow = m_pPreviousMainWindow;
  if (AppServices().pSettings == m_pSettings) AppServices().pSettings = m_pPreviousSettings;
  GUI::SGuiServices& gui = *m_pGuiServices;
  if (gui.pMainWindow == this) gui.pMainWindow = m_previousGuiServices.pMainWindow;
  if (gui.pOptions == m_pOptionsLink.get()) gui.pOptions = m_previousGuiServices.pOptions;
  if (gui.pInfoDock == m_views.infoDock) gui.pInfoDock = m_previousGuiServices.pInfoDock;
}

// --- Prompts ---------------------------------------------------------------------------

bool HDRMainWindow::askYesNo(const QString& title, const QString& text, bool acceptDefault) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eQuestion;
  p.pParent = this;
  p.strTitle = title;
  p.strText = text;
  p.strAccept = Tr("Ja");
  p.strReject = Tr("Nein");
  p.bAcceptDefault = acceptDefault;
  return GUI::GuiServices().prompt().ask(p).bAccepted;
}

void HDRMainWindow::information(const QString& title, const QString& text, const QString& button) {
  GUI::Information(this, title, text, button, true, false);
}

void HDRMainWindow::showCriticalError(const QString& title, const QString& text) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eError;
  p.pParent = this;
  p.strTitle = title;
  p.strText = text;
  p.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(p);
}

// --- Services ---------------------------------------------------------------------------

void HDRMainWindow::addToCounter(const QString& counter, int value) {
  if (m_pHDRStatistic) m_pHDRStatistic->AddToCounter(counter, value);
}

bool HDRMainWindow::isInfoActionChecked() const { return m_actions.info && m_actions.info->isChecked(); }

void HDRMainWindow::setActiveSliderName(const QString& name) {
  if (m_views.preview) m_views.preview->setActiveSliderName(name);
}

void HDRMainWindow::setPressedSliderButtonName(const QString& text) {
  if (m_views.preview) m_views.preview->setPressedSliderButtonName(text);
}

void HDRMainWindow::enableSaveAction() { m_actions.saveProject->setEnabled(true); }

void HDRMainWindow::deselectTimeline() {
  if (m_views.timelineDock) m_views.timelineDock->deselectAll();
}

void HDRMainWindow::previewChangeFinished() {
  enableSaveAction();
  if (incrementChangeCounter() > 2) deselectTimeline();
  updateWindowTitle();
}

void HDRMainWindow::finishPreviewChange(bool changed) {
  if (m_views.preview) m_views.preview->finishChange(changed);
}

void HDRMainWindow::setPreviewChangePending(bool pending) {
  if (m_views.preview) m_views.preview->setChangePending(pending);
}

void HDRMainWindow::centerPreviewOnce() {
  if (MP_UI_GetBatchMode() || !m_bCenterPreviewPending || !m_views.preview) return;
  m_views.preview->centerView();
  m_bCenterPreviewPending = false;
}

bool HDRMainWindow::statusSource(SStatus* s) const {
  const ISeriesLink* series = m_pExposureSeries.get();
  if (!series) return false;
  const CExposure* master = series->master();
  s->name = master ? master->FilePath : QString();
  if (!m_sVideoFilePath.isEmpty()) s->name = m_sVideoFilePath;
  s->exposures = series->exposureCount();
  s->width = series->width();
  s->height = series->height();
  const bool preview = m_pRuntime->m_bPreviewMode;
  s->shownWidth = preview ? series->previewWidth() : series->width();
  s->shownHeight = preview ? series->previewHeight() : series->height();
  s->iso = master ? master->m_iISO : -1;
  s->model = master ? master->m_strModel : QString();
  s->reduction = std::max(1, MP_UI_GetPreviewReduction());
  return true;
}

// --- Outside input: drop, second start, crop, RAW module --------------------------------

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!isFilterMode() && (!data || !data->hasUrls())) return;
  if (!isFilterMode()) event->acceptProposedAction();
  dropUrls(data && data->hasUrls() ? data->urls() : QList<QUrl>());
}

void HDRMainWindow::dropUrls(const QList<QUrl>& urls) {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return;
  }
  activateWindow();
  raise();
  if (urls.size() > 1) {
    information(Tr("Warnung"), Tr("Bitte nur eine Datei einladen."), Tr("Ok"));
    return;
  }
  if (urls.isEmpty()) return;
  const QString path = urls.front().toLocalFile();
  MainWindowLog(path);
  if (path.endsWith(QStringLiteral(".vexoProject"), Qt::CaseSensitive)) {
    addToCounter(QStringLiteral("m_iDragDropLoadProject"), 1);
    m_pProjectFiles->openProject(path);
  } else if (path.endsWith(QStringLiteral(".lif"), Qt::CaseSensitive)) {
    receiveMessages(QStringList{path});
  } else if (QFileInfo(path).isDir()) {
    addToCounter(QStringLiteral("m_iDragDropLoadFolder"), 1);
    if (m_views.batch) m_views.batch->setSourcePath(path);
    QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
  } else {
    addToCounter(QStringLiteral("m_iDragDropLoadImage"), 1);
    loadImage(path, true);
  }
}

// A message as one text: the interpreter finds the paths in it again.
void HDRMainWindow::receiveMessage(const QString& message) {
  MainWindowLog(QStringLiteral("Message received: ") + message);
  InterpretReceivedMessage(message, false);
}

// A second start's argument list: each item is one path.
void HDRMainWindow::receiveMessages(const QStringList& paths) {
  if (sender()) MainWindowLog(QStringLiteral("Message received: ") + JoinArguments(paths));
  InterpretReceivedArguments(paths, false);
}

void HDRMainWindow::OnImageCrop() {
  if (isFilterMode()) {
    showFilterModeMessage(0);
    return;
  }
  addToCounter(QStringLiteral("m_iOriginalImageCropOpened"), 1);
  const bool pp = m_actions.postProcessing->isChecked();
  if (pp) m_views.presetsDock->stopPreviewTimer();
  const SCropResult result = m_views.cropWindow->ShowCrop(1);
  if (result.bLeftWithoutCrop) {
    if (pp) m_views.presetsDock->updatePreviews(true);
    return;
  }
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(24, false);
    m_pProgress->setTitle(Tr("Bilddaten werden zugeschnitten"));
    m_pProgress->setValue(24, 0.0f);
    m_pProgress->setValue(24, 0.01f);
    CropExposureSeriesFromCropData(&result.crop);
    m_pProgress->setValue(24, 1.0f);
  }
  geometryClicked();
}

void HDRMainWindow::rawModule() {
  // The automatic undo level comes first: it is kept even when the window is cancelled.
  if (settings().autoUndoRAW) setUndo();
  addToCounter(QStringLiteral("m_iRawWindowOpened"), 1);
  MP_ClearBuffer();
  m_views.preview->saveZoomAndScroll();
  const bool pp = m_actions.postProcessing->isChecked();
  if (pp) m_views.presetsDock->stopPreviewTimer();
  if (m_views.rawModule) m_views.rawModule->ShowOnSeries();
  m_views.preview->restoreZoomAndScroll();
  if (pp) m_views.presetsDock->updatePreviews(true);
}

// True only when a project file was written: an example project is never
// overwritten, and the crash handler must not count it as saved.
bool HDRMainWindow::saveProjectIfEnabled(const QString& path) {
  if (!m_actions.saveProjectAs->isEnabled()) return false;
  m_pProject->setProjectPath(path);
  if (m_bExampleProjectLoaded) {
    information(Tr("Info"), Tr("Beispielprojekte können nicht überschrieben werden."), Tr("Ok"));
    return false;
  }
  return m_pProjectFiles->saveProject(path);
}

// --- Event filter, close ----------------------------------------------------------------

bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      if (!m_pSettings->values().toolTips) return true;
      break;
    case QEvent::Wheel:
      // Only the kit's boxes take the wheel.
      if (watched->inherits("QComboBox") && !watched->inherits("GUI::CComboBox")) {
        MainWindowLog(QStringLiteral("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."));
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (m_actions.showFullscreen && m_actions.showFullscreen->isChecked() &&
          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_actions.showFullscreen->setChecked(false);
        showFullscreenClicked();
        return true;
      }
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void HDRMainWindow::closeEvent(QCloseEvent* event) {
  if (MP_UI_GetRealtimePreviewRunning() == 1 || MP_UI_GetCalculationRunning() == 1) {
    event->ignore();
    return;
  }
  const unsigned closeTime = CurrentUtcTime();
  const unsigned duration = closeTime > m_uiStartTime ? closeTime - m_uiStartTime : 0;
  MainWindowLog(QStringLiteral("Starting Time: %1").arg(m_uiStartTime));
  MainWindowLog(QStringLiteral("Closing  Time: %1").arg(closeTime));
  MainWindowLog(QStringLiteral("Difference   : %1 sec").arg(duration));
  if (m_actions.postProcessing->isChecked()) m_views.presetsDock->stopPreviewTimer();
  m_views.postProcessingDock->SaveStencilPainterSettings();
  if (m_actions.showFullscreen->isChecked()) m_actions.showFullscreen->trigger();
  if (!isFilterMode() && MP_UI_GetSaveProjectQuery() != 0 && m_actions.saveProject->isEnabled() &&
      askDiscardChanges(0) == -1) {
    event->ignore();
    return;
  }
  m_pProgress->finish();
  event->accept();
  saveOrRestoreWindowSettings(true);
  QMainWindow::closeEvent(event);
}

// --- Small commands ---------------------------------------------------------------------

void HDRMainWindow::pausePreviews() {
  if (m_actions.postProcessing->isChecked()) m_views.presetsDock->stopPreviewTimer();
}

void HDRMainWindow::resumePreviews() {
  if (m_actions.postProcessing->isChecked()) m_views.presetsDock->updatePreviews(true);
}

void HDRMainWindow::runToolWindow(const QString& id) {
  for (size_t i = 0; i < m_toolRows.size(); ++i)
    if (id == QLatin1String(m_toolRows[i].id)) runTool(i);
}

void HDRMainWindow::runTool(size_t index) {
  const SToolRun& run = m_toolRows[index].run;
  if (run.filterModeRefusal >= 0 && isFilterMode()) {
    showFilterModeMessage(run.filterModeRefusal);
    return;
  }
  if (run.counter) addToCounter(QLatin1String(run.counter), 1);
  if (run.logStage)
    MainWindowLog(
        QStringLiteral("IsPostProcessingModeActive(): %1").arg(m_actions.postProcessing->isChecked() ? 1 : 0));
  if (run.pausePreviews) pausePreviews();
  if (IChildWindow* window = m_toolWindows[index].window) window->Show();
  if (run.pausePreviews) resumePreviews();
}

void HDRMainWindow::exit() {
  MainWindowLog(QStringLiteral("HDRMainWindow::exit()"));
  close();
}

void HDRMainWindow::rawDevelopment() {
  m_views.rawDevelopment->Show();
  if (MP_UI_GetLogging())
    MainWindowLog(QStringLiteral("rawDevelopment: %1").arg(m_views.rawDevelopment->isConfirmed() ? 1 : 0));
}

void HDRMainWindow::help() {
  addToCounter(QStringLiteral("m_iHelpOpened"), 1);
  const QString path = QDir::currentPath() + QStringLiteral("/help/") + QStringLiteral("vexo") +
                       QStringLiteral("help%1_").arg(3) + m_pRuntime->m_strLocale + QStringLiteral(".pdf");
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("Öffne: ") + path);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRMainWindow::showExifClicked() {
  if (m_actions.showExif->isChecked()) addToCounter(QStringLiteral("m_iExifViewed"), 1);
  m_views.exifDock->setVisible(m_actions.showExif->isChecked());
}

void HDRMainWindow::properties() {
  addToCounter(QStringLiteral("m_iOptionsOpened"), 1);
  const bool pp = m_actions.postProcessing->isChecked();
  if (m_pExposureSeries && pp) m_views.presetsDock->stopPreviewTimer();
  m_views.options->Show();
  if (m_pExposureSeries && m_views.options->wasApplied()) {
    // A lowered undo limit holds at once, not from the next level on.
    m_pUndo->ensureUndoSpace(false);
    {
      CProgressScope scope(*this, 1, getProgressWindowDelay());
      m_pExposureSeries->HasCalculationStateChanged(true);
      m_pExposureSeries->CalculateHDR(false, true);
    }
    if (exposureDockVisible()) {
      updateExposureDisplay(true, true, false);
      if (!MP_UI_GetKeepBuffers()) updateDockWidgets(2);
    } else if (CPostProcessing* chain = m_pProcessing->currentChain()) {
      chain->m_bRecalcRequested = true;
      updateCurrentPostProcessing();
      m_pProcessing->currentChain()->m_bRecalcRequested = false;
      m_views.preview->finishChange(false);
    }
  }
  if (m_pExposureSeries && pp) m_views.presetsDock->updatePreviews(true);
}

void HDRMainWindow::resetInterfaceSettings() {
  if (settings().autoSafeBox &&
      !askYesNo(Tr("Interface zurücksetzen"),
                Tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?"), false))
    return;
  QFile::remove(m_sUserFolder + QStringLiteral("stylecode.ini"));
  GUI::StyleManager().loadSettingsFromFile();
  GUI::StyleManager().loadStyleSheet();
  fontSizeActs[2]->trigger();
  restoreDefaultWindowStateAct->trigger();
}

void HDRMainWindow::resetGfxCalcSettings() {
  if (settings().autoSafeBox &&
      !askYesNo(Tr("Berechnungseinstellungen zurücksetzen"),
                Tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"), false))
    return;
  const bool pp = m_actions.postProcessing->isChecked();
  if (pp) m_views.presetsDock->stopPreviewTimer();
  m_views.rawDevelopment->resetToDefaults();
  m_views.options->resetAndApply(0, 0, 1, 0, 0, 0);
  if (pp) {
    m_views.presetsDock->updatePreviews(true);
  } else if (m_pExposureSeries) {
    m_pExposureSeries->HasCalculationStateChanged(true);
    m_pExposureSeries->CalculateHDR(false, true);
    updateExposureDisplay(true, true, false);
  }
}
