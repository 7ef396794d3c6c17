// The main window's project commands (open, save, save as, the plain save of
// undo levels) and the result writer's view of the window.

#include "mainwindow/main_window_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

#include "core/settings_file.h"
#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/image_files.h"
#include "files/sr_render_options.h"
#include "postprocessing/sr_panel.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/series_link.h"
#include "mp_types.h"
#include "postprocessing/post_processing.h"
#include "project/project_file.h"
#include "windows/crop/crop_subtitle.h"
#include "mainwindow/processing_controller.h"
#include "series/exposure_series.h"
#include "windows/common/child_window.h"
#include "image/float_image.h"
#include "options/options_file.h"
#include "services/app_services.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"

namespace {

class CWindowProjectFiles : public IProjectFiles {
 public:
  explicit CWindowProjectFiles(HDRMainWindow& window) : m_window(window) {}
  bool saveProject(const QString& path) override {
    m_window.project().setProjectPath(path);
    return m_window.saveProjectFile();
  }
  bool openProject(const QString& path) override {
    m_window.openProject(path);
    return !m_window.projectPath().isEmpty();
  }

 private:
  HDRMainWindow& m_window;
};

}  // namespace

QString AskFile(QWidget* parent, GUI::EPromptKind kind, const QString& caption, const QString& start,
                const QString& filters, const QString& selectedFilter, bool knownEndingsOnly) {
  GUI::SPrompt p;
  p.bKnownEndingsOnly = knownEndingsOnly;
  p.eKind = kind;
  p.pParent = parent;
  p.strTitle = caption;
  p.strValue = start;
  p.strFilters = filters;
  p.strSelectedFilter = selectedFilter;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  return a.bAccepted ? a.strText : QString();
}

std::unique_ptr<IProjectFiles> CreateWindowProjectFiles(HDRMainWindow& window) {
  return std::make_unique<CWindowProjectFiles>(window);
}

namespace {

// The series' master exposure with its resolutions read from its file: they
// come with its metadata, which is otherwise read only when the EXIF dock
// shows it.
CExposure* MasterWithResolution(const HDRMainWindow& window) {
  CExposure* master = window.series() ? window.series()->master() : nullptr;
  if (master && !master->m_bExifLoaded) (void)master->GetExifHtml();
  return master;
}

// The resolution the enlargement panel keeps on the master exposure: the
// photo's own, or what the user typed there or chose by a resolution preset.
int MasterOutputDpi(const HDRMainWindow& window) {
  const CExposure* master = MasterWithResolution(window);
  return master ? master->m_iDestDPI : 0;
}

bool SeriesFusionSource(const HDRMainWindow& window, MP_FloatConversionRecord* record) {
  ISeriesLink* series = window.series();
  const CExposure* master = series ? series->master() : nullptr;
  if (!series || !master) return false;
  const bool preview = static_cast<const IImageStage&>(window).previewModeOn();
  const uint16_t* image = preview ? series->previewRgb48() : series->rgb48();
  const uint16_t* weights = preview ? master->m_pPreviewWeightMap : master->m_pWeightMap;
  const int16_t* adjust = preview ? master->m_pPreviewWeightAdjust : master->m_pWeightAdjust;
  if (!image || !weights || !adjust) return false;
  record->iWidth = preview ? series->previewWidth() : series->width();
  record->iHeight = preview ? series->previewHeight() : series->height();
  record->pImage = image;
  record->pWeightMap = weights;
  record->pWeightAdjust = adjust;
  return record->iWidth > 0 && record->iHeight > 0;
}

}  // namespace

SResultSaveRequest WindowSaveRequest(const HDRMainWindow& window, const QString& path, const QString& masterPath) {
  SResultSaveRequest r;
  r.path = path;
  r.options = FileFormatOptionsOf(static_cast<const IWindowSettings&>(window).settings());
  r.masterPath = masterPath;
  // Read only where the master's metadata come along: reading it loads them.
  const SResultFormat* format = ResultFormatOf(path);
  if (format && format->masterMetadata && !masterPath.isEmpty()) r.masterDpi = MasterOutputDpi(window);
  r.paintSubtitle = [](QPainter& painter, const SCropData& crop) { PaintSubTitleToImage(painter, crop); };
  // The series as it stands when the writer fuses it.
  r.fusionSource = [&window](MP_FloatConversionRecord* record) { return SeriesFusionSource(window, record); };
  return r;
}

const ISuperResolutionOptions& HDRMainWindow::superResolutionOptions() const {
  static const CFreshSROptions defaults;
  if (m_pSROptions) return *m_pSROptions;
  if (m_views.postProcessingDock)
    if (const ISuperResolutionOptions* panel = m_views.postProcessingDock->superResolutionOptions()) return *panel;
  return defaults;
}

class CWindowSRPanelHost : public ISRPanelHost {
 public:
  CWindowSRPanelHost(HDRMainWindow& window, const SWindowViews& views) : m_window(window), m_views(views) {}
  bool hasSeries() const override { return m_window.series() != nullptr; }
  void currentImageSize(int* width, int* height) const override { m_window.getCurrentImageData(width, height); }
  int sourceDpi() const override {
    const CExposure* master = MasterWithResolution(m_window);
    return master ? master->m_iSourceDPI : 0;
  }
  void setSourceDpi(int dpi) override {
    if (CExposure* master = MasterWithResolution(m_window)) master->SetSourceDPIValue(dpi);
  }
  void setDestDpi(int dpi) override {
    if (CExposure* master = MasterWithResolution(m_window)) master->SetDestDPIValue(dpi);
  }
  HDRSlider* previewZoomSlider() const override {
    return m_views.preview ? m_views.preview->zoomSlider() : nullptr;
  }
  void previewZoomUpdated() override {
    if (m_views.preview) m_views.preview->sliderValueUpdated();
  }
  void openCrop() override { m_window.OnImageCrop(); }
  void saveResult() override { m_window.saveResultImage(QString(), false); }
  void batchProcessing() override { m_window.batchProcessing(); }
  // The training images: the window's image dialog, the file's size and its
  // pixels decoded with the progress window.
  QStringList selectImageFiles() override { return m_window.selectImageFiles(); }
  void imageFileSize(const QString& path, int* width, int* height) override {
    *width = *height = 0;
    getImageFileSize(path, width, height);
  }
  int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target) override {
    int fileWidth = 0, fileHeight = 0;
    return ::loadImageToRGB48(path, width, height, target, &fileWidth, &fileHeight, true);
  }
  QString lastDialogPath() const override { return m_window.loadLastDialogPath(QStringLiteral("lastDialogPath")); }
  QString resultsPath() const override { return StandardPath(m_window.settings(), eResultsPath); }
  QString presetsPath() const override { return StandardPath(m_window.settings(), ePresetsPath); }
  bool confirmRemovals() const override { return m_window.settings().autoSafeBox; }
  double availableMemoryMB() const override {
    float total = 0.0f, available = 0.0f;
    MP_UI_GetMemoryInfo(&total, &available);
    return double(available);
  }

 private:
  HDRMainWindow& m_window;
  const SWindowViews& m_views;
};

std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(HDRMainWindow& window, const SWindowViews& views) {
  return std::make_unique<CWindowSRPanelHost>(window, views);
}

void HDRMainWindow::setSuperResolutionOptions(std::unique_ptr<ISuperResolutionOptions> options) {
  m_pSROptions = std::move(options);
}

void HDRMainWindow::connectFileActions() {
  connect(loadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(); });
  connect(openProjectAct, &QAction::triggered, this, [this] { openProjectFromAction(); });
  connect(m_actions.saveProject, &QAction::triggered, this, [this] { saveProject(); });
  connect(m_actions.saveProjectAs, &QAction::triggered, this, [this] { saveProjectAs(); });
  for (QAction* example : {example1Act, example2Act, example3Act})
    connect(example, &QAction::triggered, this, &HDRMainWindow::exampleProject);
  connect(m_actions.saveResultImage, &QAction::triggered, this, [this] { saveResultImage(); });
  connectUndoActions();
}

// --- Projects ---------------------------------------------------------------------------

// The project controller's view of the window.
class CWindowProjectHost : public IProjectHost {
 public:
  // `startHandled`: the window's mark that the start was answered;
  // `projectFilter`: the project dialogs' filter (built after this host).
  CWindowProjectHost(HDRMainWindow& window, const SWindowViews& views, const SWindowActions& actions,
                     IOpenWork& work, IImageStage& stage, bool& startHandled, const QString& projectFilter)
      : w(window),
        m_views(views),
        m_actions(actions),
        m_work(work),
        m_stage(stage),
        m_startHandled(startHandled),
        m_projectFilter(projectFilter) {}
  unsigned progressWindowDelay() const override { return w.getProgressWindowDelay(); }
  ISeriesLink* series() const override { return w.series(); }
  bool closeCurrentWork() override {
    m_views.compareDock->SetUpdateLocked(true, false);
    const bool reset = w.resetProject();
    m_views.compareDock->SetUpdateLocked(false, false);
    return reset;
  }
  ISeriesLink& replaceSeries() override {
    m_work.setSeries(CreateSeriesLink());
    return *w.series();
  }
  void applyFusionOperator(ISeriesLink& series) override {
    float rows[11 * 256];
    m_views.operatorDock->getOperatorParameters(rows);
    series.SetFusionOperator(m_views.operatorDock->getCurrentOperatorKernel(), rows);
    w.processing().handSeriesValues(series.exposureSeries());
  }
  void closeEmptyProject() override { w.newProject(); }
  void finishProjectLoad(bool postProcessingStage, const QString& dataFolder) override {
    m_startHandled = true;
    w.updateActionsAfterLoad(true, postProcessingStage);
    m_actions.saveProject->setEnabled(false);
    w.undo().recoverUndoLevels(dataFolder);
  }
  void projectWritten() override {
    m_actions.saveProject->setEnabled(false);
    w.updateWindowTitle();
  }
  bool isExampleProject() const override { return m_work.exampleProjectOpen(); }
  bool exposureStageShown() const override { return m_stage.seriesStageShown(); }
  bool videoLoaded(QString* path) const override {
    *path = w.getVideoFilePath();
    return w.isVideoLoaded();
  }
  void setVideo(bool loaded, const QString& path) override {
    if (loaded) m_work.noteVideoLoaded(path);
    else m_work.forgetVideo();
  }
  int undoLevel() const override { return w.undo().undoLevel(); }
  QString projectFileFilter() const override { return m_projectFilter; }
  QString lastDialogPath() const override { return w.loadLastDialogPath(QStringLiteral("lastDialogPath")); }
  void rememberDialogPath(const QString& file) override {
    w.saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  }
  void addHistoryEntry(bool isProject) override { w.addHistoryEntry(isProject); }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  IOpenWork& m_work;
  IImageStage& m_stage;
  bool& m_startHandled;
  const QString& m_projectFilter;
};

void HDRMainWindow::createProjectController() {
  m_pProjectHost = std::make_unique<CWindowProjectHost>(*this, m_views, m_actions, *this, *this, m_bStartHandled,
                                                        m_sProjectFileFilter);
  m_pProject = std::make_unique<CProjectController>(AppServices(), GUI::GuiServices(), *this, *m_pProjectHost);
}

const QString& HDRMainWindow::projectPath() const { return m_pProject->projectPath(); }
void HDRMainWindow::openProject(const QString& path) { m_pProject->openProject(path); }
void HDRMainWindow::openProjectFromAction(const QString& path) { m_pProject->openProjectFromAction(path); }
bool HDRMainWindow::saveProjectFile() { return m_pProject->saveProjectFile(); }
void HDRMainWindow::exampleProject() {
  const QObject* from = sender();
  openExampleProject(from == example2Act ? 2 : from == example3Act ? 3 : 1);
}

void HDRMainWindow::openExampleProject(int number) {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return;
  }
  // The program folder is the working folder the program starts in.
  const QString path = QDir::currentPath() + QStringLiteral("/examples/") + QStringLiteral("vexo/") +
                       QString::number(number) + QLatin1String(kProjectExtension);
  // Marked only once it is open: the reset before the load still asks
  // about unsaved work (and clears the mark of an example open before); a
  // refused open leaves the open project and its mark as they were.
  openProject(path);
  if (projectPath() == path && m_pExposureSeries) m_bExampleProjectLoaded = true;
}

void HDRMainWindow::saveProject() { m_pProject->saveProject(); }
void HDRMainWindow::saveProjectAs() { m_pProject->saveProjectAs(); }
