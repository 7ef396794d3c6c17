// The main window's exports and hand-offs: the synthetic and the exported
// exposure series, the batch-window starts, the fusion significance check,
// video to image sequence, printing and the clipboard, the web animation and
// the animation movie, and sending the result to external editors and to the
// product family's other programs.

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QUrl>
#include <QDesktopServices>

#include <new>
#include <vector>

#include "core/buffers.h"
#include "mainwindow/ai_masks.h"
#include "kit/messagebox.h"
#include "core/parameters.h"
#include "export/animation.h"
#include "export/print_layout.h"
#include "export/send_to.h"
#include "export/sibling_programs.h"
#include "export/significance.h"
#include "export/synthetic_series.h"
#include "export/video_import.h"
#include "files/result_writer.h"
#include "files/sr_render_options.h"
#include "image/display.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "instance/hand_over_file.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/combobox.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "mp_types.h"
#include "mainwindow/exposure_dock.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "postprocessing/post_processing.h"
#include "series/exposure_series.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "windows/options_window.h"
#include "runtime/product_info.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }
const QString kDialogKey = QStringLiteral("lastDialogPath");

// The question boxes' style sheet with its button width.
QString QuestionSheet(int minWidth) {
  return GUI::ExpandStyleSheet(
      QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                     "QPushButton { min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, "
                     "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px "
                     "solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
                     "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
                     "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                     "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
                     "border: 1px solid #STYLE_MAINCOLOR+3; }")
          .arg(minWidth));
}

// A question box with choice buttons and a last "Abbrechen" button, run
// through the prompt: the index of the chosen button, -1 for cancel or close.
int AskChoice(QWidget* owner, const QString& text, const QString& informative, const QStringList& choices,
              int minWidth, int leftOfCentre, int greenChoice = -1) {
  QMessageBox box;
  box.setIcon(QMessageBox::Question);
  box.setText(text);
  box.setInformativeText(informative);
  box.setStyleSheet(QuestionSheet(minWidth));
  QList<QAbstractButton*> buttons;
  for (int i = 0; i < choices.size(); ++i) {
    QPushButton* b = box.addButton(choices[i], QMessageBox::ActionRole);
    if (i == greenChoice) GUI::StyleManager().setGreenButtonStyleSheet(b);
    buttons << b;
  }
  QPushButton* cancel = box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
  GUI::StyleManager().setRedButtonStyleSheet(cancel);
  const QRect g = owner->geometry();
  box.move(g.left() + g.width() / 2 - leftOfCentre, g.top() + g.height() / 2 - 50);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pParent = owner;
  p.strTitle = text;
  p.strText = informative;
  p.pDialog = &box;
  GUI::GuiServices().prompt().ask(p);
  return int(buttons.indexOf(box.clickedButton()));
}

HDROptionsWindow* Options(IOptionsWindow* window) { return dynamic_cast<HDROptionsWindow*>(window); }

// An RGB48 buffer that may fail to be allocated.
struct SBuffer {
  explicit SBuffer(size_t values) : p(new (std::nothrow) uint16_t[values]) {}
  ~SBuffer() { delete[] p; }
  SBuffer(const SBuffer&) = delete;
  SBuffer& operator=(const SBuffer&) = delete;
  uint16_t* p;
};

}  // namespace

// --- Shared steps -----------------------------------------------------------------------

bool HDRMainWindow::startDetached(const QString& program, const QStringList& arguments) {
  const bool started = QProcess::startDetached(program, arguments);
  if (!started) MainWindowLog(QStringLiteral("startDetached failed: ") + program);
  return started;
}

void HDRMainWindow::openInExternalEditor(const QStringList& written) {
  const QStringList files = ExistingFiles(written);
  if (files.isEmpty()) {
    information(Tr("Export"), Tr("Es wurde keine Datei geschrieben."), Tr("Ok"));
    return;
  }
  HDROptionsWindow* options = Options(m_pOptionsWindow);
  if (!options) return;
  QString program = options->externalEditorPath();
  if (program.isEmpty()) {
    options->selectExternalClicked();
    options->applyClicked();
    program = options->externalEditorPath();
  }
  if (program.isEmpty()) return;
  addToCounter(QStringLiteral("m_iExposureSeriesExported"), 1);
  startDetached(QDir::toNativeSeparators(program), files);
}

namespace {

// The preview switched to full size for an export, and back afterwards.
class CFullSizeForExport {
 public:
  explicit CFullSizeForExport(HDRImagePreview* preview, bool previewMode) : m_preview(preview) {
    if (!m_preview) return;
    m_preview->saveZoomAndScroll();
    if (previewMode && MP_UI_GetScalingFactor() < 1.0f) {
      m_preview->m_pPreviewModeButton->toggle();
      m_toggled = true;
    }
  }
  ~CFullSizeForExport() {
    if (!m_preview) return;
    if (m_toggled) m_preview->m_pPreviewModeButton->toggle();
    m_preview->restoreZoomAndScroll();
  }
  CFullSizeForExport(const CFullSizeForExport&) = delete;
  CFullSizeForExport& operator=(const CFullSizeForExport&) = delete;

 private:
  HDRImagePreview* m_preview;
  bool m_toggled = false;
};

}  // namespace

// --- Synthetic and exported exposure series ----------------------------------------------

namespace {

// The options' results folder, else the remembered dialog folder.
QString ResultsStartFolder(HDRMainWindow& w) {
  HDROptionsWindow* options = Options(w.m_pOptionsWindow);
  const QString results = options ? options->getResultsPath() : QString();
  return results.isEmpty() ? w.loadLastDialogPath(kDialogKey) : results;
}

// The series' save dialog; the chosen folder is remembered unless the
// options name a results folder.
QString AskSeriesPath(HDRMainWindow& w, const QString& filters) {
  QString base = w.series()->exposureSeries().BuildResultBaseName(30, false);
  if (base.isEmpty()) base = Tr("MyImage");
  const QString path = AskFile(&w, GUI::EPromptKind::eSaveFile, Tr("Belichtungsreihe exportieren"),
                               ResultsStartFolder(w) + QStringLiteral("/") + base, filters,
                               QStringLiteral("TIFF 16-Bit (*.tiff)"));
  HDROptionsWindow* options = Options(w.m_pOptionsWindow);
  if (!path.isEmpty() && (!options || options->getResultsPath().isEmpty()))
    w.saveLastDialogPath(path, kDialogKey, true);
  return path;
}

}  // namespace

void HDRMainWindow::createExposureSeries(const QString& pathIn) {
  if (!m_pExposureSeries) return;
  const int countChoice = AskChoice(
      this, TrSeries("Belichtungsreihe erzeugen"), TrSeries("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
      {TrSeries("Drei"), TrSeries("Fünf"), TrSeries("Sieben"), TrSeries("Neun"), TrSeries("Elf")}, 120, 360);
  if (countChoice < 0) return;
  QStringList ranges;
  for (const SSyntheticRange& r : kSyntheticRanges) ranges << TrSeries(r.button);
  const int range = AskChoice(this, TrSeries("Belichtungsreihe erzeugen"),
                              TrSeries("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"), ranges,
                              160, 425);
  if (range < 0) return;
  const int method = AskChoice(this, TrSeries("Belichtungsreihe erzeugen"), TrSeries("Welches Verfahren soll verwendet werden?"),
                               {TrSeries("Belichtung (EV)"), TrSeries("Gamma Korrektur")}, 160, 255);
  if (method < 0) return;

  const QString path =
      pathIn.isEmpty()
          ? AskSeriesPath(*this, QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff)"))
          : pathIn;
  if (path.isEmpty()) return;

  QStringList written;
  ESyntheticResult result = ESyntheticResult::eDone;
  {
    CFullSizeForExport fullSize(m_pImagePreview, m_pRuntime->m_bPreviewMode);
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(18, false);
    m_pProgress->setTitle(TrTitle("Belichtungsreihe erzeugen"));
    m_pProgress->setText(18, TrSeries("Belichtungsreihe wird erzeugt."), 0);
    m_pProgress->setValue(18, 0.0f);
    SSyntheticJob job;
    job.width = workingWidth();
    job.height = workingHeight();
    job.source = workingBuffer();
    if (!exposureDockVisible()) job.source = CPostProcessing::GetImageBuffer();
    job.count = kSyntheticCounts[size_t(countChoice)];
    job.range = range;
    job.method = method == 0 ? ESyntheticMethod::eExposureValue : ESyntheticMethod::eGamma;
    job.path = path;
    job.previewScalingFactor =
        MP_CalcSizeRatio(m_pExposureSeries->width(), m_pExposureSeries->height(), job.width, job.height);
    SSyntheticHooks hooks;
    hooks.write = [this](const QString& name, const uint16_t* image, int w, int h) {
      writeResultImage(name, image, 100, false, nullptr, w, h, QString(), nullptr, CWindowResultWriterHost(*this));
    };
    hooks.progress = [this](float v) { m_pProgress->setValue(18, v); };
    hooks.log = [](const QString& line) { MainWindowLog(line.trimmed()); };
    result = WriteSyntheticSeries(job, hooks, &written);
    m_pProgress->setValue(18, 1.0f);
  }
  if (result == ESyntheticResult::eNoMemory) {
    showCriticalError(Tr("Fehler"), Tr("Nicht genug Arbeitsspeicher vorhanden."));
    return;
  }
  if (result != ESyntheticResult::eDone) return;
  if (!askYesNo(Tr("Automatisch öffnen"), Tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"),
                false))
    return;
  openInExternalEditor(written);
}

void HDRMainWindow::exportExposureSeries(const QString& pathIn) {
  if (isFilterMode()) {
    showFilterModeMessage(5);
    return;
  }
  if (!m_pExposureSeries || m_pExposureSeries->exposureCount() == 0) return;
  const QString path =
      pathIn.isEmpty() ? AskSeriesPath(*this, QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)")) : pathIn;
  if (path.isEmpty()) return;
  QStringList written;
  {
    CFullSizeForExport fullSize(m_pImagePreview, m_pRuntime->m_bPreviewMode);
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(4, false);
    m_pProgress->setText(4, TrSeries("Belichtungsreihe wird exportiert."), 0);
    m_pProgress->setTitle(TrTitle("Belichtungsreihe exportieren"));
    m_pProgress->setValue(4, 0.0f);
    QString base, ending;
    SplitSeriesPath(path, &base, &ending);
    const int n = m_pExposureSeries->exposureCount();
    const bool full = MP_UI_GetScalingFactor() < 1.0f;
    const QString master = m_pExposureSeries->master() ? m_pExposureSeries->master()->GetFilePath() : QString();
    for (int i = 0; i < n; ++i) {
      CExposure* e = m_pExposureSeries->exposure(i);
      const QString name = SyntheticSeriesFileName(base, i, ending);
      saveWithMasterMetadata(name, full ? e->m_pRGB48 : e->m_pPreviewRGB48,
                             full ? e->m_pWeightMap : e->m_pPreviewWeightMap,
                             full ? e->m_pWeightAdjust : e->m_pPreviewWeightAdjust, m_pExposureSeries->width(),
                             m_pExposureSeries->height(), i != 0, master, CWindowResultWriterHost(*this));
      MainWindowLog(QStringLiteral("Exportiere ") + name);
      m_pProgress->setValue(4, float(i + 1) / float(n));
      written << QDir::toNativeSeparators(name);
    }
    m_pProgress->setValue(4, 1.0f);
  }
  openInExternalEditor(written);
}

// --- Batch-window starts ---------------------------------------------------------------

namespace {

// Runs the batch window in its mode and opens what the user picked there; an
// empty pick leaves an empty project.
void RunBatchWindow(HDRMainWindow& w, int mode, bool hidePresets) {
  if (w.m_pBatchWindow) {
    w.m_pBatchWindow->setBrowserMode(mode);
    w.m_pBatchWindow->setPresetSelectorHidden(hidePresets);
    w.snapshotPanelState();  // the batch thread reads the dock's values, never its controls
    w.m_pBatchWindow->Show();
  }
  MP_ClearBuffer();
  const QStringList paths = w.m_pBatchWindow ? w.m_pBatchWindow->pathsToOpen() : QStringList();
  if (!paths.isEmpty()) {
    w.loadExposureLatitude(paths, true);
    return;
  }
  w.saveProjectAct->setEnabled(false);
  w.newProject();
}

// Both batch starts: a reset first (ending when refused), then the window.
void StartBatchProcessing(HDRMainWindow& w, bool hidePresets) {
  if (w.series() && !w.newProject()) return;
  w.addToCounter(QStringLiteral("m_iBatchProcessingOpened"), 1);
  w.ensureSystemTexturesLoaded();  // the batch renders with the texture operators
  RunBatchWindow(w, 0, hidePresets);
}

}  // namespace

void HDRMainWindow::batchProcessing() {
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("HDRMainWindow::batchProcessing()"));
  if (isFilterMode()) {
    showFilterModeMessage(2);
    return;
  }
  if (m_bBatchInfoPending) {
    m_bBatchInfoPending = false;
    information(Tr("Stapelverarbeitung Infobox Überschrift"), Tr("Stapelverarbeitung Infobox Text bei erstem Aufruf"),
                Tr("Weiter"));
  }
  StartBatchProcessing(*this, false);
}

void HDRMainWindow::batchProcessingHDR32() {
  if (isFilterMode()) {
    showFilterModeMessage(2);
    return;
  }
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("HDRMainWindow::batchProcessingHDR32()"));
  StartBatchProcessing(*this, true);
}

void HDRMainWindow::exposureSeriesBrowse() {
  if (isFilterMode()) {
    showFilterModeMessage(3);
    return;
  }
  if (m_pExposureSeries) {
    m_pCompareDock->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    m_pCompareDock->SetUpdateLocked(false, false);
    if (!reset) return;
  }
  addToCounter(QStringLiteral("m_iImageBrowserOpened"), 1);
  RunBatchWindow(*this, 1, false);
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
    information(Tr("Keine ungenutzten Bilder gefunden"), Tr("Es konnten keine ungenutzten Bilder gefunden werden."),
                Tr("Ok"));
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
  if (AskChoice(this, TrSeries("Reduzierte Bildasequenz laden?"), TrSeries("Wollen Sie die reduzierte Bildsequenz erneut einladen?"),
                {TrSeries("Neu Laden")}, 250, 0) != 0)
    return;
  const int ask = MP_UI_GetSaveProjectQuery();
  MP_UI_SetSaveProjectQuery(0);
  loadExposureLatitude(kept, true);
  MP_UI_SetSaveProjectQuery(ask);
}

// --- Video to image sequence ---------------------------------------------------------------

void HDRMainWindow::loadVideoExposureLatitudeFromAction(bool forceNewProject) {
  (void)forceNewProject;
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return;
  }
  const QString decoder = FindVideoDecoder(QDir::currentPath());
  if (decoder.isEmpty()) {
    showCriticalError(Tr("Fehler"), Tr("Das Programm ffmpeg wurde nicht gefunden. Das Video kann nicht umgewandelt werden."));
    return;
  }
  if (m_bVideoWarningArmed) {
    if (AskChoice(this, TrSeries("Video in Bildsequenz umwandeln"), TrSeries("Video als Sequenz einladen Warnungen"),
                  {TrSeries("Akzeptieren")}, 220, 0, 0) != 0)
      return;
    m_bVideoWarningArmed = false;
  }
  HDROptionsWindow* options = Options(m_pOptionsWindow);
  const QString single = options ? options->getSingleImagesPath() : QString();
  QString start = single.isEmpty() ? loadLastDialogPath(kDialogKey) : single;
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = this;
  p.strTitle = Tr("Video in Bildsequenz umwandeln");
  p.strValue = start;
  p.strFilters = m_sVideoFileFilter;
  p.strSelectedFilter = loadLastVideoFileFilter();
  const GUI::SPromptAnswer chosen = GUI::GuiServices().prompt().ask(p);
  if (!chosen.bAccepted || chosen.strText.isEmpty()) return;
  const QString video = QDir::fromNativeSeparators(chosen.strText);
  if (!chosen.strFilter.isEmpty()) saveLastVideoFileFilter(chosen.strFilter);
  if (single.isEmpty()) saveLastDialogPath(video, kDialogKey, true);

  const int preparation = AskChoice(this, TrSeries("Bildvorbereitung anzeigen"), TrSeries("Wollen Sie die Bildvorbeitung öffnen?"),
                                    {TrSeries("ohne Bildvorbereitung"), TrSeries("mit Bildvorbereitung")}, 220, 0, 0);
  if (preparation < 0) return;
  if (preparation == 1) rawDevelopment();
  QStringList formats;
  for (const SVideoFrameFormat& f : kVideoFrameFormats) formats << QLatin1String(f.button);
  const int format = AskChoice(this, TrSeries("Bildformat wählen"),
                               TrSeries("In welchem Bildformat möchten Sie die Bildsequenz erzeugen?"), formats, 220, 0, 0);
  if (format < 0) return;

  const QString folder = VideoFrameFolder(video, format);
  SVideoDecodeResult decoded;
  QStringList frames;
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(1, false);
    m_pProgress->setTitle(TrTitle("Video in Bildsequenz umwandeln"));
    m_pProgress->setValue(1, 0.0f);
    QDir().mkdir(folder);
    m_pProgress->setValue(1, 0.02f);
    MP_UI_SetCancelRequest(0);
    decoded = RunVideoDecoder(decoder, VideoDecoderArguments(video, VideoFramePattern(folder, format)), [this] {
      QCoreApplication::processEvents();
      return MP_UI_GetCancelRequest() != 0;
    });
    MP_UI_SetCancelRequest(0);
    m_pProgress->setValue(1, 0.9f);
    frames = ListVideoFrames(folder, format);
    m_pProgress->setValue(1, 1.0f);
  }
  if (decoded.status == EVideoDecode::eCancelled) return;
  if (decoded.status != EVideoDecode::eDone || frames.isEmpty()) {
    QString text = Tr("Das Video konnte nicht in eine Bildsequenz umgewandelt werden.");
    if (!decoded.detail.isEmpty()) text += QStringLiteral("\n") + decoded.detail;
    showCriticalError(Tr("Fehler"), text);
    return;
  }
  QStringList steps;
  for (const char* t : {"Jedes Bild", "Jedes 2-te Bild", "Jedes 5-te Bild", "Jedes 10-te Bild", "Jedes 30-te Bild",
                        "Jedes 50-te Bild"})
    steps << TrSeries(t);
  const int step = AskChoice(this, TrSeries("Bildsequenz aus Video direkt einladen?"),
                             TrSeries("Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?")
                                 .arg(frames.size()),
                             steps, 120, 0, 0);
  if (step < 0) return;
  const QStringList paths = SelectVideoFrames(frames, folder, kVideoFrameSteps[size_t(step)]);
  if (!paths.isEmpty() && loadExposureLatitude(paths, true)) {
    m_bVideoIsLoaded = true;
    m_sVideoFilePath = video;
  }
}

// --- Printing and the clipboard ------------------------------------------------------------

void HDRMainWindow::printResultImage() {
  if (!m_pExposureSeries) return;
  const bool previewWasChecked = m_pImagePreview->m_pPreviewModeButton->isChecked();
  m_pImagePreview->saveZoomAndScroll();
  if (previewWasChecked) m_pImagePreview->m_pPreviewModeButton->toggle();
  const bool pp = postProcessingAct->isChecked();
  if (pp && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviewTimer();

  // The printer's own resolution: the print keeps the result's detail.
  QPrinter printer(QPrinter::HighResolution);
  int sw = 0, sh = 0;
  uint16_t* source = getHDRImageData(&sw, &sh);
  if (!exposureDockVisible()) {
    int pw = 0, ph = 0;
    CPostProcessing::GetImageBufferSize(&pw, &ph);
    if (uint16_t* b = CPostProcessing::GetImageBuffer(); b && pw > 0 && ph > 0) {
      source = b;
      sw = pw;
      sh = ph;
    }
  }
  uint32_t rw = 0, rh = 0;
  uint16_t* result = nullptr;
  if (source && sw > 0 && sh > 0) {
    MP_UI_SetCancelRequest(0);
    // Printing enlarges by the zoom slider's factor.
    if (MP_SR_ZoomWith(superResolutionOptions().renderArgumentsAtZoom(source, sw, sh)) == MP_SUCCESS)
      result = MP_SR_GetResultImage(&rw, &rh);
  }
  if (result && rw > rh) printer.setPageOrientation(QPageLayout::Landscape);
  uint32_t* argb = result ? new (std::nothrow) uint32_t[size_t(rw) * size_t(rh)] : nullptr;
  bool accepted = false;
  if (m_fnChoosePrinter) {
    accepted = m_fnChoosePrinter(printer);
  } else {
    QPrintDialog dialog(&printer, this);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pParent = this;
    p.strTitle = Tr("Ergebnisbild drucken...");
    p.pDialog = &dialog;
    accepted = GUI::GuiServices().prompt().ask(p).iResult == QDialog::Accepted;
  }
  if (accepted && (!argb || !result)) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eInformation;
    p.pParent = this;
    p.strTitle = Tr("Warnung");
    p.strText = Tr("Nicht genug Arbeitsspeicher vorhanden.");
    p.strReject = Tr("Ok");
    GUI::GuiServices().prompt().ask(p);
  } else if (accepted) {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(31, false);
    m_pProgress->setTitle(TrTitle("Druck wird vorbereitet"));
    m_pProgress->setValue(31, 0.0f);
    MP_MT_ConvertRGB48ToARGB32(int(rw), int(rh), result, argb);
    m_pProgress->setValue(31, 0.05f);
    const QImage image(reinterpret_cast<const uchar*>(argb), int(rw), int(rh), int(rw) * 4, QImage::Format_ARGB32);
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_pProgress->setValue(31, 0.1f);
    QPainter painter;
    if (painter.begin(&printer)) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.setViewport(PrintViewport(painter.viewport(), pixmap.size()));
      painter.setWindow(pixmap.rect());
      m_pProgress->setValue(31, 0.15f);
      painter.drawPixmap(0, 0, pixmap);
      m_pProgress->setValue(31, 0.95f);
      painter.end();
    } else {
      m_pProgress->setText(31, Tr("Der Drucker konnte nicht geöffnet werden."), 2);
    }
    m_pProgress->setValue(31, 1.0f);
  }
  delete[] argb;
  MP_SR_FreeMemory();
  if (previewWasChecked && !m_pImagePreview->m_pPreviewModeButton->isChecked())
    m_pImagePreview->m_pPreviewModeButton->toggle();
  m_pImagePreview->restoreZoomAndScroll();
  if (pp && m_pPresetsDockWidget) m_pPresetsDockWidget->updatePreviews(true);
}

void HDRMainWindow::clipboardResultImage() {
  if (!g_pPreviewLabel) return;
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    clipboard->setPixmap(g_pPreviewLabel->pixmap(), QClipboard::Clipboard);
}

// --- Web animation and animation movie -------------------------------------------------------

namespace {

// The two source images of the animation and the page texts.
struct SAnimationSources {
  const uint16_t* before = nullptr;
  const uint16_t* after = nullptr;
  int width = 0, height = 0;
};

QString ProgramName() { return ProductName(); }

}  // namespace

static SAnimationSources AnimationSources(HDRMainWindow& w, bool exposureDockVisible) {
  SAnimationSources s;
  s.before = w.getHDRImageData(&s.width, &s.height);
  s.after = exposureDockVisible ? s.before : CPostProcessing::GetImageBuffer();
  if (!s.after) s.after = s.before;
  return s;
}

void HDRMainWindow::saveWebAnimation(int quality, const QString& author, const QString& title) {
  MP_ClearBuffer();
  const SAnimationSources src = AnimationSources(*this, exposureDockVisible());
  if (!src.before || src.width < 1 || src.height < 1) return;
  const QSize fs = WebAnimationFrameSize(src.width, src.height);
  SBuffer work(size_t(src.width) * size_t(src.height) * 3);
  SBuffer frame(size_t(fs.width()) * size_t(fs.height()) * 3);
  if (!work.p || !frame.p) return;
  const QString start = ResultsStartFolder(*this);
  const QString chosen = AskFile(this, GUI::EPromptKind::eFolder, Tr("Speicherpfad auswählen"), start);
  if (chosen.isEmpty()) return;
  addToCounter(QStringLiteral("m_iWebAnimCreated"), 1);
  const QDateTime now = QDateTime::currentDateTime();
  const QString folder = chosen + QStringLiteral("/") + ProgramName() + QStringLiteral("_html_") +
                         AnimationStampDate(now.date()) + QStringLiteral("_") + AnimationStampTime(now.time());
  bool pageWritten = false;
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(14, false);
    m_pProgress->setTitle(TrTitle("Web-Animation"));
    QDir().mkpath(folder + QStringLiteral("/ImageSequence"));
    for (int f = 0; f < kAnimationFrameCount; ++f) {
      ComposeAnimationFrame(f, src.before, src.after, src.width, src.height, work.p);
      MP_MT_zoomPictureRect(float(fs.width()), float(fs.height()), float(fs.width()), float(src.width),
                            float(src.height), 0.0f, 0.0f, float(src.width), float(src.height), work.p, frame.p);
      writeResultImage(folder + QString::asprintf("/ImageSequence/%04d.jpg", f), frame.p, quality, false, nullptr,
                       fs.width(), fs.height(), QString(), nullptr, CWindowResultWriterHost(*this));
      m_pProgress->setValue(14, float(f + 1) / 14.0f * 0.995f);
    }
    SWebPageTexts texts;
    texts.programName = ProgramName();
    texts.proName = ProductEdition();
    texts.createdWith = Tr("Erstellt mit");
    texts.homepage = QString(m_strHomepageUrl).remove(QRegularExpression(QStringLiteral("^https?://")));
    texts.caption = AnimationCaption(title, author);
    texts.when = now;
    pageWritten = WriteWebAnimationHtml(folder + QStringLiteral("/Web.html"), texts);
    if (!pageWritten)
      m_pProgress->setText(14,
                           Tr("Dateifehler:") + QStringLiteral(" ") + folder + QStringLiteral("/Web.html ") +
                               Tr("konnte nicht erstellt werden"),
                           2);
    else
      m_pProgress->setValue(14, 1.0f);
  }
  if (!pageWritten) return;
  const QString page = folder + QStringLiteral("/Web.html");
  if (m_fnOpenLocalFile) m_fnOpenLocalFile(page);
  else QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void HDRMainWindow::saveAnimationVideo(int quality, const QString& author, const QString& title) {
  MP_ClearBuffer();
  const SAnimationSources src = AnimationSources(*this, exposureDockVisible());
  if (!src.before || src.width < 1 || src.height < 1) return;
  const QRect picture = MoviePictureRect(src.width, src.height);
  SBuffer work(size_t(src.width) * size_t(src.height) * 3);
  SBuffer small(size_t(picture.width()) * size_t(picture.height()) * 3);
  SBuffer frame(size_t(kMovieWidth) * kMovieHeight * 3);
  if (!work.p || !small.p || !frame.p) return;
  const QString start = ResultsStartFolder(*this);
  const QDateTime now = QDateTime::currentDateTime();
  const QString chosen =
      AskFile(this, GUI::EPromptKind::eSaveFile, Tr("Video speichern"),
              start + QStringLiteral("/") + ProgramName() + QStringLiteral("_") + AnimationStampDate(now.date()) +
                  QStringLiteral("_") + AnimationStampTime(now.time()),
              QStringLiteral(";;Quicktime (*.mov)"));
  if (chosen.isEmpty()) return;
  addToCounter(QStringLiteral("m_iVideoCreated"), 1);
  SCropData crop;
  crop.bCrop = true;
  crop.bTextBackground = true;
  crop.strText = AnimationCaption(title, author);
  const QString movie = MovieFileName(chosen);
  QStringList frameFiles;
  bool written = false;
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(14, false);
    m_pProgress->setTitle(TrTitle("Video"));
    QDir().mkpath(m_sUserFolder);
    for (int f = 0; f < kAnimationFrameCount; ++f) {
      ComposeAnimationFrame(f, src.before, src.after, src.width, src.height, work.p);
      MP_MT_zoomPictureRect(float(picture.width()), float(picture.height()), float(picture.width()),
                            float(src.width), float(src.height), 0.0f, 0.0f, float(src.width), float(src.height),
                            work.p, small.p);
      std::fill(frame.p, frame.p + size_t(kMovieWidth) * kMovieHeight * 3, uint16_t(0));
      for (int y = 0; y < picture.height(); ++y)
        std::copy_n(small.p + size_t(y) * size_t(picture.width()) * 3, size_t(picture.width()) * 3,
                    frame.p + (size_t(picture.y() + y) * kMovieWidth + size_t(picture.x())) * 3);
      const QString file = m_sUserFolder + QString::asprintf("%04d.jpg", f);
      writeResultImage(file, frame.p, quality, false, nullptr, kMovieWidth, kMovieHeight, QString(), &crop,
                       CWindowResultWriterHost(*this));
      frameFiles << file;
      m_pProgress->setValue(14, float(f + 1) / 14.0f * 0.995f);
    }
    written = WriteAnimationMovie(movie, frameFiles);
    if (!written)
      m_pProgress->setText(14,
                           Tr("Dateifehler:") + QStringLiteral(" ") + movie + QStringLiteral(" ") +
                               Tr("konnte nicht erstellt werden"),
                           2);
    for (const QString& file : frameFiles) {
      if (!QFileInfo::exists(file)) continue;
      MainWindowLog(QStringLiteral("Removed: %1 - ").arg(QFile::remove(file) ? 1 : 0) + file);
    }
    if (written) m_pProgress->setValue(14, 1.0f);
  }
  if (!written) return;
  if (m_fnOpenLocalFile) m_fnOpenLocalFile(movie);
  else QDesktopServices::openUrl(QUrl::fromLocalFile(movie));
}

// --- Export for sending ----------------------------------------------------------------------

void HDRMainWindow::saveResultImageAndSendTo(const QString& program, bool imageFolder, const QString& extensionIn) {
  if (!m_pExposureSeries) return;
  QString name = m_pExposureSeries->exposureSeries().BuildResultBaseName(30, false);
  if (name.isEmpty()) name = Tr("MyImage");
  QString folder = SendToExportFolder();
  QString extension = extensionIn;
  const bool filter = isFilterMode();
  if (filter) {
    // The hand-over file names the target: a bare file name in an existing folder.
    if (!HandOverExportTarget(m_sExportPath, m_sExportImage, &folder, &name, &extension)) {
      showCriticalError(Tr("Fehler"), Tr("Das Exportziel des Plug-ins ist ungültig. Das Bild wurde nicht gespeichert."));
      return;
    }
  } else if (!imageFolder) {
    QDir().mkpath(folder);
    for (const QString& removed : ClearSendToExportFolder(folder)) MainWindowLog(QStringLiteral("Remove File: ") + removed);
  } else {
    const QString master = m_pExposureSeries->master() ? m_pExposureSeries->master()->GetFilePath() : QString();
    folder = ExportFolderOfSource(m_sSourcePath.isEmpty() ? master : m_sSourcePath);
    MainWindowLog(QStringLiteral("MasterPath: ") + folder);
    if (HDROptionsWindow* options = Options(m_pOptionsWindow)) {
      const SOptionsValues values = options->currentValues();
      name = ExportBaseName(name, values.exportPrefix, values.exportSuffix);
    }
    MainWindowLog(QStringLiteral("MasterName: ") + name);
  }
  QString target = SendToTarget(folder, name, extension, filter, QDateTime::currentDateTime());
  saveResultImage(target, true);
  target.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
  addToCounter(QStringLiteral("m_iImagesExported"), 1);
  if (filter) {
    MP_UI_SetSaveProjectQuery(0);
    MainWindowLog(QStringLiteral("HDRMainWindow::exit()"));
    close();
    return;
  }
  // Only a written file goes to the program; the writer reported a failure.
  if (QFileInfo(program).isFile() && QFileInfo(target).isFile())
    startDetached(QDir::toNativeSeparators(program), {QDir::toNativeSeparators(target)});
}

void HDRMainWindow::sendResultImageTo() {
  if (m_bExampleProjectLoaded) {
    information(Tr("Export nicht möglich"), Tr("Beispielprojekte können nicht exportiert werden."), Tr("Ok"));
    return;
  }
  HDROptionsWindow* options = Options(m_pOptionsWindow);
  QString program = options ? options->externalEditorPath() : QString();
  if (!isFilterMode() && program.isEmpty()) {
    if (!options) return;
    options->selectExternalClicked();
    options->applyClicked();
    program = options->externalEditorPath();
    if (program.isEmpty()) return;
  }
  const SOptionsValues values = options ? options->currentValues() : SOptionsValues();
  saveResultImageAndSendTo(program, values.useOriginalPath, ExportExtensionForFormat(values.exportFormat));
}

void HDRMainWindow::sendResultImageToAction() {
  if (isFilterMode()) {
    showFilterModeMessage(5);
    return;
  }
  sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNoAction(int index) {
  if (isFilterMode()) {
    showFilterModeMessage(5);
    return;
  }
  sendResultImageToNo(index);
}

void HDRMainWindow::sendResultImageToNo(int index) {
  if (HDROptionsWindow* options = Options(m_pOptionsWindow)) options->setExternalEditorIndex(index);
  sendResultImageTo();
}

void HDRMainWindow::sendResultImageToLumora() {
  if (isFilterMode()) {
    showFilterModeMessage(5);
    return;
  }
  if (m_bExampleProjectLoaded) {
    information(Tr("Export nicht möglich"), Tr("Beispielprojekte können nicht exportiert werden."), Tr("Ok"));
    return;
  }
  if (!m_pLumoraComboBox) return;
  // No sibling program listed: nothing to send to.
  const QString program = SiblingProgramAt({m_lLumoraPrograms, m_lLumoraProgramData}, m_pLumoraComboBox->currentIndex());
  if (program.isEmpty()) return;
  const SOptionsValues values =
      Options(m_pOptionsWindow) ? Options(m_pOptionsWindow)->currentValues() : SOptionsValues();
  saveResultImageAndSendTo(program, values.useOriginalPath, ExportExtensionForFormat(values.exportFormat));
}

// --- Sibling programs ------------------------------------------------------------------------

void HDRMainWindow::LoadAllProductSeriesIniInformation() {
  const SSiblingList list =
      SelectSiblingPrograms(ReadSiblingRegistry(m_sHomePath + QStringLiteral("/LumoraData/")), [](const QString& p) {
        const QFileInfo info(p);
        return info.isFile() && info.isExecutable();
      });
  m_lLumoraPrograms << list.names;
  m_lLumoraProgramData << list.programs;
  const QString line(61, QLatin1Char('_'));
  MainWindowLog(line);
  MainWindowLog(QStringLiteral("Looking for other installed products"));
  for (const QString& name : list.names) MainWindowLog(name);
  MainWindowLog(line);
}

void HDRMainWindow::loadSelectedExternalProgram() {
  if (!m_pLumoraComboBox) return;
  const QString selected = LoadSelectedSibling(m_sUserFolder);
  if (selected.isEmpty()) return;
  for (int i = 0; i < m_pLumoraComboBox->count(); ++i)
    if (m_pLumoraComboBox->itemText(i) == selected) m_pLumoraComboBox->setCurrentIndex(i);
}

void HDRMainWindow::SelectedLumoraComboBoxChanged(int) {
  if (!m_pLumoraComboBox || m_lLumoraPrograms.isEmpty()) return;
  const int index = m_pLumoraComboBox->currentIndex();
  if (index >= 0 && index < m_lLumoraPrograms.size()) SaveSelectedSibling(m_sUserFolder, m_lLumoraPrograms[index]);
}

void HDRMainWindow::updateSendToActionTexts() {
  if (!m_pOptionsWindow) return;
  for (int i = 0; i < 12; ++i) sendResultImageToNoActs[size_t(i)]->setText(m_pOptionsWindow->getExternalEditorName(i));
}

void HDRMainWindow::connectExportActions() {
  connect(printResultImageAct, &QAction::triggered, this, [this] { printResultImage(); });
  connect(clipboardResultImageAct, &QAction::triggered, this, [this] { clipboardResultImage(); });
  connect(sendResultImageToAct, &QAction::triggered, this, [this] { sendResultImageToAction(); });
  for (int i = 0; i < 12; ++i)
    connect(sendResultImageToNoActs[size_t(i)], &QAction::triggered, this, [this, i] { sendResultImageToNoAction(i); });
  connect(sendResultImageToLumoraAct, &QAction::triggered, this, [this] { sendResultImageToLumora(); });
  loadSelectedExternalProgram();
  connect(m_pLumoraComboBox, &QComboBox::currentIndexChanged, this, &HDRMainWindow::SelectedLumoraComboBoxChanged);
}

// --- Further saves and the batch render -------------------------------------------------------

namespace {
const QString kSmallSaveFilter = QStringLiteral(
    "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");

QString SuggestedBaseName(const HDRMainWindow& w) {
  const QString base = w.series() ? w.series()->exposureSeries().BuildResultBaseName(30, false) : QString();
  return base.isEmpty() ? Tr("MyImage") : base;
}
}  // namespace

void HDRMainWindow::saveGreyExport(const QString& caption, const QString& nameSuffix, const char* progressText,
                                   const QString& startFolder, int width, int height,
                                   const std::function<uint16_t(size_t)>& value) {
  const QString base = SuggestedBaseName(*this);
  const QString name = AskFile(this, GUI::EPromptKind::eSaveFile, caption, startFolder + QStringLiteral("/") + base + nameSuffix,
                               kSmallSaveFilter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
  if (name.isEmpty()) return;
  HDROptionsWindow* options = Options(m_pOptionsWindow);
  if (!options || options->getResultsPath().isEmpty()) saveLastDialogPath(name, kDialogKey, true);
  CProgressScope scope(*this, 1, 0);
  m_pProgress->addStep(4, false);
  m_pProgress->setText(4, Tr(progressText), 0);
  m_pProgress->setTitle(TrTitle(caption.toUtf8().constData()));
  m_pProgress->setValue(4, 0.0f);
  const size_t pixels = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
  SBuffer grey(pixels * 3);
  if (!grey.p || pixels == 0) {
    m_pProgress->setText(4, Tr("Nicht genug RAM zum Speichern verfügbar."), 2);
  } else {
    for (size_t i = 0; i < pixels; ++i) grey.p[i * 3] = grey.p[i * 3 + 1] = grey.p[i * 3 + 2] = value(i);
    writeResultImage(name, grey.p, 100, false, nullptr, width, height, base, nullptr, CWindowResultWriterHost(*this));
  }
  m_pProgress->setValue(4, 1.0f);
}

void HDRMainWindow::saveDepthMap() {
  int w = 0, h = 0;
  const uint16_t* depth = m_pExposureSeries ? m_pExposureSeries->getDepthMap(&w, &h) : nullptr;
  if (!depth) return;  // nothing to save
  saveGreyExport(Tr("Tiefenkarte speichern"), QStringLiteral("_depthmap"), "Tiefenkarte wird gespeichert",
                 ResultsStartFolder(*this), w, h, [depth](size_t i) { return depth[i * 3 + 1]; });
}

void HDRMainWindow::saveMaskImage(int width, int height, const uint16_t* mask) {
  const QString start = m_sSourcePath.isEmpty() ? ResultsStartFolder(*this) : m_sSourcePath;
  saveGreyExport(Tr("Maske speichern"), QStringLiteral("_mask"), "Maske wird gespeichert", start, mask ? width : 0,
                 mask ? height : 0, [mask](size_t i) { return mask[i]; });
}

int HDRMainWindow::saveTextureAsImage(QString& fileName, int texture) {
  if (texture < 800 || texture > 863) return -10;
  if (fileName.isEmpty()) {
    fileName = AskFile(this, GUI::EPromptKind::eSaveFile, Tr("Textur als Bilddatei speichern"),
                       ResultsStartFolder(*this) + QString::asprintf("/Texture_%03d", texture - 800), kSmallSaveFilter,
                       QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    HDROptionsWindow* options = Options(m_pOptionsWindow);
    if (!fileName.isEmpty() && (!options || options->getResultsPath().isEmpty()))
      saveLastDialogPath(fileName, kDialogKey, true);
  }
  if (fileName.isEmpty()) return -8;
  const int w = MP_UI_GetTextureWidth(texture), h = MP_UI_GetTextureHeight(texture);
  if (w < 1 || h < 1) return -8;
  const auto* pixels = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(texture));
  const size_t values = size_t(w) * size_t(h) * 3;
  SBuffer image(values);
  if (pixels && image.p) {
    for (size_t i = 0; i < values; ++i) image.p[i] = uint16_t(pixels[i] * 256);
    writeResultImage(fileName, image.p, 100, false, nullptr, w, h, QString(), nullptr, CWindowResultWriterHost(*this));
  }
  return 0;
}

int HDRMainWindow::saveComposingImage(QString& fileName, const uint16_t* image, int width, int height) {
  if (m_bComposingWarningArmed) {
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(TrSeries("Composingbild speichern"));
    box.setInformativeText(TrSeries("Composingbild speichern Warnung"));
    box.setStyleSheet(QuestionSheet(220));
    QPushButton* accept = box.addButton(TrSeries("Akzeptieren"), QMessageBox::AcceptRole);
    GUI::StyleManager().setGreenButtonStyleSheet(accept);
    QPushButton* cancel = box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
    GUI::StyleManager().setRedButtonStyleSheet(cancel);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pParent = this;
    p.strTitle = box.text();
    p.pDialog = &box;
    GUI::GuiServices().prompt().ask(p);
    if (box.clickedButton() == cancel) return -99;
    if (box.clickedButton() == accept) m_bComposingWarningArmed = false;
  }
  if (fileName.isEmpty()) {
    fileName = AskFile(this, GUI::EPromptKind::eSaveFile, Tr("Composingbild speichern"),
                       ResultsStartFolder(*this) + QStringLiteral("/") + Tr("Mein Composingbild"), kSmallSaveFilter,
                       QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    HDROptionsWindow* options = Options(m_pOptionsWindow);
    if (!fileName.isEmpty() && (!options || options->getResultsPath().isEmpty()))
      saveLastDialogPath(fileName, kDialogKey, true);
  }
  if (fileName.isEmpty()) return -8;
  if (image && width > 0 && height > 0)
    writeResultImage(fileName, image, 100, false, nullptr, width, height, QString(), nullptr,
                     CWindowResultWriterHost(*this));
  return 0;
}

QStringList HDRMainWindow::selectImageFiles() {
  HDROptionsWindow* options = Options(m_pOptionsWindow);
  const QString single = options ? options->getSingleImagesPath() : QString();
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
  SResultWriteOutcome outcome;
  if (!image || width < 1 || height < 1) return outcome;
  // The batch enlarges by the zoom slider's factor; off the GUI thread the
  // options are those taken before the batch started.
  if (MP_SR_ZoomWith(superResolutionOptions().renderArgumentsAtZoom(image, width, height)) == MP_SUCCESS) {
    uint32_t rw = 0, rh = 0;
    if (const uint16_t* result = MP_SR_GetResultImage(&rw, &rh))
      outcome = writeResultImageOutcome(fileName, result, quality, hdrSource, nullptr, int(rw), int(rh), masterPath,
                                        crop, CWindowResultWriterHost(*this));
  }
  MP_SR_FreeMemory();
  return outcome;
}

// --- AI masks --------------------------------------------------------------------------------

CAIMaskServices HDRMainWindow::aiMaskServices() {
  HDRMainWindow& window = *this;
  SAIMaskLinks links;
  links.choose = [&window](EAIMask service) {
    static const char* const texts[4][5] = {
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Himmel Konturenschärfe Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Schwach"), QT_TRANSLATE_NOOP("CExposureSeries", "Ausgewogen"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Intensiv")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Depthmap Weichheit Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Konturiert"), QT_TRANSLATE_NOOP("CExposureSeries", "Weich"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Sehr weich")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Foreground_OpenCV  Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Wie stark soll der Vordergrund isoliert werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Tief"), QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Mitte"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Vorne")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Background_OpenCV  Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Wie stark soll der Hintergrund isoliert werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Tief"), QT_TRANSLATE_NOOP("CExposureSeries", "Background Mitte"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Vorne")}};
    const auto& t = texts[int(service)];
    const int chosen = AskChoice(&window, TrSeries(t[0]), TrSeries(t[1]), {TrSeries(t[2]), TrSeries(t[3]), TrSeries(t[4])},
                                 180, 300, 1);
    return chosen;
  };
  links.engineSource = [&window](int* w, int* h) -> const uint16_t* { return window.getHDRImageData(w, h); };
  links.externalSource = [&window](int* w, int* h) -> const uint16_t* {
    int pw = 0, ph = 0;
    if (const uint16_t* pp = window.getPostProcessingImageData(&pw, &ph); pp && pw > 0 && ph > 0) {
      *w = pw;
      *h = ph;
      return pp;
    }
    return window.getHDRImageData(w, h);
  };
  links.showFailure = [&window](int code) {
    GUI::Information(&window, TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Information")),
                     TrSeries(QT_TRANSLATE_NOOP("CExposureSeries",
                                                "Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1"))
                         .arg(code),
                     TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Ok")), true, false);
  };
  links.openProgress = [this](const char* title) {
    m_pProgress->open(1, 0);
    m_pProgress->addStep(50, false);
    m_pProgress->setTitle(TrTitle(title));
  };
  links.progressValue = [this](float value) { m_pProgress->setValue(50, value); };
  links.closeProgress = [this] { m_pProgress->close(); };
  links.programFolder = QDir::currentPath();
  links.userFolder = window.userFolderPath();
  return CAIMaskServices(std::move(links));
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
QString TextureDatabaseFolder(HDRMainWindow& window, IOptionsWindow* options) {
  if (options && !options->getSingleImagesPath().isEmpty()) return options->getPresetsPath();
  return window.loadLastDialogPath(kDialogKey);
}
}  // namespace

QString HDRMainWindow::selectTextureDatabaseSaveFile() {
  const QString start = TextureDatabaseFolder(*this, m_pOptionsWindow);
  const QString name = AskFile(this, GUI::EPromptKind::eSaveFile, Tr("Texturdatenbank speichern"),
                               start + QStringLiteral("/") + Tr("My Texturdatabase"), Tr("Texture Database (*.tdb)"));
  if (!name.isEmpty() && (!m_pOptionsWindow || m_pOptionsWindow->getSingleImagesPath().isEmpty()))
    saveLastDialogPath(name, kDialogKey, true);
  return name;
}

QString HDRMainWindow::selectTextureDatabaseLoadFile() {
  const QString start = TextureDatabaseFolder(*this, m_pOptionsWindow);
  const QString name =
      AskFile(this, GUI::EPromptKind::eOpenFile, Tr("Texturdatenbank einladen"), start, Tr("Texture Database (*.tdb)"));
  if (!name.isEmpty() && (!m_pOptionsWindow || m_pOptionsWindow->getSingleImagesPath().isEmpty()))
    saveLastDialogPath(name, kDialogKey, true);
  return name;
}
