// Opening images and series for the main window (see open_controller.h).

#include "mainwindow/open_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

#include "core/align_params.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "export/video_import.h"
#include "exposure/exposure_services.h"
#include "files/image_files.h"
#include "instance/message_interpreter.h"
#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "mainwindow/file_dialogs.h"
#include "export/significance.h"
#include "image/image_stats.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/undo_controller.h"
#include "core/buffers.h"
#include "core/taskpool.h"
#include "windows/batch/batch.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_boxes.h"
#include "windows/preview/image_preview.h"
#include "series/exposure_series.h"
#include "series/open_request.h"
#include "windows/options/options_window.h"

#include <FreeImage.h>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

constexpr const char* kSkippedEndings[] = {".ini", ".txt",  ".log", ".xmp", ".tmp",  ".temp", ".exe",  ".dll",
                                           ".nfo", ".info", ".xml", ".htm", ".html", ".doc",  ".docx", ".xmlx"};
constexpr int kSeriesFolder = 1;
constexpr int kSingleImagesFolder = 2;

}  // namespace

COpenController::COpenController(IControllerHost& common, IOpenWork& work, IImageStage& stage,
                                 IWindowSettings& settings, IOpenTools& tools, const SPeers& peers,
                                 const GUI::SGuiServices& gui)
    : m_common(common),
      m_work(work),
      m_stage(stage),
      m_settings(settings),
      m_tools(tools),
      m_peers(peers),
      m_gui(gui) {}

int COpenController::askChoice(const QString& text, const QString& informative, const QStringList& choices,
                               int minWidth, int leftOfCentre, int greenChoice) {
  return AskChoice(m_gui.prompt(), m_common.dialogParent(), text, informative, choices, minWidth, leftOfCentre,
                   greenChoice);
}

// The start folder of the image dialogs: the options' folder for this kind
// of open, else the remembered one, else the system's pictures folder.
QString COpenController::startFolder(const QString& optionFolder) const {
  QString start = optionFolder.isEmpty() ? m_settings.lastDialogPath(kLastDialogKey) : optionFolder;
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return start;
}

QString COpenController::optionFolder(int standardPath) const {
  return StandardPath(m_settings.settings(), standardPath);
}

// One file through the image open dialog; the chosen filter and (without an
// options folder) the file's folder are remembered.
QString COpenController::askImageFile(const QString& caption) {
  const QString folder = optionFolder(kSingleImagesFolder);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = m_common.dialogParent();
  p.strTitle = caption;
  p.strValue = startFolder(folder);
  p.strFilters = m_settings.openFilter(false);
  p.strSelectedFilter = m_settings.lastFileFilter(false);
  const GUI::SPromptAnswer a = m_gui.prompt().ask(p);
  if (!a.strFilter.isEmpty()) m_settings.rememberFileFilter(a.strFilter, false);
  const QString file = a.bAccepted ? a.strText : QString();
  if (!file.isEmpty() && folder.isEmpty()) m_settings.rememberDialogPath(file, kLastDialogKey, true);
  return file;
}

// Several files through an open-files dialog run by the prompt.
QStringList COpenController::askImageFiles(const QString& caption) {
  const QString folder = optionFolder(kSeriesFolder);
  QFileDialog dialog(m_common.dialogParent(), caption, GUI::DialogStart(startFolder(folder)),
                     m_settings.openFilter(false));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QString lastFilter = m_settings.lastFileFilter(false);
  if (!lastFilter.isEmpty()) dialog.selectNameFilter(lastFilter);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pParent = m_common.dialogParent();
  p.strTitle = caption;
  p.pDialog = &dialog;
  const GUI::SPromptAnswer a = m_gui.prompt().ask(p);
  if (!a.bAccepted) return {};
  m_settings.rememberFileFilter(dialog.selectedNameFilter(), false);
  const QStringList files = dialog.selectedFiles();
  if (!files.isEmpty() && folder.isEmpty()) m_settings.rememberDialogPath(files.front(), kLastDialogKey, true);
  return files;
}

QStringList DropSkippedOpenPaths(const QStringList& paths) {
  QStringList kept;
  for (const QString& path : paths) {
    const bool skipped = std::any_of(std::begin(kSkippedEndings), std::end(kSkippedEndings), [&](const char* e) {
      return path.endsWith(QLatin1String(e), Qt::CaseInsensitive);
    });
    if (!skipped) kept << path;
  }
  return kept;
}

bool COpenController::loadImage(const QString& FilePath, bool bForceNewProject) {
  if (m_common.refuseInFilterMode(1)) return false;
  QString path = FilePath;
  // The open work stays until the chosen file passed the loader's probe: a
  // file that is refused, or a dialog left without a file, leaves it as it
  // was (loadExposureLatitude asks whether it may go, before decoding).
  if (path.isEmpty()) path = askImageFile(Tr("vexo lumora Einzelbild laden"));
  if (path.isEmpty()) return false;
  m_common.countUse(QStringLiteral("m_iSingleImagesLoaded"), 1);
  return loadExposureLatitude(QStringList{path}, bForceNewProject);
}

bool COpenController::loadImageFromAction(const QString& FilePath, bool bForceNewProject) {
  if (m_common.refuseInFilterMode(1)) return false;
  return loadImage(FilePath, bForceNewProject);
}

bool COpenController::loadExposureLatitudeFromAction(const QStringList& FilePaths, bool bForceNewProject) {
  if (m_common.refuseInFilterMode(1)) return false;
  return loadExposureLatitude(FilePaths, bForceNewProject);
}

bool COpenController::loadExposureLatitude(const QStringList& FilePaths, bool bForceNewProject) {
  QStringList paths = FilePaths;
  if (paths.isEmpty()) {
    // As for one image: the open work goes only once the files passed the probe.
    paths = askImageFiles(Tr("Bildsequenz laden"));
    if (paths.isEmpty()) return false;
    m_common.countUse(QStringLiteral("m_iExposureSeriesLoaded"), 1);
    m_common.countUse(QStringLiteral("m_iExposureSeriesImagesLoaded"), int(paths.size()));
    m_common.countUse(QStringLiteral("m_iSeriesHighestImageAmount"), int(paths.size()));
  }
  paths = DropSkippedOpenPaths(paths);
  if (paths.isEmpty()) return false;

  // Only files the image library recognises and whose header it reads as
  // the decoder will go on; the loader reports the others in the progress
  // log, before anything of the open work is touched.
  VecSExp files;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 1000);
    m_peers.series.readyExposureHost();
    CImageLoader loader;
    for (const QString& path : paths) loader.AddFile(path, false);
    loader.LoadAll();
    for (int i = 0; i < int(paths.size()) && i < int(loader.m_vBitmaps.size()); ++i)
      if (loader.m_vBitmaps[size_t(i)]) {
        SExp record;
        record.strPath = paths[i];
        files.push_back(record);
      }
  }
  // The probe leaves a missing file and a folder to the decode; alone they
  // are told here, before the open work is asked about.
  const bool anyFile =
      std::any_of(files.begin(), files.end(), [](const SExp& f) { return QFileInfo(f.strPath).isFile(); });
  // A failure the progress window's log showed is not reported twice.
  if (!anyFile) {
    if (m_common.progress().errorReported()) return false;
    // Each file with its cause: missing, a folder, no read permission, or
    // not a picture the program reads.
    QStringList lines;
    for (const QString& path : paths)
      lines << QDir::toNativeSeparators(path) + QStringLiteral("\n") + ImageOpenProblem(path);
    m_common.reportError(Tr("Fehler beim Laden"), lines.join(QStringLiteral("\n\n")));
    return false;
  }
  // The files passed the probe: the open work goes now, on the user's yes,
  // before the decode, so that a no costs nothing and two series never sit
  // in memory side by side.
  if (bForceNewProject && m_work.currentSeries() && !m_peers.series.closeProject()) return false;
  return loadExposureLatitudeVecSExp(files, bForceNewProject);
}

bool COpenController::loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject) {
  // The image preparation asked before a new series exists; cancelled there,
  // the current project closes as a refused series would leave it.
  // The RAW development window is absent where the program was built without
  // it: then nothing is asked and the series loads with the fresh options.
  IRawDevelopmentWindow* development = m_tools.rawDevelopmentWindow();
  if (development && MP_UI_GetRawDevelopmentOnLoad() == 1 && development->isShowAlwaysChecked()) {
    m_tools.runRawDevelopment();
    if (!development->isConfirmed()) {
      m_peers.series.closeProject();
      return false;
    }
  }
  m_tools.syncOperatorDock();
  // Everything the loading reads of the windows, read once here.
  SOpenRequest request;
  request.files = vSExp;
  request.raw = development ? development->options() : SRawDevelopmentOptions();
  request.filterMode = m_common.filterMode();
  request.videoLoaded = m_work.videoLoaded();
  request.importApplication = m_work.importApplication();
  request.calculation = m_tools.seriesCalculation();
  const SRawDevelopmentOptions& o = request.raw;
  int steps = 3;
  if (o.alignmentGroup && (o.alignDisplacement || o.alignDetail || o.alignMicroDetails)) ++steps;
  if (o.optimizeGroup) ++steps;
  if (o.deGhostGroup) ++steps;

  // The files load into a new series beside the current one, so that files
  // that give no image change nothing.
  // The fusion operator of the dock follows once the series is the window's.
  std::unique_ptr<ISeriesLink> loaded = CreateSeriesLink();
  QString error;
  bool ok = false;
  {
    CProgressLinkScope scope(m_common.progress(), steps, 0);
    ok = loaded->openExposures(request, &error);
  }
  if (!ok) {
    if (m_common.progress().errorReported()) return false;
    QStringList names;
    for (const SExp& f : vSExp) names << QDir::toNativeSeparators(f.strPath);
    m_common.reportError(Tr("Fehler beim Laden"), names.join(QLatin1Char('\n')) + QStringLiteral("\n") + error);
    return false;
  }
  if (bForceNewProject && m_work.currentSeries() && !m_peers.series.closeProject()) return false;
  if (development) m_common.countUse(QStringLiteral("m_iRawDevMotiv%1").arg(development->imageType()), 1);
  m_peers.series.adoptSeries(std::move(loaded));
  m_peers.history.addEntry(false);
  return true;
}

void COpenController::loadAndStackImages() {
  if (m_common.refuseInFilterMode(1)) return;
  if (m_work.currentSeries() && !m_peers.series.closeProject()) return;
  const int mtb = MP_UI_GetAlignMTBSize();
  const QString stacked = m_tools.runImageStacking();
  MP_UI_SetAlignMTBSize(mtb);
  if (stacked.isEmpty()) return;
  HDRMessageBox box(m_common.dialogParent(), QMessageBox::Question, Tr("Gestapeltes Bild einladen"),
                    Tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), Tr("Ja"), Tr("Nein"));
  box.setStyleSheet(MP_UI_GetScreenWidth() < 3264 && MP_UI_GetScreenHeight() < 1836
                        ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                        : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
  box.setAcceptDefault();
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pParent = m_common.dialogParent();
  p.strTitle = box.windowTitle();
  p.strText = box.text();
  p.pDialog = &box;
  m_gui.prompt().ask(p);
  if (box.isAccepted()) loadImage(stacked, true);
}

void COpenController::loadReplaceImageFromAction() {
  if (m_common.refuseInFilterMode(1)) return;
  if (m_bReplaceWarningArmed) {
    QMessageBox box(m_common.dialogParent());
    box.setIcon(QMessageBox::Warning);
    box.setText(TrSeries("Aktuelles Bild ersetzen"));
    box.setInformativeText(TrSeries("Aktuelles Bild ersetzen Warnungen"));
    box.setStyleSheet(QuestionSheet(220));
    QPushButton* accept = box.addButton(TrSeries("Akzeptieren"), QMessageBox::RejectRole);
    QPushButton* cancel = box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
    GUI::StyleManager().setGreenButtonStyleSheet(accept);
    GUI::StyleManager().setRedButtonStyleSheet(cancel);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pParent = m_common.dialogParent();
    p.strTitle = box.text();
    p.strText = box.informativeText();
    p.pDialog = &box;
    m_gui.prompt().ask(p);
    if (box.clickedButton() != accept) return;
    m_bReplaceWarningArmed = false;
  }
  if (m_stage.tilePreviewsRunning() && m_stage.presetTiles()) m_stage.presetTiles()->stopPreviewTimer();
  const QString path = askImageFile(Tr("Aktuelles Bild ersetzen"));
  if (path.isEmpty()) return;
  m_peers.undo.keepUndoLevel();
  const bool previewBefore = m_stage.previewModeOn();
  if (previewBefore) m_stage.preview()->togglePreviewMode();
  const bool preview = m_stage.previewModeOn();
  ISeriesLink* series = m_work.currentSeries();
  CExposure* master = series ? series->master() : nullptr;
  const int width =
      series ? (preview ? series->exposureSeries().m_iPreviewWidth : series->exposureSeries().m_iWidth) : 0;
  const int height =
      series ? (preview ? series->exposureSeries().m_iPreviewHeight : series->exposureSeries().m_iHeight) : 0;
  uint16_t* target = master ? (preview ? master->m_pPreviewRGB48 : master->m_pRGB48) : nullptr;
  bool replaced = false;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    m_common.progress().addStep(1, false);
    m_common.progress().setValue(1, 0.7f);
    if (FIBITMAP* probe = LoadImageToFiBitmap(path, nullptr)) {
      const bool sized = FreeImage_GetWidth(probe) >= 1 && FreeImage_GetHeight(probe) >= 1;
      FreeImage_Unload(probe);
      if (sized && target && width >= 1 && height >= 1 &&
          loadImageToRGB48(path, width, height, target, nullptr, nullptr, true) == 0) {
        series->exposureSeries().RebuildPreviews();
        replaced = true;
      }
    }
  }
  if (m_stage.previewModeOn() != previewBefore) m_stage.preview()->togglePreviewMode();
  // The series' result follows the new pixels.
  if (replaced) m_peers.series.seriesPixelsChanged();
}

// --- Video to image sequence ------------------------------------------------------------

void COpenController::loadVideoExposureLatitudeFromAction() {
  if (m_common.refuseInFilterMode(1)) return;
  const QString decoder = FindVideoDecoder(QDir::currentPath());
  if (decoder.isEmpty()) {
    m_common.reportError(Tr("Fehler"),
                         Tr("Das Programm ffmpeg wurde nicht gefunden. Das Video kann nicht umgewandelt werden."));
    return;
  }
  if (m_bVideoWarningArmed) {
    if (askChoice(TrSeries("Video in Bildsequenz umwandeln"), TrSeries("Video als Sequenz einladen Warnungen"),
                  {TrSeries("Akzeptieren")}, 220, 0, 0) != 0)
      return;
    m_bVideoWarningArmed = false;
  }
  const QString single = StandardPath(m_settings.settings(), eSingleImagesPath);
  QString start = single.isEmpty() ? m_settings.lastDialogPath(kLastDialogKey) : single;
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = m_common.dialogParent();
  p.strTitle = Tr("Video in Bildsequenz umwandeln");
  p.strValue = start;
  p.strFilters = m_settings.openFilter(true);
  p.strSelectedFilter = m_settings.lastFileFilter(true);
  const GUI::SPromptAnswer chosen = m_gui.prompt().ask(p);
  if (!chosen.bAccepted || chosen.strText.isEmpty()) return;
  const QString video = QDir::fromNativeSeparators(chosen.strText);
  if (!chosen.strFilter.isEmpty()) m_settings.rememberFileFilter(chosen.strFilter, true);
  if (single.isEmpty()) m_settings.rememberDialogPath(video, kLastDialogKey, true);

  const int preparation =
      askChoice(TrSeries("Bildvorbereitung anzeigen"), TrSeries("Wollen Sie die Bildvorbeitung öffnen?"),
                {TrSeries("ohne Bildvorbereitung"), TrSeries("mit Bildvorbereitung")}, 220, 0, 0);
  if (preparation < 0) return;
  if (preparation == 1) m_tools.runRawDevelopment();
  QStringList formats;
  for (const SVideoFrameFormat& f : kVideoFrameFormats) formats << QLatin1String(f.button);
  const int format =
      askChoice(TrSeries("Bildformat wählen"),
                TrSeries("In welchem Bildformat möchten Sie die Bildsequenz erzeugen?"), formats, 220, 0, 0);
  if (format < 0) return;

  const QString folder = VideoFrameFolder(video, format);
  SVideoDecodeResult decoded;
  QStringList frames;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    m_common.progress().addStep(1, false);
    m_common.progress().setTitle(TrTitle("Video in Bildsequenz umwandeln"));
    m_common.progress().setValue(1, 0.0f);
    QDir().mkdir(folder);
    m_common.progress().setValue(1, 0.02f);
    MP_UI_SetCancelRequest(0);
    decoded = RunVideoDecoder(decoder, VideoDecoderArguments(video, VideoFramePattern(folder, format)), [] {
      QCoreApplication::processEvents();
      return MP_UI_GetCancelRequest() != 0;
    });
    MP_UI_SetCancelRequest(0);
    m_common.progress().setValue(1, 0.9f);
    frames = ListVideoFrames(folder, format);
    m_common.progress().setValue(1, 1.0f);
  }
  if (decoded.status == EVideoDecode::eCancelled) return;
  if (decoded.status != EVideoDecode::eDone || frames.isEmpty()) {
    QString text = Tr("Das Video konnte nicht in eine Bildsequenz umgewandelt werden.");
    if (!decoded.detail.isEmpty()) text += QStringLiteral("\n") + decoded.detail;
    m_common.reportError(Tr("Fehler"), text);
    return;
  }
  QStringList steps;
  for (const char* t : {"Jedes Bild", "Jedes 2-te Bild", "Jedes 5-te Bild", "Jedes 10-te Bild", "Jedes 30-te Bild",
                        "Jedes 50-te Bild"})
    steps << TrSeries(t);
  const int step =
      askChoice(TrSeries("Bildsequenz aus Video direkt einladen?"),
                TrSeries("Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?").arg(frames.size()),
                steps, 120, 0, 0);
  if (step < 0) return;
  const QStringList paths = SelectVideoFrames(frames, folder, kVideoFrameSteps[size_t(step)]);
  if (!paths.isEmpty() && loadExposureLatitude(paths, true)) m_work.noteVideoLoaded(video);
}

// --- The batch window ---------------------------------------------------------------------

void COpenController::runBatchWindow(int mode, bool hidePresets) {
  IBatchWindow* batch = m_tools.batchWindow();
  if (batch) {
    batch->setBrowserMode(mode);
    batch->setPresetSelectorHidden(hidePresets);
    batch->Show();
  }
  MP_ClearBuffer();
  const QStringList paths = batch ? batch->pathsToOpen() : QStringList();
  if (!paths.isEmpty()) {
    loadExposureLatitude(paths, true);
    return;
  }
  m_peers.series.closeProjectWithoutAsking();
}

void COpenController::startBatchProcessing(bool hidePresets) {
  if (m_work.currentSeries() && !m_peers.series.closeProject()) return;
  m_common.countUse(QStringLiteral("m_iBatchProcessingOpened"), 1);
  m_peers.textures.ensureSystemTexturesLoaded();  // the batch renders with the texture operators
  runBatchWindow(0, hidePresets);
}

void COpenController::batchProcessing() {
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("HDRMainWindow::batchProcessing()"));
  if (m_common.refuseInFilterMode(2)) return;
  if (m_bBatchInfoPending) {
    m_bBatchInfoPending = false;
    m_common.inform(Tr("Stapelverarbeitung Infobox Überschrift"),
                    Tr("Stapelverarbeitung Infobox Text bei erstem Aufruf"), Tr("Weiter"));
  }
  startBatchProcessing(false);
}

void COpenController::batchProcessingHDR32() {
  if (m_common.refuseInFilterMode(2)) return;
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("HDRMainWindow::batchProcessingHDR32()"));
  startBatchProcessing(true);
}

void COpenController::browseSeries() {
  if (m_common.refuseInFilterMode(3)) return;
  if (m_work.currentSeries() && !m_peers.series.closeProject()) return;
  m_common.countUse(QStringLiteral("m_iImageBrowserOpened"), 1);
  runBatchWindow(1, false);
}

// --- Fusion significance check -----------------------------------------------------------

void COpenController::removeUnusedExposures() {
  ISeriesLink* link = m_work.currentSeries();
  if (!link) return;
  CExposureSeries& series = link->exposureSeries();
  const int count = link->exposureCount();
  const bool preview = m_stage.previewModeOn();
  const int w = preview ? link->previewWidth() : link->width();
  const int h = preview ? link->previewHeight() : link->height();
  auto candidate = [](const CExposure* e) { return e && e->Active && !e->Synthetic; };
  std::vector<SSignificanceEntry> entries(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) entries[size_t(i)].candidate = candidate(link->exposure(i));
  const double threshold = SignificanceThreshold(CountCandidates(entries));

  const int method = askChoice(TrSeries("Methode auswählen?"),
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
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    IProgressLink& progress = scope.progress();
    progress.addStep(37, false);
    progress.setTitle(TrTitle("Signifikanz-Prüfung"));
    for (int i = 0; i < count; ++i) {
      const CExposure* e = link->exposure(i);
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
      progress.setValue(37, float(i + 1) / float(count));
    }
  }
  if (insignificant == 0) {
    m_common.inform(Tr("Keine ungenutzten Bilder gefunden"),
                    Tr("Es konnten keine ungenutzten Bilder gefunden werden."), Tr("Ok"));
    return;
  }
  const bool several = insignificant > 1;
  const QString informative =
      (several ? TrSeries("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?")
               : TrSeries("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?"))
          .arg(insignificant)
          .arg(count);
  if (askChoice(several ? TrSeries("Ungenutzte Bilder entfernen?") : TrSeries("Ungenutztes Bild entfernen?"),
                informative, {TrSeries("Entfernen")}, 250, 0, 0) != 0)
    return;
  QStringList kept;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    IProgressLink& progress = scope.progress();
    progress.addStep(38, false);
    progress.setTitle(TrTitle("Nicht signifikante Bilder entfernen..."));
    int removed = 0;
    for (int i = count - 1; i >= 0; --i) {
      CExposure* e = link->exposure(i);
      if (!candidate(e)) continue;
      if (IsInsignificant(measure(e), threshold)) {
        series.RemoveExposureNoRecalc(e, true, true);
        progress.setValue(38, float(++removed) / float(insignificant));
      } else {
        kept << e->GetFilePath();
      }
    }
  }
  m_peers.series.seriesExposuresRemoved();
  if (kept.isEmpty()) return;
  if (askChoice(TrSeries("Reduzierte Bildasequenz laden?"),
                TrSeries("Wollen Sie die reduzierte Bildsequenz erneut einladen?"), {TrSeries("Neu Laden")}, 250,
                0) != 0)
    return;
  const int ask = MP_UI_GetSaveProjectQuery();
  MP_UI_SetSaveProjectQuery(0);
  loadExposureLatitude(kept, true);
  MP_UI_SetSaveProjectQuery(ask);
}
