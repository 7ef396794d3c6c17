#include "windows/selectivepainter/sp_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "image/display.h"

namespace {
int Round(double v) { return int(std::lround(v)); }
float Log11(float v) { return v < 1.0f ? 0.0f : std::log(v) / std::log(1.1f); }
}  // namespace

CSePa_Image::CSePa_Image(QWidget* parent) : GUI::CBaseLabel(parent) {
  setMouseTracking(true);
  setMinimumSize(200, 150);
}

void CSePa_Image::SetSource(const uint16_t* image, int width, int height) {
  m_pSource = image;
  m_iSourceWidth = width;
  m_iSourceHeight = height;
}

void CSePa_Image::UpdateImage() {
  if (!m_pSource || m_iSourceWidth < 1 || m_iSourceHeight < 1) return;
  const size_t n = size_t(m_iSourceWidth) * size_t(m_iSourceHeight);
  if (m_DisplayBuffer.size() != n) m_DisplayBuffer.assign(n, 0u);
  MP_MT_ConvertRGB48ToARGB32(m_iSourceWidth, m_iSourceHeight, m_pSource, m_DisplayBuffer.data());
  m_Image = QImage(reinterpret_cast<const uchar*>(m_DisplayBuffer.data()), m_iSourceWidth, m_iSourceHeight,
                   m_iSourceWidth * 4, QImage::Format_RGB32);
  UpdateGeometry();
}

void CSePa_Image::UpdateGeometry() {
  m_rImage = QRect();
  m_fDisplayScale = m_fFitScale = 1.0f;
  m_dViewToFitX = m_dViewToFitY = 1.0;
  m_rVisible = QRectF();
  const QRect D = GetContentsRect();
  const int iw = m_Image.width(), ih = m_Image.height();
  if (D.isEmpty() || !(m_fZoom > 0.0f) || iw < 1 || ih < 1) return;
  const QSize F = QSizeF(iw, ih).scaled(QSizeF(D.width(), D.height()), Qt::KeepAspectRatio).toSize();
  if (F.isEmpty()) return;
  m_dViewToFitX = double(float(D.width()) / float(F.width()));
  m_dViewToFitY = double(float(D.height()) / float(F.height()));
  const QSize S(Round(double(F.width()) * double(m_fZoom)), Round(double(F.height()) * double(m_fZoom)));
  auto axis = [](int d, int s, double& centre) {
    const int free = d - s;
    const int b = Round(double(d) / 2.0), a = free + Round(-double(d) / 2.0);
    double lo = 0.5, hi = 0.5;
    if (free < 0) {
      if (b - a > 0) {
        lo = std::clamp(double(free - a) / double(b - a), 0.0, 1.0);
        hi = std::clamp(double(-a) / double(b - a), 0.0, 1.0);
      } else {
        lo = hi = 0.0;
      }
    }
    centre = std::clamp(centre, std::min(lo, hi), std::max(lo, hi));
    return std::clamp(Round(a + double(b - a) * (1.0 - centre)), std::min(a, b), std::max(a, b));
  };
  double cx = m_pntZoomCenter.x(), cy = m_pntZoomCenter.y();
  m_pntImageOffset = QPoint(axis(D.width(), S.width(), cx), axis(D.height(), S.height(), cy));
  m_pntZoomCenter = QPointF(cx, cy);
  m_rImage = QRect(D.topLeft() + m_pntImageOffset, S);
  if (m_rImage.isEmpty()) return;
  auto visible = [](int d, int dw, int s, double& start, double& span) {
    if (d < 0) {
      start = double(-d) / double(s);
      span = double(dw) / double(s);
    } else {
      start = 0.0;
      span = double(dw - 2 * d) / double(s);
    }
  };
  double x = 0, w = 0, y = 0, h = 0;
  visible(m_rImage.left() - D.left(), D.width(), S.width(), x, w);
  visible(m_rImage.top() - D.top(), D.height(), S.height(), y, h);
  m_rVisible = QRectF(x, y, w, h);
  auto scale = [&](QSize s) {
    return s.width() < 1 || s.height() < 1 ? 1.0f : (float(s.width()) / iw + float(s.height()) / ih) / 2.0f;
  };
  m_fDisplayScale = scale(S);
  m_fFitScale = scale(F);
}

float CSePa_Image::GetMaxZoom() const {
  const QRect D = GetContentsRect();
  if (D.isEmpty() || m_Image.isNull()) return 0.0f;
  const float r = std::max(float(m_Image.width()) / D.width(), float(m_Image.height()) / D.height());
  return std::max(1.0f, m_fScreenStep * r);
}

float CSePa_Image::GetZoomForScale(float f) const {
  const QRect D = GetContentsRect();
  if (D.isEmpty() || m_Image.isNull()) return 1.0f;
  return std::max(1.0f,
                  std::max(float(m_Image.width()) / D.width() * f, float(m_Image.height()) / D.height() * f));
}

quint32 CSePa_Image::ZoomFlags() const {
  const int mode = editMode ? editMode() : 0;
  return mode >= 1 && mode <= 5 ? 4u : mode == 6 ? 8u : 0u;
}

void CSePa_Image::SetZoom(double cx, double cy, float zoom) {
  m_pntZoomCenter = QPointF(cx, cy);
  const float hi = GetMaxZoom();
  m_fZoom = std::clamp(zoom, std::min(1.0f, hi), std::max(1.0f, hi));
  UpdateGeometry();
  emit SigSetZoomAera(m_rVisible);
  emit SigUpdate(ZoomFlags());
}

float CSePa_Image::GetRelativeZoom() const {
  const float L = Log11(GetMaxZoom());
  if (!(L > 0.0f)) return 0.0f;
  return std::clamp(Log11(m_fZoom) / L, 0.0f, 1.0f);
}

void CSePa_Image::SetRelativeZoom(float t) {
  const float L = Log11(GetMaxZoom());
  const float e = std::clamp(L * t, 0.0f, std::max(L, 0.0f));
  SetZoom(m_pntZoomCenter.x(), m_pntZoomCenter.y(), std::pow(1.1f, e));
}

QPointF CSePa_Image::GetRelativePos(QPoint p) const {
  const QRect K = GetContentsRect();
  if (p.x() < 0 || p.y() < 0 || m_rImage.isEmpty() || K.isEmpty()) return {-1.0, -1.0};
  return {double(p.x() - m_rImage.left()) / m_rImage.width(), double(p.y() - m_rImage.top()) / m_rImage.height()};
}

QPoint CSePa_Image::GetImagePos(QPoint p) const {
  const QPointF r = GetRelativePos(p);
  if (r.x() < 0.0 || r.y() < 0.0 || r.x() >= 1.0 || r.y() >= 1.0) return {-1, -1};
  return {std::min(m_Image.width() - 1, int(r.x() * m_Image.width())),
          std::min(m_Image.height() - 1, int(r.y() * m_Image.height()))};
}

void CSePa_Image::OnSetZoomCenter(QPointF c) {
  if (isVisible()) SetZoom(c.x(), c.y(), m_fZoom);
}
void CSePa_Image::OnWheel(int delta) {
  if (isVisible()) SetZoom(m_pntZoomCenter.x(), m_pntZoomCenter.y(), m_fZoom * (delta < 0 ? 0.9090909f : 1.1f));
}
void CSePa_Image::OnZoomIn() { OnWheel(1); }
void CSePa_Image::OnZoomOut() { OnWheel(-1); }
void CSePa_Image::OnZoomMin() { SetZoom(m_pntZoomCenter.x(), m_pntZoomCenter.y(), 1.0f); }
void CSePa_Image::OnZoom1To1() {
  if (!isVisible()) return;
  QPointF c = m_pntZoomCenter;
  if (c.x() < 0.0 || c.x() >= 1.0 || c.y() < 0.0 || c.y() >= 1.0) c = QPointF(0.5, 0.5);
  SetZoom(c.x(), c.y(), GetZoomForScale(1.0f));
}
void CSePa_Image::OnDoubleClick(QPointF p) {
  if (!isVisible()) return;
  if (std::abs(m_fZoom - 1.0f) < 1.1920929e-6f) {
    if (p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0) SetZoom(p.x(), p.y(), GetZoomForScale(1.0f));
  } else {
    SetZoom(m_pntZoomCenter.x(), m_pntZoomCenter.y(), 1.0f);
  }
}

void CSePa_Image::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), StyleBackgroundColor());
  if (m_Image.isNull() || m_rImage.isEmpty()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform, m_fDisplayScale < 1.0f);
  p.drawImage(m_rImage, m_Image);
  if (m_pOverlay && !m_pOverlay->isNull()) {
    p.setOpacity(double(std::clamp(m_fOverlayOpacity, 0.0f, 1.0f)));
    p.drawImage(m_rImage, *m_pOverlay);
    p.setOpacity(1.0);
  }
  const int mode = editMode ? editMode() : 0;
  if (mode >= 1 && mode <= 5 && m_iBrushDiameter > 0 && m_rImage.contains(m_pntCursor)) {
    const double r = 0.5 * m_iBrushDiameter * double(m_fDisplayScale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.drawEllipse(QPointF(m_pntCursor), r, r);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QPointF(m_pntCursor), r, r);
  }
}

void CSePa_Image::resizeEvent(QResizeEvent* e) {
  GUI::CBaseLabel::resizeEvent(e);
  UpdateGeometry();
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* e) {
  m_pntCursor = e->position().toPoint();
  const int mode = editMode ? editMode() : 0;
  emit SigUpdate(mode >= 1 && mode <= 5 ? 4u | 32u : mode == 6 ? 8u | 32u : 32u);
}

void CSePa_Image::mousePressEvent(QMouseEvent* e) {
  m_pntCursor = e->position().toPoint();
  if (e->button() == Qt::LeftButton) emit SigPressed(m_pntCursor);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit SigReleased();
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* e) {
  const int mode = editMode ? editMode() : 0;
  if (mode == 0) OnDoubleClick(GetRelativePos(e->position().toPoint()));
}

void CSePa_Image::wheelEvent(QWheelEvent* e) { OnWheel(e->angleDelta().y()); }

void CSePa_Image::enterEvent(QEnterEvent* e) {
  GUI::CBaseLabel::enterEvent(e);
  emit SigImageEntered();
}
