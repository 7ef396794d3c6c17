// The main window's saves of the result (see export_controller.h).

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
#include "windows/crop/crop_subtitle.h"
#include "windows/options/options_window.h"
#include "image/float_image.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

}  // namespace

CExportController::CExportController(IControllerHost& common, IOpenWork& work, IImageStage& stage,
                                     IWindowSettings& settings, const GUI::SGuiServices& gui)
    : m_common(common), m_work(work), m_stage(stage), m_settings(settings), m_gui(gui) {}

namespace {

// The series' master exposure with its resolutions read from its file: they
// come with its metadata, which is otherwise read only when the EXIF dock
// shows it.
CExposure* MasterWithResolutionOf(ISeriesLink* series) {
  CExposure* master = series ? series->master() : nullptr;
  if (master && !master->m_bExifLoaded) (void)master->GetExifHtml();
  return master;
}

// The resolution the enlargement panel keeps on the master exposure: the
// photo's own, or what the user typed there or chose by a resolution preset.
int MasterOutputDpi(ISeriesLink* series) {
  const CExposure* master = MasterWithResolutionOf(series);
  return master ? master->m_iDestDPI : 0;
}

bool SeriesFusionSource(ISeriesLink* series, bool preview, MP_FloatConversionRecord* record) {
  const CExposure* master = series ? series->master() : nullptr;
  if (!series || !master) return false;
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

CExposure* MasterWithResolution(ISeriesLink* series) { return MasterWithResolutionOf(series); }

SResultSaveRequest CExportController::saveRequest(const QString& path, const QString& masterPath) const {
  SResultSaveRequest r;
  r.path = path;
  r.options = FileFormatOptionsOf(m_settings.settings());
  r.masterPath = masterPath;
  // Read only where the master's metadata come along: reading it loads them.
  const SResultFormat* format = ResultFormatOf(path);
  if (format && format->masterMetadata && !masterPath.isEmpty())
    r.masterDpi = MasterOutputDpi(m_work.currentSeries());
  r.paintSubtitle = [](QPainter& painter, const SCropData& crop) { PaintSubTitleToImage(painter, crop); };
  // The series as it stands when the writer fuses it.
  r.fusionSource = [this](MP_FloatConversionRecord* record) {
    return SeriesFusionSource(m_work.currentSeries(), m_stage.previewModeOn(), record);
  };
  return r;
}

// --- Synthetic and exported exposure series ----------------------------------------------

// The options' results folder, else the remembered dialog folder, else (on a
// fresh home, where no dialog has been used yet) the photo's own folder.
QString CExportController::resultsStartFolder() const {
  const QString results = StandardPath(m_settings.settings(), eResultsPath);
  if (!results.isEmpty()) return results;
  const QString remembered = m_settings.lastDialogPath(kLastDialogKey);
  return remembered.isEmpty() ? photoFolder() : remembered;
}

// Where the photo lies: the plug-in's source folder of a hand-over, else the
// master exposure's folder; the pictures folder without a photo.
QString CExportController::photoFolder() const {
  if (!m_work.sourcePath().isEmpty()) return QDir::cleanPath(m_work.sourcePath());
  ISeriesLink* series = m_work.currentSeries();
  const QString master = series && series->master() ? series->master()->GetFilePath() : QString();
  if (!master.isEmpty()) return QFileInfo(master).absolutePath();
  const QString pictures = GetPicturesLocation();
  return pictures.isEmpty() ? QDir::homePath() : pictures;
}

// The chosen file's folder is remembered unless the options name a results folder.
void CExportController::rememberUnlessResultsFolder(const QString& path) {
  if (!path.isEmpty() && StandardPath(m_settings.settings(), eResultsPath).isEmpty())
    m_settings.rememberDialogPath(path, kLastDialogKey, true);
}

// --- Printing and the clipboard ------------------------------------------------------------

void CExportController::printResultImage() {
  if (!m_work.currentSeries()) return;
  HDRImagePreview* preview = m_stage.preview();
  const bool previewWasChecked = preview->previewModeChecked();
  preview->saveZoomAndScroll();
  if (previewWasChecked) preview->togglePreviewMode();
  const bool pp = m_stage.tilePreviewsRunning();
  IPresetsDock* tiles = m_stage.presetTiles();
  if (pp && tiles) tiles->stopPreviewTimer();

  // The printer's own resolution: the print keeps the result's detail.
  QPrinter printer(QPrinter::HighResolution);
  int sw = 0, sh = 0;
  uint16_t* source = m_stage.resultImageData(&sw, &sh);
  if (!m_stage.seriesStageShown()) {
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
    if (MP_SR_ZoomWith(m_stage.renderOptions().renderArgumentsAtZoom(source, sw, sh)) == MP_SUCCESS)
      result = MP_SR_GetResultImage(&rw, &rh);
  }
  if (result && rw > rh) printer.setPageOrientation(QPageLayout::Landscape);
  uint32_t* argb = result ? new (std::nothrow) uint32_t[size_t(rw) * size_t(rh)] : nullptr;
  bool accepted = false;
  if (m_fnChoosePrinter) {
    accepted = m_fnChoosePrinter(printer);
  } else {
    QPrintDialog dialog(&printer, m_common.dialogParent());
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pParent = m_common.dialogParent();
    p.strTitle = Tr("Ergebnisbild drucken...");
    p.pDialog = &dialog;
    accepted = m_gui.prompt().ask(p).iResult == QDialog::Accepted;
  }
  if (accepted && (!argb || !result)) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eInformation;
    p.pParent = m_common.dialogParent();
    p.strTitle = Tr("Warnung");
    p.strText = Tr("Nicht genug Arbeitsspeicher vorhanden.");
    p.strReject = Tr("Ok");
    m_gui.prompt().ask(p);
  } else if (accepted) {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    m_common.progress().addStep(31, false);
    m_common.progress().setTitle(TrTitle("Druck wird vorbereitet"));
    m_common.progress().setValue(31, 0.0f);
    MP_MT_ConvertRGB48ToARGB32(int(rw), int(rh), result, argb);
    m_common.progress().setValue(31, 0.05f);
    const QImage image(reinterpret_cast<const uchar*>(argb), int(rw), int(rh), int(rw) * 4, QImage::Format_ARGB32);
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_common.progress().setValue(31, 0.1f);
    QPainter painter;
    if (painter.begin(&printer)) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.setViewport(PrintViewport(painter.viewport(), pixmap.size()));
      painter.setWindow(pixmap.rect());
      m_common.progress().setValue(31, 0.15f);
      painter.drawPixmap(0, 0, pixmap);
      m_common.progress().setValue(31, 0.95f);
      painter.end();
    } else {
      m_common.progress().setText(31, Tr("Der Drucker konnte nicht geöffnet werden."), 2);
    }
    m_common.progress().setValue(31, 1.0f);
  }
  delete[] argb;
  MP_SR_FreeMemory();
  if (previewWasChecked && !preview->previewModeChecked()) preview->togglePreviewMode();
  preview->restoreZoomAndScroll();
  if (pp && tiles) tiles->updatePreviews(true);
}

void CExportController::clipboardResultImage() {
  HDRImagePreview* preview = m_stage.preview();
  if (!preview) return;
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    clipboard->setPixmap(preview->shownPixmap(), QClipboard::Clipboard);
}

// --- Further saves and the batch render -------------------------------------------------------

QString CExportController::suggestedBaseName() const {
  ISeriesLink* series = m_work.currentSeries();
  const QString base = series ? series->exposureSeries().BuildResultBaseName(30, false) : QString();
  return base.isEmpty() ? Tr("MyImage") : base;
}

void CExportController::saveGreyExport(const QString& caption, const QString& nameSuffix, const char* progressText,
                                       const QString& startFolder, int width, int height,
                                       const std::function<uint16_t(size_t)>& value) {
  const QString base = suggestedBaseName();
  const QString name =
      AskFile(m_common.dialogParent(), GUI::EPromptKind::eSaveFile, caption,
              startFolder + QStringLiteral("/") + base + nameSuffix, OutputFormatFilters(EFormatList::eSmallSave),
              OutputFormatFilterOf(QStringLiteral(".tiff")));
  if (name.isEmpty()) return;
  CProgressLinkScope scope(m_common.progress(), 1, 0);
  m_common.progress().addStep(4, false);
  m_common.progress().setText(4, Tr(progressText), 0);
  m_common.progress().setTitle(TrTitle(caption.toUtf8().constData()));
  m_common.progress().setValue(4, 0.0f);
  const size_t pixels = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
  SExportBuffer grey(pixels * 3);
  if (!grey.p || pixels == 0) {
    m_common.progress().setText(4, Tr("Nicht genug RAM zum Speichern verfügbar."), 2);
  } else {
    for (size_t i = 0; i < pixels; ++i) grey.p[i * 3] = grey.p[i * 3 + 1] = grey.p[i * 3 + 2] = value(i);
    // Only a folder the file was written into is remembered.
    if (writeResult(saveRequest(name, base), grey.p, width, height).bWritten) rememberUnlessResultsFolder(name);
  }
  m_common.progress().setValue(4, 1.0f);
}

void CExportController::saveDepthMap() {
  int w = 0, h = 0;
  ISeriesLink* series = m_work.currentSeries();
  const uint16_t* depth = series ? series->getDepthMap(&w, &h) : nullptr;
  if (!depth) return;  // nothing to save
  saveGreyExport(Tr("Tiefenkarte speichern"), QStringLiteral("_depthmap"), "Tiefenkarte wird gespeichert",
                 resultsStartFolder(), w, h, [depth](size_t i) { return depth[i * 3 + 1]; });
}

void CExportController::saveMaskImage(int width, int height, const uint16_t* mask) {
  const QString start = m_work.sourcePath().isEmpty() ? resultsStartFolder() : m_work.sourcePath();
  saveGreyExport(Tr("Maske speichern"), QStringLiteral("_mask"), "Maske wird gespeichert", start, mask ? width : 0,
                 mask ? height : 0, [mask](size_t i) { return mask[i]; });
}

int CExportController::saveTextureAsImage(QString& fileName, int texture) {
  if (texture < 800 || texture > 863) return -10;
  const bool chosen = fileName.isEmpty();
  if (chosen) {
    fileName = AskFile(m_common.dialogParent(), GUI::EPromptKind::eSaveFile, Tr("Textur als Bilddatei speichern"),
                       resultsStartFolder() + QString::asprintf("/Texture_%03d", texture - 800),
                       OutputFormatFilters(EFormatList::eSmallSave), OutputFormatFilterOf(QStringLiteral(".jpg")));
  }
  if (fileName.isEmpty()) return -8;
  const int w = MP_UI_GetTextureWidth(texture), h = MP_UI_GetTextureHeight(texture);
  if (w < 1 || h < 1) return -8;
  const auto* pixels = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(texture));
  const size_t values = size_t(w) * size_t(h) * 3;
  SExportBuffer image(values);
  if (pixels && image.p) {
    for (size_t i = 0; i < values; ++i) image.p[i] = uint16_t(pixels[i] * 256);
    if (writeResult(saveRequest(fileName, QString()), image.p, w, h).bWritten && chosen)
      rememberUnlessResultsFolder(fileName);
  }
  return 0;
}

int CExportController::saveComposingImage(QString& fileName, const uint16_t* image, int width, int height) {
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
    p.pParent = m_common.dialogParent();
    p.strTitle = box.text();
    p.pDialog = &box;
    m_gui.prompt().ask(p);
    if (box.clickedButton() == cancel) return -99;
    if (box.clickedButton() == accept) m_bComposingWarningArmed = false;
  }
  const bool chosen = fileName.isEmpty();
  if (chosen) {
    fileName = AskFile(m_common.dialogParent(), GUI::EPromptKind::eSaveFile, Tr("Composingbild speichern"),
                       resultsStartFolder() + QStringLiteral("/") + Tr("Mein Composingbild"),
                       OutputFormatFilters(EFormatList::eSmallSave), OutputFormatFilterOf(QStringLiteral(".jpg")));
  }
  if (fileName.isEmpty()) return -8;
  if (image && width > 0 && height > 0 &&
      writeResult(saveRequest(fileName, QString()), image, width, height).bWritten && chosen)
    rememberUnlessResultsFolder(fileName);
  return 0;
}

SResultWriteOutcome CExportController::renderAndSaveResult(const QString& fileName, uint16_t* image, int quality,
                                                           bool hdrSource, int width, int height,
                                                           const QString& masterPath, const SCropData* crop) {
  SResultWriteOutcome outcome;
  std::unique_ptr<CPendingResultWrite> pending =
      prepareRenderedResult(fileName, image, quality, hdrSource, width, height, masterPath, crop, &outcome);
  return pending ? pending->Finish() : outcome;
}

std::unique_ptr<CPendingResultWrite> CExportController::prepareRenderedResult(
    const QString& fileName, uint16_t* image, int quality, bool hdrSource, int width, int height,
    const QString& masterPath, const SCropData* crop, SResultWriteOutcome* outcome) {
  *outcome = {};
  if (!image || width < 1 || height < 1) return nullptr;
  // The batch enlarges by the zoom slider's factor; off the GUI thread the
  // options are those taken before the batch started.
  SResultSaveRequest request = saveRequest(fileName, masterPath);
  request.quality = quality;
  request.crop = crop;
  request.hdrSource = hdrSource;
  return renderAndWrite(
      m_stage.renderOptions().renderArgumentsAtZoom(image, width, height),
      [&](const SEnlargement& rendered) -> std::optional<SResultSaveRequest> {
        if (rendered.code != MP_SUCCESS) return std::nullopt;
        return request;
      },
      outcome);
}

std::unique_ptr<CPendingResultWrite> CExportController::renderAndWrite(const SRZoomArgs& args,
                                                                       const FSaveRequestFor& requestFor,
                                                                       SResultWriteOutcome* outcome,
                                                                       const char* progressTitle) {
  *outcome = {};
  SEnlargement rendered;
  {
    std::optional<CProgressLinkScope> scope;
    if (progressTitle) {
      scope.emplace(m_common.progress(), 1, 0);
      m_common.progress().addStep(28, false);
      m_common.progress().setTitle(TrTitle(progressTitle));
      MP_UI_SetCalculationRunning(1);
      MP_UI_SetCancelRequest(0);
    }
    const double started = MP_GetTicks();
    rendered.code = MP_SR_ZoomWith(args);
    rendered.seconds = MP_GetElapsedMs(started) / 1000.0;
    uint32_t rw = 0, rh = 0;
    rendered.image = MP_SR_GetResultImage(&rw, &rh);
    rendered.width = int(rw);
    rendered.height = int(rh);
    if (progressTitle) MP_UI_SetCalculationRunning(0);
  }
  std::unique_ptr<CPendingResultWrite> pending;
  const std::optional<SResultSaveRequest> request = requestFor(rendered);
  if (request && rendered.image && rendered.width > 0 && rendered.height > 0)
    pending = prepareResult(*request, rendered.image, rendered.width, rendered.height, outcome);
  // The pending write holds its own copy of the pixels.
  MP_SR_FreeMemory();
  return pending;
}

// --- Saving the result -------------------------------------------------------------------

void CExportController::saveResult(const QString& fileNameIn, bool forSendTo) {
  ISeriesLink* series = m_work.currentSeries();
  if (!series) return;
  QString fileName = fileNameIn;
  const bool pp = m_stage.tilePreviewsRunning();
  auto stopPreviews = [&] {
    if (pp && m_stage.presetTiles()) m_stage.presetTiles()->stopPreviewTimer();
  };
  auto restartPreviews = [&] {
    if (pp && m_stage.presetTiles()) m_stage.presetTiles()->updatePreviews(true);
  };
  stopPreviews();

  const ISuperResolutionOptions& options = m_stage.renderOptions();
  const SWorkingImage working = m_stage.workingImage();
  const double estimate = options.memoryEstimateMB(working.width, working.height);
  float totalMB = 0.0f, availableMB = 0.0f;
  MP_UI_GetMemoryInfo(&totalMB, &availableMB);
  if (estimate > double(std::max(availableMB, 1024.0f)) &&
      !m_common.ask(Tr("Speicher Warnung"), Tr("Vexo Hoher Speicherbedarf - fortfahren?"), true)) {
    // The save ends here: the tiles' previews run again as before.
    restartPreviews();
    return;
  }

  // The preview-mode question comes before the source is chosen: leaving the
  // preview mode afterwards would still write the preview-size result.
  HDRImagePreview* preview = m_stage.preview();
  bool previewToggled = false;
  if (preview && m_stage.previewModeOn() && MP_UI_GetScalingFactor() < 1.0f) {
    if (m_common.ask(
            Tr("Warnung"),
            forSendTo ? Tr("Preview-Modus! Neu berechnen für SendTo?") : Tr("Preview-Modus! Neu berechnen?"),
            true)) {
      preview->togglePreviewModeKeepingZoom();
      previewToggled = true;
    }
  }

  int sw = 0, sh = 0;
  uint16_t* source = m_stage.resultImageData(&sw, &sh);
  const bool hdrSource = m_stage.seriesStageShown();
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
    if (previewToggled) preview->togglePreviewModeKeepingZoom();
    restartPreviews();
  };
  if (!source || sw < 1 || sh < 1) {
    finish();
    return;
  }

  const SRZoomArgs args = options.renderArguments(source, sw, sh);
  const QString formatFile = m_common.userFolder() + QStringLiteral("lastsaveformat.ini");
  bool renderFailed = false;
  bool chosenInDialog = false;
  std::optional<CProgressLinkScope> writeScope;
  auto requestFor = [&](const SEnlargement& rendered) -> std::optional<SResultSaveRequest> {
    if (rendered.code != MP_SUCCESS && rendered.code != MP_CANCELLED) {
      renderFailed = true;
      return std::nullopt;
    }
    ISRCompareWindow* compare = m_stage.compareWindow();
    if (!MP_UI_GetCancelRequest() && fileName.isEmpty() && compare && rendered.image) {
      const QString title =
          Tr("SR Vergleichsansicht") + QStringLiteral(" --- ") + Tr("SR Qualität") + QStringLiteral(":") +
          options.presetName() + QStringLiteral(" --- ") + Tr("SR Zeit") +
          QString::asprintf(": %.3f", rendered.seconds) + Tr("SR Sekunden Abkürzung") + QStringLiteral(" --- ") +
          Tr("SR Zoom") + QString::asprintf(": %d%%", int(args.zoom * 100.0f + 0.5f)) + QStringLiteral(" --- ") +
          Tr("SR Bildgröße") +
          QString::asprintf(": %d x %d (%.1f MB - %.2f ", rendered.width, rendered.height,
                            double(rendered.width) * 3.0 / 1024.0 * double(rendered.height) / 1024.0,
                            double(rendered.width) * double(rendered.height) / 1000000.0) +
          Tr("SR Megapixel") + QStringLiteral(")");
      // The window reads the caller's buffers only while it runs.
      const std::u16string title16 = title.toStdU16String();
      SSRCompareData data;
      data.pTitle = title16.c_str();
      data.request.pImage1 = source;
      data.request.iWidth1 = sw;
      data.request.iHeight1 = sh;
      data.request.pImage2 = rendered.image;
      data.request.iWidth2 = rendered.width;
      data.request.iHeight2 = rendered.height;
      data.fCenterX = data.fCenterY = 0.5f;
      if (preview) preview->getViewCenter(&data.fCenterX, &data.fCenterY);
      if (compare->Show(data) != GUI::eACCEPTED) {
        // The enlargement is dropped here; finishing frees it and clears the
        // cancel request at once, so that it stops no later engine job.
        MP_UI_SetCancelRequest(1);
        return std::nullopt;
      }
    }
    const unsigned remembered =
        CReadOnlySettings(formatFile).value(QStringLiteral("lastSavedFormat"), 1u).toUInt();
    if (!MP_UI_GetCancelRequest() && fileName.isEmpty()) {
      // The series' own result name ("photo" gives "photo_VEXO"), never the
      // name of the photograph it came from.
      QString base = series->exposureSeries().BuildResultBaseName(30, true);
      if (base.isEmpty()) base = Tr("MyImage");
      // The options' results folder, when set, replaces the remembered one
      // and is not overwritten by the choice.
      fileName = AskFile(m_common.dialogParent(), GUI::EPromptKind::eSaveFile, Tr("Ergebnisbild speichern"),
                         resultsStartFolder() + QStringLiteral("/") + base,
                         OutputFormatFilters(EFormatList::eResultDialog), SaveFormatFilter(remembered), true);
      chosenInDialog = !forSendTo;
    }
    if (fileName.isEmpty()) return std::nullopt;
    if (!forSendTo) {
      if (const int index = SaveFormatIndexOf(fileName); index >= 0)
        UpdateSettingsFile(formatFile,
                           [&](QSettings& s) { s.setValue(QStringLiteral("lastSavedFormat"), unsigned(index)); });
    }
    stopPreviews();
    m_common.countUse(QStringLiteral("m_iImagesSaved"), 1);
    if (MP_UI_GetCancelRequest() || !rendered.image) return std::nullopt;
    writeScope.emplace(m_common.progress(), 1, 0);
    m_common.progress().addStep(4, false);
    m_common.progress().setText(4, Tr("Speichern wird vorbereitet."), 0);
    m_common.progress().setTitle(TrTitle("Bild speichern"));
    const QString master = series->master() ? series->master()->GetFilePath() : QString();
    SResultSaveRequest request = saveRequest(fileName, master);
    request.hdrSource = hdrSource;
    return request;
  };
  SResultWriteOutcome outcome;
  std::unique_ptr<CPendingResultWrite> pending =
      renderAndWrite(args, requestFor, &outcome, "Super-Resolution berechnen");
  SResultWriteOutcome written{true, QString(), QString()};
  if (writeScope) written = pending ? pending->Finish() : outcome;
  // The chosen folder is remembered once the result is in it: a folder where
  // the save failed is not where the next dialog starts.
  if (writeScope && written.bWritten && chosenInDialog) rememberUnlessResultsFolder(fileName);
  // What of the photo's metadata the file goes without stays in the
  // window that reports the save until the user has read it.
  if (writeScope && written.bWritten && !written.leftOut.isEmpty()) m_common.progress().keepWarningsInView();
  writeScope.reset();
  if (renderFailed) {
    m_common.reportError(Tr("Fehler"), Tr("Nicht genug Arbeitsspeicher vorhanden."));
    finish();
    return;
  }
  // The scope has closed: a progress window that stopped on the writer's
  // error has told the user already.
  const bool toldInProgress = !written.bWritten && m_common.progress().errorReported();
  finish();
  // A failed write is told once, after the progress window has closed.
  if (!written.bWritten && !written.strError.isEmpty() && !toldInProgress)
    m_common.reportError(Tr("Fehler"), written.strError);
}
