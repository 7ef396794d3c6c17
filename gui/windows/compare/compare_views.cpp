#include "windows/compare/compare_views.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cfloat>
#include <cmath>
#include <new>

#include "core/parameters.h"
#include "image/display.h"
#include "kit/painting.h"
#include "kit/pixmap_request.h"
#include "views/exposure_views.h"

namespace {

QColor Shade(int mode) { return QColor::fromRgb(QRgb(unsigned(MP_UI_GetThemeColor5Shade(mode)) & 0xFFFFFFu)); }

int ButtonOf(const QMouseEvent* event) { return int(event->button()); }

QPoint PosOf(const QMouseEvent* event) { return event->position().toPoint(); }

// A rendered 32-bit buffer as the label's pixmap.
void SetBufferPixmap(QLabel& label, unsigned int* pixels, int w, int h) {
  const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_ARGB32);
  SPixmapFromImage request(&image);
  label.setPixmap(request.pixmap);
}

}  // namespace

// --- Split line ------------------------------------------------------------------------------

CCompareSplit::CCompareSplit() { Reset(); }

void CCompareSplit::Reset() {
  bHover = false;
  bDragging = false;
  eOrientation = eNONE;
  pntDragOffset = QPoint(0, 0);
  fSplit = Helper::SRange<float>{0.0f, 0.0f, 1.0f};
  rectArea = Helper::SRangeRect<int>();
}

int CCompareSplit::AreaWidth() const {
  const int w = rectArea.Right() - rectArea.Left();
  return w < 1 ? 0 : w;
}

int CCompareSplit::AreaHeight() const {
  const int h = rectArea.Bottom() - rectArea.Top();
  return h < 1 ? 0 : h;
}

bool CCompareSplit::IsAreaValid() const {
  return rectArea.Right() - rectArea.Left() >= 1 && rectArea.Bottom() - rectArea.Top() >= 1;
}

bool CCompareSplit::InArea(QPoint p) const {
  return p.x() >= rectArea.Left() && p.x() <= rectArea.Right() && p.y() >= rectArea.Top() &&
         p.y() <= rectArea.Bottom();
}

float CCompareSplit::GetTravelLength() const {
  if (!IsAreaValid()) return 0.0f;
  const float w = float(AreaWidth()), h = float(AreaHeight());
  switch (eOrientation) {
    case eVERTICAL: return w;
    case eHORIZONTAL: return h;
    case eDIAGONAL1:
    case eDIAGONAL2:
      if (w <= 0.0f || h <= 0.0f) return 0.0f;
      return 2.0f * w * h / std::sqrt(w * w + h * h);
    default: return 0.0f;
  }
}

QLineF CCompareSplit::GetBaseLine() const {
  if (!IsAreaValid()) return QLineF();
  const double l = rectArea.Left(), t = rectArea.Top(), r = rectArea.Right(), b = rectArea.Bottom();
  const double w = AreaWidth(), h = AreaHeight();
  switch (eOrientation) {
    case eVERTICAL: return QLineF(l + w / 2.0, t, l + w / 2.0, b);
    case eHORIZONTAL: return QLineF(l, t + h / 2.0, r, t + h / 2.0);
    case eDIAGONAL1: return QLineF(r, t, l, b);
    case eDIAGONAL2: return QLineF(l, t, r, b);
    default: return QLineF();
  }
}

QLine CCompareSplit::GetSplitLine() const {
  if (!IsAreaValid()) return QLine();
  const QLineF base = GetBaseLine();
  if (base.isNull()) return QLine();
  const QLineF normal = base.normalVector().unitVector();
  const QPointF N(normal.dx(), normal.dy());
  const float T = GetTravelLength();
  const float m = (eOrientation == eDIAGONAL1 || eOrientation == eDIAGONAL2) ? 20.0f : 10.0f;
  float d = T / 2.0f;
  if (T > 2.0f * m) d = Helper::MiddleOfThree(T * fSplit.value, m, std::max(T - m, m));
  const QPointF shift = (double(d) - double(T) / 2.0) * N;
  const QLineF moved = base.translated(shift);
  auto round = [](double v) { return int(std::lround(v)); };
  return ClipLineToArea(QLine(round(moved.x1()), round(moved.y1()), round(moved.x2()), round(moved.y2())));
}

QLine CCompareSplit::ClipLineToArea(const QLine& line) const {
  const int l = rectArea.Left(), t = rectArea.Top(), r = rectArea.Right(), b = rectArea.Bottom();
  const int dx = line.dx(), dy = line.dy();
  const float k = dx == 0 ? 0.0f : float(dy) / float(dx);
  const float kk = dy == 0 ? 0.0f : float(dx) / float(dy);
  auto clip = [&](QPoint p) {
    int x = p.x(), y = p.y();
    if (x < l) {
      y -= int(std::trunc(float(x - l) * k));
      x = l;
    }
    if (y < t) {
      x -= int(std::trunc(float(y - t) * kk));
      y = t;
    }
    if (x > r) {
      y -= int(std::trunc(float(x - r) * k));
      x = r;
    }
    if (y > b) {
      x -= int(std::trunc(float(y - b) * kk));
      y = b;
    }
    return QPoint(x, y);
  };
  return QLine(clip(line.p1()), clip(line.p2()));
}

QPoint CCompareSplit::GetSplitMidPoint() const {
  const QLine s = GetSplitLine();
  auto half = [](int a, int b) { return int(std::floor((double(a) + double(b)) / 2.0 + 0.5)); };
  return QPoint(half(s.x1(), s.x2()), half(s.y1(), s.y2()));
}

float CCompareSplit::GetSignedDistance(QPoint p) const {
  const QLine s = GetSplitLine();
  const float x1 = float(s.x1()), y1 = float(s.y1()), x2 = float(s.x2()), y2 = float(s.y2());
  const float root = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  if (root == 0.0f) return FLT_MAX;
  return ((y1 - float(p.y())) * (x1 - x2) - (x1 - float(p.x())) * (y1 - y2)) / root;
}

void CCompareSplit::SetArea(const Helper::SRangeRect<int>& area) {
  rectArea.Set(0, 0, 0, 0);
  if (area.Right() - area.Left() < 10 || area.Bottom() - area.Top() < 10) return;
  rectArea = area;
  rectArea.SetRight(rectArea.Right() - 1);
  rectArea.SetBottom(rectArea.Bottom() - 1);
  rectArea.BoundToCurrent();
}

Helper::SRangeRect<float> CCompareSplit::GetRelativeSplitLine() const {
  Helper::SRangeRect<float> r;
  r.SetHorizontalBounds(0.0f, 1.0f);
  r.SetVerticalBounds(0.0f, 1.0f);
  if (!IsAreaValid()) return r;
  const QLine s = GetSplitLine();
  const float l = float(rectArea.Left()), t = float(rectArea.Top());
  const float w = float(AreaWidth()), h = float(AreaHeight());
  r.Set((float(s.x1()) - l) / w, (float(s.y1()) - t) / h, (float(s.x2()) - l) / w, (float(s.y2()) - t) / h);
  return r;
}

void CCompareSplit::MouseMove(QPoint p, bool noButtons) {
  const float T = GetTravelLength();
  if (bDragging) {
    if (T > 0.0f) SetSplit(fSplit.value - GetSignedDistance(p - pntDragOffset) / T);
    return;
  }
  if (!noButtons) return;
  bHover = InArea(p) && std::abs(std::trunc(GetSignedDistance(p))) <= float(kHoverDistance);
}

void CCompareSplit::MousePress(QPoint p, int button) {
  if (!IsAreaValid() || !InArea(p) || !GUI::IsLeftButton(button)) return;
  if (!bDragging && bHover) {
    pntDragOffset = p - GetSplitMidPoint();
    bDragging = true;
  }
  const float T = GetTravelLength();
  if (bDragging || T <= 0.0f) return;
  // A press beside the line brings it to the pointer and drags it from there.
  SetSplit(fSplit.value - GetSignedDistance(p) / T);
  MouseMove(p, true);
  if (bHover) {
    pntDragOffset = p - GetSplitMidPoint();
    bDragging = true;
  }
}

void CCompareSplit::MouseRelease(QPoint p, int button) {
  if (!IsAreaValid() || !GUI::IsLeftButton(button)) return;
  bHover = false;
  bDragging = false;
  pntDragOffset = QPoint(0, 0);
  MouseMove(p, true);
}

void CCompareSplit::PaintSplitLine(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QLine line = GetSplitLine();
  painter.setPen(QPen(Shade(bHover ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
  painter.setPen(QPen(Shade(bHover ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
}

void CCompareSplit::Paint(QPainter& painter) const {
  if (!IsAreaValid()) return;
  const int l = rectArea.Left(), t = rectArea.Top(), r = rectArea.Right(), b = rectArea.Bottom();
  painter.setClipRect(Helper::MakeRect(rectArea), Qt::ReplaceClip);
  PaintSplitLine(painter);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Shade(0), 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2)));
  painter.setPen(QPen(Shade(1), 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
}

// --- Compare view ----------------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pSplit(new CCompareSplit) {
  setObjectName(QStringLiteral("compare_view"));
  setMouseTracking(true);
  setMinimumSize(100, 100);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

CCompareLabel::~CCompareLabel() { delete m_pSplit; }

bool CCompareLabel::HasPixmap() const {
  const QPixmap p = pixmap();
  return GUI::IsValidPixmap(&p);
}

void CCompareLabel::Render(int mode, bool flip, bool grey, const CLuminanceLabel& thresholds) {
  const SCompareImages images = m_source ? m_source() : SCompareImages();
  if (!images.pBefore || !images.pAfter || images.iBeforeWidth != images.iAfterWidth ||
      images.iBeforeHeight != images.iAfterHeight || images.iBeforeWidth < 1 || images.iBeforeHeight < 1)
    return;
  const int W = contentsRect().width(), H = contentsRect().height();
  if (W < 1 || H < 1) return;
  const int iw = images.iBeforeWidth, ih = images.iBeforeHeight;
  float fl = 0, ft = 0, fr = 1, fb = 1;
  MP_UI_CalcFitRect(W, H, iw, ih, &fl, &ft, &fr, &fb);
  Helper::SRangeRect<float> fit;
  fit.SetHorizontalBounds(0.0f, 1.0f);
  fit.SetVerticalBounds(0.0f, 1.0f);
  fit.Set(fl, ft, fr, fb);
  Helper::SRangeRect<int> frame;
  frame.SetHorizontalBounds(0, W);
  frame.SetVerticalBounds(0, H);
  frame.Maximize();
  m_pSplit->SetArea(Helper::SRangeRect<int>::FromRelative(frame, fit));
  try {
    m_viewBuffer.tCreate(uint64_t(W) * uint64_t(H), Helper::eCP_ON_CREATE);
  } catch (const std::exception&) {
    return;  // no memory for the picture: the view keeps the last one
  }
  unsigned int* pixels = m_viewBuffer.HandleClearPolicy();
  if (!pixels) return;
  const Helper::SRangeRect<float> line = m_pSplit->GetRelativeSplitLine();
  MP_MT_RenderCompareView(W, H, pixels, iw, ih, images.pBefore, images.pAfter, images.bBeforeGamma ? 1 : 0,
                          images.bAfterGamma ? 1 : 0, line.Left(), line.Top(), line.Right(), line.Bottom(),
                          flip ? 1 : 0, thresholds.Low(), thresholds.High(), mode, grey ? 0 : 1);
  SetBufferPixmap(*this, pixels, W, H);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    if (m_pSplit->IsAreaValid()) m_pSplit->MouseMove(PosOf(event), event->buttons() == Qt::NoButton);
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::mousePressEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_pSplit->MousePress(PosOf(event), ButtonOf(event));
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_pSplit->MouseRelease(PosOf(event), ButtonOf(event));
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::leaveEvent(QEvent* event) {
  if (HasPixmap()) {
    if (m_pSplit->IsAreaValid()) {
      m_pSplit->bHover = false;
      m_pSplit->bDragging = false;
      m_pSplit->pntDragOffset = QPoint(0, 0);
    }
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent*) {
  const QPixmap p = pixmap();
  if (!GUI::IsValidPixmap(&p)) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(0, 0, p.width(), p.height(), p);
  m_pSplit->Paint(painter);
}

// --- Threshold bar ---------------------------------------------------------------------------

int CLuminanceLabel::PositionOf(float value, int width) {
  const int x = Helper::RoundToInt(float(width - 8) * value + 4.0f);
  return Helper::MiddleOfThree(x, 4, width - 5);
}

int SLuminanceMarker::GetPosition() const {
  return pOwner ? CLuminanceLabel::PositionOf(fValue.value, pOwner->width()) : 0;
}

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent) {
  setObjectName(QStringLiteral("compare_luminance_bar"));
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setMouseTracking(true);
  for (SLuminanceMarker*& m : m_pMarkers) {
    m = new SLuminanceMarker;
    m->pOwner = this;
    m->fValue = Helper::SRange<float>{0.0f, 0.0f, 1.0f};
  }
  ResetMarkers();
}

CLuminanceLabel::~CLuminanceLabel() {
  for (SLuminanceMarker* m : m_pMarkers) delete m;
}

void CLuminanceLabel::ResetMarkers() {
  const float defaults[2] = {kDefaultLow, kDefaultHigh};
  for (int i = 0; i < 2; ++i) {
    m_pMarkers[i]->bHover = false;
    m_pMarkers[i]->bDragging = false;
    m_pMarkers[i]->iDragOffset = 0;
    m_pMarkers[i]->fValue.value = defaults[i];
  }
}

void CLuminanceLabel::SetMarker(int index, float value) {
  auto& low = m_pMarkers[0]->fValue;
  auto& high = m_pMarkers[1]->fValue;
  const float v = Helper::MiddleOfThree(value, 0.0f, 1.0f);
  if (index == 0) {
    low.value = v;
    high.value = Helper::ClampToRange(Helper::MiddleOfThree(high.value, v + kMinDistance, 1.0f), high);
  } else if (index == 1) {
    high.value = v;
    low.value = Helper::ClampToRange(Helper::MiddleOfThree(low.value, 0.0f, v - kMinDistance), low);
  }
}

bool CLuminanceLabel::HasPixmap() const {
  const QPixmap p = pixmap();
  return GUI::IsValidPixmap(&p);
}

void CLuminanceLabel::Render(int mode) {
  const int w = width() - 8, h = height() - 15;
  if (w < 1 || h < 1) return;
  try {
    m_rampBuffer.tCreate(uint64_t(w) * uint64_t(h), Helper::eCP_ON_CREATE);
  } catch (const std::exception&) {
    return;
  }
  unsigned int* pixels = m_rampBuffer.HandleClearPolicy();
  if (!pixels || !MP_UI_RenderLuminanceView(w, h, pixels, Low(), High(), mode, 2)) return;
  SetBufferPixmap(*this, pixels, w, h);
}

void CLuminanceLabel::UpdateHover(int x) {
  for (SLuminanceMarker* m : m_pMarkers) m->bHover = std::abs(x - m->GetPosition()) < 9;
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    const int x = PosOf(event).x();
    if (GUI::IsLeftButton(ButtonOf(event)))
      for (SLuminanceMarker* m : m_pMarkers)
        if (m->bHover) {
          m->bDragging = true;
          m->iDragOffset = m->GetPosition() - x;
        }
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    const int px = PosOf(event).x();
    const int W = width();
    int dragged = -1;
    for (int i = 0; i < 2 && dragged < 0; ++i)
      if (m_pMarkers[i]->bDragging) dragged = i;
    if (dragged >= 0) {
      const int x = Helper::MiddleOfThree(px + m_pMarkers[dragged]->iDragOffset, 4, W - 5);
      const float v = W - 8 > 0 ? Helper::MiddleOfThree(float(x - 4) / float(W - 8), 0.0f, 1.0f) : 0.0f;
      if (dragged == 0) SetMarker(0, std::min(v, 1.0f - kMinDistance));
      else SetMarker(1, std::max(v, kMinDistance));
    } else if (event->buttons() == Qt::NoButton) {
      UpdateHover(px);
    }
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    if (GUI::IsLeftButton(ButtonOf(event))) {
      for (SLuminanceMarker* m : m_pMarkers) {
        m->bDragging = false;
        m->bHover = false;
        m->iDragOffset = 0;
      }
      UpdateHover(PosOf(event).x());
    }
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    const float defaults[2] = {kDefaultLow, kDefaultHigh};
    for (int i = 0; i < 2; ++i)
      if (m_pMarkers[i]->bHover) {
        SetMarker(i, defaults[i]);
        Q_EMIT SigUpdate();
        break;
      }
  }
  GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent* event) {
  if (HasPixmap()) {
    for (SLuminanceMarker* m : m_pMarkers) {
      m->bDragging = false;
      m->bHover = false;
      m->iDragOffset = 0;
    }
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*) {
  const QPixmap p = pixmap();
  if (!GUI::IsValidPixmap(&p)) return;
  const int W = width(), H = height();
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(QRect(QPoint(4, 8), QPoint(W - 5, H - 8)), p);
  const bool enabled = isEnabled();
  if (enabled) {
    const int lowX = PositionOf(kDefaultLow, W), highX = PositionOf(kDefaultHigh, W);
    painter.setPen(QPen(QColor(192, 0, 255), 1));
    painter.drawLine(lowX, 8, lowX, H - 8);
    painter.setPen(QPen(QColor(255, 192, 0), 1));
    painter.drawLine(highX, 8, highX, H - 8);
  }
  QColor frame = Shade(1);
  if (!enabled) frame = frame.darker(255);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(frame, 1));
  painter.drawRect(QRect(QPoint(4, 8), QPoint(W - 6, H - 9)));
  if (!enabled) return;
  for (const SLuminanceMarker* m : m_pMarkers) {
    const int x = m->GetPosition();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m->bHover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(x, 9, x, H - 8);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Shade(m->bHover ? 1 : 0), 1, Qt::SolidLine));
    painter.setBrush(Shade(m->bHover ? 2 : 1));
    const QPolygon triangles[2] = {QPolygon({QPoint(x, H - 8), QPoint(x - 4, H - 1), QPoint(x + 4, H - 1)}),
                                   QPolygon({QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0)})};
    for (const QPolygon& t : triangles) {
      painter.drawPolygon(t);
      for (int i = 0; i < 3; ++i) painter.drawLine(t[i], t[(i + 1) % 3]);
    }
  }
}
