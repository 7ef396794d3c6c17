// The main window's hand-offs (see hand_off_controller.h).

#include "mainwindow/hand_off_controller.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/main_window_log.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <new>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/settings_file.h"
#include "core/taskpool.h"
#include "export/animation.h"
#include "export/print_layout.h"
#include "export/send_to.h"
#include "export/sibling_programs.h"
#include "export/synthetic_series.h"
#include "files/output_formats.h"
#include "files/sr_render_options.h"
#include "image/display.h"
#include "image/resample.h"
#include "instance/hand_over_file.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_boxes.h"
#include "mp_types.h"
#include "postprocessing/post_processing.h"
#include "runtime/product_info.h"
#include "series/exposure_series.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "util/desktop_utils.h"
#include "util/own_files.h"
#include "windows/crop/crop_subtitle.h"
#include "windows/options/options_window.h"
#include "image/float_image.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

}  // namespace

CHandOffController::CHandOffController(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work,
                                       IImageStage& stage, IWindowSettings& settings, CExportController& exports,
                                       const GUI::SGuiServices& gui)
    : m_common(common),
      m_shell(shell),
      m_work(work),
      m_stage(stage),
      m_settings(settings),
      m_exports(exports),
      m_gui(gui) {}

int CHandOffController::askChoice(const QString& text, const QString& informative, const QStringList& choices,
                                  int minWidth, int leftOfCentre, int greenChoice) {
  return AskChoice(m_gui.prompt(), m_common.dialogParent(), text, informative, choices, minWidth, leftOfCentre,
                   greenChoice);
}

void CHandOffController::openLocalFile(const QString& path) {
  if (m_fnOpenLocalFile) m_fnOpenLocalFile(path);
  else QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CHandOffController::sendResultToHostApplication() {
  int editor = -1;
  const QString application = m_work.importApplication();
  if (application == QLatin1String("Photoshop")) editor = 1;
  else if (application == QLatin1String("Lightroom")) editor = 2;
  else if (application == QLatin1String("Photoshop Elements")) editor = 3;
  HDRImagePreview* preview = m_stage.preview();
  if (editor < 0 || !preview) return;
  const bool previewBefore = m_stage.previewModeOn();
  preview->saveZoomAndScroll();
  if (previewBefore) preview->togglePreviewMode();
  if (IOptionsWindow* options = m_settings.optionsWindow()) options->setExternalEditorIndex(editor);
  sendResultImageTo();
  if (m_stage.previewModeOn() != previewBefore) preview->togglePreviewMode();
  preview->restoreZoomAndScroll();
}

// --- Shared steps -----------------------------------------------------------------------

bool CHandOffController::startDetached(const QString& program, const QStringList& arguments) {
  const bool started = QProcess::startDetached(program, arguments);
  if (!started) MainWindowLog(QStringLiteral("startDetached failed: ") + program);
  return started;
}

void CHandOffController::openInExternalEditor(const QStringList& written) {
  const QStringList files = ExistingFiles(written);
  if (files.isEmpty()) {
    m_common.inform(Tr("Export"), Tr("Es wurde keine Datei geschrieben."), Tr("Ok"));
    return;
  }
  IOptionsWindow* options = m_settings.optionsWindow();
  if (!options) return;
  QString program = CurrentEditorProgram(m_settings.settings());
  if (program.isEmpty()) {
    options->chooseExternalEditor();
    program = CurrentEditorProgram(m_settings.settings());
  }
  if (program.isEmpty()) return;
  m_common.countUse(QStringLiteral("m_iExposureSeriesExported"), 1);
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
      m_preview->togglePreviewMode();
      m_toggled = true;
    }
  }
  ~CFullSizeForExport() {
    if (!m_preview) return;
    if (m_toggled) m_preview->togglePreviewMode();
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

// The series' save dialog.
QString CHandOffController::askSeriesPath(const QString& filters) {
  QString base = m_work.currentSeries()->exposureSeries().BuildResultBaseName(30, false);
  if (base.isEmpty()) base = Tr("MyImage");
  const QString path =
      AskFile(m_common.dialogParent(), GUI::EPromptKind::eSaveFile, Tr("Belichtungsreihe exportieren"),
              m_exports.resultsStartFolder() + QStringLiteral("/") + base, filters,
              OutputFormatFilterOf(QStringLiteral(".tiff")), true);
  m_exports.rememberUnlessResultsFolder(path);
  return path;
}

// The numbered files of a series written to `path`: those that exist are
// replaced only after the user's yes (the dialog asked about the name
// chosen, not about these).
bool CHandOffController::mayReplaceSeriesFiles(const QString& path, int count) {
  QString base, ending;
  SplitSeriesPath(path, &base, &ending);
  QStringList existing;
  for (int i = 0; i < count; ++i) {
    const QString name = SyntheticSeriesFileName(base, i, ending);
    if (QFileInfo::exists(name)) existing << QFileInfo(name).fileName();
  }
  if (existing.isEmpty()) return true;
  if (existing.size() > 5) existing = existing.mid(0, 5) << QStringLiteral("…");
  return m_common.ask(Tr("Belichtungsreihe exportieren"),
                      Tr("Diese Dateien sind bereits vorhanden:\n%1\nMöchten Sie sie ersetzen?")
                          .arg(existing.join(QLatin1Char('\n'))),
                      false);
}

void CHandOffController::createExposureSeries(const QString& pathIn) {
  ISeriesLink* series = m_work.currentSeries();
  if (!series) return;
  const int countChoice = askChoice(
      TrSeries("Belichtungsreihe erzeugen"),
      TrSeries("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
      {TrSeries("Drei"), TrSeries("Fünf"), TrSeries("Sieben"), TrSeries("Neun"), TrSeries("Elf")}, 120, 360);
  if (countChoice < 0) return;
  QStringList ranges;
  for (const SSyntheticRange& r : kSyntheticRanges) ranges << TrSeries(r.button);
  const int range =
      askChoice(TrSeries("Belichtungsreihe erzeugen"),
                TrSeries("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"), ranges, 160, 425);
  if (range < 0) return;
  const int method =
      askChoice(TrSeries("Belichtungsreihe erzeugen"), TrSeries("Welches Verfahren soll verwendet werden?"),
                {TrSeries("Belichtung (EV)"), TrSeries("Gamma Korrektur")}, 160, 255);
  if (method < 0) return;

  const QString path = pathIn.isEmpty() ? askSeriesPath(OutputFormatFilters(EFormatList::eSeriesCreate)) : pathIn;
  if (path.isEmpty() || !mayReplaceSeriesFiles(path, kSyntheticCounts[size_t(countChoice)])) return;

  QStringList written;
  ESyntheticResult result = ESyntheticResult::eDone;
  {
    CFullSizeForExport fullSize(m_stage.preview(), m_stage.previewModeOn());
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    m_common.progress().addStep(18, false);
    m_common.progress().setTitle(TrTitle("Belichtungsreihe erzeugen"));
    m_common.progress().setText(18, TrSeries("Belichtungsreihe wird erzeugt."), 0);
    m_common.progress().setValue(18, 0.0f);
    SSyntheticJob job;
    const SWorkingImage working = m_stage.workingImage();
    job.width = working.width;
    job.height = working.height;
    job.source = working.buffer;
    if (!m_stage.seriesStageShown()) job.source = CPostProcessing::GetImageBuffer();
    job.count = kSyntheticCounts[size_t(countChoice)];
    job.range = range;
    job.method = method == 0 ? ESyntheticMethod::eExposureValue : ESyntheticMethod::eGamma;
    job.path = path;
    job.previewScalingFactor = MP_CalcSizeRatio(series->width(), series->height(), job.width, job.height);
    SSyntheticHooks hooks;
    hooks.write = [this](const QString& name, const uint16_t* image, int w, int h) {
      writeResult(m_exports.saveRequest(name, QString()), image, w, h);
    };
    hooks.progress = [this](float v) { m_common.progress().setValue(18, v); };
    hooks.log = [](const QString& line) { MainWindowLog(line.trimmed()); };
    result = WriteSyntheticSeries(job, hooks, &written);
    m_common.progress().setValue(18, 1.0f);
  }
  if (result == ESyntheticResult::eNoMemory) {
    m_common.reportError(Tr("Fehler"), Tr("Nicht genug Arbeitsspeicher vorhanden."));
    return;
  }
  if (result != ESyntheticResult::eDone) return;
  if (!m_common.ask(Tr("Automatisch öffnen"),
                    Tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), false))
    return;
  openInExternalEditor(written);
}

void CHandOffController::exportExposureSeries(const QString& pathIn) {
  if (m_common.refuseInFilterMode(5)) return;
  ISeriesLink* series = m_work.currentSeries();
  if (!series || series->exposureCount() == 0) return;
  const QString path = pathIn.isEmpty() ? askSeriesPath(OutputFormatFilters(EFormatList::eSeriesExport)) : pathIn;
  if (path.isEmpty() || !mayReplaceSeriesFiles(path, series->exposureCount())) return;
  QStringList written;
  {
    CFullSizeForExport fullSize(m_stage.preview(), m_stage.previewModeOn());
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    m_common.progress().addStep(4, false);
    m_common.progress().setText(4, TrSeries("Belichtungsreihe wird exportiert."), 0);
    m_common.progress().setTitle(TrTitle("Belichtungsreihe exportieren"));
    m_common.progress().setValue(4, 0.0f);
    QString base, ending;
    SplitSeriesPath(path, &base, &ending);
    const int n = series->exposureCount();
    const bool full = MP_UI_GetScalingFactor() < 1.0f;
    const QString master = series->master() ? series->master()->GetFilePath() : QString();
    const int masterDpi = m_exports.saveRequest(base + ending, master).masterDpi;
    for (int i = 0; i < n; ++i) {
      CExposure* e = series->exposure(i);
      const QString name = SyntheticSeriesFileName(base, i, ending);
      saveWithMasterMetadata(name, full ? e->m_pRGB48 : e->m_pPreviewRGB48,
                             full ? e->m_pWeightMap : e->m_pPreviewWeightMap,
                             full ? e->m_pWeightAdjust : e->m_pPreviewWeightAdjust, series->width(),
                             series->height(), i != 0, master, masterDpi);
      MainWindowLog(QStringLiteral("Exportiere ") + name);
      m_common.progress().setValue(4, float(i + 1) / float(n));
      written << QDir::toNativeSeparators(name);
    }
    m_common.progress().setValue(4, 1.0f);
  }
  openInExternalEditor(written);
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

static SAnimationSources AnimationSources(const IImageStage& stage, bool exposureDockVisible) {
  SAnimationSources s;
  s.before = stage.resultImageData(&s.width, &s.height);
  s.after = exposureDockVisible ? s.before : CPostProcessing::GetImageBuffer();
  if (!s.after) s.after = s.before;
  return s;
}

void CHandOffController::saveWebAnimation(int quality, const QString& author, const QString& title) {
  MP_ClearBuffer();
  const SAnimationSources src = AnimationSources(m_stage, m_stage.seriesStageShown());
  if (!src.before || src.width < 1 || src.height < 1) return;
  const QSize fs = WebAnimationFrameSize(src.width, src.height);
  SExportBuffer work(size_t(src.width) * size_t(src.height) * 3);
  SExportBuffer frame(size_t(fs.width()) * size_t(fs.height()) * 3);
  if (!work.p || !frame.p) return;
  const QString start = m_exports.resultsStartFolder();
  const QString chosen =
      AskFile(m_common.dialogParent(), GUI::EPromptKind::eFolder, Tr("Speicherpfad auswählen"), start);
  if (chosen.isEmpty()) return;
  m_common.countUse(QStringLiteral("m_iWebAnimCreated"), 1);
  const QDateTime now = QDateTime::currentDateTime();
  const QString folder = chosen + QStringLiteral("/") + ProgramName() + QStringLiteral("_html_") +
                         AnimationStampDate(now.date()) + QStringLiteral("_") + AnimationStampTime(now.time());
  bool pageWritten = false;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    m_common.progress().addStep(14, false);
    m_common.progress().setTitle(TrTitle("Web-Animation"));
    QDir().mkpath(folder + QStringLiteral("/ImageSequence"));
    for (int f = 0; f < kAnimationFrameCount; ++f) {
      ComposeAnimationFrame(f, src.before, src.after, src.width, src.height, work.p);
      MP_MT_zoomPictureRect(float(fs.width()), float(fs.height()), float(fs.width()), float(src.width),
                            float(src.height), 0.0f, 0.0f, float(src.width), float(src.height), work.p, frame.p);
      SResultSaveRequest request =
          m_exports.saveRequest(folder + QString::asprintf("/ImageSequence/%04d.jpg", f), QString());
      request.quality = quality;
      writeResult(request, frame.p, fs.width(), fs.height());
      m_common.progress().setValue(14, float(f + 1) / 14.0f * 0.995f);
    }
    SWebPageTexts texts;
    texts.programName = ProgramName();
    texts.proName = ProductEdition();
    texts.createdWith = Tr("Erstellt mit");
    texts.homepage = QString(m_settings.homepage()).remove(QRegularExpression(QStringLiteral("^https?://")));
    texts.caption = AnimationCaption(title, author);
    texts.when = now;
    pageWritten = WriteWebAnimationHtml(folder + QStringLiteral("/Web.html"), texts);
    if (!pageWritten)
      m_common.progress().setText(14,
                                  Tr("Dateifehler:") + QStringLiteral(" ") + folder +
                                      QStringLiteral("/Web.html ") + Tr("konnte nicht erstellt werden"),
                                  2);
    else m_common.progress().setValue(14, 1.0f);
  }
  if (!pageWritten) return;
  const QString page = folder + QStringLiteral("/Web.html");
  openLocalFile(page);
}

void CHandOffController::saveAnimationVideo(int quality, const QString& author, const QString& title) {
  MP_ClearBuffer();
  const SAnimationSources src = AnimationSources(m_stage, m_stage.seriesStageShown());
  if (!src.before || src.width < 1 || src.height < 1) return;
  const QRect picture = MoviePictureRect(src.width, src.height);
  SExportBuffer work(size_t(src.width) * size_t(src.height) * 3);
  SExportBuffer small(size_t(picture.width()) * size_t(picture.height()) * 3);
  SExportBuffer frame(size_t(kMovieWidth) * kMovieHeight * 3);
  if (!work.p || !small.p || !frame.p) return;
  const QString start = m_exports.resultsStartFolder();
  const QDateTime now = QDateTime::currentDateTime();
  const QString chosen =
      AskFile(m_common.dialogParent(), GUI::EPromptKind::eSaveFile, Tr("Video speichern"),
              start + QStringLiteral("/") + ProgramName() + QStringLiteral("_") + AnimationStampDate(now.date()) +
                  QStringLiteral("_") + AnimationStampTime(now.time()),
              QStringLiteral(";;Quicktime (*.mov)"),
              // Shown first, so that the dialog asks about the ".mov" file the movie becomes.
              QStringLiteral("Quicktime (*.mov)"));
  if (chosen.isEmpty()) return;
  m_common.countUse(QStringLiteral("m_iVideoCreated"), 1);
  SCropData crop;
  crop.bCrop = true;
  crop.bTextBackground = true;
  crop.strText = AnimationCaption(title, author);
  const QString movie = MovieFileName(chosen);
  QStringList frameFiles;
  bool written = false;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    m_common.progress().addStep(14, false);
    m_common.progress().setTitle(TrTitle("Video"));
    QDir().mkpath(m_common.userFolder());
    for (int f = 0; f < kAnimationFrameCount; ++f) {
      ComposeAnimationFrame(f, src.before, src.after, src.width, src.height, work.p);
      MP_MT_zoomPictureRect(float(picture.width()), float(picture.height()), float(picture.width()),
                            float(src.width), float(src.height), 0.0f, 0.0f, float(src.width), float(src.height),
                            work.p, small.p);
      std::fill(frame.p, frame.p + size_t(kMovieWidth) * kMovieHeight * 3, uint16_t(0));
      for (int y = 0; y < picture.height(); ++y)
        std::copy_n(small.p + size_t(y) * size_t(picture.width()) * 3, size_t(picture.width()) * 3,
                    frame.p + (size_t(picture.y() + y) * kMovieWidth + size_t(picture.x())) * 3);
      const QString file = m_common.userFolder() + QString::asprintf("%04d.jpg", f);
      SResultSaveRequest request = m_exports.saveRequest(file, QString());
      request.quality = quality;
      request.crop = &crop;
      writeResult(request, frame.p, kMovieWidth, kMovieHeight);
      frameFiles << file;
      m_common.progress().setValue(14, float(f + 1) / 14.0f * 0.995f);
    }
    written = WriteAnimationMovie(movie, frameFiles);
    if (!written)
      m_common.progress().setText(14,
                                  Tr("Dateifehler:") + QStringLiteral(" ") + movie + QStringLiteral(" ") +
                                      Tr("konnte nicht erstellt werden"),
                                  2);
    for (const QString& file : frameFiles) {
      if (!QFileInfo::exists(file)) continue;
      // The frames are the program's own, in the user folder: nothing else is removed.
      MainWindowLog(QStringLiteral("Removed: %1 - ").arg(RemoveOwnFile(m_common.userFolder(), file) ? 1 : 0) +
                    file);
    }
    if (written) m_common.progress().setValue(14, 1.0f);
  }
  if (!written) return;
  openLocalFile(movie);
}

// --- Export for sending ----------------------------------------------------------------------

void CHandOffController::saveResultImageAndSendTo(const QString& program, bool imageFolder,
                                                  const QString& extensionIn) {
  ISeriesLink* series = m_work.currentSeries();
  if (!series) return;
  QString name = series->exposureSeries().BuildResultBaseName(30, false);
  if (name.isEmpty()) name = Tr("MyImage");
  QString folder = SendToExportFolder();
  QString extension = extensionIn;
  const bool filter = m_common.filterMode();
  if (filter) {
    // The hand-over file names the target: a bare file name in an existing folder.
    const SHandOverTarget handOver = m_work.handOverTarget();
    if (!HandOverExportTarget(handOver.folder, handOver.image, &folder, &name, &extension)) {
      m_common.reportError(Tr("Fehler"),
                           Tr("Das Exportziel des Plug-ins ist ungültig. Das Bild wurde nicht gespeichert."));
      return;
    }
  } else if (!imageFolder) {
    // The user's own folder; only what earlier exports wrote there is removed.
    if (const QString refused = PrepareSendToExportFolder(folder); !refused.isEmpty()) {
      m_common.reportError(Tr("Fehler"), refused);
      return;
    }
    for (const QString& removed : ClearSendToExportFolder(folder))
      MainWindowLog(QStringLiteral("Remove File: ") + removed);
  } else {
    const QString master = series->master() ? series->master()->GetFilePath() : QString();
    folder = ExportFolderOfSource(m_work.sourcePath().isEmpty() ? master : m_work.sourcePath());
    MainWindowLog(QStringLiteral("MasterPath: ") + folder);
    const SOptionsValues values = m_settings.settings();
    name = ExportBaseName(name, values.exportPrefix, values.exportSuffix);
    MainWindowLog(QStringLiteral("MasterName: ") + name);
  }
  QString target = SendToTarget(folder, name, extension, filter, QDateTime::currentDateTime());
  // A file of that name (the photo itself, beside it) is kept: the export takes a dated name.
  if (target != folder + name + extension)
    MainWindowLog(QStringLiteral("Keep File: ") + folder + name + ExportDiskExtension(extension) +
                  QStringLiteral(" -> ") + target);
  if (!filter && !imageFolder && !RecordSendToExport(folder, target))
    MainWindowLog(QStringLiteral("Not recorded: ") + target);
  if (m_fnWriteResult) m_fnWriteResult(target, true);
  else m_exports.saveResult(target, true);
  target.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
  m_common.countUse(QStringLiteral("m_iImagesExported"), 1);
  if (filter) {
    MP_UI_SetSaveProjectQuery(0);
    MainWindowLog(QStringLiteral("HDRMainWindow::exit()"));
    m_shell.closeShell();
    return;
  }
  // Only a written file goes to the program; the writer reported a failure.
  if (QFileInfo(program).isFile() && QFileInfo(target).isFile())
    startDetached(QDir::toNativeSeparators(program), {QDir::toNativeSeparators(target)});
}

void CHandOffController::sendResultImageTo() {
  if (m_work.exampleProjectOpen()) {
    m_common.inform(Tr("Export nicht möglich"), Tr("Beispielprojekte können nicht exportiert werden."), Tr("Ok"));
    return;
  }
  IOptionsWindow* options = m_settings.optionsWindow();
  QString program = CurrentEditorProgram(m_settings.settings());
  if (!m_common.filterMode() && program.isEmpty()) {
    if (!options) return;
    options->chooseExternalEditor();
    program = CurrentEditorProgram(m_settings.settings());
    if (program.isEmpty()) return;
  }
  const SOptionsValues values = m_settings.settings();
  saveResultImageAndSendTo(program, values.useOriginalPath, ExportExtensionForFormat(values.exportFormat));
}

void CHandOffController::sendResultImageToAction() {
  if (m_common.refuseInFilterMode(5)) return;
  sendResultImageTo();
}

void CHandOffController::sendResultImageToNoAction(int index) {
  if (m_common.refuseInFilterMode(5)) return;
  sendResultImageToNo(index);
}

void CHandOffController::sendResultImageToNo(int index) {
  if (IOptionsWindow* options = m_settings.optionsWindow()) options->setExternalEditorIndex(index);
  sendResultImageTo();
}

void CHandOffController::sendResultImageToLumora() {
  if (m_common.refuseInFilterMode(5)) return;
  if (m_work.exampleProjectOpen()) {
    m_common.inform(Tr("Export nicht möglich"), Tr("Beispielprojekte können nicht exportiert werden."), Tr("Ok"));
    return;
  }
  if (!m_pSiblingBox) return;
  // No sibling program listed: nothing to send to.
  const QString program = SiblingProgramAt({m_lSiblingNames, m_lSiblingPrograms}, m_pSiblingBox->currentIndex());
  if (program.isEmpty()) return;
  const SOptionsValues values = m_settings.settings();
  saveResultImageAndSendTo(program, values.useOriginalPath, ExportExtensionForFormat(values.exportFormat));
}

void CHandOffController::findSiblingPrograms() {
  const SSiblingList list = SelectSiblingPrograms(
      ReadSiblingRegistry(m_settings.homeFolder() + QStringLiteral("/LumoraData/")), [](const QString& p) {
        const QFileInfo info(p);
        return info.isFile() && info.isExecutable();
      });
  m_lSiblingNames << list.names;
  m_lSiblingPrograms << list.programs;
  const QString line(61, QLatin1Char('_'));
  MainWindowLog(line);
  MainWindowLog(QStringLiteral("Looking for other installed products"));
  for (const QString& name : list.names) MainWindowLog(name);
  MainWindowLog(line);
}

void CHandOffController::attachSiblingBox(GUI::CComboBox* box) {
  m_pSiblingBox = box;
  if (!m_pSiblingBox) return;
  const QString selected = LoadSelectedSibling(m_common.userFolder());
  if (selected.isEmpty()) return;
  for (int i = 0; i < m_pSiblingBox->count(); ++i)
    if (m_pSiblingBox->itemText(i) == selected) m_pSiblingBox->setCurrentIndex(i);
}

void CHandOffController::siblingChosen(int) {
  if (!m_pSiblingBox || m_lSiblingNames.isEmpty()) return;
  const int index = m_pSiblingBox->currentIndex();
  QString error;
  if (index >= 0 && index < m_lSiblingNames.size() &&
      !SaveSelectedSibling(m_common.userFolder(), m_lSiblingNames[index], &error))
    MainWindowLog(QStringLiteral("The chosen program cannot be stored: ") + error);
}
