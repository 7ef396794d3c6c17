#include "windows/srcompare/sr_compare_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>

#include "core/parameters.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/helpers_geometry.h"
#include "kit/painting.h"
#include "mp_types.h"
#include "windows/srcompare/sr_compare_window.h"

namespace {

constexpr double kDefaultCenter = 0.5;

int Nearest(double v) { return v >= 0.0 ? int(v + 0.5) : int(v - 0.5); }
int NearestF(float v) { return Helper::RoundToInt(v); }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

QColor Opaque(int rgb) { return QColor::fromRgb(QRgb(0xff000000u | uint32_t(rgb))); }

QRect NoRect() { return QRect(QPoint(0, 0), QPoint(-1, -1)); }

QImage WrapArgb(Helper::CARGB32Buffer& buffer) {
  unsigned int* data = buffer.HandleClearPolicy();
  const QSize s = buffer.size();
  if (!data || s.isEmpty()) return QImage();
  return QImage(reinterpret_cast<uchar*>(data), s.width(), s.height(), s.width() * 4, QImage::Format_ARGB32);
}

}  // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow* window) : GUI::CBaseLabel(window), m_pWindow(window) {
  setObjectName(QStringLiteral("sr_compare_view"));
  setAttribute(Qt::WA_MouseTracking);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  ResetGeometry();
}

CSuRe_Image::~CSuRe_Image() { ReleaseImages(); }

bool CSuRe_Image::SideBySide() const {
  const int t = m_pWindow->m_pTopControls ? m_pWindow->m_pTopControls->m_eDisplayType : 0;
  return t == eDT_SIDE_PROCESSED_LEFT || t == eDT_SIDE_SOURCE_LEFT;
}
int CSuRe_Image::ImageWidth() const { return m_pWindow->Request().request.iWidth2; }
int CSuRe_Image::ImageHeight() const { return m_pWindow->Request().request.iHeight2; }
int CSuRe_Image::DisplayType() const {
  const int t = m_pWindow->m_pTopControls ? m_pWindow->m_pTopControls->m_eDisplayType : 0;
  return t >= 0 && t <= 3 ? t : 0;
}
bool CSuRe_Image::RadarShown() const {
  return m_bRadarPossible && m_pWindow->m_pTopControls && m_pWindow->m_pTopControls->m_bRadar;
}

QPoint CSuRe_Image::DrawOffset() const {
  return QPoint(std::max(0, (m_B.width() - m_D.width()) / 2 + 6),
                std::max(0, (m_B.height() - m_D.height()) / 2 + 6));
}

void CSuRe_Image::ResetGeometry() {
  for (QRect* r : {&m_A, &m_B, &m_V, &m_D, &m_Vp, &m_E, &m_G, &m_F, &m_U, &m_I, &m_J, &m_K}) *r = NoRect();
  m_Rm = SSRRegion();
  m_Rl = SSRRegion();
  m_LastMouse = QPoint(-1, -1);
  m_fCenterX = m_fCenterY = kDefaultCenter;
  m_iDragState = 0;
  m_DragAnchor = QPoint(0, 0);
  m_O = QPoint(0, 0);
  m_bRadarPossible = false;
  m_bLoupeVisible = false;
  m_iLoupeSplit = 0;
  m_iLoupeSideX = m_iLoupeSideY = 1;
}

void CSuRe_Image::ReleaseImages() {
  m_BackgroundImage = m_MainImage = m_RadarImage = m_LoupeImage = m_LoupeBackgroundImage = QImage();
  for (Helper::CARGB32Buffer* b : {&m_Background, &m_Main, &m_Radar, &m_Loupe, &m_LoupeBackground}) b->Destroy();
}

QSize CSuRe_Image::CenterSpace() const {
  return SideBySide() ? QSize(m_V.width() / 2, m_V.height()) : QSize(m_V.width(), m_V.height());
}

void CSuRe_Image::OffsetBounds(QPoint* p1, QPoint* p2) const {
  if (SideBySide()) {
    *p1 = QPoint(m_D.width() / 2 - m_V.width() / 2, m_D.height() - m_V.height());
    *p2 = QPoint(0, 0);
  } else {
    *p1 = QPoint(m_D.width() / 2 - m_V.width(), m_D.height() - m_V.height());
    *p2 = QPoint(m_D.width() / 2, 0);
  }
}

SSRRegion CSuRe_Image::Region(const QRect& r, bool inclusive) const {
  SSRRegion out;
  if (!r.isValid() || !m_V.isValid()) return out;
  const int lw = inclusive ? m_V.width() - 1 : m_V.width();
  const int lh = inclusive ? m_V.height() - 1 : m_V.height();
  const int vw = inclusive ? m_E.width() - 1 : m_E.width();
  const int vh = inclusive ? m_E.height() - 1 : m_E.height();
  const int top = std::clamp(-std::min(r.top(), 0), 0, lh);
  const int left = std::clamp(-std::min(r.left(), 0), 0, lw);
  const int bottom = std::clamp(vh + top, 0, lh);
  const int right = std::clamp(vw + left, 0, lw);
  const float w = float(m_V.width()), h = float(m_V.height());
  const float x = Clamp01(float(left) / w), y = Clamp01(float(top) / h);
  out.x = x;
  out.y = y;
  out.w = Clamp01(float(right) / w) - x;
  out.h = Clamp01(float(bottom) / h) - y;
  return out;
}

void CSuRe_Image::SetCenter(double cx, double cy) {
  if (!m_V.isValid() || !m_D.isValid()) return;
  const QSize s = CenterSpace();
  const QPoint n =
      SideBySide() ? QPoint(m_D.width() / 4, m_D.height() / 2) : QPoint(m_D.width() / 2, m_D.height() / 2);
  if (s.isEmpty() || n == QPoint(0, 0)) return;
  const QPoint p(std::clamp(NearestF(float(s.width()) * float(cx)), 0, s.width() - 1),
                 std::clamp(NearestF(float(s.height()) * float(cy)), 0, s.height() - 1));
  QPoint p1, p2;
  OffsetBounds(&p1, &p2);
  const QPoint o = n - p;
  m_O = QPoint(Helper::MiddleOfThree(o.x(), p1.x(), p2.x()), Helper::MiddleOfThree(o.y(), p1.y(), p2.y()));
  const QPoint c = n - m_O;
  m_fCenterX = double(float(std::clamp(c.x(), 0, s.width() - 1)) / float(s.width()));
  m_fCenterY = double(float(std::clamp(c.y(), 0, s.height() - 1)) / float(s.height()));
}

void CSuRe_Image::Layout(double cx, double cy) {
  m_V = m_D = m_E = m_Vp = m_U = NoRect();
  m_Rm = SSRRegion();
  m_iDragState = 0;
  m_DragAnchor = QPoint(0, 0);
  m_bRadarPossible = false;
  m_O = QPoint(0, 0);
  const int w = ImageWidth(), h = ImageHeight();
  if (!m_B.isValid() || w < 0 || h < 0) return;
  m_V = SideBySide() ? QRect(0, 0, 2 * w, h) : QRect(0, 0, w, h);
  m_D = QRect(0, 0, std::min(2 * w, m_B.width()), std::min(h, m_B.height()));
  SetCenter(cx, cy);
}

void CSuRe_Image::PlaceRadar() {
  const QSize box(Nearest(double(m_B.width()) * 0.25), Nearest(double(m_B.height()) * 0.25));
  const int w = ImageWidth(), h = ImageHeight();
  const QSize g = w > 0 && h > 0 ? Helper::FitRectKeepAspect(box, QSize(w, h), 0) : QSize(0, 0);
  const int t = DisplayType();
  const int x = (t == 0 || t == 2) ? m_B.width() - 1 - g.width() - 29 : 42;
  const int y = m_B.height() - 1 - g.height() - 29;
  m_G = QRect(x, y, g.width(), g.height());
  m_F = m_G.adjusted(-6, -6, 6, 6);
}

bool CSuRe_Image::RenderRadar() {
  const SSRCompareData& d = m_pWindow->Request();
  const int w = ImageWidth(), h = ImageHeight();
  if (!m_G.isValid() || !d.request.pImage2 || w < 1 || h < 1) return false;
  Helper::CRGB48Buffer scaled;
  scaled.Create(m_G.size(), Helper::eCP_ON_CREATE);
  MP_MT_zoomPictureRect(float(m_G.width()), float(m_G.height()), float(m_G.width()), float(w), float(h), 0.0f,
                        0.0f, float(w), float(h), d.request.pImage2, scaled.HandleClearPolicy());
  m_Radar.Create(m_G.size(), Helper::eCP_ON_CREATE);
  MP_MT_ConvertRGB48ToARGB32(m_G.width(), m_G.height(), scaled.HandleClearPolicy(), m_Radar.HandleClearPolicy());
  scaled.Destroy();
  m_RadarImage = WrapArgb(m_Radar);
  if (m_RadarImage.isNull()) return false;
  ++m_iRadarRenders;
  return true;
}

bool CSuRe_Image::RenderMain() {
  if (!m_D.isValid() || !m_E.isValid() || !m_V.isValid()) return false;
  const int f = Factor();
  m_iMainSplit = std::clamp((m_D.left() + m_D.right()) / 2 - m_E.left(), 0, m_V.width() - 1);
  m_Rm = Region(m_Vp, true);
  // The navigator's outline of the visible part.
  const SSRRegion x = Region(m_Vp, false);
  if (m_G.isValid()) {
    QRect u = m_G;
    u.setWidth(Nearest(double(m_G.width()) * x.w));
    u.setHeight(Nearest(double(m_G.height()) * x.h));
    const int dx = std::clamp(Nearest(double(m_G.width()) * x.x * f), 0, std::max(0, m_G.width() - u.width()));
    const int dy = std::clamp(Nearest(double(m_G.height()) * x.y), 0, std::max(0, m_G.height() - u.height()));
    m_U = u.translated(dx, dy);
  }
  m_Main.Create(m_E.size(), Helper::eCP_ON_CREATE);
  MP_SRCompareRequest& q = m_pWindow->Request().request;
  q.pDestination = m_Main.HandleClearPolicy();
  q.iDestWidth = m_E.width();
  q.iDestHeight = m_E.height();
  q.iSplit = m_iMainSplit;
  q.fTop = float(m_Rm.y);
  q.fLeft = float(f) * float(m_Rm.x);
  q.fBottom = float(m_Rm.y + m_Rm.h);
  q.fRight = float(f) * float(m_Rm.x + m_Rm.w);
  q.iMode = DisplayType();
  q.iSmooth = m_pWindow->m_pTopControls->m_iQuality == 1 ? 1 : 0;
  if (MP_MT_RenderSRCompare(&q) != MP_SUCCESS) return false;
  m_MainImage = WrapArgb(m_Main);
  ++m_iMainRenders;
  return !m_MainImage.isNull();
}

void CSuRe_Image::ComputeRadarPossible() {
  QPoint p1, p2;
  OffsetBounds(&p1, &p2);
  const SSRRegion a = Region(m_V.translated(p1), true), b = Region(m_V.translated(p2), true);
  const float smallest = std::min({float(a.w), float(a.h), float(b.w), float(b.h)});
  m_bRadarPossible = smallest < 0.95f;
}

bool CSuRe_Image::PlaceLoupe(QPoint q) {
  const bool wasVisible = m_bLoupeVisible;
  m_bLoupeVisible = false;
  const QRect drawn = m_E.translated(DrawOffset());
  if (!m_A.isValid() || !m_J.isValid() || !drawn.contains(q, true)) return wasVisible;
  if (RadarShown() && m_G.isValid() && m_G.contains(q, true)) return wasVisible;
  const int s = std::clamp(m_pWindow->m_pTopControls->m_iLoupeStrength, 2, 10);
  const int W = ImageWidth(), H = ImageHeight();
  int ext = 0, shiftCol = 0, fx = 1;
  bool cut = true;
  if (SideBySide()) {
    ext = std::min(m_J.width(), m_K.width()) / (4 * s);
    const int mid = (m_A.left() + m_A.right()) / 2;
    const int half = q.x() < mid ? 0 : mid - drawn.left();
    shiftCol = half - ext;
    fx = 2;
    cut = false;
  }
  const int ix0 = NearestF(float(W) * float(fx) * float(m_Rm.x));
  const int iy0 = NearestF(float(H) * float(m_Rm.y));
  const int sh = Nearest(double(m_J.height()) / s), sw = Nearest(double(m_J.width()) / s);
  const int hh = Nearest(sh * 0.5), hw = Nearest(sw * 0.5);
  int sy = iy0 - drawn.top() + q.y() - hh;
  int sx = ix0 - drawn.left() - shiftCol + q.x() - hw;
  int sx2 = sx + sw - 1, sy2 = sy + sh - 1;
  const int wv = W + 2 * ext;
  int cw = std::min(sw, wv), ch = std::min(sh, H);
  int shX = 0, shY = 0;
  if (sx < 0) {
    if (cut) {
      cw = std::min(sw + sx, wv);
      shX = s * -sx;
    }
    sx2 = cw - 1;
    sx = 0;
  }
  if (sx2 > wv) {
    if (cut) cw = std::min(wv - sx2 + sw, wv);
    sx = wv - cw;
    sx2 = wv - 1;
  }
  if (sy < 0) {
    ch = std::min(sh + sy, H);
    sy2 = ch - 1;
    shY = s * -sy;
    sy = 0;
  }
  if (sy2 > H) {
    ch = std::min(H - sy2 + sh, H);
    sy = H - ch;
    sy2 = H - 1;
  }
  QRect k(0, 0, Nearest(double(cw) * s), Nearest(double(ch) * s));
  if (SideBySide()) {
    if (k.width() < m_J.width()) shX = (m_J.width() - k.width()) / 2;
    m_iLoupeSplit = k.width() / 2;
  } else {
    m_iLoupeSplit = (m_J.left() + m_J.right()) / 2 - shX;
  }
  const float fw = float(W), fh = float(H);
  m_Rl.x = float(sx) / fw;
  m_Rl.y = float(sy) / fh;
  m_Rl.w = float(sx2) / fw - float(sx) / fw;
  m_Rl.h = float(sy2) / fh - float(sy) / fh;
  const int jw = m_J.width() - 1, jh = m_J.height() - 1;
  QPoint offset(0, 0);
  const int mode = m_pWindow->m_pTopControls->m_eLoupeMode;
  if (mode == eLM_CENTERED) {
    offset = QPoint(-((jw + 13) / 2), -((jh + 13) / 2));
  } else if (mode == eLM_BESIDE) {
    // The frame changes side only when its side has too little room left.
    if (m_iLoupeSideX == -1 && q.x() - m_A.left() < jw + 63) m_iLoupeSideX = 1;
    else if (m_iLoupeSideX == 1 && m_A.right() - q.x() < jw + 63) m_iLoupeSideX = -1;
    if (m_iLoupeSideY == -1 && q.y() - m_A.top() < jh + 63) m_iLoupeSideY = 1;
    else if (m_iLoupeSideY == 1 && m_A.bottom() - q.y() < jh + 63) m_iLoupeSideY = -1;
    offset = QPoint((m_iLoupeSideX == -1 ? -(jw + 13) : 0) + 20 * m_iLoupeSideX,
                    (m_iLoupeSideY == -1 ? -(jh + 13) : 0) + 20 * m_iLoupeSideY);
  }
  const QPoint at = q + offset;
  m_I = QRect(QPoint(at.x(), at.y()), QPoint(at.x() + jw + 12, at.y() + jh + 12));
  m_K = k.translated(at).translated(shX, shY);
  m_bLoupeVisible = true;
  return true;
}

bool CSuRe_Image::RenderLoupe() {
  if (!m_J.isValid() || !m_K.isValid()) return false;
  m_Loupe.Create(m_K.size(), Helper::eCP_ON_CREATE);
  MP_SRCompareRequest& q = m_pWindow->Request().request;
  q.pDestination = m_Loupe.HandleClearPolicy();
  q.iDestWidth = m_K.width();
  q.iDestHeight = m_K.height();
  q.iSplit = m_iLoupeSplit;
  q.fTop = float(m_Rl.y);
  q.fLeft = float(m_Rl.x);
  q.fBottom = float(m_Rl.y + m_Rl.h);
  q.fRight = float(m_Rl.x + m_Rl.w);
  q.iMode = DisplayType();
  q.iSmooth = m_pWindow->m_pTopControls->m_iQuality == 1 ? 1 : 0;
  if (MP_MT_RenderSRCompare(&q) != MP_SUCCESS) return false;
  m_LoupeImage = WrapArgb(m_Loupe);
  ++m_iLoupeRenders;
  return !m_LoupeImage.isNull();
}

bool CSuRe_Image::MakeBackground(const QRect& r, int level, Helper::CARGB32Buffer& buffer, QImage& image) {
  if (!r.isValid()) return false;
  const QColor base = Opaque(MP_UI_GetThemeColorShade(level - 10));
  const QColor square = Opaque(MP_UI_GetThemeColorShade(level));
  buffer.Create(r.size(), Helper::eCP_ON_CREATE);
  image = WrapArgb(buffer);
  if (image.isNull()) return false;
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(image.rect(), base);
  for (int band = 0; band * 10 < image.height(); ++band)
    for (int k = band % 2 == 0 ? 1 : 0; k * 10 < image.width(); k += 2)
      painter.fillRect(QRect(k * 10, band * 10, 10, 10), square);
  return true;
}

void CSuRe_Image::Update(quint32 flags) {
  m_A = QRect(0, 0, width(), height());
  m_B = QRect(QPoint(6, 6), QPoint(m_A.right() - m_A.left() - 6, m_A.bottom() - m_A.top() - 6));
  m_J = QRect(0, 0, NearestF(float(m_B.width()) * 0.34f), NearestF(float(m_B.height()) * 0.34f));
  if (flags & eUPD_BACKGROUNDS) {
    MakeBackground(m_B, 60, m_Background, m_BackgroundImage);
    MakeBackground(m_J, 45, m_LoupeBackground, m_LoupeBackgroundImage);
  }
  if (flags & eUPD_LAYOUT) {
    const SSRCompareData& d = m_pWindow->Request();
    if (flags & eUPD_REQUESTED_CENTER) Layout(d.fCenterX, d.fCenterY);
    else Layout(m_fCenterX, m_fCenterY);
  }
  if (flags & eUPD_LOUPE_RESET) {
    m_bLoupeVisible = false;
    m_I = NoRect();
    m_iLoupeSplit = 0;
    m_iLoupeSideX = m_iLoupeSideY = 1;
  }
  bool rendered = false;
  if (m_B.isValid()) {
    PlaceRadar();
    if ((flags & eUPD_RADAR) && RenderRadar()) rendered = true;
  }
  if (m_V.isValid() && m_D.isValid()) {
    m_Vp = m_V.translated(m_O);
    m_E = m_Vp & m_D;
    if ((flags & eUPD_MAIN) && RenderMain()) rendered = true;
    ComputeRadarPossible();
  }
  if ((flags & eUPD_LOUPE) && PlaceLoupe(m_LastMouse) && RenderLoupe()) rendered = true;
  if (rendered || (flags & eUPD_REPAINT)) repaint();
}

void CSuRe_Image::DrawCenterLine(QPainter& painter, const QRect& r) const {
  const int x = r.left() + r.width() / 2;
  QPen wide(Opaque(MP_UI_GetThemeColor5Shade(1)), 3, Qt::SolidLine, Qt::FlatCap);
  painter.setPen(wide);
  painter.drawLine(x, r.top(), x, r.top() + r.height());
  painter.setPen(QPen(Opaque(MP_UI_GetThemeColor5Shade(2)), 1));
  painter.drawLine(x, r.top(), x, r.top() + r.height());
}

void CSuRe_Image::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QColor background = Opaque(MP_UI_GetThemeColor1()).darker(300);
  if (m_A.isValid()) painter.fillRect(m_A, background);
  if (!m_BackgroundImage.isNull() && m_B.isValid()) painter.drawImage(m_B.topLeft(), m_BackgroundImage);
  if (m_E.isValid() && m_A.isValid() && !m_MainImage.isNull()) {
    painter.drawImage(m_E.topLeft() + DrawOffset(), m_MainImage);
    DrawCenterLine(painter, m_A);
    GUI::DrawRectEdges(&painter, m_A, Qt::gray, Qt::darkGray);
  }
  if (m_G.isValid() && m_U.isValid() && !m_RadarImage.isNull() && RadarShown()) {
    painter.fillRect(m_F, background);
    painter.drawImage(m_G.topLeft(), m_RadarImage);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setClipRegion(QRegion(m_F).subtracted(QRegion(m_U)));
    painter.fillRect(m_F, QColor(128, 128, 128, 255));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipping(false);
    GUI::DrawRectOutline(&painter, m_U, Qt::white);
    GUI::DrawRectEdges(&painter, m_F, Qt::gray, Qt::darkGray);
  }
  const CSuRe_TopControls* top = m_pWindow->m_pTopControls;
  if (m_I.isValid() && m_K.isValid() && !m_LoupeImage.isNull() && top && top->m_bLoupe && m_bLoupeVisible &&
      m_iDragState == 0) {
    painter.setClipRect(m_B, Qt::ReplaceClip);
    painter.fillRect(m_I, background);
    if (!m_LoupeBackgroundImage.isNull()) painter.drawImage(m_I.adjusted(6, 6, -6, -6), m_LoupeBackgroundImage);
    painter.drawImage(m_K.topLeft() + QPoint(6, 6), m_LoupeImage);
    DrawCenterLine(painter, m_I);
    GUI::DrawRectEdges(&painter, m_I, Qt::gray, Qt::darkGray);
  }
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  m_LastMouse = p;
  if (m_B.contains(p, true)) {
    if (RadarShown() && m_F.contains(p, true)) {
      if (m_G.isValid() && m_G.contains(p, true)) {
        SetCenter(double(float(p.x() - m_G.left()) / float(m_G.width())),
                  double(float(p.y() - m_G.top()) / float(m_G.height())));
        Update(eUPD_MAIN);
        m_iDragState = 2;
      }
    } else if (m_E.translated(DrawOffset()).contains(p, true)) {
      m_iDragState = 1;
      m_DragAnchor = p;
    }
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  m_LastMouse = p;
  if (m_iDragState == 1) {
    const QPoint delta = m_DragAnchor - p;
    m_DragAnchor = p;
    const QSize s = CenterSpace();
    if (delta != QPoint(0, 0) && m_V.isValid() && !s.isEmpty()) {
      SetCenter(m_fCenterX + double(float(delta.x()) / float(s.width())),
                m_fCenterY + double(float(delta.y()) / float(s.height())));
      Update(eUPD_MAIN);
    }
  } else if (m_iDragState == 2) {
    if (m_G.isValid()) {
      SetCenter(double(float(p.x() - m_G.left()) / float(m_G.width())),
                double(float(p.y() - m_G.top()) / float(m_G.height())));
      Update(eUPD_MAIN);
    }
  } else if (m_pWindow->m_pTopControls->m_bLoupe) {
    Update(eUPD_LOUPE);
  }
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event) {
  m_LastMouse = event->position().toPoint();
  quint32 flags = 0;
  if (m_iDragState != 0) {
    m_iDragState = 0;
    flags = eUPD_MAIN;
    if (m_pWindow->m_pTopControls->m_bLoupe) flags |= eUPD_LOUPE;
  }
  Update(flags);
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  m_LastMouse = p;
  if (m_B.contains(p, true) && !(RadarShown() && m_F.contains(p, true))) {
    SetCenter(kDefaultCenter, kDefaultCenter);
    Update(eUPD_MAIN);
  }
  GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent* event) {
  std::puts("CSuRe_Image::leaveEvent()");
  std::fflush(stdout);
  if (m_pWindow->m_pTopControls->m_bLoupe && m_bLoupeVisible) {
    m_bLoupeVisible = false;
    Update(eUPD_REPAINT);
  }
  GUI::CBaseLabel::leaveEvent(event);
}
