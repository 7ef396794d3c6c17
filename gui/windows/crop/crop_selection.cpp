#include "windows/crop/crop_selection.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "core/parameters.h"
#include "kit/painting.h"

namespace {

using Rect = Helper::SRangeRect<int>;

constexpr int kL = CCropHandle::eEDGE_LEFT, kT = CCropHandle::eEDGE_TOP, kR = CCropHandle::eEDGE_RIGHT,
              kB = CCropHandle::eEDGE_BOTTOM, kMove = CCropHandle::eEDGE_MOVE;
constexpr int kHandleEdges[9] = {kL | kT, kT | kR, kR | kB, kL | kB, kT, kB, kL, kR, kMove};

int Round(double v) { return Helper::RoundToInt(float(v)); }
int NonNegative(int v) { return v < 1 ? 0 : v; }

// A rectangle whose every edge ranges over the given span.
Rect Spanning(int l, int t, int r, int b) {
  Rect x;
  x.SetHorizontalBounds(l, r);
  x.SetVerticalBounds(t, b);
  x.Set(l, t, r, b);
  return x;
}

bool SameEdges(const Rect& a, const Rect& b) {
  return a.Left() == b.Left() && a.Top() == b.Top() && a.Right() == b.Right() && a.Bottom() == b.Bottom();
}

QColor Rgb(unsigned v) { return QColor::fromRgb(QRgb(v & 0xFFFFFFu)); }

}  // namespace

// --- Handles ---------------------------------------------------------------------------------

void CCropHandle::Reset() {
  m_bVisible = m_bHover = m_bPressed = false;
  m_center = m_dragOffset = QPoint(0, 0);
}

bool CCropHandle::HitTest(QPoint p) const {
  if (!m_bVisible) return false;
  const double dx = p.x() - m_center.x(), dy = p.y() - m_center.y();
  return std::sqrt(dx * dx + dy * dy) <= double(3 * m_pSelection->Unit());
}

void CCropHandle::UpdateHover(QPoint p, bool noButtons) {
  if (!m_bVisible || m_bPressed || !noButtons) return;
  m_bHover = m_iEdges == kMove ? m_pSelection->Contains(p) : HitTest(p);
}

void CCropHandle::Paint(QPainter& painter) const {
  if (!m_bVisible || m_iEdges == kMove) return;
  const int u = m_pSelection->Unit();
  painter.setPen(QPen(m_bHover ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
  painter.setBrush(m_bHover ? QColor(255, 255, 255) : QColor(160, 160, 160));
  QPolygon poly;
  const int cx = m_center.x(), cy = m_center.y();
  const bool corner = (m_iEdges & (kL | kR)) && (m_iEdges & (kT | kB));
  if (corner) {
    const int X[11] = {2 - u, 3 * u - 2, 3 * u, 3 * u, 3 * u - 2, u, u, u - 2, 2 - u, -u, -u};
    const int Y[11] = {-u, -u, 2 - u, u - 2, u, u, 3 * u - 2, 3 * u, 3 * u, 3 * u - 2, 2 - u};
    int sx = 1, sy = 1;
    if ((m_iEdges & (kL | kT)) == (kL | kT)) sx = 1, sy = 1;
    else if ((m_iEdges & (kT | kR)) == (kT | kR)) sx = -1, sy = 1;
    else if ((m_iEdges & (kR | kB)) == (kR | kB)) sx = -1, sy = -1;
    else sx = 1, sy = -1;
    for (int i = 0; i < 11; ++i) poly << QPoint(cx + sx * X[i], cy + sy * Y[i]);
  } else if (m_iEdges & (kT | kB)) {
    const QPoint bar[8] = {{-3 * u, 2 - u}, {2 - 3 * u, -u}, {3 * u - 2, -u}, {3 * u, 2 - u},
                           {3 * u, u - 2},  {3 * u - 2, u},  {2 - 3 * u, u},  {-3 * u, u - 2}};
    for (QPoint q : bar) poly << m_center + q;
  } else {
    const QPoint bar[8] = {{-u, 2 - 3 * u}, {2 - u, -3 * u}, {u - 2, -3 * u}, {u, 2 - 3 * u},
                           {u, 3 * u - 2},  {u - 2, 3 * u},  {2 - u, 3 * u},  {-u, 3 * u - 2}};
    for (QPoint q : bar) poly << m_center + q;
  }
  GUI::DrawPolygon(&painter, poly.constData(), int(poly.size()));
}

// --- Selection -------------------------------------------------------------------------------

CCropSelection::CCropSelection(const SCropSelectionContext* context)
    : m_pContext(context), m_apHandles{CCropHandle(this, kHandleEdges[0]), CCropHandle(this, kHandleEdges[1]),
                                       CCropHandle(this, kHandleEdges[2]), CCropHandle(this, kHandleEdges[3]),
                                       CCropHandle(this, kHandleEdges[4]), CCropHandle(this, kHandleEdges[5]),
                                       CCropHandle(this, kHandleEdges[6]), CCropHandle(this, kHandleEdges[7]),
                                       CCropHandle(this, kHandleEdges[8])} {
  Reset();
}

void CCropSelection::Reset() {
  m_fMinAspect = m_fMaxAspect = 1.0f;
  m_iSpiralOrientation = -1;
  m_bounds = m_defaultRect = m_selection = Rect();
  m_vDrawnX.clear();
  m_vDrawnY.clear();
  for (CCropHandle& h : m_apHandles) h.Reset();
}

Rect CCropSelection::DefaultRect(const Rect& B) const {
  const float a = m_pContext->fAspect;
  const int H = B.Bottom() - B.Top();
  if (a <= 0.0f || H <= 0) return B;
  const double W = NonNegative(B.Right() - B.Left());
  double w = W, h = W / a;
  if (W / H >= a) {
    w = H * double(a);
    h = H;
  }
  const double ox = std::max(0.0, (W - w) / 2), oy = std::max(0.0, (H - h) / 2);
  Rect r = B;
  r.Set(Round(B.Left() + ox), Round(B.Top() + oy), Round(B.Left() + w + ox), Round(B.Top() + h + oy));
  return r;
}

void CCropSelection::SetBounds(const Rect& area) {
  if (BoundsValid()) return;  // adopted once after each reset
  m_bounds = area;
  m_bounds.SetRight(area.Right() - 1);
  m_bounds.SetBottom(area.Bottom() - 1);
  m_bounds.BoundToCurrent();
  m_defaultRect = DefaultRect(m_bounds);
  m_selection = m_defaultRect;
  const int M = MinExtent();
  m_fMinAspect = float(M) / float(std::max(NonNegative(area.Bottom() - area.Top()), 1));
  m_fMaxAspect = float(NonNegative(area.Right() - area.Left())) / float(M);
}

bool CCropSelection::HasSelection() const {
  if (m_bounds.Right() - m_bounds.Left() < 1 || m_bounds.Bottom() - m_bounds.Top() < 1) return false;
  return !SameEdges(m_selection, m_pContext->eRatio == 1 ? m_defaultRect : m_bounds);
}

bool CCropSelection::Contains(QPoint p) const {
  return HasSelection() && p.x() >= m_selection.Left() && p.x() <= m_selection.Right() &&
         p.y() >= m_selection.Top() && p.y() <= m_selection.Bottom();
}

Helper::SRangeRect<float> CCropSelection::GetRelativeRect() const {
  Helper::SRangeRect<float> r;
  r.SetHorizontalBounds(0.0f, 1.0f);
  r.SetVerticalBounds(0.0f, 1.0f);
  r.Set(0.0f, 0.0f, 1.0f, 1.0f);
  const int W = m_bounds.Right() - m_bounds.Left(), H = m_bounds.Bottom() - m_bounds.Top();
  if (!HasSelection() || W < 1 || H < 1) return r;
  auto frac = [](int n, int d) { return float(NonNegative(n)) / float(d); };
  r.Set(frac(m_selection.Left() - m_bounds.Left(), W), frac(m_selection.Top() - m_bounds.Top(), H),
        frac(m_selection.Right() - m_bounds.Left(), W), frac(m_selection.Bottom() - m_bounds.Top(), H));
  return r;
}

void CCropSelection::SetRelativeRect(const Helper::SRangeRect<float>& r) {
  const int W = m_bounds.Right() - m_bounds.Left(), H = m_bounds.Bottom() - m_bounds.Top();
  if (W < 1 || H < 1) return;
  m_selection.Set(m_bounds.Left() + Round(double(W) * r.Left()), m_bounds.Top() + Round(double(H) * r.Top()),
                  m_bounds.Left() + Round(double(W) * r.Right()), m_bounds.Top() + Round(double(H) * r.Bottom()));
}

void CCropSelection::UpdateHandles() {
  if (!BoundsValid()) return;
  const Rect& s = m_selection;
  const int mx = (s.Left() + s.Right()) / 2, my = (s.Top() + s.Bottom()) / 2;
  const int w = NonNegative(s.Right() - s.Left()), h = NonNegative(s.Bottom() - s.Top()), M = MinExtent();
  const bool lock = m_pContext->fAspect > 0.0f;
  const QPoint centres[9] = {{s.Left(), s.Top()},    {s.Right(), s.Top()}, {s.Right(), s.Bottom()},
                             {s.Left(), s.Bottom()}, {mx, s.Top()},        {mx, s.Bottom()},
                             {s.Left(), my},         {s.Right(), my},      {mx, my}};
  for (int i = 0; i < 9; ++i) {
    m_apHandles[size_t(i)].m_center = centres[i];
    bool visible = true;
    if (i < 4) visible = !lock && w >= M && h >= M;
    else if (i < 6) visible = h >= M;
    else if (i < 8) visible = w >= M;
    m_apHandles[size_t(i)].m_bVisible = visible;
  }
}

int CCropSelection::DraggedHandle() const {
  for (int i = 0; i < 9; ++i)
    if (m_apHandles[size_t(i)].m_bVisible && m_apHandles[size_t(i)].m_bPressed) return i;
  return -1;
}

void CCropSelection::OnMousePress(QPoint p, int button) {
  if (!BoundsValid() || !GUI::IsLeftButton(button)) return;
  for (CCropHandle& h : m_apHandles)
    if (h.m_bVisible && h.m_bHover) {
      h.m_bPressed = true;
      h.m_dragOffset = p - h.m_center;
    }
}

CCropSelection::SEdgeRanges CCropSelection::CalcEdgeRanges() const {
  const Rect& B = m_bounds;
  const Rect& s = m_selection;
  const int M = MinExtent();
  SEdgeRanges e{};
  const int cx = (s.Left() + s.Right()) / 2, cy = (s.Top() + s.Bottom()) / 2;
  if (!m_pContext->bCenterCrop) {
    e.lo[0] = B.Left(), e.hi[0] = s.Right() - M;
    e.lo[2] = s.Left() + M, e.hi[2] = B.Right();
    e.lo[1] = B.Top(), e.hi[1] = s.Bottom() - M;
    e.lo[3] = s.Top() + M, e.hi[3] = B.Bottom();
  } else {
    const double h = M / 2.0;
    e.lo[0] = 2 * cx - B.Right(), e.hi[0] = Round(cx - h);
    e.lo[2] = Round(cx + h), e.hi[2] = 2 * cx - B.Left();
    e.lo[1] = 2 * cy - B.Bottom(), e.hi[1] = Round(cy - h);
    e.lo[3] = Round(cy + h), e.hi[3] = 2 * cy - B.Top();
  }
  auto clampAll = [&] {
    for (int i = 0; i < 4; ++i) {
      const bool x = i % 2 == 0;
      const int a = x ? B.Left() : B.Top(), b = x ? B.Right() : B.Bottom();
      e.lo[i] = Helper::MiddleOfThree(e.lo[i], a, b);
      e.hi[i] = Helper::MiddleOfThree(e.hi[i], a, b);
    }
  };
  clampAll();
  const float a = m_pContext->fAspect;
  if (m_pContext->bCenterCrop && a > 0.0f) {
    const double minW = e.lo[2] - e.hi[0], maxW = e.hi[2] - e.lo[0], minH = e.lo[3] - e.hi[1],
                 maxH = e.hi[3] - e.lo[1];
    if (minW / a < minH) {
      const double hh = minH * a / 2;
      e.lo[2] = Round(cx + hh), e.hi[0] = Round(cx - hh);
    }
    if (maxH < maxW / a) {
      const double hh = maxH * a / 2;
      e.hi[2] = Round(cx + hh), e.lo[0] = Round(cx - hh);
    }
    if (minH < minW / a) {
      const double hh = minW / a / 2;
      e.lo[3] = Round(cy + hh), e.hi[1] = Round(cy - hh);
    }
    if (maxW / a < maxH) {
      const double hh = maxW / a / 2;
      e.hi[3] = Round(cy + hh), e.lo[1] = Round(cy - hh);
    }
    clampAll();
  }
  return e;
}

void CCropSelection::KeepAspect(Rect& R, int dragged, QPoint c) const {
  const float a = m_pContext->fAspect;
  const Rect& B = m_bounds;
  const double hm = MinExtent() / 2.0;
  double e = 0;
  if (dragged & (kL | kR)) {
    const double room = std::min(B.Bottom() - c.y(), c.y() - B.Top());
    const double wanted = double(R.Right() - R.Left() + 1) / (2.0 * a);
    const double half = Helper::MiddleOfThree(wanted, hm, room);
    R.SetTop(Round(c.y() - half));
    R.SetBottom(Round(c.y() + half));
    // The extent from the fitted rectangle, so the dragged edge follows the
    // pointer on the same event.
    e = double(R.Bottom() - R.Top() + 1) * a;
  } else {
    const double room = std::min(B.Right() - c.x(), c.x() - B.Left());
    const double wanted = Round(a / 2.0 * double(R.Bottom() - R.Top() + 1));
    const double half = Helper::MiddleOfThree(wanted, hm, room);
    R.SetLeft(Round(c.x() - half));
    R.SetRight(Round(c.x() + half));
    e = double(R.Right() - R.Left() + 1) / a;
  }
  if (m_pContext->bCenterCrop) return;
  if (dragged & kL) R.SetLeft(Round(R.Right() - e));
  if (dragged & kT) R.SetTop(Round(R.Bottom() - e));
  if (dragged & kR) R.SetRight(Round(R.Left() + e));
  if (dragged & kB) R.SetBottom(Round(R.Top() + e));
}

void CCropSelection::OnMouseMove(QPoint p, bool noButtons) {
  if (!BoundsValid()) return;
  const int d = DraggedHandle();
  if (d < 0) {
    for (CCropHandle& h : m_apHandles) h.UpdateHover(p, noButtons);
    return;
  }
  CCropHandle& handle = m_apHandles[size_t(d)];
  const Rect& B = m_bounds;
  QPoint q = p - handle.m_dragOffset;
  q = QPoint(Helper::MiddleOfThree(q.x(), B.Left(), B.Right()), Helper::MiddleOfThree(q.y(), B.Top(), B.Bottom()));
  if (handle.m_iEdges == kMove) {
    MoveBy(q.x() - handle.m_center.x(), q.y() - handle.m_center.y());
    return;
  }
  const SEdgeRanges e = CalcEdgeRanges();
  const QPoint c((m_selection.Left() + m_selection.Right()) / 2, (m_selection.Top() + m_selection.Bottom()) / 2);
  int v[4] = {m_selection.Left(), m_selection.Top(), m_selection.Right(), m_selection.Bottom()};
  const int bits[4] = {kL, kT, kR, kB};
  const bool centre = m_pContext->bCenterCrop;
  auto drag = [&](int i) {
    const int coord = i % 2 == 0 ? q.x() : q.y();
    v[i] = Helper::MiddleOfThree(coord, e.lo[i], e.hi[i]);
    if (centre) {
      const int o = (i + 2) % 4;
      const int mid = i % 2 == 0 ? c.x() : c.y();
      v[o] = Helper::MiddleOfThree(2 * mid - v[i], e.lo[o], e.hi[o]);
    }
  };
  if (m_pContext->fAspect > 0.0f) {
    for (int i = 0; i < 4; ++i)
      if (handle.m_iEdges == bits[i]) drag(i);
    Rect R = Spanning(B.Left(), B.Top(), B.Right(), B.Bottom());
    R.Set(v[0], v[1], v[2], v[3]);
    KeepAspect(R, handle.m_iEdges, c);
    v[0] = R.Left(), v[1] = R.Top(), v[2] = R.Right(), v[3] = R.Bottom();
  } else {
    for (int i = 0; i < 4; ++i)
      if (handle.m_iEdges & bits[i]) drag(i);
  }
  m_selection.SetLeft(Helper::MiddleOfThree(v[0], e.lo[0], e.hi[0]));
  m_selection.SetTop(Helper::MiddleOfThree(v[1], e.lo[1], e.hi[1]));
  m_selection.SetRight(Helper::MiddleOfThree(v[2], e.lo[2], e.hi[2]));
  m_selection.SetBottom(Helper::MiddleOfThree(v[3], e.lo[3], e.hi[3]));
}

void CCropSelection::OnMouseRelease(QPoint p, int button, bool noButtons) {
  if (!BoundsValid()) return;
  for (CCropHandle& h : m_apHandles) {
    if (!h.m_bVisible) continue;
    if (GUI::IsLeftButton(button)) {
      h.m_bHover = h.m_bPressed = false;
      h.m_dragOffset = QPoint(0, 0);
    }
    if (noButtons) h.UpdateHover(p, true);
  }
}

void CCropSelection::OnLeave() {
  if (!BoundsValid()) return;
  for (CCropHandle& h : m_apHandles)
    if (h.m_bVisible) {
      h.m_bHover = h.m_bPressed = false;
      h.m_dragOffset = QPoint(0, 0);
    }
}

void CCropSelection::MoveBy(int dx, int dy) {
  const Rect& B = m_bounds;
  const int w = NonNegative(m_selection.Right() - m_selection.Left()),
            h = NonNegative(m_selection.Bottom() - m_selection.Top());
  if ((dx == 0 && dy == 0) || w < 1 || h < 1 || !BoundsValid()) return;
  int l = m_selection.Left() + dx, t = m_selection.Top() + dy, r = m_selection.Right() + dx,
      b = m_selection.Bottom() + dy;
  if (l < B.Left()) l = B.Left(), r = B.Left() + w;
  if (t < B.Top()) t = B.Top(), b = B.Top() + h;
  if (r > B.Right()) r = B.Right(), l = B.Right() - w;
  if (b > B.Bottom()) b = B.Bottom(), t = B.Bottom() - h;
  m_selection.Set(l, t, r, b);
}

// --- Painting --------------------------------------------------------------------------------

void CCropSelection::Paint(QPainter& painter, const SCropGuides& guides) {
  if (!BoundsValid()) return;
  painter.save();
  const int w1 = m_pContext->bLargeScreen ? 2 : 1;
  painter.setPen(QPen(Rgb(unsigned(MP_UI_GetThemeColor5Shade(1))), w1, Qt::DashDotLine));
  const Rect& s = m_selection;
  painter.drawLine(s.Left(), s.Top(), s.Right(), s.Top());
  painter.drawLine(s.Left(), s.Top(), s.Left(), s.Bottom());
  painter.drawLine(s.Right(), s.Bottom(), s.Right(), s.Top());
  painter.drawLine(s.Right(), s.Bottom(), s.Left(), s.Bottom());
  PaintGuides(painter, guides);
  if (DraggedHandle() < 0)
    for (const CCropHandle& h : m_apHandles) h.Paint(painter);
  painter.restore();
}

void CCropSelection::PaintGuides(QPainter& painter, const SCropGuides& guides) {
  if (guides.bCenterEnabled || guides.bCenterCrop) PaintCenterMarks(painter, guides);
  if (guides.iHelperType == 1) PaintSectionLines(painter, guides);
  else if (guides.iHelperType == 2) PaintGoldenSpiral(painter, guides);
}

void CCropSelection::PaintCenterMarks(QPainter& painter, const SCropGuides& guides) const {
  const Rect& s = m_selection;
  const QPoint c(int(std::floor((s.Left() + s.Right()) * 0.5 + 0.5)),
                 int(std::floor((s.Top() + s.Bottom()) * 0.5 + 0.5)));
  const int m = std::min(std::max(0, s.Bottom() - s.Top()), std::max(0, s.Right() - s.Left()));
  const int w1 = m_pContext->bLargeScreen ? 2 : 1;
  if (guides.bCenterEnabled && (guides.iHelperType == 0 || m >= 120)) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Rgb(0x2E2E2E), 5));
    GUI::DrawCircle(&painter, c, 6);
    painter.setPen(QPen(Qt::white, 3));
    GUI::DrawCircle(&painter, c, 6);
    painter.restore();
  }
  if (guides.bCenterCrop && m >= 120) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.5);
    const QPoint corners[4] = {
        {s.Left(), s.Top()}, {s.Right(), s.Top()}, {s.Left(), s.Bottom()}, {s.Right(), s.Bottom()}};
    for (const QPen& pen : {QPen(Rgb(0x2E2E2E), 3), QPen(Qt::white, w1)}) {
      painter.setPen(pen);
      for (QPoint k : corners) {
        QLineF line(c, k);
        const double len = line.length();
        if (len <= 36.0) continue;
        const QPointF unit = (QPointF(k) - QPointF(c)) / len;
        painter.drawLine(QPointF(c) + unit * 18.0, QPointF(k) - unit * 18.0);
      }
    }
    painter.restore();
  }
}

CCropSelection::SSectionLines CCropSelection::SectionLines(float ratio) const {
  const Rect& s = m_selection;
  const float a = Helper::MiddleOfThree(ratio, 0.1f, 0.9f), b = Helper::MiddleOfThree(1.0f - ratio, 0.1f, 0.9f);
  const int W = std::max(0, s.Right() - s.Left()), H = std::max(0, s.Bottom() - s.Top());
  return SSectionLines{s.Left() + Round(W * double(a)), s.Left() + Round(W * double(b)),
                       s.Top() + Round(H * double(a)), s.Top() + Round(H * double(b))};
}

void CCropSelection::PaintSectionLines(QPainter& painter, const SCropGuides& guides) const {
  if (guides.fHelperRatio <= 0.0f) return;
  const Rect& s = m_selection;
  const SSectionLines l = SectionLines(guides.fHelperRatio);
  const int w1 = m_pContext->bLargeScreen ? 2 : 1;
  painter.save();
  painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), w1, Qt::DashLine));
  for (const QLine& line : {QLine(l.xa, s.Top(), l.xa, s.Bottom()), QLine(l.xb, s.Top(), l.xb, s.Bottom()),
                            QLine(s.Left(), l.ya, s.Right(), l.ya), QLine(s.Left(), l.yb, s.Right(), l.yb)})
    GUI::DrawShadowedLine(&painter, line, w1);
  painter.restore();
}

QVector<SSpiralStep> CCropSelection::GoldenSpiral(const SCropGuides& guides) {
  QVector<SSpiralStep> steps;
  const Rect& s = m_selection;
  if (s.Right() - s.Left() < 1 || s.Bottom() - s.Top() < 1) return steps;
  const float p = float(s.Right() - s.Left()) / float(s.Bottom() - s.Top());
  if (m_iSpiralOrientation == 0) m_iSpiralOrientation = p >= 0.95f ? 0 : 1;
  else if (m_iSpiralOrientation == 1) m_iSpiralOrientation = p > 1.05f ? 0 : 1;
  else m_iSpiralOrientation = p >= 1.0f ? 0 : 1;
  SpiralStep(m_iSpiralOrientation, QRect(QPoint(s.Left(), s.Top()), QPoint(s.Right(), s.Bottom())), 0, guides,
             steps);
  return steps;
}

void CCropSelection::SpiralStep(int k, QRect R, int depth, const SCropGuides& g,
                                QVector<SSpiralStep>& steps) const {
  const int l = R.left(), t = R.top(), r = R.right(), b = R.bottom();
  if (l > r || t > b || g.fHelperRatio <= 0.0f || depth >= 32 || std::min(r - l + 1, b - t + 1) < 5) return;
  const float a = Helper::MiddleOfThree(g.fHelperRatio, 0.1f, 0.9f);
  const float bb = Helper::MiddleOfThree(1.0f - g.fHelperRatio, 0.1f, 0.9f);
  const bool fx = g.bHelperFlipX, fy = g.bHelperFlipY;
  auto splitX = [&](float f) { return Helper::MiddleOfThree(l + Round(std::max(0, r - l) * double(f)), l, r); };
  auto splitY = [&](float f) { return Helper::MiddleOfThree(t + Round(std::max(0, b - t) * double(f)), t, b); };
  QRect Q, N;
  switch (k) {
    case 0: {
      const int x = splitX(fx ? a : bb);
      const QRect left(QPoint(l, t), QPoint(x, b)), right(QPoint(x, t), QPoint(r, b));
      Q = fx ? right : left, N = fx ? left : right;
      break;
    }
    case 1: {
      const int y = splitY(fy ? a : bb);
      const QRect top(QPoint(l, t), QPoint(r, y)), bottom(QPoint(l, y), QPoint(r, b));
      Q = fy ? bottom : top, N = fy ? top : bottom;
      break;
    }
    case 2: {
      const int x = splitX(fx ? bb : a);
      const QRect left(QPoint(l, t), QPoint(x, b)), right(QPoint(x, t), QPoint(r, b));
      Q = fx ? left : right, N = fx ? right : left;
      break;
    }
    default: {
      const int y = splitY(fy ? bb : a);
      const QRect top(QPoint(l, t), QPoint(r, y)), bottom(QPoint(l, y), QPoint(r, b));
      Q = fy ? top : bottom, N = fy ? bottom : top;
      break;
    }
  }
  int o = 0;
  if (k == 0 || k == 2) o = fx && !fy ? 1 : (fy && !fx ? -1 : (fx && fy ? 2 : 0));
  else o = fx && !fy ? -1 : (fy && !fx ? 1 : (fx && fy ? 2 : 0));
  if (Q.left() > Q.right() || Q.top() > Q.bottom()) return;
  const int j = Helper::WrapIntIntoRange(k + o, 0, 3);
  const int w = Q.right() - Q.left() + 1, h = Q.bottom() - Q.top() + 1;
  const QPoint shifts[4] = {{0, 0}, {-w, 0}, {-w, -h}, {0, -h}};
  SSpiralStep step;
  step.square = Q;
  step.arcRect = QRect(Q.topLeft() + shifts[j], QSize(2 * w - 1, 2 * h - 1));
  step.startAngle = j * 90;
  step.rest = N;
  steps.push_back(step);
  SpiralStep(Helper::WrapIntIntoRange(k + 1, 0, 3), N, depth + 1, g, steps);
}

void CCropSelection::Outline(QPainter& painter, const QRect& r) {
  const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
  auto horizontal = [&](int y, int x1, int x2) {
    if (m_vDrawnY.contains(y)) return;
    painter.drawLine(x1, y, x2, y);
    m_vDrawnY.push_back(y);
  };
  auto vertical = [&](int x, int y1, int y2) {
    if (m_vDrawnX.contains(x)) return;
    painter.drawLine(x, y1, x, y2);
    m_vDrawnX.push_back(x);
  };
  horizontal(t, l, rr);
  vertical(rr, t, b);
  horizontal(b, rr, l);
  vertical(l, b, t);
}

void CCropSelection::PaintGoldenSpiral(QPainter& painter, const SCropGuides& guides) {
  m_vDrawnX.clear();
  m_vDrawnY.clear();
  const QVector<SSpiralStep> steps = GoldenSpiral(guides);
  const int w1 = m_pContext->bLargeScreen ? 2 : 1;
  painter.save();
  for (const SSpiralStep& s : steps) {
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA4), w1, Qt::DotLine));
    Outline(painter, s.rest);
    Outline(painter, s.square);
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), w1, Qt::DashLine));
    GUI::DrawShadowedArc(&painter, s.arcRect, s.startAngle, 90, w1);
  }
  painter.restore();
}
