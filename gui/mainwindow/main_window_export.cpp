// The main window's exports and hand-offs: the forwarders to the export
// controller (export_controller.h), and what stays with the window: the
// batch-window starts, the fusion significance check, the AI masks and the
// texture database dialogs.

#include <QProcess>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <new>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "export/significance.h"
#include "files/result_writer.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "windows/aimasks/ai_masks.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_boxes.h"
#include "mp_types.h"
#include "postprocessing/post_processing.h"
#include "series/exposure_series.h"
#include "windows/options/options_window.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }
const QString& kDialogKey = kLastDialogKey;

// A choice box of the window through the installed prompt.
int AskChoice(QWidget* owner, const QString& text, const QString& informative, const QStringList& choices,
              int minWidth, int leftOfCentre, int greenChoice = -1) {
  return AskChoice(GUI::GuiServices().prompt(), owner, text, informative, choices, minWidth, leftOfCentre,
                   greenChoice);
}

}  // namespace

// --- Shared steps -----------------------------------------------------------------------

// --- Forwarders to the export controller --------------------------------------------------

bool HDRMainWindow::startDetached(const QString& program, const QStringList& arguments) {
  return m_pExport->startDetached(program, arguments);
}
void HDRMainWindow::createExposureSeries(const QString& path) { m_pExport->createExposureSeries(path); }
void HDRMainWindow::exportExposureSeries(const QString& path) { m_pExport->exportExposureSeries(path); }

// --- Batch-window starts ---------------------------------------------------------------

void HDRMainWindow::runBatchWindow(int mode, bool hidePresets) {
  if (m_views.batch) {
    m_views.batch->setBrowserMode(mode);
    m_views.batch->setPresetSelectorHidden(hidePresets);
    m_views.batch->Show();
  }
  MP_ClearBuffer();
  const QStringList paths = m_views.batch ? m_views.batch->pathsToOpen() : QStringList();
  if (!paths.isEmpty()) {
    loadExposureLatitude(paths, true);
    return;
  }
  m_actions.saveProject->setEnabled(false);
  newProject();
}

void HDRMainWindow::startBatchProcessing(bool hidePresets) {
  if (series() && !newProject()) return;
  addToCounter(QStringLiteral("m_iBatchProcessingOpened"), 1);
  ensureSystemTexturesLoaded();  // the batch renders with the texture operators
  runBatchWindow(0, hidePresets);
}

void HDRMainWindow::batchProcessing() {
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("HDRMainWindow::batchProcessing()"));
  if (isFilterMode()) {
    showFilterModeMessage(2);
    return;
  }
  if (m_bBatchInfoPending) {
    m_bBatchInfoPending = false;
    information(Tr("Stapelverarbeitung Infobox Überschrift"),
                Tr("Stapelverarbeitung Infobox Text bei erstem Aufruf"), Tr("Weiter"));
  }
  startBatchProcessing(false);
}

void HDRMainWindow::batchProcessingHDR32() {
  if (isFilterMode()) {
    showFilterModeMessage(2);
    return;
  }
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("HDRMainWindow::batchProcessingHDR32()"));
  startBatchProcessing(true);
}

void HDRMainWindow::exposureSeriesBrowse() {
  if (isFilterMode()) {
    showFilterModeMessage(3);
    return;
  }
  if (m_pExposureSeries) {
    m_views.compareDock->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    m_views.compareDock->SetUpdateLocked(false, false);
    if (!reset) return;
  }
  addToCounter(QStringLiteral("m_iImageBrowserOpened"), 1);
  runBatchWindow(1, false);
}

// --- Fusion significance check -----------------------------------------------------------

void HDRMainWindow::removeUnusedExposures() {
  if (!m_pExposureSeries) return;
  CExposureSeries& series = m_pExposureSeries->exposureSeries();
  const int count = m_pExposureSeries->exposureCount();
  const bool preview = m_pRuntime->m_bPreviewMode;
  const int w = preview ? m_pExposureSeries->previewWidth() : m_pExposureSeries->width();
  const int h = preview ? m_pExposureSeries->previewHeight() : m_pExposureSeries->height();
  auto candidate = [](const CExposure* e) { return e && e->Active && !e->Synthetic; };
  std::vector<SSignificanceEntry> entries(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) entries[size_t(i)].candidate = candidate(m_pExposureSeries->exposure(i));
  const double threshold = SignificanceThreshold(CountCandidates(entries));

  const int method = AskChoice(this, TrSeries("Methode auswählen?"),
                               TrSeries("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"),
                               {TrSeries("Gewichtsbasiert"), TrSeries("Inhaltsbasiert")}, 250, 0, 1);
  if (method < 0) return;
  auto measure = [&](const CExposure* e) {
    const uint16_t* weights = preview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
    const uint16_t* image = preview ? e->m_pPreviewRGB48 : e->m_pRGB48;
    return method == 0 ? MeanWeightMapValue(weights, w, h) : MP_MT_ComparePicturesStat(image, weights, w, h);
  };
  int insignificant = 0;
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(37, false);
    m_pProgress->setTitle(TrTitle("Signifikanz-Prüfung"));
    for (int i = 0; i < count; ++i) {
      const CExposure* e = m_pExposureSeries->exposure(i);
      if (entries[size_t(i)].candidate) {
        const double t = MP_GetTicks();
        const double m = measure(e);
        entries[size_t(i)].measure = m;
        QString line = QString::asprintf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f - %11.4f ms", i + 1,
                                         method == 0 ? m : 65535.0, method == 1 ? m : 65535.0, m, threshold,
                                         MP_GetElapsedMs(t));
        if (IsInsignificant(m, threshold)) {
          line += QStringLiteral(" (*) ") + e->GetFileName();
          ++insignificant;
        }
        MainWindowLog(line);
      }
      m_pProgress->setValue(37, float(i + 1) / float(count));
    }
  }
  if (insignificant == 0) {
    information(Tr("Keine ungenutzten Bilder gefunden"),
                Tr("Es konnten keine ungenutzten Bilder gefunden werden."), Tr("Ok"));
    return;
  }
  const bool several = insignificant > 1;
  const QString informative =
      (several ? TrSeries("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?")
               : TrSeries("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?"))
          .arg(insignificant)
          .arg(count);
  if (AskChoice(this, several ? TrSeries("Ungenutzte Bilder entfernen?") : TrSeries("Ungenutztes Bild entfernen?"),
                informative, {TrSeries("Entfernen")}, 250, 0, 0) != 0)
    return;
  QStringList kept;
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(38, false);
    m_pProgress->setTitle(TrTitle("Nicht signifikante Bilder entfernen..."));
    int removed = 0;
    for (int i = count - 1; i >= 0; --i) {
      CExposure* e = m_pExposureSeries->exposure(i);
      if (!candidate(e)) continue;
      if (IsInsignificant(measure(e), threshold)) {
        series.RemoveExposureNoRecalc(e, true, true);
        m_pProgress->setValue(38, float(++removed) / float(insignificant));
      } else {
        kept << e->GetFilePath();
      }
    }
  }
  if (m_pExposureSeries) {
    m_pExposureSeries->CalculateHDR(true, false);
    updateExposureDisplay(false, true, false);
    updateDockWidgets(1);
  }
  if (kept.isEmpty()) return;
  if (AskChoice(this, TrSeries("Reduzierte Bildasequenz laden?"),
                TrSeries("Wollen Sie die reduzierte Bildsequenz erneut einladen?"), {TrSeries("Neu Laden")}, 250,
                0) != 0)
    return;
  const int ask = MP_UI_GetSaveProjectQuery();
  MP_UI_SetSaveProjectQuery(0);
  loadExposureLatitude(kept, true);
  MP_UI_SetSaveProjectQuery(ask);
}

void HDRMainWindow::printResultImage() { m_pExport->printResultImage(); }
void HDRMainWindow::clipboardResultImage() { m_pExport->clipboardResultImage(); }
void HDRMainWindow::saveWebAnimation(int quality, const QString& author, const QString& title) {
  m_pExport->saveWebAnimation(quality, author, title);
}
void HDRMainWindow::saveAnimationVideo(int quality, const QString& author, const QString& title) {
  m_pExport->saveAnimationVideo(quality, author, title);
}
void HDRMainWindow::saveResultImage(const QString& fileName, bool forSendTo) {
  m_pExport->saveResult(fileName, forSendTo);
}

void HDRMainWindow::saveResultImageAndSendTo(const QString& program, bool imageFolder, const QString& extension) {
  m_pExport->saveResultImageAndSendTo(program, imageFolder, extension);
}
void HDRMainWindow::sendResultImageTo() { m_pExport->sendResultImageTo(); }
void HDRMainWindow::sendResultImageToAction() { m_pExport->sendResultImageToAction(); }
void HDRMainWindow::sendResultImageToNoAction(int index) { m_pExport->sendResultImageToNoAction(index); }
void HDRMainWindow::sendResultImageToNo(int index) { m_pExport->sendResultImageToNo(index); }
void HDRMainWindow::sendResultImageToLumora() { m_pExport->sendResultImageToLumora(); }

// --- Sibling programs ------------------------------------------------------------------------

void HDRMainWindow::LoadAllProductSeriesIniInformation() { m_pExport->findSiblingPrograms(); }
void HDRMainWindow::loadSelectedExternalProgram() { m_pExport->attachSiblingBox(m_pLumoraComboBox); }
void HDRMainWindow::SelectedLumoraComboBoxChanged(int index) { m_pExport->siblingChosen(index); }

void HDRMainWindow::updateSendToActionTexts() {
  const SOptionsValues values = settings();
  for (int i = 0; i < kExternalEditorCount; ++i)
    sendResultImageToNoActs[size_t(i)]->setText(values.editorNames[size_t(i)]);
}

void HDRMainWindow::connectExportActions() {
  connect(m_actions.printResultImage, &QAction::triggered, this, [this] { printResultImage(); });
  connect(m_actions.clipboardResultImage, &QAction::triggered, this, [this] { clipboardResultImage(); });
  connect(m_actions.sendResultImageTo, &QAction::triggered, this, [this] { sendResultImageToAction(); });
  for (int i = 0; i < 12; ++i)
    connect(sendResultImageToNoActs[size_t(i)], &QAction::triggered, this,
            [this, i] { sendResultImageToNoAction(i); });
  connect(m_actions.sendResultImageToLumora, &QAction::triggered, this, [this] { sendResultImageToLumora(); });
  loadSelectedExternalProgram();
  connect(m_pLumoraComboBox, &QComboBox::currentIndexChanged, this, &HDRMainWindow::SelectedLumoraComboBoxChanged);
}

// --- Further saves and the batch render (the export controller's) ---------------------------

void HDRMainWindow::saveGreyExport(const QString& caption, const QString& nameSuffix, const char* progressText,
                                   const QString& startFolder, int width, int height,
                                   const std::function<uint16_t(size_t)>& value) {
  m_pExport->saveGreyExport(caption, nameSuffix, progressText, startFolder, width, height, value);
}
void HDRMainWindow::saveDepthMap() { m_pExport->saveDepthMap(); }
void HDRMainWindow::saveMaskImage(int width, int height, const uint16_t* mask) {
  m_pExport->saveMaskImage(width, height, mask);
}
int HDRMainWindow::saveTextureAsImage(QString& fileName, int texture) {
  return m_pExport->saveTextureAsImage(fileName, texture);
}
int HDRMainWindow::saveComposingImage(QString& fileName, const uint16_t* image, int width, int height) {
  return m_pExport->saveComposingImage(fileName, image, width, height);
}

QStringList HDRMainWindow::selectImageFiles() {
  const QString single = StandardPath(settings(), eSingleImagesPath);
  QString start = single.isEmpty() ? loadLastDialogPath(kDialogKey) : single;
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = this;
  p.strTitle = Tr("Bilder auswählen");
  p.strValue = start;
  p.strFilters = m_sImageFileFilter;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  // The prompt's open dialog picks one file at a time.
  const QStringList files = a.bAccepted && !a.strText.isEmpty() ? QStringList{a.strText} : QStringList();
  if (!files.isEmpty() && single.isEmpty()) saveLastDialogPath(files.front(), kDialogKey, true);
  return files;
}

SResultWriteOutcome HDRMainWindow::renderAndSaveResult(const QString& fileName, uint16_t* image, int quality,
                                                       bool hdrSource, int width, int height,
                                                       const QString& masterPath, const SCropData* crop) {
  return m_pExport->renderAndSaveResult(fileName, image, quality, hdrSource, width, height, masterPath, crop);
}

std::unique_ptr<CPendingResultWrite> HDRMainWindow::prepareRenderedResult(const QString& fileName, uint16_t* image,
                                                                          int quality, bool hdrSource, int width,
                                                                          int height, const QString& masterPath,
                                                                          const SCropData* crop,
                                                                          SResultWriteOutcome* outcome) {
  return m_pExport->prepareRenderedResult(fileName, image, quality, hdrSource, width, height, masterPath, crop,
                                          outcome);
}

// --- AI masks --------------------------------------------------------------------------------

namespace {

// The main window's side of the AI mask services: the strength questions,
// the HDR and post-processing images, the failure message and the progress
// window.
class CWindowAIMaskHost : public IAIMaskHost {
 public:
  CWindowAIMaskHost(HDRMainWindow& window, IProgressLink& progress) : w(window), m_progress(progress) {}
  int choose(EAIMask service) override {
    static const char* const texts[4][5] = {
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Himmel Konturenschärfe Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries",
                           "Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Schwach"), QT_TRANSLATE_NOOP("CExposureSeries", "Ausgewogen"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Intensiv")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Depthmap Weichheit Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries",
                           "Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Konturiert"), QT_TRANSLATE_NOOP("CExposureSeries", "Weich"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Sehr weich")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Foreground_OpenCV  Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Wie stark soll der Vordergrund isoliert werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Tief"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Mitte"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Vorne")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Background_OpenCV  Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Wie stark soll der Hintergrund isoliert werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Tief"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Mitte"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Vorne")}};
    const auto& t = texts[int(service)];
    return AskChoice(&w, TrSeries(t[0]), TrSeries(t[1]), {TrSeries(t[2]), TrSeries(t[3]), TrSeries(t[4])}, 180,
                     300, 1);
  }
  const uint16_t* engineSource(int* width, int* height) override { return w.getHDRImageData(width, height); }
  // The mask program runs to its end with its argument list, no shell.
  int run(const QString& program, const QStringList& arguments) override {
    return QProcess::execute(program, arguments);
  }
  const uint16_t* externalSource(int* width, int* height) override {
    int pw = 0, ph = 0;
    if (const uint16_t* pp = w.getPostProcessingImageData(&pw, &ph); pp && pw > 0 && ph > 0) {
      *width = pw;
      *height = ph;
      return pp;
    }
    return w.getHDRImageData(width, height);
  }
  void showFailure(int code) override {
    GUI::Information(
        &w, TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Information")),
        TrSeries(QT_TRANSLATE_NOOP("CExposureSeries",
                                   "Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1"))
            .arg(code),
        TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Ok")), true, false);
  }
  void openProgress(const char* title) override {
    m_progress.open(1, 0);
    m_progress.addStep(50, false);
    m_progress.setTitle(TrTitle(title));
  }
  void progressValue(float value) override { m_progress.setValue(50, value); }
  void closeProgress() override { m_progress.close(); }
  QString programFolder() const override { return QDir::currentPath(); }
  QString userFolder() const override { return w.userFolderPath(); }

 private:
  HDRMainWindow& w;
  IProgressLink& m_progress;
};

}  // namespace

CAIMaskServices HDRMainWindow::aiMaskServices() {
  return CAIMaskServices(std::make_unique<CWindowAIMaskHost>(*this, *m_pProgress));
}

int HDRMainWindow::createAISkyMask(int width, int height, uint16_t* mask) {
  return aiMaskServices().createAISkyMask(width, height, mask);
}
int HDRMainWindow::createAIDepthMask(int width, int height, uint16_t* mask) {
  return aiMaskServices().createAIDepthMask(width, height, mask);
}
int HDRMainWindow::createAIForegroundMask(int width, int height, uint16_t* mask) {
  return aiMaskServices().createAIForegroundMask(width, height, mask);
}
int HDRMainWindow::createAIBackgroundMask(int width, int height, uint16_t* mask) {
  return aiMaskServices().createAIBackgroundMask(width, height, mask);
}
int HDRMainWindow::runExternalMaskNetwork(int width, int height, uint16_t* mask, bool silent) {
  return aiMaskServices().runExternalMaskNetwork(width, height, mask, silent);
}

int HDRMainWindow::copyDepthMapFromFocusFusion(int width, int height, uint16_t* mask) {
  if (!mask || width < 1 || height < 1) return -2;
  if (!askYesNo(Tr("Tiefenkarte"), Tr("Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?"), true))
    return AI_MASK_CANCELLED;
  int dw = 0, dh = 0;
  const uint16_t* depth = m_pExposureSeries ? m_pExposureSeries->getDepthMap(&dw, &dh) : nullptr;
  if (!depth || dw < 1 || dh < 1) return -2;
  // The depth map is grey in all three channels; its green one is taken.
  std::vector<uint16_t> scaled;
  try {
    scaled.resize(size_t(width) * size_t(height) * 3);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  MP_MT_zoomPictureRect(float(width), float(height), float(width), float(dw), float(dh), 0.0f, 0.0f, float(dw),
                        float(dh), depth, scaled.data());
  for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) mask[i] = scaled[i * 3 + 1];
  return 0;
}

// --- Texture database files ------------------------------------------------------------------

namespace {
// The last dialog folder, or the presets folder while the options keep a
// folder for single images.
QString TextureDatabaseFolder(HDRMainWindow& window) {
  const SOptionsValues settings = window.settings();
  if (!StandardPath(settings, eSingleImagesPath).isEmpty()) return StandardPath(settings, ePresetsPath);
  return window.loadLastDialogPath(kDialogKey);
}
}  // namespace

QString HDRMainWindow::selectTextureDatabaseSaveFile() {
  const QString start = TextureDatabaseFolder(*this);
  const QString name =
      AskFile(this, GUI::EPromptKind::eSaveFile, Tr("Texturdatenbank speichern"),
              start + QStringLiteral("/") + Tr("My Texturdatabase"), Tr("Texture Database (*.tdb)"));
  if (!name.isEmpty() && StandardPath(settings(), eSingleImagesPath).isEmpty())
    saveLastDialogPath(name, kDialogKey, true);
  return name;
}

QString HDRMainWindow::selectTextureDatabaseLoadFile() {
  const QString start = TextureDatabaseFolder(*this);
  const QString name = AskFile(this, GUI::EPromptKind::eOpenFile, Tr("Texturdatenbank einladen"), start,
                               Tr("Texture Database (*.tdb)"));
  if (!name.isEmpty() && StandardPath(settings(), eSingleImagesPath).isEmpty())
    saveLastDialogPath(name, kDialogKey, true);
  return name;
}
