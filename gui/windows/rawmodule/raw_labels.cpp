#include "windows/rawmodule/raw_labels.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/progress.h"
#include "core/taskpool.h"
#include "core/tsan_annotations.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/slider.h"
#include "series/exposure_series.h"
#include "series/raw_adjust_chain.h"
#include "windows/rawmodule/raw_controls.h"

CRawModuleCalcThread* CRawModuleLabel::s_pCalcThread = nullptr;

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
    m_pSeries->CalcRAWAdjustOnBuffer(values, s.iWidth, s.iHeight, s.pData, const_cast<uint16_t*>(d.pData), -1,
                                     0.0f, 1.0f, 1.0f);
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
  if (!m_bCalculating || !s_pCalcThread || s_pCalcThread->parent() != this) return;
  // A running thread must not be destroyed: the engine is asked to stop and
  // the thread is waited for.
  MP_UI_SetCancelRequest(1);
  s_pCalcThread->wait();
  MP_TsanAcquire(s_pCalcThread);
  MP_UI_SetCancelRequest(0);
  delete s_pCalcThread;
  s_pCalcThread = nullptr;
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
  if (s_pCalcThread) return;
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
  if (s_pCalcThread) return;
  if (m_Links.startExclusiveInput && !m_Links.startExclusiveInput(nullptr)) return;
  m_bCalculating = true;
  MP_UI_ResetProgress();
  ++m_iCalculations;
  s_pCalcThread = new CRawModuleCalcThread(this, m_Links.series ? m_Links.series() : nullptr, job);
  connect(s_pCalcThread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
  s_pCalcThread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished() {
  if (!m_bCalculating) return;  // already stopped and cleaned up
  if (s_pCalcThread && s_pCalcThread->parent() == this) {
    s_pCalcThread->wait();
    MP_TsanAcquire(s_pCalcThread);
    delete s_pCalcThread;
    s_pCalcThread = nullptr;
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
  setMinimumSize(200, 150);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAlignment(Qt::AlignCenter);
}

Helper::CGrowingBuffer<uint16_t>& CRawModuleImage::GetDisplayBuffer() { return g_PreviewBuffer; }

void CRawModuleImage::OnImageShown(const SRawModuleImageBuffer& buffer) {
  m_Developed = pixmap();
  (void)buffer;
  setPixmap(QPixmap());  // drawn by the view itself, at its zoom
  update();
}

void CRawModuleImage::UpdateImage(bool recalculate, int index, const SRawModuleData& values) {
  if (index != m_iIndex && index >= 0) {
    m_iIndex = index;
    m_Before = QPixmap();
    recalculate = true;
  }
  RequestCalculation(recalculate);
  if (m_bCalcPending && !m_bCalculating) StartCalculation(m_iIndex, values);
  if (m_Before.isNull() && m_iIndex >= 0 && m_Links.series) {
    CExposureSeries* s = m_Links.series();
    CExposure* e = s && m_iIndex < s->Count() ? s->GetExposure(m_iIndex) : nullptr;
    if (e && e->m_pRGB48) m_Before = ToPixmap({e->m_pRGB48, e->m_iWidth, e->m_iHeight});
  }
  update();
}

void CRawModuleImage::Reset() {
  m_fZoom = 0.0f;
  m_Center = QPointF(0.5, 0.5);
  m_eMode = eMODE_NORMAL;
  m_iIndex = -1;
  m_sSource = m_sDestination = {nullptr, 0, 0};
}

void CRawModuleImage::ReleaseImages() {
  StopCalculation();
  m_Developed = QPixmap();
  m_Before = QPixmap();
  m_iIndex = -1;
  m_sSource = m_sDestination = {nullptr, 0, 0};
}

QRectF CRawModuleImage::ImageRect() const {
  const QPixmap& shown = m_Developed.isNull() ? m_Before : m_Developed;
  if (shown.isNull()) return QRectF();
  const QRectF area = contentsRect();
  const double fit = std::min(area.width() / shown.width(), area.height() / shown.height());
  const double scale = fit * (1.0 + 3.0 * m_fZoom);
  const double w = shown.width() * scale, h = shown.height() * scale;
  double x = area.center().x() - m_Center.x() * w, y = area.center().y() - m_Center.y() * h;
  if (w <= area.width()) x = area.center().x() - w / 2;
  if (h <= area.height()) y = area.center().y() - h / 2;
  return QRectF(x, y, w, h);
}

void CRawModuleImage::paintEvent(QPaintEvent* event) {
  GUI::CBaseLabel::paintEvent(event);
  QPainter p(this);
  const bool before = m_eMode == eMODE_BEFORE || m_Developed.isNull();
  const QPixmap& shown = before ? m_Before : m_Developed;
  const QRectF r = ImageRect();
  if (!shown.isNull() && r.isValid()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(r, shown, QRectF(shown.rect()));
    // The display brightness: white or black laid over the picture.
    if (std::fabs(m_fBrightness - 0.5f) > 0.001f) {
      p.save();
      p.setOpacity(std::min(1.0f, std::fabs(m_fBrightness - 0.5f) * 1.6f));
      p.fillRect(r, m_fBrightness > 0.5f ? Qt::white : Qt::black);
      p.restore();
    }
  }
  m_bGridDrawn = m_pControls && m_pControls->IsGridShown() && r.isValid();
  if (m_bGridDrawn) {
    auto* grid = dynamic_cast<CRawModuleGridControl*>(m_pControls->FindControlByItem(102));
    const double step = 10.0 + 90.0 * double(grid->m_fSize);
    p.setPen(QColor(255, 255, 255, int(255 * grid->m_fOpacity)));
    for (double x = r.left(); x <= r.right(); x += step) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top(); y <= r.bottom(); y += step) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
  if (m_bRotating) {
    p.setPen(QPen(Qt::yellow, 1));
    p.drawLine(m_RotateLine);
  }
  PaintProgress(p);
}

bool CRawModuleImage::ColourAt(QPoint pos, QColor* colour) const {
  const QRectF r = ImageRect();
  const SRawModuleImageBuffer& b = m_sDestination;
  if (!r.isValid() || !r.contains(pos) || !b.pData || b.iWidth < 1 || b.iHeight < 1) return false;
  const int x = std::clamp(int((pos.x() - r.x()) / r.width() * b.iWidth), 0, b.iWidth - 1);
  const int y = std::clamp(int((pos.y() - r.y()) / r.height() * b.iHeight), 0, b.iHeight - 1);
  const uint16_t* px = b.pData + (size_t(y) * size_t(b.iWidth) + size_t(x)) * 3;
  *colour = QColor(px[0] >> 8, px[1] >> 8, px[2] >> 8);
  return true;
}

void CRawModuleImage::wheelEvent(QWheelEvent* event) {
  if (event->angleDelta().y() > 0) OnZoomIn();
  else if (event->angleDelta().y() < 0) OnZoomOut();
  event->accept();
}

void CRawModuleImage::OnZoomIn() {
  m_fZoom = std::min(1.0f, m_fZoom + 0.1f);
  Q_EMIT SigUpdate(4);
  update();
}

void CRawModuleImage::OnZoomOut() {
  m_fZoom = std::max(0.0f, m_fZoom - 0.1f);
  Q_EMIT SigUpdate(4);
  update();
}

void CRawModuleImage::OnResetZoom() {
  m_fZoom = 0.0f;
  m_Center = QPointF(0.5, 0.5);
  Q_EMIT SigUpdate(4);
  update();
}

void CRawModuleImage::mousePressEvent(QMouseEvent* event) {
  if (m_eMode == eMODE_PICK_COLOR && event->button() == Qt::LeftButton) {
    QColor c;
    if (ColourAt(event->pos(), &c)) {
      EndPicking();
      Q_EMIT SigPickColor(false);
      Q_EMIT SigSetColor(c);
    }
    return;
  }
  if (m_eMode == eMODE_PICK_ROTATE && event->button() == Qt::LeftButton) {
    m_bRotating = true;
    m_RotateLine = QLine(event->pos(), event->pos());
    return;
  }
  if (event->button() == Qt::RightButton && m_eMode == eMODE_NORMAL) {
    m_eMode = eMODE_BEFORE;
    update();
  } else if (event->button() == Qt::LeftButton) {
    m_bDragging = true;
    m_DragStart = event->pos();
    m_DragCenter = m_Center;
  }
  Q_EMIT SigUpdate(4);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event) {
  if (m_eMode == eMODE_PICK_ROTATE && m_bRotating && event->button() == Qt::LeftButton) {
    m_bRotating = false;
    const QPoint d = m_RotateLine.p2() - m_RotateLine.p1();
    if (d.manhattanLength() > 4) {
      double a = std::atan2(-double(d.y()), double(d.x())) * 180.0 / M_PI;
      // The line marks something level or upright: the nearest quarter turn.
      while (a > 45.0) a -= 90.0;
      while (a < -45.0) a += 90.0;
      EndPicking();
      Q_EMIT SigPickRotate(false);
      // The rotation slider counts minutes of arc; the picture turns against the tilt.
      Q_EMIT SigSetRotate(int(std::lround(-a * 60.0)));
    }
    update();
    return;
  }
  if (event->button() == Qt::RightButton && m_eMode == eMODE_BEFORE) {
    m_eMode = eMODE_NORMAL;
    update();
  }
  m_bDragging = false;
  Q_EMIT SigUpdate(4);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event) {
  if (m_bRotating) {
    m_RotateLine.setP2(event->pos());
    update();
    return;
  }
  if (m_bDragging) {
    const QRectF r = ImageRect();
    if (r.width() > 0 && r.height() > 0) {
      const QPoint d = event->pos() - m_DragStart;
      m_Center = QPointF(std::clamp(m_DragCenter.x() - d.x() / r.width(), 0.0, 1.0),
                         std::clamp(m_DragCenter.y() - d.y() / r.height(), 0.0, 1.0));
      update();
    }
  }
  QColor c;
  const bool valid = ColourAt(event->pos(), &c);
  Q_EMIT SigMouseColor(valid, c);
  Q_EMIT SigUpdate(0);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event) {
  (void)event;
  m_fZoom = m_fZoom > 0.0f ? 0.0f : 1.0f;
  Q_EMIT SigUpdate(4);
  update();
}

void CRawModuleImage::leaveEvent(QEvent* event) {
  CRawModuleLabel::leaveEvent(event);
  Q_EMIT SigMouseColor(false, QColor());
  Q_EMIT SigUpdate(0);
}

void CRawModuleImage::OnPickColor(bool pick) {
  if (pick) {
    if (m_eMode != eMODE_NORMAL) return;
    if (m_Links.startExclusiveInput && !m_Links.startExclusiveInput(this)) {
      Q_EMIT SigPickColor(false);
      return;
    }
    m_eMode = eMODE_PICK_COLOR;
    setCursor(Qt::CrossCursor);
  } else if (m_eMode == eMODE_PICK_COLOR) {
    EndPicking();
  }
}

void CRawModuleImage::OnPickRotate(bool pick) {
  if (pick) {
    if (m_eMode != eMODE_NORMAL) return;
    if (m_Links.startExclusiveInput && !m_Links.startExclusiveInput(this)) {
      Q_EMIT SigPickRotate(false);
      return;
    }
    m_eMode = eMODE_PICK_ROTATE;
    setCursor(Qt::CrossCursor);
  } else if (m_eMode == eMODE_PICK_ROTATE) {
    EndPicking();
  }
}

void CRawModuleImage::EndPicking() {
  m_eMode = eMODE_NORMAL;
  m_bRotating = false;
  unsetCursor();
  if (m_Links.endExclusiveInput) m_Links.endExclusiveInput();
}

void CRawModuleImage::OnAbort() {
  if (m_eMode == eMODE_PICK_COLOR) {
    EndPicking();
    Q_EMIT SigPickColor(false);
  } else if (m_eMode == eMODE_PICK_ROTATE) {
    EndPicking();
    Q_EMIT SigPickRotate(false);
  }
}

// --- The exposure strip ------------------------------------------------------------

CRawModuleExposureLabel::CRawModuleExposureLabel(QWidget* parent, int index, SRawModuleLabelLinks links)
    : CRawModuleLabel(parent, true, std::move(links)), m_iIndex(index) {
  setFixedSize(164, 124);
  setAlignment(Qt::AlignCenter);
  setObjectName(QStringLiteral("raw_exposure_%1").arg(index));
}

Helper::CGrowingBuffer<uint16_t>& CRawModuleExposureLabel::GetDisplayBuffer() { return g_ThumbnailBuffer; }

void CRawModuleExposureLabel::OnImageShown(const SRawModuleImageBuffer& buffer) {
  (void)buffer;
  m_Shown = pixmap();
}

void CRawModuleExposureLabel::UpdateImage(bool recalculate, const SRawModuleData& values) {
  RequestCalculation(recalculate);
  if (m_bCalcPending && !m_bCalculating && isVisible()) StartCalculation(m_iIndex, values);
}

void CRawModuleExposureLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT SigClicked(m_iIndex);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent* event) {
  CRawModuleLabel::paintEvent(event);
  if (!m_bSelected) return;
  QPainter p(this);
  p.setPen(QPen(QColor::fromRgb(0x3f, 0xa0, 0xff), 3));
  p.drawRect(rect().adjusted(1, 1, -2, -2));
}

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* parent, SRawModuleLabelLinks links)
    : QWidget(parent), m_Links(std::move(links)) {
  setObjectName(QStringLiteral("raw_exposure_strip"));
  setFixedWidth(200);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pScroll = new QScrollArea(this);
  m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScroll->setWidgetResizable(true);
  m_pContent = new QWidget();
  m_pContentLayout = new QVBoxLayout(m_pContent);
  m_pContentLayout->addStretch(1);
  m_pScroll->setWidget(m_pContent);
  layout->addWidget(m_pScroll, 1);
  m_pSizeSlider = new GUI::CSlider(this, QCoreApplication::translate("CRawModuleExposureSeries", "Größe"),
                                   QStringLiteral("-"), QStringLiteral("+"));
  m_pSizeSlider->SetRelativeValue(1.0f, true);
  layout->addWidget(m_pSizeSlider);
  connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleExposureSeries::OnSize);
  // Scrolling brings thumbnails into view that may still wait for their development.
  connect(m_pScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT SigUpdate(0); });
}

void CRawModuleExposureSeries::Fill() {
  Clear();
  CExposureSeries* series = m_Links.series ? m_Links.series() : nullptr;
  if (!series) return;
  for (int i = 0; i < series->Count(); ++i) {
    auto* label = new CRawModuleExposureLabel(m_pContent, i, m_Links);
    m_pContentLayout->insertWidget(m_pContentLayout->count() - 1, label);
    connect(label, &CRawModuleExposureLabel::SigClicked, this, &CRawModuleExposureSeries::OnExposureClicked);
    connect(label, &CRawModuleLabel::SigUpdate, this, &CRawModuleExposureSeries::SigUpdate);
    m_aLabels.append(label);
    if (series->GetExposure(i) == series->m_pMaster) m_iSelected = i;
  }
  if (m_iSelected < 0 && !m_aLabels.isEmpty()) m_iSelected = 0;
  for (auto* l : m_aLabels) l->m_bSelected = l->m_iIndex == m_iSelected;
  OnSize();
}

void CRawModuleExposureSeries::Clear() {
  for (CRawModuleExposureLabel* l : m_aLabels) {
    l->StopCalculation();
    delete l;
  }
  m_aLabels.clear();
  m_iSelected = -1;
}

bool CRawModuleExposureSeries::IsInView(const QWidget* label) const {
  if (!label->isVisible()) return false;
  const QRect viewport(QPoint(0, 0), m_pScroll->viewport()->size());
  const QRect r(label->mapTo(m_pScroll->viewport(), QPoint(0, 0)), label->size());
  return viewport.intersects(r);
}

void CRawModuleExposureSeries::UpdateImages(bool recalculate, const SRawModuleData& values) {
  for (CRawModuleExposureLabel* l : m_aLabels) {
    if (recalculate || !l->HasImage()) l->RequestCalculation(true);
    // Only a thumbnail in view is developed; the others wait for their turn.
    if (l->m_bCalcPending && !l->m_bCalculating && IsInView(l)) l->StartCalculation(l->m_iIndex, values);
  }
}

int CRawModuleExposureSeries::GetSelectedIndex() const {
  for (int i = 0; i < m_aLabels.size(); ++i)
    if (m_aLabels[i]->m_iIndex == m_iSelected) return i;
  return -1;
}

int CRawModuleExposureSeries::SelectedExposure() const { return m_iSelected; }

void CRawModuleExposureSeries::OnExposureClicked(int index) {
  if (index == m_iSelected) return;
  m_iSelected = index;
  for (auto* l : m_aLabels) {
    l->m_bSelected = l->m_iIndex == index;
    l->update();
  }
  Q_EMIT SigUpdate(5);
}

void CRawModuleExposureSeries::OnSize() {
  const float f = 0.5f + 0.5f * m_pSizeSlider->GetRelativeValue();
  for (auto* l : m_aLabels) {
    l->setFixedSize(int(164 * f), int(124 * f));
    l->setScaledContents(f < 1.0f);
  }
  Q_EMIT SigUpdate(4);
}
