// The main window's project commands (open, save, save as, the plain save of
// undo levels) and saving the result: the full-resolution enlargement, the
// compare window, the save dialog with the remembered format, and the
// result writer.

#include "mainwindow/main_window_files.h"

#include <QCoreApplication>
#include <QPainter>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/sr_render_options.h"
#include "postprocessing/sr_panel.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "mainwindow/image_preview.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "mp_types.h"
#include "postprocessing/post_processing.h"
#include "project/project_file.h"
#include "windows/crop/crop_subtitle.h"
#include "project/project_registry.h"
#include "series/series_project.h"
#include "services/app_services.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The series section's words for a side file it cannot read, with the project.
QString ProjectReadError(const QString& path) {
  return path + QStringLiteral("\n") + QCoreApplication::translate("CExposureSeries", "Dateifehler:") +
         QStringLiteral(" ") + QCoreApplication::translate("CExposureSeries", "Eine Datei konnte nicht gelesen werden");
}

class CWindowProjectFiles : public IProjectFiles {
 public:
  explicit CWindowProjectFiles(HDRMainWindow& window) : m_window(window) {}
  bool saveProject(const QString& path) override {
    m_window.m_sProjectPath = path;
    return m_window.saveProjectFile();
  }
  bool openProject(const QString& path) override {
    m_window.openProject(path);
    return !m_window.m_sProjectPath.isEmpty();
  }

 private:
  HDRMainWindow& m_window;
};

// The save-format index of the remembered format and its filter text.
struct SSaveFormat {
  const char* ending;
  int compared;
  const char* filter;
};
constexpr SSaveFormat kSaveFormats[] = {
    {".tif", 4, "TIF 8-Bit (*.tif)"},
    {".jpg", 4, "Jpeg 8-Bit (*.jpg)"},
    {".tiff", 5, "TIFF 16-Bit (*.tiff)"},
    {".hdr", 4, "Radiance RGBE (*.hdr)"},
    {".exr", 4, "Open EXR (*.exr)"},
    {".tif32", 6, "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", 4, "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", 4, "PNG 16-Bit (*.png)"},
    {".jp2", 4, "Jpeg 16-Bit (*.jp2)"},
    {".ppm", 4, "PPM 16-Bit (*.ppm)"},
    {".webp", 5, "Webp 8-Bit (*.webp)"},
};

}  // namespace

int SaveFormatIndexOf(const QString& name) {
  const QString lower = name.toLower();
  for (int i = 0; i < int(std::size(kSaveFormats)); ++i)
    if (lower.right(kSaveFormats[i].compared) == QLatin1String(kSaveFormats[i].ending)) return i;
  return -1;
}

QString SaveFormatFilter(unsigned index) {
  return index < std::size(kSaveFormats) ? QLatin1String(kSaveFormats[index].filter) : QString();
}

QString AskFile(QWidget* parent, GUI::EPromptKind kind, const QString& caption, const QString& start,
                const QString& filters, const QString& selectedFilter) {
  GUI::SPrompt p;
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

int CWindowResultWriterHost::masterOutputDpi() const { return 0; }

void CWindowResultWriterHost::paintSubtitle(QPainter& painter, const SCropData& crop) const {
  PaintSubTitleToImage(painter, crop);
}

const ISuperResolutionOptions& HDRMainWindow::superResolutionOptions() const {
  static const ISuperResolutionOptions defaults;
  if (m_pSROptions) return *m_pSROptions;
  if (m_pPostProcessingDockWidget)
    if (const ISuperResolutionOptions* panel = m_pPostProcessingDockWidget->superResolutionOptions()) return *panel;
  return defaults;
}

namespace {

class CWindowSRPanelHost : public ISRPanelHost {
 public:
  explicit CWindowSRPanelHost(HDRMainWindow& window) : m_window(window) {}
  bool hasSeries() const override { return m_window.m_pExposureSeries != nullptr; }
  void currentImageSize(int* width, int* height) const override { m_window.getCurrentImageData(width, height); }
  int sourceDpi() const override {
    const CExposure* master = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->master() : nullptr;
    return master ? master->m_iSourceDPI : 0;
  }
  void setSourceDpi(int dpi) override {
    if (CExposure* master = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->master() : nullptr)
      master->SetSourceDPIValue(dpi);
  }
  void setDestDpi(int dpi) override {
    if (CExposure* master = m_window.m_pExposureSeries ? m_window.m_pExposureSeries->master() : nullptr)
      master->SetDestDPIValue(dpi);
  }
  HDRSlider* previewZoomSlider() const override {
    return m_window.m_pImagePreview ? m_window.m_pImagePreview->m_pZoomSlider : nullptr;
  }
  void previewZoomUpdated() override {
    if (m_window.m_pImagePreview) m_window.m_pImagePreview->sliderValueUpdated();
  }
  void openCrop() override { m_window.OnImageCrop(); }
  void saveResult() override { m_window.saveResultImage(QString(), false); }
  void batchProcessing() override { m_window.batchProcessing(); }
  QString lastDialogPath() const override { return m_window.loadLastDialogPath(QStringLiteral("lastDialogPath")); }
  QString presetsPath() const override {
    return m_window.m_pOptionsWindow ? m_window.m_pOptionsWindow->getPresetsPath() : QString();
  }
  bool confirmRemovals() const override {
    return !m_window.m_pOptionsWindow || m_window.m_pOptionsWindow->isSecurityQueryChecked();
  }

 private:
  HDRMainWindow& m_window;
};

}  // namespace

std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(HDRMainWindow& window) {
  return std::make_unique<CWindowSRPanelHost>(window);
}

void HDRMainWindow::setSuperResolutionOptions(std::unique_ptr<ISuperResolutionOptions> options) {
  m_pSROptions = std::move(options);
}

void HDRMainWindow::connectFileActions() {
  connect(loadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(); });
  connect(openProjectAct, &QAction::triggered, this, [this] { openProjectFromAction(); });
  connect(saveProjectAct, &QAction::triggered, this, [this] { saveProject(); });
  connect(saveProjectAsAct, &QAction::triggered, this, [this] { saveProjectAs(); });
  connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
  connectUndoActions();
}

// --- Projects ---------------------------------------------------------------------------

namespace {

// Why a project does not open, in the words the user is told; empty when its
// files are there and pass the checks. Finishes a save that was cut off
// after its commit; otherwise changes nothing on the disk.
QString ProjectRefusal(const QString& path, QString* dataFolder = nullptr) {
  const QString data = RecoverProjectFiles(path);
  if (data.isEmpty()) return Tr("Projektdateien unvollständig.");
  const QSettings settings(path, QSettings::IniFormat);
  switch (CheckProjectVersion(settings)) {
    case EProjectCheck::eIncompatible:
      return Tr("Projektdateien sind nicht kompatibel.");
    case EProjectCheck::eVersionIncompatible:
      return Tr("Projektversion ist nicht kompatibel.");
    default:
      break;
  }
  switch (CheckSeriesProjectFiles(settings, data)) {
    case ESeriesProjectFiles::eNoExposure:
      return Tr("Projektdateien unvollständig.");
    case ESeriesProjectFiles::eDamaged:
      return ProjectReadError(path);
    default:
      break;
  }
  if (dataFolder) *dataFolder = data;
  return QString();
}

// Tells why a project does not open.
void TellProjectRefusal(QWidget* parent, const QString& text) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eInformation;
  p.pParent = parent;
  p.strTitle = Tr("Warnung");
  p.strText = text;
  p.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(p);
}

}  // namespace

void HDRMainWindow::openProject(const QString& pathIn) {
  // A project that cannot open is refused before the current work is reset.
  if (!pathIn.isEmpty()) {
    if (const QString refusal = ProjectRefusal(pathIn); !refusal.isEmpty()) {
      TellProjectRefusal(this, refusal);
      return;
    }
  }
  if (m_pExposureSeries) {
    m_pCompareDock->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    m_pCompareDock->SetUpdateLocked(false, false);
    if (!reset) return;
  }
  QString path = pathIn;
  if (path.isEmpty()) {
    path = AskFile(this, GUI::EPromptKind::eOpenFile, Tr("Projekt laden"),
                   loadLastDialogPath(QStringLiteral("lastDialogPath")), m_sProjectFileFilter);
    if (!path.isEmpty()) saveLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    addToCounter(QStringLiteral("m_iProjectsLoaded"), 1);
  }
  if (path.isEmpty()) return;
  m_sProjectPath = path;
  loadProjectFile();
}

void HDRMainWindow::openProjectFromAction(const QString& path) {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return;
  }
  openProject(path);
}

void HDRMainWindow::loadProjectFile() {
  auto refuse = [this](const QString& text) {
    TellProjectRefusal(this, text);
    m_sProjectPath.clear();
  };
  QString dataFolder;
  if (const QString refusal = ProjectRefusal(m_sProjectPath, &dataFolder); !refusal.isEmpty()) {
    refuse(refusal);
    updateWindowTitle();
    return;
  }
  QSettings settings(m_sProjectPath, QSettings::IniFormat);
  const SProjectKeys keys = ReadProjectKeys(settings);
  m_iSaveMode = keys.iSaveMode;
  MainWindowLog(QStringLiteral("Loading with Mode: %1").arg(m_iSaveMode));
  m_bVideoIsLoaded = keys.bVideoIsLoaded;
  m_sVideoFilePath = keys.sVideoFilePath;
  MP_UI_SetVideoFrameNr(keys.iVideoFrameNr);
  MP_UI_SetVideoDuration(keys.fVideoDuration);
  m_pExposureSeries = CreateSeriesLink();
  // The series must exist before the sections are read, or its section is
  // not registered and the project opens empty.
  m_pExposureSeries->exposureSeries();
  AppServices().pSeries = m_pExposureSeries.get();
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(10, false);
    m_pProgress->setTitle(TrTitle("Projekt laden"));
    m_pProgress->setValue(10, 0.001f);
    IProject::LoadAllProjects(settings, dataFolder);
  }
  float rows[11 * 256];
  m_pHDROperatorDock->getOperatorParameters(rows);
  m_pExposureSeries->SetFusionOperator(m_pHDROperatorDock->getCurrentOperatorKernel(), rows);
  if (m_pExposureSeries->exposureCount() == 0) {
    // Damage the checks before the load cannot see (inside a compressed
    // piece): the user is told, unless the progress window's log told why
    // already, and the project stays closed.
    if (!m_pProgress->errorReported()) refuse(ProjectReadError(m_sProjectPath));
    newProject();
    return;
  }
  {
    CProgressScope scope(*this, 1, getProgressWindowDelay());
    m_pExposureSeries->HasCalculationStateChanged(true);
    m_pExposureSeries->CalculateHDR(false, true);
  }
  m_bStartHandled = true;
  updateActionsAfterLoad(true, keys.bPostProcessing);
  saveProjectAct->setEnabled(false);
  recoverUndoLevels(dataFolder);
  m_sProjectPath.replace(QLatin1String(kProjectSecondEnding), QLatin1String(kProjectExtension));
  updateWindowTitle();
}

bool HDRMainWindow::saveProjectFile() {
  m_iSaveMode = 8;
  CProgressScope scope(*this, 1, 0);
  m_pProgress->addStep(9, false);
  m_pProgress->setTitle(TrTitle("Projekt speichern"));
  m_pProgress->setValue(9, 0.001f);
  SProjectKeys keys;
  keys.bPostProcessing = !exposureDockVisible();
  keys.iSaveMode = m_iSaveMode;
  keys.bIsActualProjectUndo = m_bIsActualProjectUndo;
  keys.bVideoIsLoaded = m_bVideoIsLoaded;
  keys.sVideoFilePath = m_sVideoFilePath;
  keys.iVideoFrameNr = MP_UI_GetVideoFrameNr();
  keys.fVideoDuration = MP_UI_GetVideoDuration();
  const int undoLevel = m_iUndoLevel;
  const QString userFolder = m_sUserFolder;
  const SProjectSaveResult result =
      SaveProjectFiles(m_sProjectPath, keys, [&](QSettings& settings, const QString& dataFolder) {
        bool ok = IProject::SaveAllProjects(settings, dataFolder);
        if (MP_UI_GetUndoStored() != 0 && undoLevel >= 0) {
          for (int i = 0; i <= undoLevel; ++i) {
            const QString source = userFolder + QStringLiteral("temp%1").arg(i);
            const QString target = dataFolder + QStringLiteral("/temp%1").arg(i);
            MainWindowLog(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + target);
            ok = copyDir(source, target, true) && ok;
            m_pProgress->setValue(9, float(i + 1) / float(undoLevel + 1) * 0.25f + 0.75f);
          }
          QSettings timeline(dataFolder + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
          timeline.setValue(QStringLiteral("undolevel"), undoLevel);
          timeline.sync();
          ok = ok && timeline.status() == QSettings::NoError;
        }
        return ok;
      });
  if (!result.ok()) {
    // The previous project stays as it was, and so does the unsaved mark.
    m_pProgress->setText(9,
                         Tr("Dateifehler:") + QStringLiteral(" ") + result.path + QStringLiteral(" ") +
                             Tr("konnte nicht erstellt werden"),
                         2);
    return false;
  }
  m_pProgress->setValue(9, 1.0f);
  saveProjectAct->setEnabled(false);
  updateWindowTitle();
  return true;
}

void HDRMainWindow::saveProject() {
  if (m_sProjectPath.isEmpty()) {
    saveProjectAs();
    return;
  }
  if (m_bExampleProjectLoaded) {
    information(Tr("Projekt überschreiben nicht nöglich"), Tr("Beispielprojekte können nicht überschrieben werden."),
                Tr("Ok"));
    return;
  }
  if (saveProjectFile()) addHistoryEntry(true);
}

void HDRMainWindow::saveProjectAs() {
  QString suggested;
  if (m_bVideoIsLoaded) suggested = QFileInfo(m_sVideoFilePath).completeBaseName();
  else if (m_pExposureSeries && m_pExposureSeries->master())
    suggested = QFileInfo(m_pExposureSeries->master()->GetFilePath()).completeBaseName().left(30);
  if (suggested.isEmpty()) suggested = Tr("MyProject");
  const QString chosen =
      AskFile(this, GUI::EPromptKind::eSaveFile, Tr("Projekt speichern"),
              loadLastDialogPath(QStringLiteral("lastDialogPath")) + QStringLiteral("/") + suggested, m_sProjectFileFilter);
  if (chosen.isEmpty()) return;
  saveLastDialogPath(chosen, QStringLiteral("lastDialogPath"), true);
  m_sProjectPath = chosen;
  if (!m_sProjectPath.endsWith(QLatin1String(kProjectExtension), Qt::CaseSensitive))
    m_sProjectPath += QLatin1String(kProjectExtension);
  addToCounter(QStringLiteral("m_iProjectsSaved"), 1);
  if (saveProjectFile()) addHistoryEntry(true);
}

void HDRMainWindow::saveProjectUndo() {
  if (m_sProjectPath.isEmpty()) saveProjectAs();
  else saveProjectFile();
}

// --- Saving the result ------------------------------------------------------------------

namespace {

// A switch of the preview mode shows the picture 1:1, and the enlargement
// follows the preview's zoom; a switch made only for the render keeps the
// enlargement the user chose.
void TogglePreviewModeKeepingZoom(HDRImagePreview& preview) {
  const float zoom = preview.m_pZoomSlider->relativeValue();
  preview.m_pPreviewModeButton->toggle();
  preview.m_pZoomSlider->setRelativeValue(zoom);
  preview.sliderValueUpdated();
}

}  // namespace

void HDRMainWindow::saveResultImage(const QString& fileNameIn, bool forSendTo) {
  if (!m_pExposureSeries) return;
  QString fileName = fileNameIn;
  const bool pp = postProcessingAct->isChecked();
  auto stopPreviews = [&] {
    if (pp && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviewTimer();
  };
  auto restartPreviews = [&] {
    if (pp && m_pPresetsDockWidget) m_pPresetsDockWidget->updatePreviews(true);
  };
  stopPreviews();

  const double estimate = superResolutionOptions().memoryEstimateMB(workingWidth(), workingHeight());
  float totalMB = 0.0f, availableMB = 0.0f;
  MP_UI_GetMemoryInfo(&totalMB, &availableMB);
  if (estimate > double(std::max(availableMB, 1024.0f))) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eQuestion;
    p.pParent = this;
    p.strTitle = Tr("Speicher Warnung");
    p.strText = Tr("Vexo Hoher Speicherbedarf - fortfahren?");
    p.strAccept = Tr("Ja");
    p.strReject = Tr("Nein");
    p.bAcceptDefault = true;
    if (!GUI::GuiServices().prompt().ask(p).bAccepted) return;
  }

  // The preview-mode question comes before the source is chosen: leaving the
  // preview mode afterwards would still write the preview-size result.
  bool previewToggled = false;
  if (m_pRuntime->m_bPreviewMode && MP_UI_GetScalingFactor() < 1.0f) {
    if (askYesNo(Tr("Warnung"),
                 forSendTo ? Tr("Preview-Modus! Neu berechnen für SendTo?") : Tr("Preview-Modus! Neu berechnen?"),
                 true)) {
      TogglePreviewModeKeepingZoom(*m_pImagePreview);
      previewToggled = true;
    }
  }

  int sw = 0, sh = 0;
  uint16_t* source = getHDRImageData(&sw, &sh);
  const bool hdrSource = exposureDockVisible();
  if (!hdrSource) {
    int pw = 0, ph = 0;
    CPostProcessing::GetImageBufferSize(&pw, &ph);
    if (uint16_t* p = CPostProcessing::GetImageBuffer(); p && pw > 0 && ph > 0) {
      source = p;
      sw = pw;
      sh = ph;
    }
  }
  auto finish = [&] {
    MP_UI_SetCancelRequest(0);
    MP_SR_FreeMemory();
    if (previewToggled) TogglePreviewModeKeepingZoom(*m_pImagePreview);
    restartPreviews();
  };
  if (!source || sw < 1 || sh < 1) {
    finish();
    return;
  }

  SRZoomArgs args = superResolutionOptions().renderArguments(source, sw, sh);
  int code = MP_SUCCESS;
  double seconds = 0.0;
  uint32_t rw = 0, rh = 0;
  uint16_t* result = nullptr;
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(28, false);
    m_pProgress->setTitle(TrTitle("Super-Resolution berechnen"));
    MP_UI_SetCalculationRunning(1);
    MP_UI_SetCancelRequest(0);
    const double t = MP_GetTicks();
    code = MP_SR_ZoomWith(args);
    seconds = MP_GetElapsedMs(t) / 1000.0;
    result = MP_SR_GetResultImage(&rw, &rh);
    MP_UI_SetCalculationRunning(0);
  }
  if (code != MP_SUCCESS && code != MP_CANCELLED) {
    showCriticalError(Tr("Fehler"), Tr("Nicht genug Arbeitsspeicher vorhanden."));
    finish();
    return;
  }

  if (!MP_UI_GetCancelRequest() && fileName.isEmpty() && m_pSRCompareWindow && result) {
    const QString title =
        Tr("SR Vergleichsansicht") + QStringLiteral(" --- ") + Tr("SR Qualität") + QStringLiteral(":") +
        superResolutionOptions().presetName() + QStringLiteral(" --- ") + Tr("SR Zeit") +
        QString::asprintf(": %.3f", seconds) + Tr("SR Sekunden Abkürzung") + QStringLiteral(" --- ") +
        Tr("SR Zoom") + QString::asprintf(": %d%%", int(args.zoom * 100.0f + 0.5f)) + QStringLiteral(" --- ") +
        Tr("SR Bildgröße") +
        QString::asprintf(": %d x %d (%.1f MB - %.2f ", int(rw), int(rh), double(rw) * 3.0 / 1024.0 * double(rh) / 1024.0,
                          double(rw) * double(rh) / 1000000.0) +
        Tr("SR Megapixel") + QStringLiteral(")");
    // The window reads the caller's buffers only while it runs.
    const std::u16string title16 = title.toStdU16String();
    SSRCompareData data;
    data.pTitle = title16.c_str();
    data.request.pImage1 = source;
    data.request.iWidth1 = sw;
    data.request.iHeight1 = sh;
    data.request.pImage2 = result;
    data.request.iWidth2 = int32_t(rw);
    data.request.iHeight2 = int32_t(rh);
    data.fCenterX = data.fCenterY = 0.5f;
    if (m_pImagePreview) m_pImagePreview->getViewCenter(&data.fCenterX, &data.fCenterY);
    if (m_pSRCompareWindow->Show(data) != GUI::eACCEPTED) {
      // The enlargement is dropped here; finishing frees it and clears the
      // cancel request at once, so that it stops no later engine job.
      MP_UI_SetCancelRequest(1);
      finish();
      return;
    }
  }

  const QString formatFile = m_sUserFolder + QStringLiteral("lastsaveformat.ini");
  const unsigned remembered = QSettings(formatFile, QSettings::IniFormat).value(QStringLiteral("lastSavedFormat"), 1u).toUInt();
  if (!MP_UI_GetCancelRequest() && fileName.isEmpty()) {
    QString base = m_pExposureSeries->master()
                       ? QFileInfo(m_pExposureSeries->master()->GetFilePath()).completeBaseName().left(30)
                       : QString();
    if (base.isEmpty()) base = Tr("MyImage");
    // The options' results folder, when set, replaces the remembered one and
    // is not overwritten by the choice.
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    const QString start = results.isEmpty() ? loadLastDialogPath(QStringLiteral("lastDialogPath")) : results;
    fileName = AskFile(this, GUI::EPromptKind::eSaveFile, Tr("Ergebnisbild speichern"), start + QStringLiteral("/") + base,
                       m_sSaveFileFilter,
                       remembered < std::size(kSaveFormats) ? QLatin1String(kSaveFormats[remembered].filter) : QString());
    if (!fileName.isEmpty() && results.isEmpty() && !forSendTo)
      saveLastDialogPath(fileName, QStringLiteral("lastDialogPath"), true);
  }
  if (fileName.isEmpty()) {
    finish();
    return;
  }
  if (!forSendTo) {
    if (const int index = SaveFormatIndexOf(fileName); index >= 0)
      QSettings(formatFile, QSettings::IniFormat).setValue(QStringLiteral("lastSavedFormat"), unsigned(index));
  }
  stopPreviews();
  addToCounter(QStringLiteral("m_iImagesSaved"), 1);
  SResultWriteOutcome written{true, QString()};
  bool toldInProgress = false;
  if (!MP_UI_GetCancelRequest() && result) {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(4, false);
    m_pProgress->setText(4, Tr("Speichern wird vorbereitet."), 0);
    m_pProgress->setTitle(TrTitle("Bild speichern"));
    const QString master = m_pExposureSeries->master() ? m_pExposureSeries->master()->GetFilePath() : QString();
    written = writeResultImageOutcome(fileName, result, 100, hdrSource, nullptr, int(rw), int(rh), master, nullptr,
                                      CWindowResultWriterHost(*this));
  }
  // The scope has closed: a progress window that stopped on the writer's
  // error has told the user already.
  if (!written.bWritten) toldInProgress = m_pProgress->errorReported();
  finish();
  // A failed write is told once, after the progress window has closed.
  if (!written.bWritten && !written.strError.isEmpty() && !toldInProgress)
    showCriticalError(Tr("Fehler"), written.strError);
}
