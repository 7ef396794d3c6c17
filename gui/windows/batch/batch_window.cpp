#include "windows/batch/batch_window.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <iostream>
#include <new>

#include "batch/batch_rules.h"
#include "core/align_params.h"
#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "core/tsan_annotations.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "files/bitmap_decode.h"
#include "files/image_files.h"
#include "image/float_image.h"
#include "image/image_stats.h"
#include "kit/combobox.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/tooltip.h"
#include "windows/exposure/exposure_dock.h"
#include "postprocessing/post_processing.h"
#include "progress/progress.h"
#include "progress/progress_scope.h"
#include "runtime/runtime_settings.h"
#include "series/exposure_series.h"
#include "util/desktop_utils.h"
#include "util/folder_access.h"
#include "windows/progress/progress_window.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

constexpr int kStep = 11;

QString Tip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }
QString WindowTr(const char* text) { return QCoreApplication::translate("HDRBatchWindow", text); }
QString WindowTip(const char* key) { return GUI::ToolTip("HDRBatchWindow", key); }
QString ThreadTr(const char* text) { return QCoreApplication::translate("HDRBatchProcessThread", text); }

// A JPEG loaded without its pixels is the very read of the file's metadata
// the exposure makes when it becomes a series' master: its tables are built
// from that bitmap, not read from the file (through a helper) once more.
void TakeExifTables(CExposure* exposure, FIBITMAP* bitmap) {
  if (!IsDeferredJpeg(bitmap)) return;
  exposure->BuildExifHtml(bitmap, FIF_JPEG);
  exposure->m_bExifLoaded = true;
}

// Why a result could not be written into the folder (read-only, full), as
// a sentence after the failure's line, for a failure whose outcome carries
// no reason of its own; empty when the folder tells nothing.
QString WhyNotWritten(const QString& folder) {
  const QString why = FolderFullOrRefusing(folder);
  return why.isEmpty() ? QString() : QStringLiteral(" - ") + why;
}
QString WidgetTr(const char* text) { return QCoreApplication::translate("HDRBatchExposureWidget", text); }

// Preview mode of the runtime settings and of the exposures, together.
void SetPreviewMode(bool on) {
  CRuntimeSettings::Instance()->m_bPreviewMode = on;
  SetExposurePreviewMode(on);
}

}  // namespace

IBatchHost::~IBatchHost() = default;

// --- Series widget ------------------------------------------------------------------------

void SBatchSeriesArea::hideHoverPreview() {
  if (pHoverPreview) {
    pHoverPreview->clear();
    pHoverPreview->hide();
  }
  pHoveredLabel = nullptr;
}

HDRBatchExposureWidget::HDRBatchExposureWidget(bool browserMode, SBatchSeriesArea& area)
    : m_bBrowserMode(browserMode), m_area(area) {
  setCheckable(!browserMode);
  setChecked(true);
  setToolTip(
      Tip(WidgetTr(browserMode ? "gefundene Belichtungsreihe vexo Browser" : "gefundene Belichtungsreihe vexo")));
  const bool big = MP_UI_GetScreenWidth() >= 3264 || MP_UI_GetScreenHeight() >= 1836;
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, big ? 10 : 2, 4, 4);
  auto* column = new QVBoxLayout();
  column->setSpacing(0);
  auto* row = new QHBoxLayout();
  row->setSpacing(0);
  row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  column->addLayout(row);
  layout->addLayout(column);
  for (auto*& label : m_pLabels) {
    label = new _HDRExposureLabel(this);
    label->setScaledContents(true);
    label->setFixedSize(44, 34);
    label->setLineWidth(0);
    label->m_bSelectable = false;
    connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    row->addWidget(label);
  }
  layout->addSpacing(57);
  m_pPreviewLabel = new HDRPreviewLabel(this);
  m_pPreviewLabel->setScaledContents(true);
  m_pPreviewLabel->setFixedSize(84, 68);
  m_pPreviewLabel->setStyleSheet(GUI::ExpandStyleSheet(QStringLiteral(
      "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
      "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }")));
  m_pPreviewLabel->m_bSelectable = false;
  layout->addWidget(m_pPreviewLabel);
  connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this,
          &HDRBatchExposureWidget::OnPreviewDoubleClicked);
  connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
  connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
  m_pOpenAction =
      new QAction(QIcon::fromTheme(QStringLiteral("BatchSeriesLoad")), WidgetTr("Als Projekt öffnen"), this);
  m_pDeactivateAction =
      new QAction(QIcon::fromTheme(QStringLiteral("BatchSeriesDeactivate")), WidgetTr("Bild deaktivieren"), this);
  m_pRemoveAction =
      new QAction(QIcon::fromTheme(QStringLiteral("BatchSeriesDelete")), WidgetTr("Bild entfernen"), this);
  for (QAction* a : {m_pOpenAction, m_pDeactivateAction, m_pRemoveAction})
    connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
}

HDRBatchExposureWidget::~HDRBatchExposureWidget() {
  // The popup and the clipboard never point into a deleted widget.
  for (HDRExposureLabel* label : m_pLabels)
    if (m_area.pHoveredLabel == label) m_area.hideHoverPreview();
  if (m_area.pHoveredLabel == m_pPreviewLabel) m_area.hideHoverPreview();
  if (m_area.pCutSeriesWidget == this) {
    m_area.pCutSeriesWidget = nullptr;
    m_area.pCutExposureLabel = nullptr;
  }
  deleteSeries();
}

bool HDRBatchExposureWidget::appendExposure(CExposure* exposure) {
  if (!exposure) return false;
  if (!m_pSeries) {
    // Scanned series show previews only; a run loads its own full-size series.
    m_pSeries = new CExposureSeries;
    m_pSeries->m_bResultBufferPerPass = true;
  }
  if (m_pSeries->Count() >= kSeriesImages) return false;
  m_pSeries->AppendExposure(exposure);
  m_pSeries->UpdateMaster();
  return true;
}

CExposure* HDRBatchExposureWidget::detachExposure(HDRExposureLabel* label, bool deleteIt) {
  const int n = std::min(exposureCount(), kThumbnails);
  for (int i = 0; i < n; ++i)
    if (m_pLabels[i] == label) {
      CExposure* e = m_pSeries->GetExposure(i);
      // Forced: even the master goes; the series picks a new one.
      m_pSeries->RemoveExposure(e, deleteIt, true);
      refreshThumbnails();
      return deleteIt ? nullptr : e;
    }
  return nullptr;
}

HDRExposureLabel* HDRBatchExposureWidget::findLabel(QObject* sender) const {
  if (!m_pSeries) return nullptr;
  const int n = std::min(exposureCount(), kThumbnails);
  for (int i = 0; i < n; ++i)
    if (m_pLabels[i] == sender) return m_pLabels[i];
  return sender == m_pPreviewLabel ? m_pPreviewLabel : nullptr;
}

void HDRBatchExposureWidget::labelEntered() {
  QLabel* popup = m_area.pHoverPreview.get();
  if (!m_bReady || m_area.bContextMenuOpen || !popup) return;
  HDRExposureLabel* label = findLabel(sender());
  if (!label || label == m_area.pHoveredLabel) return;
  const QPixmap picture = label->pixmap();
  if (picture.isNull()) return;
  const bool big = MP_UI_GetScreenWidth() >= 3264 || MP_UI_GetScreenHeight() >= 1836;
  const int f = big ? 160 : 130;
  popup->setScaledContents(true);
  popup->setPixmap(picture);
  popup->setFixedSize(int(std::lround(double(std::lround(double(picture.width()) * f)) / 100.0)),
                      int(std::lround(double(std::lround(double(picture.height()) * f)) / 100.0)));
  const QPoint p = label->mapToGlobal(QPoint(0, 0));
  popup->move(p.x() + (label->width() / 2 - popup->width() / 2), p.y() - popup->height() - 10);
  popup->show();
  m_area.pHoveredLabel = label;
}

void HDRBatchExposureWidget::labelLeft() {
  if (!m_bReady || m_area.bContextMenuOpen) return;
  HDRExposureLabel* label = findLabel(sender());
  if (label && label == m_area.pHoveredLabel) m_area.hideHoverPreview();
}

int HDRBatchExposureWidget::exposureCount() const { return m_pSeries ? m_pSeries->Count() : 0; }

void _HDRExposureLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the border and background of the style sheet
  const QPixmap picture = pixmap();
  if (picture.isNull()) return;
  const QPixmap scaled =
      picture.scaled(QSize(width() - 2, height() - 2), Qt::KeepAspectRatio, Qt::FastTransformation);
  QPainter painter(this);
  painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  Q_EMIT SigDoubleClicked();
  _HDRExposureLabel::mouseDoubleClickEvent(event);
}

void HDRBatchExposureWidget::refreshThumbnails() {
  const int n = std::min(exposureCount(), kSeriesImages);
  // One image shows a blank slot beside it; the third slot shows only
  // with a third image; slots 3 to 14 stay blank.
  for (int i : {1, 2}) {
    m_pLabels[i]->setStyleSheet(QString());
    m_pLabels[i]->clear();
    m_pLabels[i]->setLineWidth(0);
  }
  m_pLabels[1]->show();
  m_pLabels[2]->hide();
  const QString filled = GUI::ExpandStyleSheet(QStringLiteral(
      "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(46, 46, "
      "46); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } "
      "QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }"));
  for (int i = 0; i < n; ++i) {
    CExposure* e = m_pSeries->GetExposure(i);
    HDRExposureLabel* label = m_pLabels[i];
    label->setStyleSheet(filled);
    // The image at its own preview size; the label scales it down.
    const int pw = e->m_iPreviewWidth > 0 ? e->m_iPreviewWidth : e->m_iWidth;
    const int ph = e->m_iPreviewHeight > 0 ? e->m_iPreviewHeight : e->m_iHeight;
    label->setPixmap(QPixmap::fromImage(e->GetPixmap(std::max(1, pw), std::max(1, ph))));
    label->setLineWidth(2);
    label->show();
  }
  if (n > 0) {
    // Until the post-processed preview comes, the row shows its last image.
    const QPixmap last = m_pLabels[n - 1]->pixmap();
    if (!last.isNull()) m_pPreviewLabel->setPixmap(last);
    updateTitle();
  }
}

void HDRBatchExposureWidget::updateTitle() {
  // The series' first exposure names the series and its result.
  CExposure* first = m_pSeries && m_pSeries->Count() > 0 ? m_pSeries->GetExposure(0) : nullptr;
  QString name;
  if (first) name = first->GetFileName();
  else if (!m_vFiles.empty()) name = QFileInfo(m_vFiles.front().strPath).fileName();
  else return;
  // A name without "." is its own base and extension.
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  const QString base = dot >= 0 ? name.left(dot) : name;
  const QString extension = dot >= 0 ? name.mid(dot + 1) : name;
  setTitle(m_bAddExtension ? base + QLatin1Char('_') + extension : base);
}

float HDRBatchExposureWidget::matchScore(const CExposure* exposure) const {
  return m_pSeries ? m_pSeries->MatchScore(exposure) : 0.0f;
}

void HDRBatchExposureWidget::updatePreview(bool recalcHDR, const QString& kernel, const float* rows,
                                           const SOpenRequest& request, CPostProcessing* pipeline,
                                           const SPPRenderValues& values) {
  if (!m_pSeries || m_pSeries->Count() == 0) return;
  SPPRenderValues recipe = values;
  recipe.pSeries = m_pSeries;
  // The series' calculation reads the engine's cells as the run will set them.
  PPSetEngineCells(recipe);
  if (recalcHDR || !m_pSeries->m_pPreviewRGB48) {
    m_pSeries->SetRequest(request);
    m_pSeries->m_strName = kernel;
    std::memcpy(m_pSeries->m_fParams, rows, sizeof(m_pSeries->m_fParams));
    m_pSeries->PrepareExposures(nullptr);
    // Recalculated without forcing: an unchanged series keeps its image.
    m_pSeries->CalculateHDR(false, true);
  }
  const QSize s = m_pPreviewLabel->size() - QSize(2, 2);
  QImage picture;
  if (pipeline && m_pSeries->m_pPreviewRGB48 &&
      CPostProcessing::AllocImageBuffer(m_pSeries->m_pPreviewRGB48, m_pSeries->m_iPreviewWidth,
                                        m_pSeries->m_iPreviewHeight, m_pSeries->m_iPreviewWidth,
                                        m_pSeries->m_iPreviewHeight, true)) {
    pipeline->Process(recipe, m_pSeries->m_iWidth, m_pSeries->m_iHeight, true);
    picture = CPostProcessing::ImageBufferToPixmap(false, true);
  }
  if (picture.isNull()) picture = m_pSeries->GetPixmap(s.width(), s.height());
  if (!picture.isNull())
    m_pPreviewLabel->setPixmap(
        QPixmap::fromImage(picture.scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void HDRBatchExposureWidget::collectFileList() {
  if (!m_pSeries) return;
  m_vFiles.clear();
  for (int i = 0; i < m_pSeries->Count(); ++i) {
    SExp record;
    record.strPath = m_pSeries->GetExposure(i)->GetFilePath();
    m_vFiles.push_back(record);
  }
}

void HDRBatchExposureWidget::deleteSeries() {
  delete m_pSeries;
  m_pSeries = nullptr;
}

void HDRBatchExposureWidget::contextMenuClicked() {
  QObject* s = sender();
  if (s == m_pOpenAction) Q_EMIT openSeriesAsProject();
  else if (s == m_pDeactivateAction) setChecked(false);
  else if (s == m_pRemoveAction) Q_EMIT removeSeries();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked() {
  if (m_bReady) Q_EMIT openSeriesAsProject();
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event) {
  m_area.hideHoverPreview();
  m_area.bContextMenuOpen = true;
  if (isCheckable()) setChecked(true);
  QMenu menu(this);
  if (m_bReady) {
    menu.addAction(m_pOpenAction);
    menu.addSeparator();
    if (!m_bBrowserMode) {
      menu.addAction(m_pDeactivateAction);
      menu.addAction(m_pRemoveAction);
    }
  } else if (!m_bBrowserMode) {
    menu.addAction(m_pDeactivateAction);
  }
  if (!menu.isEmpty()) menu.exec(event->globalPos());
  m_area.bContextMenuOpen = false;
  QGroupBox::contextMenuEvent(event);
}

// --- Threads ------------------------------------------------------------------------------

void CFullPixels::resize(size_t count) {
  if (count == m_nCount && m_pValues) return;
  clear();
  if (count == 0) return;
  m_pValues = MP_AllocLargeArray<uint16_t>(count);
  if (!m_pValues) throw std::bad_alloc();
  m_nCount = count;
}

void CFullPixels::clear() {
  MP_FreeLarge(m_pValues);
  m_pValues = nullptr;
  m_nCount = 0;
}

HDRBatchLoadThread::~HDRBatchLoadThread() { unloadBitmap(); }

void HDRBatchLoadThread::unloadBitmap() {
  if (m_pBitmap) FreeImage_Unload(m_pBitmap);
  m_pBitmap = nullptr;
  m_reduced.clear();
  m_bFullDecoded = false;
}

void HDRBatchLoadThread::run() {
  try {
    decode();
  } catch (const std::bad_alloc&) {
    // No room for the decode ahead: the run decodes the file itself when
    // it reaches it, and reports there what it cannot have.
    IExposure::NoteOutOfMemory();
    m_full.clear();
    m_bFullDecoded = false;
  }
  MP_TsanRelease(this);  // the bitmap, for the GUI thread after the wait
}

void HDRBatchLoadThread::decode() {
  const int fif = InputFormatOf(m_strPath);
  if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(fif))) return;
  // Ahead of a run only JPEG files: their loading reads nothing the run's
  // thread changes meanwhile (a RAW file's development does); the others
  // load when the run reaches them.
  if (m_bFullDecode && fif != FIF_JPEG) return;
  m_pBitmap = LoadImageForExposure(m_strPath, m_bMeasurePreviewLuminance ? &m_fPreviewLuminance : nullptr);
  if (m_bOrientation) m_pBitmap = applyExifOrientation(m_pBitmap);
  if (m_bReducedDecode) DecodeBatchPreview(m_pBitmap, &m_reduced);
  if (m_bFullDecode && IsDeferredJpeg(m_pBitmap)) {
    const int w = int(FreeImage_GetWidth(m_pBitmap)), h = int(FreeImage_GetHeight(m_pBitmap));
    m_full.resize(size_t(w) * size_t(h) * 3);
    // The run copies the values into the series' exposure.
    m_bFullDecoded = DecodeDeferredJpeg(m_pBitmap, m_full.data(), nullptr);
  }
}

void HDRBatchPreviewsThread::run() {
  for (quint32 i = 0; i < m_uiCount && !m_bStop; ++i) Q_EMIT calculatePreview(i);
  MP_TsanRelease(this);  // for the deleting GUI thread after the wait
}

CExposureSeries* HDRBatchProcessThread::loadFullSeries(const VecSExp& files, const QString& title,
                                                       const std::vector<HDRBatchLoadThread*>& ahead) {
  ProgressSetText(kStep, ThreadTr("Bildvorbereitung") + QStringLiteral(": ") + title, kProgressLevelNormal);
  SetExposurePreviewMode(false);
  const SOpenRequest& request = m_pWindow->m_runRequest;
  auto* series = new CExposureSeries;
  series->SetRequest(request);
  series->m_strName = m_pWindow->m_strRunKernel;
  std::memcpy(series->m_fParams, m_pWindow->m_vRunRows.data(), sizeof(series->m_fParams));
  for (size_t k = 0; k < files.size(); ++k) {
    const SExp& file = files[k];
    float luminance = -1.0f;
    FIBITMAP* bitmap = nullptr;
    // A file decoded ahead comes as the loader gave it; one it could not
    // read is read here again, as without the decode ahead.
    HDRBatchLoadThread* decoded = k < ahead.size() ? ahead[k] : nullptr;
    if (decoded && decoded->m_pBitmap && decoded->m_strPath == file.strPath) {
      std::swap(bitmap, decoded->m_pBitmap);
      luminance = decoded->m_fPreviewLuminance;
    } else {
      decoded = nullptr;
      bitmap = LoadImageForExposure(file.strPath, request.raw.rawPreviewLuminance ? &luminance : nullptr);
      if (request.raw.orientation) bitmap = applyExifOrientation(bitmap);
    }
    const bool full = decoded && decoded->m_bFullDecoded && bitmap;
    const CDecodedJpegScope pixels(file.strPath, full ? decoded->m_full.data() : nullptr,
                                   full ? int(FreeImage_GetWidth(bitmap)) : 0,
                                   full ? int(FreeImage_GetHeight(bitmap)) : 0);
    auto* e = new CExposureBatch;
    e->SetDecodeOptions(series->DecodeOptions());
    const bool loaded = bitmap && e->Load(file.strPath, bitmap);
    if (loaded) TakeExifTables(e, bitmap);
    if (loaded && e->Prepare(bitmap, luminance) && series->Count() < 3) series->AppendExposure(e);
    else delete e;
    if (bitmap) FreeImage_Unload(bitmap);
  }
  if (series->Count() > 0) {
    series->UpdateMaster();
    series->PrepareExposures(nullptr);
    series->CalculateHDR(true, true);
  }
  if (series->Count() == 0 || !series->m_pRGB48) {
    ProgressSetText(kStep, ThreadTr("Belichtungsreihe konnte nicht geladen werden."), kProgressLevelWarning);
    delete series;
    series = nullptr;
  }
  SetExposurePreviewMode(true);
  return series;
}

namespace {

// The run's decode ahead: the files of the next ticked series decoded on
// load threads while the current one is processed, one series ahead at
// most; the full-size storage goes from one series to the next.
class CBatchDecodeAhead {
 public:
  CBatchDecodeAhead() = default;
  CBatchDecodeAhead(const CBatchDecodeAhead&) = delete;
  CBatchDecodeAhead& operator=(const CBatchDecodeAhead&) = delete;
  ~CBatchDecodeAhead() { clear(); }

  void start(int index, const VecSExp& files, const SRawDevelopmentOptions& raw) {
    clear();
    m_iIndex = index;
    for (const SExp& file : files) {
      auto* thread = new HDRBatchLoadThread(file.strPath);
      thread->m_bFullDecode = true;
      thread->m_bMeasurePreviewLuminance = raw.rawPreviewLuminance;
      thread->m_bOrientation = raw.orientation;
      if (!m_spare.empty()) {
        thread->m_full = std::move(m_spare.back());
        m_spare.pop_back();
      }
      thread->start(QThread::InheritPriority);
      m_threads.push_back(thread);
    }
  }

  // The finished loaders of slot `index` when they decoded `files`, else
  // none (the slot's files changed since, or another slot was decoded).
  std::vector<HDRBatchLoadThread*> take(int index, const VecSExp& files) {
    bool same = index == m_iIndex && files.size() == m_threads.size();
    for (size_t k = 0; k < m_threads.size(); ++k) {
      m_threads[k]->wait();
      MP_TsanAcquire(m_threads[k]);
      same = same && m_threads[k]->m_strPath == files[k].strPath;
    }
    if (!same) clear();
    return m_threads;
  }

  // Waits for and ends every loader, keeping its storage.
  void clear() {
    for (HDRBatchLoadThread* thread : m_threads) {
      thread->wait();
      MP_TsanAcquire(thread);
      if (m_spare.size() < size_t(HDRBatchExposureWidget::kSeriesImages))
        m_spare.push_back(std::move(thread->m_full));
      delete thread;
    }
    m_threads.clear();
    m_iIndex = -1;
  }

 private:
  int m_iIndex = -1;
  std::vector<HDRBatchLoadThread*> m_threads;
  std::vector<CFullPixels> m_spare;
};

}  // namespace

void HDRBatchProcessThread::run() {
  try {
    processSeries();
  } catch (const std::bad_alloc&) {
    // An allocation of the run that failed beyond the engine's own checks:
    // the run ends for want of memory, reported as an engine buffer that
    // cannot be had is, instead of ending the program from its thread.
    IExposure::ReportOutOfMemory();
  }
  MP_TsanRelease(this);  // the run's results, for the GUI thread after the wait
}

void HDRBatchProcessThread::afterWrite(std::function<void()> step) {
  if (m_pWriter) m_waiting.push_back(std::move(step));
  else step();
}

void HDRBatchProcessThread::finishWrite() {
  if (!m_pWriter) return;
  const double start = MP_GetTicks();
  m_pWriter->wait();
  MP_TsanAcquire(m_pWriter);
  m_pWindow->m_runTimes.waitMs += MP_GetElapsedMs(start);
  delete m_pWriter;
  m_pWriter = nullptr;
  SetProgressHold({});
  std::deque<std::function<void()>> steps;
  steps.swap(m_waiting);
  for (std::function<void()>& step : steps) step();
}

void HDRBatchProcessThread::processSeries() {
  HDRBatchWindow& w = *m_pWindow;
  const int n = w.slotCount();
  int total = 0;
  // No result of the run lands on a photo of the run, whatever its name.
  QSet<QString> sources;
  for (int i = 0; i < n; ++i) {
    const SBatchSlot slot = w.slotSnapshot(i);
    total += slot.bTicked ? 1 : 0;
    for (const SExp& file : slot.vFiles) sources.insert(BatchSourceKey(file.strPath));
  }
  // Said in the log when a result takes another name to keep a source.
  auto resultName = [&](const QString& folder, const QString& title, const QString& extension, bool overwrite) {
    bool kept = false;
    const QString name = BatchResultName(folder, title, extension, w.m_writtenThisRun, overwrite, sources, &kept);
    if (kept)
      ProgressSetText(kStep,
                      ThreadTr("Die Quelldatei %1 bleibt erhalten, das Ergebnis wird als %2 gespeichert.")
                          .arg(ResultDiskPath(folder + title + extension), name),
                      kProgressLevelWarning);
    return name;
  };
  MP_UI_SetAnimCount(0.0f);
  int processed = 0;
  qint64 elapsed = 0;
  // When the last series was completed: a series counts from its start or
  // from there, whichever is later, as its file may be written beside the
  // next series.
  double lastDone = 0.0;
  CBatchDecodeAhead ahead;
  for (int i = n - 1; i >= 0; --i) {
    if (w.m_bStopRequested) break;
    const SBatchSlot slot = w.slotSnapshot(i);
    if (slot.bTicked) {
      w.host().applyLuminanceWeights();
      MP_StepRandom();
      MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
      const double tick = MP_GetTicks();
      const QString title = slot.strTitle;
      const QString extension = w.formatSnapshot();
      const QString folder = w.targetSnapshot() + QLatin1Char('/');
      double stage = MP_GetTicks();
      CExposureSeries* series = loadFullSeries(slot.vFiles, title, ahead.take(i, slot.vFiles));
      w.m_runTimes.loadMs += MP_GetElapsedMs(stage);
      ++w.m_runTimes.series;
      // The next ticked series decodes while this one is processed and saved.
      ahead.clear();
      for (int k = i - 1; k >= 0 && !w.m_bStopRequested; --k) {
        const SBatchSlot next = w.slotSnapshot(k);
        if (next.bTicked) {
          ahead.start(k, next.vFiles, m_pWindow->m_runRequest.raw);
          break;
        }
      }
      if (series && w.m_bFusionOnly) {
        const int sw = series->m_iWidth, sh = series->m_iHeight;
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, sw, sh);
        const CExposure* source = series->m_pMaster ? series->m_pMaster : series->GetExposure(0);
        bool converted = false;
        if (bitmap && source && source->m_pWeightMap && source->m_pWeightAdjust) {
          MP_FloatConversionRecord record{};
          record.iWidth = sw;
          record.iHeight = sh;
          record.pImage = series->m_pRGB48;
          record.pWeightMap = source->m_pWeightMap;
          record.pWeightAdjust = source->m_pWeightAdjust;
          record.pOutput = bitmap;
          converted = MP_ConvertRGB48ToFloatImage(&record, 0, sh, 4) == MP_SUCCESS;
        }
        finishWrite();
        if (!bitmap) {
          ProgressSetText(kStep, ThreadTr("Zu wenig Arbeitsspeicher"), kProgressLevelError);
          w.noteFailure(title + QStringLiteral(": ") + ThreadTr("Zu wenig Arbeitsspeicher"));
        } else {
          // Never over a file this run wrote: two series may share a name.
          const QString name = resultName(folder, title, extension, true);
          ProgressSetText(kStep, ThreadTr("Speichere") + QLatin1Char(' ') + name, kProgressLevelNormal);
          if (converted && w.host().saveHDR(folder + name, sw, sh, bitmap)) {
            w.m_writtenThisRun.insert(folder + name);
          } else {
            const QString why =
                ThreadTr("Dateifehler") + QStringLiteral(": ") + folder + name + WhyNotWritten(folder);
            ProgressSetText(kStep, why, kProgressLevelError);
            w.noteFailure(why);
          }
          FreeImage_Unload(bitmap);
        }
      } else if (series) {
        // The blocking call hands the series image over and the buffer back.
        stage = MP_GetTicks();
        w.m_bufferRequest = {series->m_pRGB48, series->m_iWidth, series->m_iHeight, false};
        MP_TsanRelease(&w.m_tsanBufferHandOver);
        QMetaObject::invokeMethod(&w, "allocResultBuffer", Qt::BlockingQueuedConnection);
        MP_TsanAcquire(&w.m_tsanBufferHandOver);
        const bool allocated = w.m_bufferRequest.allocated;
        if (!allocated) {
          ProgressSetText(kStep, ThreadTr("Zu wenig Arbeitsspeicher"), kProgressLevelError);
          w.noteFailure(title + QStringLiteral(": ") + ThreadTr("Zu wenig Arbeitsspeicher"));
        } else {
          ProgressSetText(kStep, ThreadTr("Post Processing") + QStringLiteral(": ") + title, kProgressLevelNormal);
          if (w.m_pRunPipeline) {
            SPPRenderValues recipe = w.m_runValues;
            recipe.pSeries = series;
            w.m_pRunPipeline->Process(recipe, series->m_iWidth, series->m_iHeight, false);
          }
          w.m_runTimes.presetMs += MP_GetElapsedMs(stage);
          // The name needs the last series' file on disk (or its failure).
          finishWrite();
          stage = MP_GetTicks();
          int rw = 0, rh = 0;
          CPostProcessing::GetImageBufferSize(&rw, &rh);
          uint16_t* result = CPostProcessing::GetImageBuffer();
          const QString name = resultName(folder, title, extension, false);
          ProgressSetText(kStep, ThreadTr("Speichere") + QLatin1Char(' ') + name, kProgressLevelNormal);
          const QString master =
              series->m_pMaster ? series->m_pMaster->GetFilePath() : slot.vFiles.front().strPath;
          auto outcome = std::make_shared<SResultWriteOutcome>();
          std::shared_ptr<CPendingResultWrite> pending;
          if (result) pending = w.host().renderForSave(folder + name, result, rw, rh, master, outcome.get());
          w.m_runTimes.writeMs += MP_GetElapsedMs(stage);
          const QString path = folder + name;
          auto settle = [&w, outcome, path, folder] {
            if (outcome->bWritten) {
              w.m_writtenThisRun.insert(path);
              for (const QString& text : outcome->leftOut)
                if (!w.m_leftOutThisRun.contains(text)) w.m_leftOutThisRun << text;
              return;
            }
            const QString why = ThreadTr("Dateifehler") + QStringLiteral(": ") + path +
                                (outcome->strReason.isEmpty() ? WhyNotWritten(folder)
                                                              : QStringLiteral(" - ") + outcome->strReason);
            ProgressSetText(kStep, why, kProgressLevelError);
            w.noteFailure(why);
          };
          if (pending) {
            // Encoded and written beside the next series; what follows waits.
            m_pWriter = QThread::create([pending, outcome, times = &w.m_runTimes] {
              const double start = MP_GetTicks();
              *outcome = pending->Finish();
              times->encodeMs += MP_GetElapsedMs(start);
              MP_TsanRelease(QThread::currentThread());
            });
            m_pWriter->start(QThread::InheritPriority);
            m_waiting.push_back(settle);
            SetProgressHold([this](std::function<void()> step) { m_waiting.push_back(std::move(step)); });
          } else {
            settle();
          }
        }
      }
      if (series) {
        SetPreviewMode(true);
        delete series;
      } else {
        w.noteFailure(title + QStringLiteral(": ") + ThreadTr("Belichtungsreihe konnte nicht geladen werden."));
      }
      afterWrite([&, tick] {
        ++processed;
        const double from = std::max(tick, lastDone);
        elapsed += qint64(MP_GetElapsedMs(from));
        lastDone = MP_GetTicks();
        ProgressSetText(kStep, BatchCompletionLine(processed, total, elapsed), kProgressLevelWarning);
      });
    }
    afterWrite([this, i, n] {
      Q_EMIT removeBatchExposure(quint32(i));
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      ProgressSetValue(kStep, 1.0f - float(i) / float(n));
    });
  }
  finishWrite();
  // The end line counts the results on disk, not the series worked on.
  const int written = int(w.m_writtenThisRun.size());
  w.m_runSummary.written = written;
  // What the results went without of their photos' metadata, each once.
  for (const QString& text : w.m_leftOutThisRun)
    w.m_runSummary.fileNotes << ThreadTr("Nicht in die Ergebnisse übernommen:") + QLatin1Char(' ') + text;
  if (processed < total) {
    // A stop leaves the rest undone.
    w.m_runSummary.leftOut += total - processed;
    w.m_runSummary.reasons
        << ThreadTr("Der Lauf wurde angehalten: %1 Belichtungsreihen nicht bearbeitet.").arg(total - processed);
  }
  if (processed > 0)
    ProgressSetText(kStep, ThreadTr("%1 von %2 Ergebnissen gespeichert").arg(written).arg(total),
                    written < processed ? kProgressLevelError : kProgressLevelWarning);
  // What the results go without of their photos' metadata, each once.
  if (!w.m_leftOutThisRun.isEmpty()) {
    ProgressSetText(kStep, ThreadTr("Nicht in die Ergebnisse übernommen:"), kProgressLevelWarning);
    for (const QString& text : w.m_leftOutThisRun) ProgressSetText(kStep, text, kProgressLevelWarning);
  }
}

// --- Window -------------------------------------------------------------------------------

namespace {

struct STiers {
  int s, a, b;
};
STiers Tiers() {
  const int w = MP_UI_GetScreenWidth(), h = MP_UI_GetScreenHeight();
  return {w >= 1632 || h >= 918 ? 1 : 0, w >= 2176 || h >= 1224 ? 1 : 0, w >= 3264 || h >= 1836 ? 1 : 0};
}

// At least the width given; a translation longer than the German caption
// widens its label rather than being cut.
QLabel* Caption(const QString& text, QWidget* parent, int width = 100) {
  auto* label = new QLabel(text, parent);
  label->setMinimumWidth(width);
  label->setSizePolicy(QSizePolicy::Minimum, label->sizePolicy().verticalPolicy());
  return label;
}

QHBoxLayout* Row(QBoxLayout* into) {
  auto* row = new QHBoxLayout();
  row->setAlignment(Qt::AlignLeft);
  into->addLayout(row);
  return row;
}

}  // namespace

HDRBatchWindow::HDRBatchWindow(QWidget* parent, std::unique_ptr<IBatchHost> host)
    : IBatchWindow(parent), m_pHost(std::move(host)) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  const STiers t = Tiers();
  const int W = 350 + 75 * (t.a + t.b), H = 24 + 8 * t.b;
  auto fixH = [&](QWidget* widget) {
    if (t.b) widget->setFixedHeight(H);
  };
  setWindowIcon(QIcon::fromTheme(QStringLiteral("batch")));
  setWindowTitle(WindowTr("Stapelverarbeitung"));
  setMouseTracking(true);
  m_pSeriesWidgets.reserve(4096);
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  m_pMainLayout->addLayout(column);

  auto* top = new QHBoxLayout();
  column->addLayout(top);
  m_pSourceGroupBox = new QGroupBox(WindowTr("Quelldaten"), this);
  auto* source = new QVBoxLayout(m_pSourceGroupBox);
  source->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  top->addWidget(m_pSourceGroupBox);
  m_pTargetGroupBox = new QGroupBox(WindowTr("Ausgabedaten"), this);
  auto* target = new QVBoxLayout(m_pTargetGroupBox);
  top->addWidget(m_pTargetGroupBox);
  GUI::CScreenFit::AddPanels(*this, top, {{m_pSourceGroupBox, nullptr, {}}, {m_pTargetGroupBox, nullptr, {}}},
                             GUI::CScreenFit::EArrange::eStack);

  QHBoxLayout* row = Row(source);
  row->addWidget(Caption(WindowTr("Quellordner:"), this));
  m_pSourcePathLineEdit = new GUI::CLineEdit(0, QString(), this);
  m_pSourcePathLineEdit->setObjectName(QStringLiteral("m_pSourcePathLineEdit"));
  m_pSourcePathLineEdit->setFixedSize(W, H);
  row->addWidget(m_pSourcePathLineEdit);
  m_pSourcePathButton = new QPushButton(QStringLiteral("..."), this);
  m_pSourcePathButton->setToolTip(WindowTip("Tooltip Quellpfad auswählen"));
  m_pSourcePathButton->setFixedSize(64, H);
  m_pSourcePathButton->setAutoDefault(false);
  row->addWidget(m_pSourcePathButton);
  row = Row(source);
  m_pMatchModeLabel = Caption(WindowTr("Zuordnung:"), this);
  row->addWidget(m_pMatchModeLabel);
  m_pMatchModeComboBox = new GUI::CComboBox(this, false);
  m_pMatchModeComboBox->addItem(WindowTr("Automatische Zuordnung"), 0);
  m_pMatchModeComboBox->addItem(WindowTr("Einzelbilder"), 1);
  m_pMatchModeComboBox->setMaxVisibleItems(52);
  m_pMatchModeComboBox->setToolTip(WindowTip("Zuordnungsverfahren wählen"));
  m_pMatchModeComboBox->setFixedWidth(W);
  fixH(m_pMatchModeComboBox);
  row->addWidget(m_pMatchModeComboBox);
  m_pMatchModeLabel->hide();
  m_pMatchModeComboBox->hide();
  row = Row(source);
  row->addWidget(Caption(QStringLiteral(" "), this));
  m_pRecursiveCheckBox = new QCheckBox(WindowTr("Unterverzeichnisse einbeziehen"), this);
  m_pRecursiveCheckBox->setToolTip(WindowTip("Checkbox rekursiv"));
  row->addWidget(m_pRecursiveCheckBox);

  row = Row(target);
  row->addWidget(Caption(WindowTr("Zielordner:"), this));
  m_pTargetPathLineEdit = new GUI::CLineEdit(0, QString(), this);
  m_pTargetPathLineEdit->setObjectName(QStringLiteral("m_pTargetPathLineEdit"));
  m_pTargetPathLineEdit->setFixedSize(W, H);
  row->addWidget(m_pTargetPathLineEdit);
  m_pTargetPathButton = new QPushButton(QStringLiteral("..."), this);
  m_pTargetPathButton->setToolTip(WindowTip("Tooltip Ausgabepfad auswählen"));
  m_pTargetPathButton->setFixedSize(64, H);
  m_pTargetPathButton->setAutoDefault(false);
  row->addWidget(m_pTargetPathButton);
  row = Row(target);
  m_pTargetFormatLabel = Caption(WindowTr("Zielformat:"), this);
  row->addWidget(m_pTargetFormatLabel);
  m_pFormatComboBox = new GUI::CComboBox(this, false);
  m_pFormatComboBox->setToolTip(WindowTip("Speicherformat wählen"));
  m_pFormatComboBox->setFixedWidth(W);
  fixH(m_pFormatComboBox);
  row->addWidget(m_pFormatComboBox);
  row = Row(target);
  m_pResortSpacerLabel = Caption(QStringLiteral(" "), this);
  row->addWidget(m_pResortSpacerLabel);
  m_pResortOnlyCheckBox = new QCheckBox(WindowTr("Dateien auf Festplatte umsortieren"), this);
  m_pResortOnlyCheckBox->setToolTip(WindowTip("tooltip Dateien auf Festplatte umsortieren"));
  row->addWidget(m_pResortOnlyCheckBox);
  m_pResortSpacerLabel->hide();
  m_pResortOnlyCheckBox->hide();
  row = Row(target);
  m_pResortMaskLabel = Caption(WindowTr("Namensmaske:"), this);
  row->addWidget(m_pResortMaskLabel);
  m_pResortMaskLineEdit = new GUI::CLineEdit(0, QString(), this);
  m_pResortMaskLineEdit->setToolTip(WindowTip("tooltip Namensmaske LineEdit"));
  m_pResortMaskLineEdit->setFixedSize(W, H);
  row->addWidget(m_pResortMaskLineEdit);
  m_pResortMaskDefaultButton = new GUI::CPushButton(this);
  m_pResortMaskDefaultButton->setFlat(true);
  m_pResortMaskDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("BatchMaskDefault")));
  m_pResortMaskDefaultButton->setToolTip(WindowTip("Tooltip RenameMask Default Button"));
  m_pResortMaskDefaultButton->setFixedSize(2 * (9 + 3 * t.b), 2 * (9 + 3 * t.b));
  row->addWidget(m_pResortMaskDefaultButton);
  row = Row(target);
  m_pDeleteSourceSpacerLabel = Caption(QStringLiteral(" "), this);
  row->addWidget(m_pDeleteSourceSpacerLabel);
  m_pDeleteSourceFilesCheckBox = new QCheckBox(WindowTr("Originaldateien löschen"), this);
  m_pDeleteSourceFilesCheckBox->setToolTip(WindowTip("tooltip Originaldateien löschen"));
  row->addWidget(m_pDeleteSourceFilesCheckBox);
  row = Row(target);
  m_pSubfolderSpacerLabel = Caption(QStringLiteral(" "), this);
  row->addWidget(m_pSubfolderSpacerLabel);
  m_pSubfolderPerSequenceCheckBox = new QCheckBox(WindowTr("Unterverzeichnis pro Sequenz anlegen"), this);
  m_pSubfolderPerSequenceCheckBox->setToolTip(WindowTip("tooltip Unterverzeichnis anlegen"));
  m_pSubfolderPerSequenceCheckBox->setChecked(true);
  row->addWidget(m_pSubfolderPerSequenceCheckBox);
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           m_pResortMaskLabel, m_pResortMaskLineEdit, m_pResortMaskDefaultButton, m_pDeleteSourceSpacerLabel,
           m_pDeleteSourceFilesCheckBox, m_pSubfolderSpacerLabel, m_pSubfolderPerSequenceCheckBox})
    hidden->hide();

  m_pFileFilterGroupBox = new QGroupBox(WindowTr("Dateifilter"), this);
  auto* filter = new QVBoxLayout(m_pFileFilterGroupBox);
  column->addWidget(m_pFileFilterGroupBox);
  row = Row(filter);
  // The type and the text filter, one above the other on a narrow screen.
  auto* typeFilter = new QHBoxLayout();
  row->addLayout(typeFilter);
  typeFilter->addWidget(Caption(WindowTr("Dateityp:"), this));
  m_pExtensionComboBox = new GUI::CComboBox(this, false);
  const std::pair<const char*, int> groups[] = {{QT_TRANSLATE_NOOP("HDRBatchWindow", "alle Bilder"), 63},
                                                {QT_TRANSLATE_NOOP("HDRBatchWindow", "Kamera RAW"), 8},
                                                {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg"), 1},
                                                {QT_TRANSLATE_NOOP("HDRBatchWindow", "Tif"), 2},
                                                {QT_TRANSLATE_NOOP("HDRBatchWindow", "Png"), 16},
                                                {QT_TRANSLATE_NOOP("HDRBatchWindow", "HDR-Formate"), 4}};
  for (const auto& [text, bits] : groups) m_pExtensionComboBox->addItem(WindowTr(text), bits);
  m_pExtensionComboBox->setToolTip(WindowTip("tooltip Dateiextension Filter wählen"));
  m_pExtensionComboBox->setFixedSize(W, H);
  typeFilter->addWidget(m_pExtensionComboBox);
  row->addWidget(Caption(QString(), this, 97));
  auto* textFilter = new QHBoxLayout();
  row->addLayout(textFilter);
  textFilter->addWidget(Caption(WindowTr("Textfilter:"), this));
  m_pFilterTextLineEdit = new GUI::CLineEdit(0, QString(), this);
  m_pFilterTextLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
  m_pFilterTextLineEdit->setToolTip(WindowTip("tooltip Textfilter eingeben"));
  m_pFilterTextLineEdit->setFixedSize(W, H);
  textFilter->addWidget(m_pFilterTextLineEdit);
  GUI::CScreenFit::AddPanels(*this, row, {{nullptr, typeFilter, {}}, {nullptr, textFilter, {}}},
                             GUI::CScreenFit::EArrange::eStack);
  row = Row(filter);
  row->addWidget(Caption(WindowTr("Bildgroesse:"), this));
  m_pSizeComboBox = new GUI::CComboBox(this, false);
  for (int i = 0; i < kBatchSizeFilterCount; ++i) {
    m_pSizeComboBox->addItem(WindowTr(kBatchSizeFilters[i].text), kBatchSizeFilters[i].code);
    const int code = kBatchSizeFilters[i].code;
    if (code == 1 || code == 16 || code == 26 || code == 32 || code == 34 || code == 49)
      m_pSizeComboBox->insertSeparator(m_pSizeComboBox->count());
  }
  m_pSizeComboBox->setMaxVisibleItems(50);
  m_pSizeComboBox->setToolTip(WindowTip("tooltip Größenfilter wählen"));
  m_pSizeComboBox->setFixedSize(W, H);
  row->addWidget(m_pSizeComboBox);

  m_pPostProcessingGroupBox = new QGroupBox(WindowTr("Verarbeitung"), this);
  auto* processing = new QVBoxLayout(m_pPostProcessingGroupBox);
  column->addWidget(m_pPostProcessingGroupBox);
  row = Row(processing);
  row->addWidget(Caption(WindowTr("HDR Vorbereitung vexo:"), this));
  m_pPrepareButton = new QPushButton(this);
  m_pPrepareButton->setObjectName(QStringLiteral("m_pPrepareButton"));
  // The theme has the RAW development picture once, in the small size.
  QIcon prepareIcon = QIcon::fromTheme(QStringLiteral("rawdevelopmentSmall"));
  if (prepareIcon.isNull()) prepareIcon = QIcon::fromTheme(QStringLiteral("rawdevelopment"));
  m_pPrepareButton->setIcon(prepareIcon);
  m_pPrepareButton->setToolTip(WindowTip("Tooltip HDR Vorbereiten vexo"));
  m_pPrepareButton->setFixedSize(64, H);
  m_pPrepareButton->setAutoDefault(false);
  // A program without the RAW development window keeps the button disabled.
  m_pRawWindow = m_pHost->rawDevelopmentWindow();
  m_pPrepareButton->setEnabled(m_pRawWindow != nullptr);
  row->addWidget(m_pPrepareButton);
  row->addSpacing(10);
  m_pOperatorComboBox = new GUI::CComboBox(this, false);
  m_pOperatorComboBox->setMaxVisibleItems(15);
  m_pOperatorComboBox->setToolTip(WindowTip("Batch HDR Preset"));
  m_pOperatorComboBox->setFixedWidth(W + 50);
  fixH(m_pOperatorComboBox);
  m_pOperatorComboBox->hide();
  row->addWidget(m_pOperatorComboBox);
  m_pPanoramaModeCheckBox = new QCheckBox(WindowTr("360 Grad Panorama mode"), this);
  m_pPanoramaModeCheckBox->setToolTip(WindowTip("tooltip 360 Grad Panorama mode"));
  m_pPanoramaModeCheckBox->hide();
  row->addWidget(m_pPanoramaModeCheckBox);
  row->addSpacing(10);
  m_pPresetLabel = Caption(WindowTr("PP Voreinstellung Vexo:"), this, 155);
  m_pPresetLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  row->addWidget(m_pPresetLabel);
  m_pPresetComboBox = new GUI::CComboBox(this, false);
  m_pPresetComboBox->setObjectName(QStringLiteral("m_pPresetComboBox"));
  m_pPresetComboBox->setMaxVisibleItems(15);
  m_pPresetComboBox->setToolTip(WindowTip("Batch PostProcessing Preset"));
  m_pPresetComboBox->setFixedWidth(W + 25);
  fixH(m_pPresetComboBox);
  row->addWidget(m_pPresetComboBox);
  row = Row(processing);
  m_pOptimizerModeCheckBox = new QCheckBox(WindowTr("automatische Bildoptimierung"), this);
  m_pOptimizerModeCheckBox->setToolTip(WindowTip("tooltip automatische Bildoptimierung"));
  m_pOptimizerModeCheckBox->hide();
  row->addWidget(m_pOptimizerModeCheckBox);
  processing->addSpacing(6);

  m_strImagesTitle = WindowTr("Bilder");
  m_pImagesGroupBox = new QGroupBox(m_strImagesTitle, this);
  m_pImagesGroupBox->setToolTip(WindowTip("Batch Einzelbildbereich"));
  auto* images = new QVBoxLayout(m_pImagesGroupBox);
  column->addWidget(m_pImagesGroupBox);
  m_pImagesScrollArea = new QScrollArea(this);
  m_pImagesScrollArea->setAlignment(Qt::AlignTop);
  m_pImagesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pImagesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pImagesScrollArea->setMinimumWidth(1102 + 150 * (t.a + t.b));
  m_pImagesScrollArea->setFixedHeight(405);
  m_pImagesWidget = new QWidget();
  m_pImagesLayout = new QVBoxLayout(m_pImagesWidget);
  m_pImagesLayout->setSizeConstraint(QLayout::SetFixedSize);
  m_pImagesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pImagesLayout->setDirection(QBoxLayout::BottomToTop);
  m_pImagesScrollArea->setWidget(m_pImagesWidget);
  images->addWidget(m_pImagesScrollArea);
  column->addSpacing(4);
  // The run's state and its buttons stay in view on any screen.
  auto* footer = new QVBoxLayout();
  column->addLayout(footer);
  GUI::CScreenFit::SetActionRow(*this, footer);
  m_pSummaryLabel = new QLabel(this);
  m_pSummaryLabel->setObjectName(QStringLiteral("m_pSummaryLabel"));
  m_pSummaryLabel->setTextFormat(Qt::PlainText);
  m_pSummaryLabel->setWordWrap(true);
  // Long paths are cut at the window's edge, never widen it; the tool tip
  // holds the whole text.
  m_pSummaryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_pSummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pSummaryLabel->hide();
  footer->addWidget(m_pSummaryLabel);
  m_pStatusLabel = new QLabel(this);
  m_pStatusLabel->setObjectName(QStringLiteral("m_pStatusLabel"));
  footer->addWidget(m_pStatusLabel);
  m_pProgressBar = new QProgressBar(this);
  m_pProgressBar->setRange(0, 100);
  m_pProgressBar->setValue(0);
  m_pProgressBar->setTextVisible(true);
  m_pProgressBar->setFixedHeight(H);
  m_pProgressBar->setEnabled(false);
  footer->addWidget(m_pProgressBar);

  auto* buttons = new QHBoxLayout();
  footer->addLayout(buttons);
  const int bw = 76 + 40 * t.b, bh = 34 + 8 * t.b;
  m_pDefaultButton = new GUI::CPushButton(this);
  m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
  m_pDefaultButton->setToolTip(WindowTip("Stapelverarbeitung auf Standardwerte zurücksetzen"));
  m_pDefaultButton->setFixedSize(bh, bh);
  buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
  buttons->addStretch(1);
  m_pCancelButton = new QPushButton(WindowTr("Abbrechen"), this);
  m_pCancelButton->setToolTip(WindowTip("Stapelverarbeitung Abbrechen"));
  m_pCancelButton->setFixedSize(bw, bh);
  m_pCancelButton->setAutoDefault(false);
  buttons->addWidget(m_pCancelButton);
  m_pStartButton = new QPushButton(this);
  m_pStartButton->setObjectName(QStringLiteral("m_pStartButton"));
  m_pStartButton->setToolTip(WindowTip("Stapelverarbeitung starten"));
  m_pStartButton->setFixedSize(bw, bh);
  m_pStartButton->setAutoDefault(false);
  buttons->addWidget(m_pStartButton);
  m_pCloseBrowserButton = new QPushButton(WindowTr("Batchbutton Beenden"), this);
  m_pCloseBrowserButton->setToolTip(WindowTip("Browser beenden"));
  m_pCloseBrowserButton->setFixedSize(bw, bh);
  m_pCloseBrowserButton->setAutoDefault(false);
  m_pCloseBrowserButton->hide();
  buttons->addWidget(m_pCloseBrowserButton, 0, Qt::AlignRight | Qt::AlignBottom);
  if (parent) {
    GUI::StyleManager().setRedButtonStyleSheet(m_pCancelButton);
    GUI::StyleManager().setGreenButtonStyleSheet(m_pStartButton);
  }

  connect(m_pSourcePathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
  connect(m_pSourcePathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
  connect(m_pMatchModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &HDRBatchWindow::matchModeSelected);
  connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
  connect(m_pTargetPathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
  connect(m_pTargetPathLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::refreshSnapshot);
  connect(m_pTargetPathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
  connect(m_pFormatComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &HDRBatchWindow::formatComboBoxIndexChanged);
  connect(m_pResortOnlyCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
  connect(m_pResortMaskLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
          &HDRBatchWindow::resortMaskLineEditTextChanged);
  connect(m_pResortMaskDefaultButton, &QPushButton::clicked, this,
          &HDRBatchWindow::resortMaskDefaultButtonClicked);
  connect(m_pExtensionComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &HDRBatchWindow::extensionSelected);
  connect(m_pFilterTextLineEdit, &GUI::CLineEdit::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
  connect(m_pSizeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRBatchWindow::sizeSelected);
  connect(m_pPresetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &HDRBatchWindow::presetSelected);
  connect(m_pPrepareButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);
  connect(m_pOperatorComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &HDRBatchWindow::operatorSelected);
  connect(m_pOptimizerModeCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
  if (m_pRawWindow) m_pRawWindow->installEventFilter(this);
  // The popup of the enlarged thumbnails, one for all series widgets.
  m_seriesArea.pHoverPreview = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  m_seriesArea.pHoverPreview->setFixedSize(300, 300);
  m_seriesArea.pHoverPreview->hide();
  connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
  connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
  connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
  connect(m_pCloseBrowserButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
  createInfoPanel();
}

HDRBatchWindow::~HDRBatchWindow() {
  if (m_pProcessThread) {
    m_bStopRequested = true;
    m_pProcessThread->wait();
    MP_TsanAcquire(m_pProcessThread);
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
  }
  delete m_pProgress;
  m_pProgress = nullptr;
  stopLoadThreads();
  stopPreviewsThread();
  clearSeriesWidgets();
  // The RAW window may have gone first (the main window deletes its children).
  if (m_pRawWindow) m_pRawWindow->removeEventFilter(this);
}

void HDRBatchWindow::setSourcePath(const QString& path) {
  m_strPendingSourcePath = path;
  IBatchWindow::m_strSourcePath = path;
}

void HDRBatchWindow::setBrowserMode(int mode) {
  m_iBrowserMode = mode;
  const STiers t = Tiers();
  const bool browser = mode != 0;
  setWindowTitle(WindowTr(browser ? "Bilddaten-Browser" : "Stapelverarbeitung"));
  m_pSourcePathLineEdit->setFixedWidth(browser ? 927 + 150 * (t.a + t.b) : 350 + 75 * (t.a + t.b));
  m_pPostProcessingGroupBox->setVisible(!browser);
  m_pTargetGroupBox->setVisible(!browser);
  m_pStatusLabel->show();
  m_pDefaultButton->setVisible(!browser);
  m_pCancelButton->setVisible(!browser);
  m_pStartButton->setVisible(!browser);
  m_pCloseBrowserButton->setVisible(browser);
  updateImagesAreaHeight(false);
}

void HDRBatchWindow::setPresetSelectorHidden(bool hidden) {
  m_bPresetSelectorHidden = hidden;
  m_bFusionOnly = hidden;
  m_pPresetLabel->setVisible(!hidden);
  m_pPresetComboBox->setVisible(!hidden);
  updateResortControls();
}

QStringList HDRBatchWindow::pathsToOpen() const {
  QStringList paths;
  for (const SExp& e : m_OpenSeries) paths << e.strPath;
  return paths.isEmpty() ? m_OpenFiles : paths;
}

void HDRBatchWindow::updateImagesAreaHeight(bool compact) {
  const STiers t = Tiers();
  const int hm = m_pHost->mainWindowHeight();
  const int tiers = t.s + t.a + t.b;
  int h = 0;
  if (m_iBrowserMode != 0) {
    h = std::max(265, hm - 370 - 50 * tiers);
  } else {
    h = hm - 510 - 50 * tiers;
    if (compact || h < 120) h = 120;
  }
  if (t.b) h -= 100;
  m_pImagesScrollArea->setFixedHeight(h);
}

// --- Show, leave, defaults ---------------------------------------------------------------

void HDRBatchWindow::showEvent(QShowEvent* event) {
  doShowBatchWindowActions();
  IBatchWindow::showEvent(event);
}

void HDRBatchWindow::doShowBatchWindowActions() {
  if (MP_UI_GetLogging())
    std::cout << std::string(62, '-') << "\nHDRBatchWindow::DoShowBatchWindowActions()" << std::endl;
  m_pHost->prepareShow();
  MP_UI_SetBatchMode(1);
  m_bInBatchMode = true;
  SetPreviewMode(true);
  m_iSavedLogging = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  if (m_seriesArea.pHoverPreview)
    m_seriesArea.pHoverPreview->setStyleSheet(GUI::ExpandStyleSheet(
        QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
  // The info dock tells about the window while it is open; the base show
  // copies its text into the window's information panel.
  if (GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock) {
    m_strInfoTextBefore = dock->infoHtml();
    dock->setInfoText(
        WindowTr(m_iBrowserMode != 0 ? "HDRBatchWindowBrowser Infotext vexo" : "HDRBatchWindow Infotext vexo"));
  }
  {
    const QSignalBlocker block(m_pOperatorComboBox);
    m_pOperatorComboBox->clear();
    m_pOperatorComboBox->addItems(m_pHost->operatorTexts());
  }
  {
    const QSignalBlocker block(m_pPresetComboBox);
    m_pPresetComboBox->clear();
    for (const auto& [title, position] : m_pHost->presetTiles()) m_pPresetComboBox->addItem(title, position);
  }
  defaultClicked();
  QString start;
  if (!m_strPendingSourcePath.isEmpty()) {
    start = m_strPendingSourcePath;
    m_strPendingSourcePath.clear();
  }
  if (!start.isEmpty()) m_pSourcePathLineEdit->setText(start);
  m_OpenSeries.clear();
  m_OpenFiles.clear();
  m_pPanoramaModeCheckBox->setChecked(false);
  createFormatList();
  updateResortControls();
}

void HDRBatchWindow::doLeaveBatchWindowActions() {
  if (!m_bInBatchMode) return;
  m_bInBatchMode = false;
  if (MP_UI_GetLogging())
    std::cout << std::string(62, '-') << "\nHDRBatchWindow::DoLeaveBatchWindowActions()" << std::endl;
  MP_UI_SetLogging(m_iSavedLogging);
  // The main window's cells back, as its next render sets them.
  PPSetEngineCells(m_pHost->renderValues());
  MP_UI_SetBatchMode(0);
}

bool HDRBatchWindow::finishRunBeforeClose() {
  if (!m_pProcessThread) return true;
  // The worker still reads the run's state: stop it and wait before the
  // window lets go of anything.
  progressCancelRequested();
  m_pProcessThread->wait();
  MP_TsanAcquire(m_pProcessThread);
  QCoreApplication::sendPostedEvents(this);
  batchProcessFinished();
  return true;
}

void HDRBatchWindow::closeEvent(QCloseEvent* event) {
  finishRunBeforeClose();
  stopLoadThreads();
  stopPreviewsThread();
  doLeaveBatchWindowActions();
  IBatchWindow::closeEvent(event);
}

void HDRBatchWindow::reject() {
  finishRunBeforeClose();
  stopLoadThreads();
  stopPreviewsThread();
  doLeaveBatchWindowActions();
  IBatchWindow::reject();
}

void HDRBatchWindow::done(int result) {
  finishRunBeforeClose();
  showSummary(false);
  if (GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock) dock->setInfoText(m_strInfoTextBefore);
  const VecSExp open = m_OpenSeries;
  defaultClicked();
  m_OpenSeries = open;
  MP_UI_SetAnimCount(0.0f);
  SetPreviewMode(false);
  IBatchWindow::done(result);
}

void HDRBatchWindow::defaultClicked() {
  m_pSourcePathLineEdit->setText(QString());
  m_pRecursiveCheckBox->setChecked(m_pHost->recursiveDefault());
  m_pMatchModeComboBox->setCurrentIndex(1);
  m_pTargetPathLineEdit->setText(QString());
  m_pFormatComboBox->setCurrentIndex(loadFormatIndex());
  // The operator the HDR dock shows, and the dock on the combo's choice.
  const int op =
      m_pOperatorComboBox->findText(m_pHost->currentOperatorText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (op >= 0) m_pOperatorComboBox->setCurrentIndex(op);
  if (m_pOperatorComboBox->count() > 0) m_pHost->selectOperatorText(m_pOperatorComboBox->currentText());
  int preset = 0;
  const int inUse = m_pHost->presetInUse();
  for (int i = 0; i < m_pPresetComboBox->count(); ++i)
    if (m_pPresetComboBox->itemData(i).toInt() == inUse) preset = i;
  m_pPresetComboBox->setCurrentIndex(preset);
  presetSelected(preset);
  m_pPanoramaModeCheckBox->setChecked(false);
  m_pStatusLabel->setText(WindowTr("Bitte gültigen Quell & Zielordner wählen..."));
  m_pResortOnlyCheckBox->setChecked(false);
  m_pStartButton->setText(WindowTr("Starten"));
  m_pStartButton->setEnabled(true);
  m_seriesArea.hideHoverPreview();
  updateResortControls();
  m_bStartRequested = false;
  refreshSnapshot();
}

void HDRBatchWindow::cancelClicked() { close(); }

void HDRBatchWindow::selectSource() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eFolder;
  p.pParent = this;
  p.strTitle = WindowTr("Quellpfad auswählen");
  p.strValue = m_pSourcePathLineEdit->text();
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  m_pSourcePathLineEdit->setText(QString());
  m_pSourcePathLineEdit->setText(a.strText);
}

void HDRBatchWindow::selectTarget() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eFolder;
  p.pParent = this;
  p.strTitle = WindowTr("Zielpfad auswählen");
  p.strValue = m_pTargetPathLineEdit->text();
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  m_pTargetPathLineEdit->setText(QString());
  m_pTargetPathLineEdit->setText(a.strText);
}

// --- Scan ---------------------------------------------------------------------------------

void HDRBatchWindow::pathChanged(const QString&) {
  const QString text = m_pSourcePathLineEdit->text();
  const QFileInfo folder(text);
  if (!text.isEmpty() && folder.isAbsolute() && folder.isDir()) {
    if (m_strSourcePath == text) return;
    m_strSourcePath = text;
    rescan();
    return;
  }
  stopLoadThreads();
  stopPreviewsThread();
  m_strSourcePath.clear();
  clearSeriesWidgets();
  m_pStatusLabel->setText(WindowTr("Bitte gültigen Quell & Zielordner wählen..."));
}

void HDRBatchWindow::rescan() {
  if (runActive()) return;
  stopLoadThreads();
  stopPreviewsThread();
  clearSeriesWidgets();
  scanSourceFolder();
}

void HDRBatchWindow::recursiveClicked() { rescan(); }
void HDRBatchWindow::extensionSelected(int) { rescan(); }
void HDRBatchWindow::sizeSelected(int) { rescan(); }
void HDRBatchWindow::reloadClicked() { rescan(); }
void HDRBatchWindow::matchModeSelected(int) { rescan(); }

void HDRBatchWindow::filterTextChanged() {
  if (m_pFilterTextLineEdit->text() == m_strFilterText) return;
  m_strFilterText = m_pFilterTextLineEdit->text();
  rescan();
}

void HDRBatchWindow::scanSourceFolder() {
  stopLoadThreads();
  m_pStatusLabel->setText(WindowTr("Der Quellordner wird nach Dateien durchsucht."));
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (MP_UI_GetLogging()) std::cout << "LoadPath: " << m_strSourcePath.toStdString() << std::endl;
  QStringList files = BatchListFolder(m_strSourcePath, m_pRecursiveCheckBox->isChecked());
  const int groups = m_pExtensionComboBox->currentData().toInt();
  const QString filter = m_pFilterTextLineEdit->text();
  QStringList kept;
  for (const QString& f : files)
    if (BatchFilePasses(f, groups, filter)) kept << f;
  if (kept.isEmpty()) {
    m_pStatusLabel->setText(WindowTr("Der Quellordner enthält keine Bilddateien."));
    return;
  }
  if (kept.size() >= 250) {
    updateImagesAreaHeight(true);
    repaint();
  }
  // The exposures keep their preview only, which a JPEG gives at a reduced
  // decode, unless the load development works on the full picture.
  m_scanRequest = m_pHost->seriesRequest();
  const SRawDevelopmentOptions& raw = m_scanRequest.raw;
  const bool reduced = ExposurePreviewMode() && !CExposure::DevelopOnLoadChangesPixels(raw, -1.0f);
  for (const QString& f : kept) {
    auto* thread = new HDRBatchLoadThread(f);
    thread->m_bReducedDecode = reduced;
    thread->m_bMeasurePreviewLuminance = raw.rawPreviewLuminance;
    thread->m_bOrientation = raw.orientation;
    connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
    m_vLoadThreads.push_back(thread);
  }
  m_pStatusLabel->setText(WindowTr("Order wird nach Bildmaterial durchsucht..."));
  m_bLoading = startLoadThreads();
  if (m_bLoading) {
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(true);
  }
}

void HDRBatchWindow::clearSeriesWidgets() {
  m_bStopRequested = false;
  m_seriesArea.hideHoverPreview();
  clearCutClipboard();
  for (auto it = m_pSeriesWidgets.rbegin(); it != m_pSeriesWidgets.rend(); ++it)
    if (*it) {
      m_pImagesLayout->removeWidget(*it);
      delete *it;
    }
  m_pSeriesWidgets.clear();
  m_strUnreadableFiles.clear();
  m_pImagesGroupBox->setTitle(m_strImagesTitle);
  m_pImagesGroupBox->setToolTip(WindowTip("Batch Einzelbildbereich"));
  refreshSnapshot();
}

void HDRBatchWindow::noteUnreadable(const QString& path) {
  m_strUnreadableFiles << path;
  std::cout << "Batch: cannot read " << QDir::toNativeSeparators(path).toStdString() << std::endl;
  updateImagesTitle();
}

QString HDRBatchWindow::unreadableText() const {
  if (m_strUnreadableFiles.isEmpty()) return QString();
  QStringList names;
  for (const QString& path : m_strUnreadableFiles) names << QFileInfo(path).fileName();
  constexpr int kShown = 10;
  const int more = int(names.size()) - kShown;
  if (more > 0) names = names.mid(0, kShown) << WindowTr("und %1 weitere").arg(more);
  return WindowTr("Nicht lesbar, übersprungen: %1").arg(names.join(QStringLiteral(", ")));
}

HDRBatchExposureWidget* HDRBatchWindow::addSeriesWidget(CExposure* exposure) {
  auto* widget = new HDRBatchExposureWidget(m_iBrowserMode != 0, m_seriesArea);
  widget->m_bAddExtension = m_pHost->autoAddExtension();
  m_pImagesLayout->addWidget(widget);
  widget->setFixedWidth(std::max(200, m_pImagesScrollArea->minimumWidth() - 40));
  m_pSeriesWidgets.push_back(widget);
  widget->appendExposure(exposure);
  if (widget->m_pSeries)
    widget->setToolTip(Tip(WindowTr("Auflösung: %1 x %2 Pixel<br/>")
                               .arg(widget->m_pSeries->m_iWidth)
                               .arg(widget->m_pSeries->m_iHeight) +
                           widget->toolTip()));
  updateImagesTitle();
  connect(widget, &QGroupBox::toggled, this, &HDRBatchWindow::refreshSnapshot);
  if (m_pSeriesWidgets.size() < 11) m_pImagesWidget->adjustSize();
  return widget;
}

bool HDRBatchWindow::startLoadThreads() {
  QMutexLocker lock(&m_mutex);
  const int wave =
      m_pMatchModeComboBox->currentData().toInt() == 1 ? 32 : std::max(1, MP_UI_GetIdealThreadCount());
  int started = 0;
  for (HDRBatchLoadThread* t : m_vLoadThreads) {
    if (started >= wave) break;
    if (t->isRunning() || t->isFinished()) continue;
    t->start(QThread::IdlePriority);
    ++started;
  }
  m_iLoadsRunning += started;
  return started > 0;
}

void HDRBatchWindow::stopLoadThreads() {
  QMutexLocker lock(&m_mutex);
  for (HDRBatchLoadThread* t : m_vLoadThreads) {
    t->blockSignals(true);
    t->wait();
    MP_TsanAcquire(t);
    delete t;
  }
  m_vLoadThreads.clear();
  m_iLoadsFinished = m_iLoadsRunning = 0;
  m_bLoading = false;
  m_pProgressBar->setValue(0);
  m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::loadThreadFinished() {
  QMutexLocker lock(&m_mutex);
  if (!m_bLoading) return;
  auto* thread = qobject_cast<HDRBatchLoadThread*>(sender());
  if (thread && std::find(m_vLoadThreads.begin(), m_vLoadThreads.end(), thread) != m_vLoadThreads.end()) {
    // The thread sends "finished" before it has quite ended: wait for the end
    // before reading what it decoded.
    thread->wait();
    MP_TsanAcquire(thread);
    auto* e = new CExposureBatch;
    e->SetDecodeOptions(DecodeOf(m_scanRequest));
    bool kept = false;
    FIBITMAP* bitmap = thread->m_pBitmap;
    const bool decoded = bitmap && e->Load(thread->m_strPath, bitmap);
    const bool sized =
        decoded && BatchSizePasses(m_pSizeComboBox->currentData().toInt(), e->m_iWidth, e->m_iHeight);
    if (sized) TakeExifTables(e, bitmap);
    const bool prepared = sized && prepareTaken(e, thread);
    // A file the scan cannot read (or whose picture cannot be prepared, as a
    // cut JPEG) is told, not dropped without a word; the size filter's
    // choices are not.
    if (!decoded || (sized && !prepared)) noteUnreadable(thread->m_strPath);
    if (prepared) {
      if (m_pMatchModeComboBox->currentData().toInt() == 1) {
        kept = addSeriesWidget(e) != nullptr;
      } else {
        e->ReadExifDateTime(bitmap);
        const float y = MP_UI_GetAverageLuminanceExact(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight),
                                                       e->m_pPreviewRGB48);
        if (y >= 0.01f && y < 0.95f) {
          float t = MP_UI_GetAlignMTBSize() == 6 ? 0.4f : 0.5f;
          if (y >= 0.8f) t -= std::fabs(y - 0.8f);
          if (y <= 0.2f) t -= std::fabs(y - 0.2f);
          HDRBatchExposureWidget* selected = nullptr;
          for (auto it = m_pSeriesWidgets.rbegin(); it != m_pSeriesWidgets.rend(); ++it) {
            HDRBatchExposureWidget* w = *it;
            if (!w || w->exposureCount() == 0) continue;
            const float score = w->matchScore(e);
            if (score >= 0.99f) {
              selected = w;
              break;
            }
            if (score > t) {
              selected = w;
              t = score;
            }
          }
          if (selected) kept = selected->appendExposure(e);
          else kept = addSeriesWidget(e) != nullptr;
        }
      }
    }
    if (!kept) delete e;
    for (auto it = m_pSeriesWidgets.rbegin(); it != m_pSeriesWidgets.rend(); ++it)
      if (*it && (*it)->m_pSeries)
        for (int i = 0; i < (*it)->m_pSeries->Count(); ++i)
          if (auto* b = dynamic_cast<CExposureBatch*>((*it)->m_pSeries->GetExposure(i))) b->FreeFullSizeBuffer();
    thread->unloadBitmap();
    ++m_iLoadsFinished;
    m_pProgressBar->setValue(
        int(m_pProgressBar->maximum() * 0.8 * m_iLoadsFinished / double(m_vLoadThreads.size())));
    --m_iLoadsRunning;
  }
  if (m_iLoadsRunning > 0) return;
  if (startLoadThreads()) return;
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets)
    if (w) w->refreshThumbnails();
  m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8));
  m_bLoading = false;
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets)
    if (w) makeReady(w);
  refreshSnapshot();
  startPreviews(-1, -1, true);
}

bool HDRBatchWindow::prepareTaken(CExposureBatch* e, HDRBatchLoadThread* thread) {
  const SBatchPreviewPixels& r = thread->m_reduced;
  if (!r.empty() && e->CanPrepareFromReduced(thread->m_pBitmap))
    return e->PrepareFromReduced(thread->m_pBitmap, r.rgb48.data(), r.width, r.height);
  return e->Prepare(thread->m_pBitmap, thread->m_fPreviewLuminance);
}

void HDRBatchWindow::makeReady(HDRBatchExposureWidget* widget) {
  if (widget->m_bReady) return;
  connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this,
          &HDRBatchWindow::contextMenuOpenSeriesAsProject);
  connect(widget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
  widget->m_bReady = true;
}

void HDRBatchWindow::stopClicked() {
  stopLoadThreads();
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets)
    if (w) makeReady(w);
  refreshSnapshot();
  startPreviews(-1, -1, true);
}

// --- Previews -----------------------------------------------------------------------------

void HDRBatchWindow::startPreviews(int a, int b, bool recalcHDR) {
  if (m_bLoading || runActive()) return;
  updateImagesAreaHeight(m_pSeriesWidgets.size() >= 250);
  m_bRecalcHDR = recalcHDR;
  if (!m_pSeriesWidgets.empty()) {
    stopPreviewsThread();
    m_iPreviewA = a;
    m_iPreviewB = b;
    m_pStatusLabel->setText(WindowTr("Previews der gefundenen Bilder werden erzeugt..."));
    m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(m_pSeriesWidgets.size()));
    connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview);
    connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished);
    m_pPreviewsThread->start(QThread::IdlePriority);
  } else {
    m_pStatusLabel->setText(m_strUnreadableFiles.isEmpty() ? WindowTr("Der Quellordner enthält keine Bilddateien.")
                                                           : unreadableText());
    m_pProgressBar->setValue(0);
    m_bPreviewsDone = true;
    m_pStartButton->setText(WindowTr("Starten"));
    m_pStartButton->setEnabled(true);
  }
}

void HDRBatchWindow::stopPreviewsThread() {
  m_bPreviewsDone = false;
  if (m_pPreviewsThread) {
    m_pPreviewsThread->m_bStop = true;
    m_pPreviewsThread->blockSignals(true);
    m_pPreviewsThread->wait();
    MP_TsanAcquire(m_pPreviewsThread);
    delete m_pPreviewsThread;
    m_pPreviewsThread = nullptr;
  }
  m_iPreviewA = m_iPreviewB = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index) {
  if (sender() != m_pPreviewsThread || runActive()) return;
  const int n = int(m_pSeriesWidgets.size());
  const int i = int(index);
  if (n < 250 && i < n && ((m_iPreviewA == -1 && m_iPreviewB == -1) || i == m_iPreviewA || i == m_iPreviewB))
    if (HDRBatchExposureWidget* w = m_pSeriesWidgets[size_t(i)]) {
      std::vector<float> rows(size_t(SERIES_PARAM_ROWS) * SERIES_PARAM_VALUES);
      m_pHost->fusionParameters(rows.data());
      w->updatePreview(m_bRecalcHDR, m_pHost->fusionKernel(), rows.data(), m_pHost->seriesRequest(),
                       m_bFusionOnly ? nullptr : m_pHost->presetPipeline(m_iPresetPosition), batchRecipe());
    }
  if (n > 0)
    m_pProgressBar->setValue(
        int(m_pProgressBar->maximum() * 0.8 + m_pProgressBar->maximum() * 0.2 * (i + 1) / double(n)));
}

void HDRBatchWindow::previewsThreadFinished() {
  if (sender() && sender() != m_pPreviewsThread) return;
  m_pProgressBar->setValue(m_pProgressBar->maximum());
  m_iPreviewA = m_iPreviewB = -1;
  const QString done =
      WindowTr(m_iBrowserMode == 0 ? "Bilder anpassen oder Berechnung starten" : "Bildersuche abgeschlossen");
  m_pStatusLabel->setText(m_strUnreadableFiles.isEmpty() ? done : unreadableText());
  QMutexLocker lock(&m_mutex);
  m_bPreviewsDone = true;
  if (m_bStartRequested && !runActive()) startBatch();
}

// --- Formats, presets, resort controls ----------------------------------------------------

void HDRBatchWindow::createFormatList() {
  {
    const QSignalBlocker block(m_pFormatComboBox);
    m_pFormatComboBox->clear();
    for (const SBatchFormat& f : BatchFormats(m_bFusionOnly))
      m_pFormatComboBox->addItem(WindowTr(f.caption), QString::fromLatin1(f.extension));
  }
  m_pFormatComboBox->setCurrentIndex(loadFormatIndex());
  refreshSnapshot();
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index) {
  std::cout << "index: " << index << std::endl;
  if (index >= 0) saveFormatIndex(index);
  refreshSnapshot();
}

void HDRBatchWindow::saveFormatIndex(int index) {
  BatchSaveFormatIndex(m_pHost->productFolder(), m_bFusionOnly, index);
}
int HDRBatchWindow::loadFormatIndex() const {
  return BatchLoadFormatIndex(m_pHost->productFolder(), m_bFusionOnly, m_pFormatComboBox->count());
}

void HDRBatchWindow::presetSelected(int) {
  QMutexLocker lock(&m_mutex);
  m_iPresetPosition = m_pPresetComboBox->currentData().toInt();
  startPreviews(-1, -1, false);
}

void HDRBatchWindow::updateResortControls() {
  const bool r = m_pResortOnlyCheckBox->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_pResortMaskLabel, m_pResortMaskLineEdit, m_pResortMaskDefaultButton, m_pDeleteSourceSpacerLabel,
           m_pDeleteSourceFilesCheckBox, m_pSubfolderSpacerLabel, m_pSubfolderPerSequenceCheckBox})
    w->setVisible(r);
  m_pTargetFormatLabel->setVisible(!r);
  m_pFormatComboBox->setVisible(!r);
  m_pPostProcessingGroupBox->setVisible(m_iBrowserMode == 0 && !r);
}

void HDRBatchWindow::resortOnlyClicked() {
  if (m_pResortOnlyCheckBox->isChecked()) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eInformation;
    p.pParent = this;
    p.strTitle = WindowTr("Warnung");
    p.strText = WindowTr("Batch Dateisortierung wurde aktiviert.");
    p.strReject = WindowTr("Ok");
    GUI::GuiServices().prompt().ask(p);
  }
  updateResortControls();
}

void HDRBatchWindow::resortMaskLineEditTextChanged() {
  const QSignalBlocker block(m_pResortMaskLineEdit);
  m_pResortMaskLineEdit->setText(BatchSanitizeMask(m_pResortMaskLineEdit->text()));
}

void HDRBatchWindow::resortMaskDefaultButtonClicked() {
  m_pResortMaskLineEdit->setText(QStringLiteral("Name_###_##"));
}

// --- Series edits -------------------------------------------------------------------------

void HDRBatchWindow::updateImagesTitle() {
  int count = 0;
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets) count += w ? 1 : 0;
  QString title = m_strImagesTitle + QStringLiteral(": %1").arg(count);
  if (!m_strUnreadableFiles.isEmpty())
    title += QStringLiteral(" ") + WindowTr("(%1 nicht lesbar)").arg(m_strUnreadableFiles.size());
  const QSignalBlocker block(m_pImagesGroupBox);
  m_pImagesGroupBox->setTitle(title);
  if (!m_strUnreadableFiles.isEmpty()) {
    QStringList paths;
    for (const QString& path : m_strUnreadableFiles) paths << QDir::toNativeSeparators(path).toHtmlEscaped();
    m_pImagesGroupBox->setToolTip(
        Tip(WindowTr("Nicht lesbar, übersprungen: %1").arg(paths.join(QStringLiteral("<br/>")))));
  }
}

int HDRBatchWindow::indexOf(QObject* object) const {
  for (size_t i = 0; i < m_pSeriesWidgets.size(); ++i)
    if (m_pSeriesWidgets[i] == object) return int(i);
  return -1;
}

void HDRBatchWindow::disableBatchExposure(quint32 index) {
  if (index >= m_pSeriesWidgets.size()) return;
  HDRBatchExposureWidget* w = m_pSeriesWidgets[index];
  if (!w) return;
  if (w == m_seriesArea.pCutSeriesWidget) clearCutClipboard();
  m_seriesArea.hideHoverPreview();
  {
    const QSignalBlocker block(w);
    w->setChecked(false);
  }
  w->hide();
  w->deleteSeries();
  updateImagesTitle();
  if (!runActive()) refreshSnapshot();
}

void HDRBatchWindow::removeBatchExposure(quint32 index) {
  if (index >= m_pSeriesWidgets.size()) return;
  HDRBatchExposureWidget* w = m_pSeriesWidgets[index];
  if (!w) return;
  if (w == m_seriesArea.pCutSeriesWidget) clearCutClipboard();
  m_pImagesLayout->removeWidget(w);
  delete w;
  m_pSeriesWidgets[index] = nullptr;
  updateImagesTitle();
  if (!runActive()) refreshSnapshot();
}

void HDRBatchWindow::contextMenuRemoveSeries() {
  const int i = indexOf(sender());
  if (i >= 0 && !runActive()) disableBatchExposure(quint32(i));
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject() {
  const int i = indexOf(sender());
  if (i >= 0) {
    m_pSeriesWidgets[size_t(i)]->collectFileList();
    m_OpenSeries = m_pSeriesWidgets[size_t(i)]->getFileList();
  }
  QTimer::singleShot(5, this, [this] { close(); });
}

void HDRBatchWindow::allActiveClicked() {
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets)
    if (w && w->isEnabled()) w->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked() {
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets)
    if (w && w->isEnabled()) w->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked() {
  for (size_t i = 0; i < m_pSeriesWidgets.size(); ++i) {
    HDRBatchExposureWidget* w = m_pSeriesWidgets[i];
    if (w && w->isEnabled() && w->exposureCount() == 1) disableBatchExposure(quint32(i));
  }
}

void HDRBatchWindow::clearCutClipboard() {
  if (m_seriesArea.pCutExposureLabel) m_seriesArea.pCutExposureLabel->setEnabled(true);
  m_seriesArea.pCutSeriesWidget = nullptr;
  m_seriesArea.pCutExposureLabel = nullptr;
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* label) {
  const int i = indexOf(sender());
  if (i < 0 || !label) return;
  if (m_seriesArea.pCutExposureLabel) m_seriesArea.pCutExposureLabel->setEnabled(true);
  label->setEnabled(false);
  m_seriesArea.pCutSeriesWidget = m_pSeriesWidgets[size_t(i)];
  m_seriesArea.pCutExposureLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure() {
  if (!m_seriesArea.pCutSeriesWidget || !m_seriesArea.pCutExposureLabel) return;
  const int j = indexOf(sender());
  if (j < 0) return;
  HDRBatchExposureWidget* target = m_pSeriesWidgets[size_t(j)];
  HDRBatchExposureWidget* source = m_seriesArea.pCutSeriesWidget;
  m_seriesArea.pCutExposureLabel->setEnabled(true);
  CExposure* e = source->detachExposure(m_seriesArea.pCutExposureLabel, false);
  if (!e) {
    clearCutClipboard();
    return;
  }
  // A full target refuses it; the exposure goes back to its series.
  if (!target->appendExposure(e)) source->appendExposure(e);
  target->refreshThumbnails();
  const int i = indexOf(source);
  if (source->exposureCount() > 0) source->refreshThumbnails();
  else if (i >= 0) disableBatchExposure(quint32(i));
  clearCutClipboard();
  startPreviews(i, j, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* label) {
  const int i = indexOf(sender());
  if (i < 0) return;
  HDRBatchExposureWidget* w = m_pSeriesWidgets[size_t(i)];
  if (m_seriesArea.pCutSeriesWidget == w && m_seriesArea.pCutExposureLabel == label) clearCutClipboard();
  w->detachExposure(label, true);
  if (w->exposureCount() > 0) {
    w->refreshThumbnails();
    startPreviews(i, -1, true);
  } else {
    disableBatchExposure(quint32(i));
  }
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* label) {
  const int i = indexOf(sender());
  if (i < 0 || !label) return;
  HDRBatchExposureWidget* w = m_pSeriesWidgets[size_t(i)];
  label->setEnabled(true);
  if (label == m_seriesArea.pCutExposureLabel) clearCutClipboard();
  CExposure* e = w->detachExposure(label, false);
  if (!e) return;
  w->refreshThumbnails();
  HDRBatchExposureWidget* fresh = addSeriesWidget(e);
  fresh->refreshThumbnails();
  makeReady(fresh);
  m_pImagesScrollArea->verticalScrollBar()->setValue(0);
  startPreviews(int(m_pSeriesWidgets.size()) - 1, -1, true);
}

// --- Operator, panorama switch, RAW preparation -------------------------------------------

void HDRBatchWindow::operatorSelected(int) {
  QMutexLocker lock(&m_mutex);
  if (m_pOperatorComboBox->currentIndex() >= 0) m_pHost->selectOperatorText(m_pOperatorComboBox->currentText());
  startPreviews(-1, -1, true);
}

SPPRenderValues HDRBatchWindow::batchRecipe() const {
  // The main window's recipe with the batch's own panorama switch and
  // without multiple tone mapping.
  SPPRenderValues values = m_pHost->renderValues();
  values.dock.bPanoramaMode = m_pPanoramaModeCheckBox->isChecked();
  values.dock.iTonemappingMultipleMode = 0;
  return values;
}

void HDRBatchWindow::prepare() {
  if (!m_pRawWindow) return;
  m_strSavedInfoText = m_strInfoTextBefore;
  m_pRawWindow->show();
}

void HDRBatchWindow::rawDevelopmentClosed() {
  if (!isVisible()) return;
  m_strInfoTextBefore = m_strSavedInfoText;
  GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock;
  if (dock) dock->hideInfoDock();
  GUI::IMainWindowLink* link = GUI::GuiServices().pMainWindow;
  if (link && m_pInfoButton && m_pInfoButton->isChecked() != link->isInfoActionChecked()) {
    m_pInfoButton->setChecked(link->isInfoActionChecked());
    if (m_pInfoBrowser) m_pInfoBrowser->setVisible(m_pInfoButton->isChecked());
    adjustSize();
  }
  // The images are decoded again with the new RAW settings.
  if (!m_strSourcePath.isEmpty()) rescan();
}

bool HDRBatchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && m_pRawWindow && watched == m_pRawWindow)
    QTimer::singleShot(0, this, &HDRBatchWindow::rawDevelopmentClosed);
  return IBatchWindow::eventFilter(watched, event);
}

// --- Snapshot the worker reads ------------------------------------------------------------

void HDRBatchWindow::refreshSnapshot() {
  std::vector<SBatchSlot> fresh(m_pSeriesWidgets.size());
  for (size_t i = 0; i < m_pSeriesWidgets.size(); ++i) {
    HDRBatchExposureWidget* w = m_pSeriesWidgets[i];
    if (!w) continue;
    fresh[i].bPresent = true;
    fresh[i].bTicked = w->isChecked() && (w->m_pSeries || !w->m_vFiles.empty());
    fresh[i].strTitle = w->title();
    fresh[i].vFiles = w->m_vFiles;
  }
  const std::lock_guard<std::mutex> lock(m_snapshotMutex);
  if (runActive()) {
    // During a run only ticks may change (a series not reached yet can still
    // be unticked); the fresh keep their files and titles.
    for (size_t i = 0; i < m_vSnapshot.size() && i < fresh.size(); ++i)
      m_vSnapshot[i].bTicked = m_vSnapshot[i].bTicked && fresh[i].bPresent && m_pSeriesWidgets[i]->isChecked();
  } else {
    m_vSnapshot = std::move(fresh);
  }
  m_strFormatSnapshot = m_pFormatComboBox->currentData().toString();
  m_strTargetSnapshot = QDir::fromNativeSeparators(m_pTargetPathLineEdit->text());
}

SBatchSlot HDRBatchWindow::slotSnapshot(int index) const {
  const std::lock_guard<std::mutex> lock(m_snapshotMutex);
  return index >= 0 && size_t(index) < m_vSnapshot.size() ? m_vSnapshot[size_t(index)] : SBatchSlot{};
}

int HDRBatchWindow::slotCount() const {
  const std::lock_guard<std::mutex> lock(m_snapshotMutex);
  return int(m_vSnapshot.size());
}

QString HDRBatchWindow::formatSnapshot() const {
  const std::lock_guard<std::mutex> lock(m_snapshotMutex);
  return m_strFormatSnapshot;
}

QString HDRBatchWindow::targetSnapshot() const {
  const std::lock_guard<std::mutex> lock(m_snapshotMutex);
  return m_strTargetSnapshot;
}

// --- Run ----------------------------------------------------------------------------------

void HDRBatchWindow::startClicked() {
  if (runActive()) return;
  bool any = false;
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets) any = any || w;
  if (m_strSourcePath.isEmpty() || !any) {
    selectSource();
    if (m_strSourcePath.isEmpty()) return;
  }
  auto valid = [this] {
    const QFileInfo target(m_pTargetPathLineEdit->text());
    return !m_pTargetPathLineEdit->text().isEmpty() && target.isAbsolute() && target.isDir();
  };
  if (!valid()) {
    selectTarget();
    if (!valid()) return;
  }
  // A target that takes no files is refused before the first series is
  // rendered, with the folder and the reason.
  if (const QString refused = FolderWriteProblem(m_pTargetPathLineEdit->text(), false); !refused.isEmpty()) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eError;
    p.pParent = this;
    p.strTitle = WindowTr("Zielordner nicht beschreibbar");
    p.strText = refused;
    p.strReject = WindowTr("Ok");
    GUI::GuiServices().prompt().ask(p);
    return;
  }
  QMutexLocker lock(&m_mutex);
  m_bStartRequested = true;
  if (!m_bLoading && m_bPreviewsDone) {
    startBatch();
  } else {
    m_pStartButton->setEnabled(false);
    m_pStartButton->setText(WindowTr("starte..."));
  }
}

void HDRBatchWindow::startBatch() {
  if (runActive()) return;
  m_bStartRequested = false;
  m_pStartButton->setEnabled(false);
  // The last run's summary goes as another starts.
  showSummary(false);
  m_pProgress = new HDRProgressThread(1, 0);
  m_bStopRequested = false;
  ProgressAddStep(kStep, true);
  ProgressSetText(kStep, WindowTr("Progress Stapelverarbeitung starten"), kProgressLevelWarning);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
  // The run's log names what the scan could not read.
  for (const QString& path : m_strUnreadableFiles)
    ProgressSetText(kStep, WindowTr("Nicht lesbar, übersprungen: %1").arg(QDir::toNativeSeparators(path)),
                    kProgressLevelWarning);
  for (HDRBatchExposureWidget* w : m_pSeriesWidgets)
    if (w) {
      w->collectFileList();
      w->deleteSeries();
    }
  refreshSnapshot();
  if (m_pResortOnlyCheckBox->isChecked()) {
    resortFiles();
    return;
  }
  if (auto* window = m_pProgress->window() ? dynamic_cast<HDRProgressWindow*>(m_pProgress->window()) : nullptr)
    if (QPushButton* stop = window->showStopButton(true))
      connect(stop, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
  m_strRunKernel = m_pHost->fusionKernel();
  m_vRunRows.assign(size_t(SERIES_PARAM_ROWS) * SERIES_PARAM_VALUES, 0.0f);
  m_pHost->fusionParameters(m_vRunRows.data());
  m_pRunPipeline = m_bFusionOnly ? nullptr : m_pHost->presetPipeline(m_iPresetPosition);
  m_runValues = batchRecipe();
  m_runRequest = m_pHost->seriesRequest();
  m_writtenThisRun.clear();
  m_leftOutThisRun.clear();
  m_runTimes = {};
  m_runSummary = {};
  m_runSummary.leftOut = int(m_strUnreadableFiles.size());
  for (const QString& path : m_strUnreadableFiles)
    m_runSummary.reasons << WindowTr("Nicht lesbar, übersprungen: %1").arg(QDir::toNativeSeparators(path));
  m_pProcessThread = new HDRBatchProcessThread(this);
  connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
          &HDRBatchWindow::disableBatchExposure);
  connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
  m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::allocResultBuffer() {
  MP_TsanAcquire(&m_tsanBufferHandOver);
  SBufferRequest& r = m_bufferRequest;
  r.allocated = r.image && CPostProcessing::AllocImageBuffer(r.image, r.width, r.height, r.width, r.height, false);
  MP_TsanRelease(&m_tsanBufferHandOver);
}

void HDRBatchWindow::progressCancelRequested() {
  if (!m_bStopRequested.exchange(true))
    ProgressSetText(kStep, ThreadTr("Wird abgebrochen"), kProgressLevelWarning);
}

void HDRBatchWindow::batchProcessFinished() {
  if (!m_pProcessThread) return;
  m_pProcessThread->wait();
  MP_TsanAcquire(m_pProcessThread);
  delete m_pProgress;
  m_pProgress = nullptr;
  m_pProcessThread->deleteLater();
  m_pProcessThread = nullptr;
  SetPreviewMode(true);
  // The stopped run's remaining series stay as they are, ticked.
  const QString source = m_strSourcePath;
  const bool stopped = m_bStopRequested;
  m_pStartButton->setText(WindowTr("Starten"));
  m_pStartButton->setEnabled(true);
  m_bStartRequested = false;
  m_pFormatComboBox->setCurrentIndex(loadFormatIndex());
  if (!stopped) defaultClicked();
  (void)source;
  refreshSnapshot();
  showSummary(true);
}

void HDRBatchWindow::showSummary(bool shown) {
  const QString text = shown ? BatchSummaryText(m_runSummary) : QString();
  m_pSummaryLabel->setText(text);
  m_pSummaryLabel->setToolTip(shown ? BatchSummaryText(m_runSummary, 1000) : QString());
  m_pSummaryLabel->setVisible(shown);
}

void HDRBatchWindow::resortFiles() {
  QString mask = m_pResortMaskLineEdit->text();
  const int n = int(m_pSeriesWidgets.size());
  QStringList failed;
  for (int i = n - 1; i >= 0; --i) {
    HDRBatchExposureWidget* w = m_pSeriesWidgets[size_t(i)];
    if (w && w->isChecked()) {
      QString folder = QDir::fromNativeSeparators(m_pTargetPathLineEdit->text()) + QLatin1Char('/');
      if (m_pSubfolderPerSequenceCheckBox->isChecked()) {
        folder += BatchSubfolderName(w->title()) + QLatin1Char('/');
        QDir().mkdir(folder);
      }
      const VecSExp files = w->getFileList();
      for (size_t j = 0; j < files.size(); ++j) {
        const QString source = files[j].strPath;
        const QString name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot >= 0 ? name.mid(dot) : QString();
        const QString target = folder + BatchMaskName(mask, n - i, int(j) + 1) + extension;
        if (QFile::copy(source, target)) {
          if (m_pDeleteSourceFilesCheckBox->isChecked() && source != target) QFile::remove(source);
        } else {
          ProgressSetText(kStep, ThreadTr("Dateifehler") + QStringLiteral(": ") + target, kProgressLevelError);
        }
      }
    }
    if (w) w->clearFileList();
    removeBatchExposure(quint32(i));
    ProgressSetValue(kStep, 1.0f - float(i) / float(std::max(1, n)));
  }
  ProgressSetValue(kStep, 1.0f);
  delete m_pProgress;
  m_pProgress = nullptr;
  defaultClicked();
}

// --- Production composition ---------------------------------------------------------------
// (the host over the main window lives in batch_window_host.cpp)

SToolRow BatchToolRow() {
  SToolRow row;
  row.id = "batch_window";
  row.step = "createBatchWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRBatchWindow(c.parent, c.services.batchHost());
    c.views.batch = window;
    return SToolWindow{window, window};
  };
  return row;
}
