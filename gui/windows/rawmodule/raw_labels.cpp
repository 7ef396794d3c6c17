#include "windows/rawmodule/raw_labels.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "core/progress.h"
#include "core/taskpool.h"
#include "core/tsan_annotations.h"
#include "exposure/exposure.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/crop_presets.h"
#include "kit/helpers_file.h"
#include "kit/helpers_geometry.h"
#include "kit/painting.h"
#include "kit/screen.h"
#include "kit/slider.h"
#include "kit/style_manager.h"
#include "series/exposure_series.h"
#include "series/raw_adjust_chain.h"
#include "windows/common/shortcut_manager.h"
#include "windows/rawmodule/raw_controls.h"
#include "windows/rawmodule/raw_module.h"

namespace {

Helper::CGrowingBuffer<uint16_t> g_PreviewBuffer;
Helper::CGrowingBuffer<uint16_t> g_ThumbnailBuffer;
Helper::CGrowingBuffer<uint32_t> g_DisplayBuffer;

void Log(const QString& line) {
  std::puts(line.toLocal8Bit().constData());
  std::fflush(stdout);
}

// An RGB48 image as a pixmap (through the shared ARGB buffer).
QPixmap ToPixmap(const SRawModuleImageBuffer& b) {
  if (!b.pData || b.iWidth < 1 || b.iHeight < 1) return QPixmap();
  g_DisplayBuffer.tCreate(RawModuleBufferElements(b.iWidth, b.iHeight, 1), Helper::eCP_ON_CREATE);
  uint32_t* argb = g_DisplayBuffer.HandleClearPolicy();
  if (!argb) return QPixmap();
  MP_MT_ConvertRGB48ToARGB32(b.iWidth, b.iHeight, b.pData, argb);
  const QImage image(reinterpret_cast<const uchar*>(argb), b.iWidth, b.iHeight, 4 * b.iWidth,
                     QImage::Format_ARGB32);
  return QPixmap::fromImage(image);
}

}  // namespace

uint64_t RawModuleBufferElements(int width, int height, int channels) {
  if (width < 0 || height < 0 || channels < 0) throw Helper::CExceptionInvalidParameter();
  const uint64_t n = uint64_t(width) * uint64_t(height) * uint64_t(channels);
  if (n > Helper::kGrowingBufferMaxBytes / sizeof(uint16_t)) throw Helper::CExceptionInvalidParameter();
  return n;
}

// --- The calculation thread --------------------------------------------------------

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, CExposureSeries* series, const SRawModuleCalcJob& job)
    : QThread(parent), m_pSeries(series), m_Job(job) {}

void CRawModuleCalcThread::run() {
  const SRawModuleImageBuffer& s = m_Job.sSource;
  const SRawModuleImageBuffer& d = m_Job.sDestination;
  if (m_pSeries && s.pData && d.pData && s.iWidth > 0 && s.iHeight > 0 && s.iWidth == d.iWidth &&
      s.iHeight == d.iHeight) {
    const SRawModuleData::ValueBlock values = m_Job.sData.Values;
    try {
      m_pSeries->CalcRAWAdjustOnBuffer(values, s.iWidth, s.iHeight, s.pData, const_cast<uint16_t*>(d.pData), -1,
                                       0.0f, 1.0f, 1.0f);
    } catch (const std::bad_alloc&) {
      // A task of the adjustment that could not allocate: the picture stays
      // as far as it got, as with a buffer the engine cannot have.
      IExposure::NoteOutOfMemory();
    }
  }
  MP_TsanRelease(this);  // the picture and this thread, for the GUI thread after the wait
}

// --- The label base ----------------------------------------------------------------

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool thumbnail, SRawModuleLabelLinks links)
    : GUI::CBaseLabel(parent), m_bThumbnail(thumbnail), m_Links(std::move(links)) {
  m_pDelayTimer = new QTimer(this);
  m_pDelayTimer->setSingleShot(true);
  m_pDelayTimer->setInterval(500);
  m_pProgressTimer = new QTimer(this);
  m_pProgressTimer->setSingleShot(true);
  m_pProgressTimer->setInterval(100);
  connect(m_pProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel() { StopCalculation(); }

void CRawModuleLabel::StopCalculation() {
  if (!m_bCalculating || !calcThread() || calcThread()->parent() != this) return;
  // A running thread must not be destroyed: the engine is asked to stop and
  // the thread is waited for.
  MP_UI_SetCancelRequest(1);
  calcThread()->wait();
  MP_TsanAcquire(calcThread());
  MP_UI_SetCancelRequest(0);
  delete calcThread();
  calcThread() = nullptr;
  m_bCalculating = false;
  m_bCalcPending = false;
  if (m_Links.endExclusiveInput) m_Links.endExclusiveInput();
}

void CRawModuleLabel::RequestCalculation(bool recalculate) {
  if (recalculate) {
    m_bCalcPending = true;
    m_bShowProgress = false;
    m_iProgressStep = 0;
    m_pDelayTimer->start();
    m_pProgressTimer->start();
  } else if (!m_bCalcPending) {
    update();
  }
}

void CRawModuleLabel::StartCalculation(int index, const SRawModuleData& values) {
  if (calcThread()) return;
  CExposureSeries* series = m_Links.series ? m_Links.series() : nullptr;
  if (!series || unsigned(index) >= unsigned(series->Count())) return;
  CExposure* e = series->GetExposure(index);
  if (!e) return;
  try {
    if (m_bThumbnail) {
      const int w = e->m_iPreviewWidth, h = e->m_iPreviewHeight;
      if (!e->m_pPreviewRGB48 || w < 1 || h < 1) return;
      int tw = 0, th = 0;
      CalcThumbnailSize(w, h, &tw, &th);
      Helper::CGrowingBuffer<uint16_t>& buffer = GetDisplayBuffer();
      buffer.tCreate(RawModuleBufferElements(tw, th, 3), Helper::eCP_ON_CREATE);
      uint16_t* data = buffer.HandleClearPolicy();
      if (!data) return;
      MP_MT_zoomPictureRect(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                            e->m_pPreviewRGB48, data);
      m_sSource = m_sDestination = {data, tw, th};
    } else {
      const int w = e->m_iWidth, h = e->m_iHeight;
      if (!e->m_pRGB48 || w < 1 || h < 1) return;
      Helper::CGrowingBuffer<uint16_t>& buffer = GetDisplayBuffer();
      buffer.tCreate(RawModuleBufferElements(w, h, 3), Helper::eCP_ON_CREATE);
      uint16_t* data = buffer.HandleClearPolicy();
      if (!data) return;
      m_sSource = {e->m_pRGB48, w, h};
      m_sDestination = {data, w, h};
    }
  } catch (const Helper::CExceptionInvalidParameter&) {
    Log(QStringLiteral("CRawModuleLabel::StartCalculation() -> The image is too large to develop."));
    m_bCalcPending = false;
    return;
  }
  StartCalcThread({m_sSource, m_sDestination, values});
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcJob& job) {
  if (calcThread()) return;
  if (m_Links.startExclusiveInput && !m_Links.startExclusiveInput(nullptr)) return;
  m_bCalculating = true;
  MP_UI_ResetProgress();
  ++m_iCalculations;
  calcThread() = new CRawModuleCalcThread(this, m_Links.series ? m_Links.series() : nullptr, job);
  connect(calcThread(), &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
  calcThread()->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished() {
  if (!m_bCalculating) return;  // already stopped and cleaned up
  if (calcThread() && calcThread()->parent() == this) {
    calcThread()->wait();
    MP_TsanAcquire(calcThread());
    delete calcThread();
    calcThread() = nullptr;
  }
  m_bCalcPending = m_bCalculating = m_bShowProgress = false;
  ShowImage(m_sDestination);
  if (m_Links.endExclusiveInput) m_Links.endExclusiveInput();
  Q_EMIT SigUpdate(4);
}

void CRawModuleLabel::ShowImage(const SRawModuleImageBuffer& buffer) {
  if (!buffer.pData || buffer.iWidth < 1 || buffer.iHeight < 1) return;
  setPixmap(ToPixmap(buffer));
  OnImageShown(buffer);
}

void CRawModuleLabel::OnProgressTimeout() {
  if (!m_bCalcPending) return;
  if (!m_pDelayTimer->isActive()) {
    m_bShowProgress = true;
    m_iProgressStep = m_iProgressStep == 0 ? 15 : m_iProgressStep - 1;
  }
  m_pProgressTimer->start();
  update();
}

void CRawModuleLabel::paintEvent(QPaintEvent* event) {
  GUI::CBaseLabel::paintEvent(event);
  QPainter p(this);
  PaintProgress(p);
}

void CRawModuleLabel::PaintProgress(QPainter& p) {
  if (!m_bShowProgress) return;
  const int R = m_bThumbnail ? 24 : 40, r = m_bThumbnail ? 3 : 5;
  const QRect c = contentsRect();
  if (std::min(c.width(), c.height()) * 0.5 < R + r) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre(c.x() + 0.5 * c.width(), c.y() + 0.5 * c.height());
  for (int i = 0; i < 16; ++i) {
    const double a = i * 22.5 * M_PI / 180.0;
    const QPointF dot(centre.x() + R * std::cos(a), centre.y() - R * std::sin(a));
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setBrush(i == m_iProgressStep ? Qt::white : Qt::black);
    p.drawEllipse(dot, r, r);
  }
  if (m_bCalculating && !m_bThumbnail && R > 10) {
    const int rho = R - 10;
    const int a = int(MP_UI_GetProgress() * 360.0f);
    const int cx = (c.left() + c.right()) / 2, cy = (c.top() + c.bottom()) / 2;
    const QRect outer(cx - rho, cy - rho, 2 * rho + 2, 2 * rho + 2);
    const QRect inner(cx - rho + 6, cy - rho + 6, 2 * rho - 10, 2 * rho - 10);
    QPainterPath ring;
    ring.addEllipse(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    p.setClipPath(ring.subtracted(hole));
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawEllipse(outer);
    if (a > 1) {
      p.setPen(Qt::white);
      p.setBrush(Qt::white);
      p.drawPie(outer, 90 * 16, -a * 16);
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(outer);
    p.drawEllipse(inner);
  }
  p.restore();
}

// --- The image view ----------------------------------------------------------------

CRawModuleImage::CRawModuleImage(QWidget* parent, SRawModuleLabelLinks links)
    : CRawModuleLabel(parent, false, std::move(links)) {
  setObjectName(QStringLiteral("raw_image"));
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  SetMargin(3.0f);
  Reset();
}

Helper::CGrowingBuffer<uint16_t>& CRawModuleImage::GetDisplayBuffer() { return g_PreviewBuffer; }

void CRawModuleImage::OnImageShown(const SRawModuleImageBuffer& buffer) {
  m_sShown = buffer;
  if (m_pHistogramm) m_pHistogramm->SetImage(buffer.pData, buffer.iWidth, buffer.iHeight);
  if (m_bResetZoom) {
    ZoomToPixels(QPointF(0.5, 0.5), 1.0f);
    m_bResetZoom = false;
  }
}

void CRawModuleImage::UpdateImage(bool recalculate, int index, const SRawModuleData& values) {
  if (index != m_iIndex && index >= 0) {
    m_iIndex = index;
    recalculate = true;
  }
  RequestCalculation(recalculate);
  if (!m_bCalcPending) {
    if (m_eMode == eMODE_PICK_COLOR || m_eMode == eMODE_PICK_ROTATE) {
      const QCursor& inside = m_eMode == eMODE_PICK_COLOR ? g_CursorPipette.cursor() : g_CursorCross.cursor();
      if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(m_bMouseInside ? inside : QCursor(Qt::ForbiddenCursor));
    }
  } else if (!m_bCalculating) {
    StartCalculation(m_iIndex, values);
  }
  EmitMouseColor();
}

void CRawModuleImage::Reset() {
  ReleaseImages();
  m_bCalcPending = m_bCalculating = m_bShowProgress = false;
  m_iProgressStep = 0;
  m_sSource = m_sDestination = m_sShown = {nullptr, 0, 0};
  m_eMode = eMODE_NORMAL;
  m_bMouseInside = m_bResetZoom = m_bGridDrawn = false;
  m_fZoom = GUI::GetScaleFactor();
  m_fBrightness = 1.0f;
  m_iRotateState = 1;
  m_iRotateStart = m_iRotatePicked = m_iRotateMax = m_iRotateQuadrant = 0;
  m_bRotateValid = false;
  m_ptCenter = QPointF(0.5, 0.5);
  m_ptViewRatio = QPointF(1.0, 1.0);
  m_ptLastMove = QPointF(0.0, 0.0);
  m_rcImage = QRectF(0, 0, 0, 0);
  m_lnRotate = QLineF();
  m_fTableBrightness = 0.0f;
  std::fill(std::begin(m_auiBrightnessTable), std::end(m_auiBrightnessTable), 0u);
  m_iIndex = -1;
}

void CRawModuleImage::ReleaseImages() {
  StopCalculation();
  m_Backing = QImage();
  m_Overlay = QImage();
  setPixmap(QPixmap());
  m_sShown = {nullptr, 0, 0};
  m_iIndex = -1;
}

// --- Layout and zoom

QRectF CRawModuleImage::DrawArea() const { return GetDrawRectF(); }

bool CRawModuleImage::IsValid() const {
  const QRectF d = DrawArea(), p = GetPixmapRect();
  return d.width() > 0 && d.height() > 0 && p.width() > 0 && p.height() > 0;
}

void CRawModuleImage::UpdateImageRect() {
  m_rcImage = QRectF(0, 0, 0, 0);
  if (!IsValid() || !(m_fZoom > 0.0f)) return;
  const QRectF d = DrawArea();
  const QSizeF fitted = Helper::FitSizeKeepAspect(d.size(), GetPixmapRect().size(), 0);
  m_ptViewRatio = QPointF(d.width() / fitted.width(), d.height() / fitted.height());
  const float W = float(fitted.width()) * m_fZoom, H = float(fitted.height()) * m_fZoom;
  // Per axis: the centre kept where the picture covers the area, the offset
  // so that a smaller picture is centred and a larger one shows no gap.
  auto axis = [](float area, float size, double& centre) {
    const float D = area - size;
    float lo = 0.5f, hi = 0.5f;
    if (D < 0.0f) {
      lo = std::clamp(0.5f * area / size, 0.0f, 1.0f);
      hi = std::clamp(1.0f - 0.5f * area / size, 0.0f, 1.0f);
    }
    centre = std::clamp(float(centre), lo, hi);
    return std::clamp(0.5f * area - float(centre) * size, D - 0.5f * area, 0.5f * area);
  };
  double cx = m_ptCenter.x(), cy = m_ptCenter.y();
  const float ox = axis(float(d.width()), W, cx), oy = axis(float(d.height()), H, cy);
  m_ptCenter = QPointF(cx, cy);
  m_rcImage = QRectF(d.left() + ox, d.top() + oy, W, H);
}

QPointF CRawModuleImage::MapToImage(QPointF p) const {
  const QRectF d = DrawArea();
  if (!(d.width() > 0 && d.height() > 0 && m_rcImage.width() > 0 && m_rcImage.height() > 0))
    return QPointF(-1, -1);
  const QRect c = contentsRect();
  const double px = std::clamp(p.x(), 0.0, double(c.width())), py = std::clamp(p.y(), 0.0, double(c.height()));
  return QPointF((px - m_rcImage.left()) / m_rcImage.width(), (py - m_rcImage.top()) / m_rcImage.height());
}

bool CRawModuleImage::IsInImage(QPointF p) const {
  const QRect c = contentsRect();
  if (!(p.x() > c.left() && p.x() < c.left() + c.width() && p.y() > c.top() && p.y() < c.top() + c.height()))
    return false;
  const QPointF u = MapToImage(p);
  return u.x() >= 0.0 && u.x() < 1.0 && u.y() >= 0.0 && u.y() < 1.0;
}

bool CRawModuleImage::GetColorAt(QPointF u, QColor* colour) const {
  *colour = QColor(0, 0, 0);
  const QPixmap shown = pixmap();
  if (shown.width() < 1 || shown.height() < 1) return false;
  const int x = std::clamp(int(float(shown.width()) * float(u.x())), 0, shown.width() - 1);
  const int y = std::clamp(int(float(shown.height()) * float(u.y())), 0, shown.height() - 1);
  QColor c = shown.copy(x, y, 1, 1).toImage().pixelColor(0, 0);
  c.setAlpha(255);
  *colour = c;
  return true;
}

void CRawModuleImage::EmitMouseColor() {
  QColor colour(0, 0, 0);
  bool valid = false;
  if ((m_eMode == eMODE_NORMAL || m_eMode == eMODE_PICK_COLOR) && m_bMouseInside) {
    valid = true;
    GetColorAt(MapToImage(mapFromGlobal(QCursor::pos())), &colour);
  }
  Q_EMIT SigMouseColor(valid, colour);
}

float CRawModuleImage::GetMaxZoom() const {
  if (!IsValid()) return 0.0f;
  const QRectF d = DrawArea(), p = GetPixmapRect();
  const float ratio = std::max(float(p.width() / d.width()), float(p.height() / d.height()));
  return std::max(1.0f, ratio * GUI::ScreenSizeStep());
}

void CRawModuleImage::SetZoom(float zoom) {
  if (IsValid()) m_fZoom = std::clamp(zoom, 1.0f, GetMaxZoom());
}

void CRawModuleImage::ZoomBy(float factor) {
  if (IsValid()) SetZoom(factor * m_fZoom);
}

void CRawModuleImage::ZoomToPixels(QPointF p, float factor) {
  if (!IsValid()) return;
  const QRectF d = DrawArea(), px = GetPixmapRect();
  SetZoom(std::max(float(px.width() / d.width()) * factor, float(px.height() / d.height()) * factor));
  m_ptCenter = p;
}

float CRawModuleImage::GetRelativeZoom() const {
  const float a = Helper::LogToBase(1.1f, GetMaxZoom()), b = Helper::LogToBase(1.1f, m_fZoom);
  if (!(a > 0.0f)) return 0.0f;
  return std::clamp(b / a, 0.0f, 1.0f);
}

void CRawModuleImage::SetRelativeZoom(float t) {
  const float a = Helper::LogToBase(1.1f, GetMaxZoom());
  SetZoom(std::pow(1.1f, std::clamp(t * a, 0.0f, a)));
}

bool CRawModuleImage::CanZoom() const {
  if (!IsValid()) return false;
  const QRectF d = DrawArea(), p = GetPixmapRect();
  return GUI::ScreenSizeStep() * 0.75f > std::min(float(d.width() / p.width()), float(d.height() / p.height()));
}

void CRawModuleImage::OnWheel(int delta) {
  if (m_eMode != eMODE_NORMAL) return;
  ZoomBy(delta < 0 ? 0.9090909f : 1.1f);
  Q_EMIT SigUpdate(4);
}

void CRawModuleImage::wheelEvent(QWheelEvent* event) {
  OnWheel(event->angleDelta().y());
  CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::OnZoomIn() {
  if (m_eMode != eMODE_NORMAL) return;
  ZoomBy(1.1f);
  Q_EMIT SigUpdate(4);
}

void CRawModuleImage::OnZoomOut() {
  if (m_eMode != eMODE_NORMAL) return;
  ZoomBy(0.9090909f);
  Q_EMIT SigUpdate(4);
}

void CRawModuleImage::OnResetZoom() { m_bResetZoom = true; }

void CRawModuleImage::SetShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("zoomIn"), 0))
    connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
  if (QShortcut* s = manager->CreateShortcut(this, QStringLiteral("zoomOut"), 0))
    connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

// --- Brightness

void CRawModuleImage::SetBrightness(float r) {
  const float c = r * 0.79999995f + 0.6f;
  if (c < 0.6f) m_fBrightness = 0.6f * 0.6f;
  else if (c > 1.4f) m_fBrightness = 1.4f * 1.4f * 1.4f * 1.4f;
  else if (c < 1.0f) m_fBrightness = c * c;
  else m_fBrightness = c * c * c * c;
}

void CRawModuleImage::UpdateBrightnessTable() {
  if (Helper::IsEqual(m_fBrightness, m_fTableBrightness)) return;
  for (int i = 0; i < 256; ++i)
    m_auiBrightnessTable[i] = std::min(255u, uint32_t(std::pow(float(i) / 255.0f, 1.0f / m_fBrightness) * 255.0f));
  m_fTableBrightness = m_fBrightness;
}

uint32_t CRawModuleImage::BrightnessEntry(int value) {
  UpdateBrightnessTable();
  return m_auiBrightnessTable[std::clamp(value, 0, 255)];
}

void CRawModuleImage::ApplyBrightness() {
  if (Helper::IsEqual(m_fBrightness, 1.0f) || m_Overlay.isNull()) return;
  UpdateBrightnessTable();
  const uint32_t* t = m_auiBrightnessTable;
  for (int y = 0; y < m_Overlay.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(m_Overlay.scanLine(y));
    for (int x = 0; x < m_Overlay.width(); ++x) {
      const QRgb v = line[x];
      line[x] = qRgba(int(t[qRed(v)]), int(t[qGreen(v)]), int(t[qBlue(v)]), qAlpha(v));
    }
  }
}

// --- Mouse

void CRawModuleImage::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  const QPointF u = MapToImage(p);
  const QRect c = contentsRect();
  const bool inside = p.x() > c.left() && p.x() < c.left() + c.width() && p.y() > c.top() &&
                      p.y() < c.top() + c.height() && u.x() >= 0.0 && u.x() < 1.0 && u.y() >= 0.0 && u.y() < 1.0;
  if (inside && event->button() == Qt::LeftButton) {
    if (m_eMode == eMODE_NORMAL) {
      m_eMode = eMODE_MOVE;
      m_ptLastMove = ToRelativeDrawPos(p);
    } else if (m_eMode == eMODE_PICK_COLOR) {
      PickColor(u);
    } else if (m_eMode == eMODE_PICK_ROTATE) {
      PickRotate(p);
    }
  }
  if (event->button() == Qt::RightButton) {
    if (m_eMode == eMODE_NORMAL) ShowImage(m_sSource);
    else if (m_eMode == eMODE_PICK_ROTATE) Q_EMIT SigPickRotate(false);
  }
  Q_EMIT SigUpdate(4);
  CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  if (event->button() == Qt::LeftButton) {
    if (m_eMode == eMODE_MOVE) {
      m_eMode = eMODE_NORMAL;
    } else if (m_eMode == eMODE_PICK_ROTATE) {
      if (IsInImage(p)) PickRotate(p);
      else Q_EMIT SigPickRotate(false);
    }
  } else if (event->button() == Qt::RightButton && m_eMode == eMODE_NORMAL && !m_bCalcPending && !m_bCalculating) {
    ShowImage(m_sDestination);
  }
  Q_EMIT SigUpdate(4);
  CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  const QPointF r = ToRelativeDrawPos(p);
  m_bMouseInside = IsInImage(p);
  if (m_eMode == eMODE_MOVE && m_fZoom > 0.0f) {
    const QPointF d = r - m_ptLastMove;
    m_ptLastMove = r;
    if (m_bMouseInside)
      m_ptCenter -= QPointF(d.x() * m_ptViewRatio.x() / m_fZoom, d.y() * m_ptViewRatio.y() / m_fZoom);
  } else if (m_eMode == eMODE_PICK_ROTATE && m_iRotateState == 2) {
    m_lnRotate.setP2(p);
    m_iRotatePicked = CalcPickedRotate();
    m_bRotateValid = std::abs(m_iRotatePicked) <= m_iRotateMax;
  }
  Q_EMIT SigUpdate(0);
  CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPointF p = event->position();
    if (!Helper::IsEqual(m_fZoom, 1.0f)) SetZoom(1.0f);
    else if (IsInImage(p)) ZoomToPixels(MapToImage(p), 1.0f);
    Q_EMIT SigUpdate(4);
  }
  CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event) {
  m_bMouseInside = false;
  Q_EMIT SigUpdate(0);
  CRawModuleLabel::leaveEvent(event);
}

// --- Picking

void CRawModuleImage::OnPickColor(bool pick) {
  Log(QStringLiteral("CRawModuleImage::OnPickColor: %1").arg(pick ? 1 : 0));
  if (pick && m_eMode == eMODE_NORMAL) {
    m_eMode = eMODE_PICK_COLOR;
    if (m_Links.startExclusiveInput) m_Links.startExclusiveInput(this);
  } else if (!pick && m_eMode == eMODE_PICK_COLOR) {
    EndPickingColor();
    update();
  }
}

void CRawModuleImage::PickColor(QPointF u) {
  QColor colour;
  if (!GetColorAt(u, &colour)) return;
  // The mode (and the exclusive input) ends first, so that the calculation
  // the colour asks for can start.
  Q_EMIT SigPickColor(false);
  Q_EMIT SigSetColor(colour);
}

void CRawModuleImage::EndPickingColor() {
  m_eMode = eMODE_NORMAL;
  if (m_Links.endExclusiveInput) m_Links.endExclusiveInput();
}

void CRawModuleImage::OnPickRotate(bool pick) {
  Log(QStringLiteral("CRawModuleImage::OnPickRotate: %1").arg(pick ? 1 : 0));
  if (pick && m_eMode == eMODE_NORMAL) {
    StartPickingRotate();
  } else if (!pick && m_eMode == eMODE_PICK_ROTATE) {
    EndPickingRotate();
    update();
  }
}

void CRawModuleImage::StartPickingRotate() {
  m_iRotateStart = m_iRotatePicked = m_iRotateMax = m_iRotateQuadrant = 0;
  m_bRotateValid = false;
  m_iRotateState = 1;
  m_eMode = eMODE_PICK_ROTATE;
  m_lnRotate = QLineF();
  if (m_Links.startExclusiveInput) (void)m_Links.startExclusiveInput(this);
  auto* slider = m_pControls ? dynamic_cast<CRawModuleSlider*>(m_pControls->FindControlByItem(105)) : nullptr;
  if (slider) {
    m_iRotateStart = slider->GetValue();
    m_iRotateMax = std::min(std::abs(slider->Minimum()), std::abs(slider->Maximum()));
    Log(QStringLiteral("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%1").arg(m_iRotateMax));
  }
}

void CRawModuleImage::EndPickingRotate() {
  m_iRotateState = 0;
  m_eMode = eMODE_NORMAL;
  if (m_Links.endExclusiveInput) m_Links.endExclusiveInput();
}

void CRawModuleImage::PickRotate(QPointF point) {
  const QPixmap shown = pixmap();
  if (shown.width() < 1 || shown.height() < 1) return;
  if (m_iRotateState == 1) {
    m_iRotateState = 2;
    m_lnRotate = QLineF(point, point);
    return;
  }
  if (m_iRotateState == 2) {
    m_iRotateState = 0;
    if (m_bRotateValid) Q_EMIT SigSetRotate(m_iRotatePicked);
    else Log(QStringLiteral("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."));
  }
  Q_EMIT SigPickRotate(false);
}

int CRawModuleImage::CalcPickedRotate() {
  const float a = float(m_lnRotate.angle());
  const int q = a < 90.0f ? 1 : a < 180.0f ? 2 : a < 270.0f ? 3 : a < 360.0f ? 4 : 0;
  const float b = float(m_iRotateStart / 60) + a;
  m_iRotateQuadrant = b < 45.0f ? 0 : b < 135.0f ? 1 : b < 225.0f ? 2 : b < 315.0f ? 3 : 0;
  // Towards the nearest axis, ties upwards.
  float c = 0.0f;
  switch (q) {
    case 1: c = a < 45.0f ? -a : 90.0f - a; break;
    case 2: c = a < 135.0f ? 90.0f - a : 180.0f - a; break;
    case 3: c = a < 225.0f ? 180.0f - a : 270.0f - a; break;
    case 4: c = a < 315.0f ? 270.0f - a : 360.0f - a; break;
    default: break;
  }
  return m_iRotateStart - Helper::RoundToInt(c * 60.0f);
}

void CRawModuleImage::OnAbort() {
  Log(QStringLiteral("CRawModuleImage::OnAbort - m_eMode: %1").arg(int(m_eMode)));
  if (m_eMode == eMODE_PICK_COLOR) Q_EMIT SigPickColor(false);
  else if (m_eMode == eMODE_PICK_ROTATE) Q_EMIT SigPickRotate(false);
}

// --- Painting

void CRawModuleImage::paintEvent(QPaintEvent* event) {
  (void)event;
  UpdateImageRect();
  const QRect c = contentsRect();
  if (m_Backing.isNull() || m_Backing.size() != c.size()) {
    m_Backing = QImage(c.size(), QImage::Format_RGB32);
    m_Backing.fill(StyleBackgroundColor());
    Log(QStringLiteral("CRawModuleImage::paintEvent -> Image created ( %1 x %2 )")
            .arg(m_Backing.width())
            .arg(m_Backing.height()));
  }
  const QSize area = DrawArea().size().toSize();
  if (m_Overlay.isNull() || m_Overlay.size() != area) {
    m_Overlay = QImage(area, QImage::Format_ARGB32);
    m_Overlay.fill(StyleBackgroundColor());
    Log(QStringLiteral("CRawModuleImage::paintEvent -> Overlay image created ( %1 x %2 )")
            .arg(m_Overlay.width())
            .arg(m_Overlay.height()));
  }
  m_bGridDrawn = false;
  if (!m_Backing.isNull()) {
    QPainter b(&m_Backing);
    b.setCompositionMode(QPainter::CompositionMode_Source);
    if (!m_bCalcPending) {
      b.fillRect(m_Backing.rect(), StyleBackgroundColor());
      DrawStyledFrame(&b);
      DrawImage(b);
      m_bGridDrawn = DrawGrid(b);
    }
    if (m_eMode == eMODE_PICK_ROTATE) {
      b.setClipRect(m_rcImage);
      if (m_iRotateState == 2 && m_bMouseInside && !m_lnRotate.isNull()) {
        DrawRotateCircle(b);
        DrawRotateLine(b);
      }
    }
  }
  QPainter p(this);
  if (!m_Backing.isNull()) p.drawImage(c.topLeft(), m_Backing);
  PaintProgress(p);
}

void CRawModuleImage::DrawImage(QPainter& painter) {
  if (!IsValid() || m_Overlay.isNull()) return;
  painter.save();
  m_Overlay.fill(Qt::transparent);
  {
    QPainter o(&m_Overlay);
    o.setCompositionMode(QPainter::CompositionMode_Source);
    o.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF d = DrawArea();
    o.drawPixmap(
        QRectF(m_rcImage.left() - d.left(), m_rcImage.top() - d.top(), m_rcImage.width(), m_rcImage.height()),
        pixmap(), GetPixmapRect());
  }
  ApplyBrightness();
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.drawImage(DrawArea().topLeft(), m_Overlay);
  painter.restore();
}

int CRawModuleImage::GridSpacing(float size) const {
  const QRect c = contentsRect();
  const float t = std::clamp(size * 0.85f + 0.15f, 0.15f, 1.0f);
  const int m = std::min(c.width(), c.height());
  const int lo = std::max(3, m / 60), hi = std::max(3, m / 5);
  return std::clamp(Helper::RoundToInt(float(lo) + float(hi - lo) * t * t), lo, hi);
}

bool CRawModuleImage::DrawGrid(QPainter& painter) {
  if (!contentsRect().isValid() || !m_pControls || !m_pControls->IsGridShown()) return false;
  auto* grid = dynamic_cast<CRawModuleGridControl*>(m_pControls->FindControlByItem(102));
  const float size = grid ? grid->m_fSize : 0.0f, opacity = grid ? grid->m_fOpacity : 0.0f;
  const int d = GridSpacing(size);
  painter.save();
  painter.setClipRect(DrawArea());
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setOpacity(opacity);
  DrawCenterCross(painter, Qt::white);
  painter.setOpacity(opacity * 0.33f);
  DrawGridLines(painter, Qt::black, QPoint(-1, -1), d);
  painter.setOpacity(opacity);
  DrawGridLines(painter, Qt::black, QPoint(1, 1), d);
  DrawGridLines(painter, Qt::white, QPoint(0, 0), d);
  painter.restore();
  return true;
}

void CRawModuleImage::DrawCenterCross(QPainter& painter, QColor colour) {
  if (!Helper::IsEqual(m_fZoom, 1.0f)) return;
  painter.setPen(QPen(colour, 1, Qt::DotLine));
  const QRect c(QPoint(0, 0), contentsRect().size());
  const int my = (c.top() + c.bottom()) / 2, mx = (c.left() + c.right()) / 2;
  GUI::DrawShadowedLine(&painter, QLine(c.right(), my, c.left(), my), 1);
  GUI::DrawShadowedLine(&painter, QLine(mx, c.bottom(), mx, c.top()), 1);
}

void CRawModuleImage::DrawGridLines(QPainter& painter, QColor colour, QPoint shift, int d) {
  painter.setPen(QPen(colour, 1, Qt::SolidLine));
  const QRect c(QPoint(0, 0), contentsRect().size());
  const int cx = (c.left() + c.right()) / 2, cy = (c.top() + c.bottom()) / 2;
  for (int dir : {-1, 1}) {
    for (int k = 0;; ++k) {
      const int x = cx + dir * (d / 2 + k * d);
      if (!c.contains(x, cy)) break;
      painter.drawLine(QLine(x, c.bottom(), x, c.top()).translated(shift));
    }
    for (int k = 0;; ++k) {
      const int y = cy + dir * (d / 2 + k * d);
      if (!c.contains(cx, y)) break;
      painter.drawLine(QLine(c.right(), y, c.left(), y).translated(shift));
    }
  }
}

void CRawModuleImage::DrawRotateLine(QPainter& painter) {
  if (!m_pControls) return;
  auto* picker = dynamic_cast<CRawModuleRotatePicker*>(m_pControls->FindControlByItem(106));
  const int w = picker ? picker->m_iLineWidth : 1;
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0x2E2E2E), w + 2, Qt::SolidLine));
  painter.drawLine(m_lnRotate);
  painter.setPen(QPen(m_bRotateValid ? QColor(Qt::white) : QColor(Qt::red), w, Qt::SolidLine));
  painter.drawLine(m_lnRotate);
  painter.restore();
}

void CRawModuleImage::DrawRotateCircle(QPainter& painter) {
  if (!m_pControls) return;
  auto* picker = dynamic_cast<CRawModuleRotatePicker*>(m_pControls->FindControlByItem(106));
  if (picker && !picker->m_bShowCircle) return;
  const double L = m_lnRotate.length();
  if (L < 50.0) return;
  const double rho = 50.0 + (L - 50.0) * 0.2;
  const QRectF square(m_lnRotate.p1() - QPointF(rho, rho), QSizeF(2 * rho, 2 * rho));
  const int start = m_iRotateQuadrant * 90 - 20 - Helper::RoundToInt(float(m_iRotateStart) / 60.0f);
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0x2E2E2E), 3, Qt::SolidLine));
  painter.drawPie(square, start * 16, 40 * 16);
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  painter.drawPie(square, start * 16, 40 * 16);
  painter.restore();
}

// --- The exposure strip ------------------------------------------------------------

namespace {

// 250, 150 or 80 for a large, medium or small screen.
int StripTierSize() { return GUI::ScreenWidthStep(); }

}  // namespace

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* box, SRawModuleLabelLinks links)
    : CRawModuleLabel(box, true, std::move(links)), m_pBox(box) {
  const int s = StripTierSize();
  setFixedSize(s + 160, (3 * s + 480) / 4);
}

CRawModuleExposureLabel::~CRawModuleExposureLabel() { setPixmap(QPixmap()); }

Helper::CGrowingBuffer<uint16_t>& CRawModuleExposureLabel::GetDisplayBuffer() { return g_ThumbnailBuffer; }

void CRawModuleExposureLabel::OnImageShown(const SRawModuleImageBuffer& buffer) { (void)buffer; }

void CRawModuleExposureLabel::Reset() {
  setPixmap(QPixmap());
  m_bCalcPending = m_bCalculating = m_bShowProgress = false;
  m_iProgressStep = 0;
  m_sSource = m_sDestination = {nullptr, 0, 0};
}

void CRawModuleExposureLabel::UpdateImage(bool recalculate, const SRawModuleData& values) {
  RequestCalculation(recalculate);
  if (m_bCalcPending && !visibleRegion().isEmpty()) StartCalculation(m_pBox->m_iIndex, values);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent* event) {
  (void)event;
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const QRect c = contentsRect();
  p.fillRect(c, StyleBackgroundColor());
  const QPixmap shown = pixmap();
  if (!shown.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QSize fitted = Helper::FitRectKeepAspect(c.size(), shown.size(), 0);
    const int ox = std::max(0, qRound((c.width() - fitted.width()) * 0.5)),
              oy = std::max(0, qRound((c.height() - fitted.height()) * 0.5));
    p.drawPixmap(QRect(ox, oy, fitted.width(), fitted.height()), shown);
  }
  if (m_pBox->m_bSelected) DrawSelection(p);
  PaintProgress(p);
}

void CRawModuleExposureLabel::DrawSelection(QPainter& painter) {
  const QRect c = contentsRect();
  if (c.isEmpty()) return;
  bool ok = false;
  const uint rgb = GUI::ExpandStyleSheet(QStringLiteral("STYLE_SELECTCOLOR"))
                       .trimmed()
                       .remove(QLatin1Char('#'))
                       .toUInt(&ok, 16);
  if (!ok) return;
  painter.save();
  for (int i = 0; i < 4; ++i) {
    painter.setPen(QPen(i == 0 || i == 3 ? QColor(0x2E2E2E) : QColor(QRgb(rgb)), 1, Qt::SolidLine));
    painter.drawRect(c.adjusted(i, i, -i - 1, -i - 1));
  }
  painter.restore();
}

CRawModuleExposure::CRawModuleExposure(QWidget* strip, SRawModuleLabelLinks links)
    : QGroupBox(strip), m_Links(std::move(links)) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QVBoxLayout(this);
  m_pLabel = new CRawModuleExposureLabel(this, m_Links);
  layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
  m_pMasterLabel = new QLabel(QCoreApplication::translate("CRawModuleExposure", "Masterbild"), this);
  layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
  Reset();
}

CRawModuleExposure::~CRawModuleExposure() { m_pLabel->setPixmap(QPixmap()); }

void CRawModuleExposure::Reset() {
  m_pLabel->setPixmap(QPixmap());
  m_bSelected = m_bMaster = false;
  m_iIndex = -1;
  m_pLabel->Reset();
  m_pMasterLabel->hide();
  setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::showEvent(QShowEvent* event) {
  m_pMasterLabel->setVisible(m_bMaster);
  UpdateTitle();
  QGroupBox::showEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event) {
  UpdateTitle();
  QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT SigClicked();
  QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::UpdateTitle() {
  CExposureSeries* series = m_Links.series ? m_Links.series() : nullptr;
  if (!series || unsigned(m_iIndex) >= unsigned(series->Count())) return;
  const CExposure* e = series->GetExposure(m_iIndex);
  if (!e) return;
  const QString name = e->GetFileName();
  setTitle(GUI::ElideMiddleToWidth(name, QStringLiteral("..."), font(), width()));
  setToolTip(QStringLiteral("<H4><p>") + name + QStringLiteral("</p></H4><p></p>"));
}

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* parent, SRawModuleLabelLinks links)
    : GUI::CScrollArea(parent, true), m_Links(std::move(links)) {
  setObjectName(QStringLiteral("raw_exposure_strip"));
  setFixedWidth(StripTierSize() + 210);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
  auto* content = new QWidget();
  m_pContentLayout = new QVBoxLayout(content);
  m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
  setWidget(content);
  m_pMapper = new QSignalMapper(this);
  connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Clear(); }

void CRawModuleExposureSeries::Fill() {
  Clear();
  CExposureSeries* series = m_Links.series ? m_Links.series() : nullptr;
  if (!series) {
    setVisible(m_aExposures.size() >= 2);
    return;
  }
  for (int i = 0; i < series->Count(); ++i) {
    const CExposure* e = series->GetExposure(i);
    if (!e || e->Dark || e->Flat || e->Synthetic) continue;
    auto* box = new CRawModuleExposure(this, m_Links);
    box->m_iIndex = i;
    if (e->Master) box->m_bMaster = true;
    m_pContentLayout->addWidget(box, 0);
    m_aExposures.append(box);
    // A finished thumbnail asks the window for its next update.
    connect(box->m_pLabel, &CRawModuleLabel::SigUpdate, this, &CRawModuleExposureSeries::SigUpdate);
  }
  for (int p = 0; p < m_aExposures.size(); ++p) {
    CRawModuleExposure* box = m_aExposures[p];
    m_pMapper->setMapping(box, p);
    connect(box, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
    if (box->m_bMaster) {
      for (CRawModuleExposure* b : m_aExposures) b->m_bSelected = false;
      box->m_bSelected = true;
    }
  }
  setVisible(m_aExposures.size() >= 2);
}

void CRawModuleExposureSeries::Clear() {
  while (!m_aExposures.isEmpty()) {
    CRawModuleExposure* box = m_aExposures.takeFirst();
    m_pMapper->removeMappings(box);
    m_pContentLayout->removeWidget(box);
    box->m_pLabel->StopCalculation();
    delete box;
  }
}

int CRawModuleExposureSeries::GetSelectedIndex() const {
  for (int i = 0; i < m_aExposures.size(); ++i)
    if (m_aExposures[i]->m_bSelected) return i;
  return -1;
}

void CRawModuleExposureSeries::ScrollToSelected() {
  const int p = GetSelectedIndex();
  if (p < 0 || p >= m_aExposures.size()) {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    return;
  }
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  ensureWidgetVisible(m_aExposures[p], 50, 50);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event) {
  ScrollToSelected();
  GUI::CScrollArea::showEvent(event);
}

void CRawModuleExposureSeries::UpdateImages(bool recalculate, const SRawModuleData& values) {
  if (!isVisible() || m_aExposures.isEmpty()) return;
  for (CRawModuleExposure* box : m_aExposures) box->m_pLabel->UpdateImage(recalculate, values);
}

void CRawModuleExposureSeries::OnExposureClicked(int position) {
  if (position >= 0 && position < m_aExposures.size()) {
    for (CRawModuleExposure* b : m_aExposures) {
      b->m_bSelected = false;
      b->m_pLabel->update();
    }
    m_aExposures[position]->m_bSelected = true;
  }
  Q_EMIT SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int value) {
  (void)value;
  if (m_aExposures.isEmpty()) return;
  for (CRawModuleExposure* b : m_aExposures)
    if (b->m_pLabel->m_bCalcPending) {
      Q_EMIT SigUpdate(4);
      return;
    }
}
