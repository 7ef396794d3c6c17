#include "windows/stencil/stencil_view.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "kit/helpers_geometry.h"
#include "kit/painting.h"
#include "kit/screen.h"
#include "operators/masks/stencil_search.h"
#include "windows/stencil/stencil_painter.h"

namespace {

constexpr unsigned kNone = eMAX_STENCILS;
constexpr float kZoomStep = 1.1f;

bool InsideImage(QPointF p) { return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0; }

float Distance(QPointF a, QPointF b) {
  const float dx = float(a.x() - b.x()), dy = float(a.y() - b.y());
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// --- Handles and slots ---------------------------------------------------------------

void SStencilHandle::UpdateFromMouse(QPointF q, QPointF p, bool leftHeld) {
  const CStencilLabel* view = m_pSlot->m_pOwner;
  if (!view) return;
  const bool showSources = view->Painter() && view->Painter()->IsShowSources();
  if ((InsideImage(p) && m_iKind == eDESTINATION) || showSources || m_pSlot->IsSelected())
    m_bHovered = Distance(q, view->ToWidgetPos(Point())) <= view->PixelRadius(m_pSlot->m_Stencil.fRadiusRel);
  if (m_bSelected && leftHeld) {
    Point() = p - m_GrabOffset;
    if (m_iKind == eSOURCE) m_pSlot->m_Stencil.bFindBestMatch = false;
  }
}

void SStencilHandle::Press(QPointF p, bool left) {
  if (m_bHovered) {
    if (left) {
      m_bSelected = true;
      m_GrabOffset = p - Point();
    }
  } else {
    m_bSelected = false;
    m_GrabOffset = QPointF(0, 0);
  }
}

void SStencilSlot::Press(QPointF p, bool left) {
  if (!m_bInUse || !m_pOwner) return;
  if (m_pOwner->GetSelectedIndex() >= kNone) m_Dst.Press(p, left);
  if (m_pOwner->GetSelectedIndex() >= kNone) m_Src.Press(p, left);
}

void SStencilHandle::Draw(QPainter& painter) const {
  const CStencilLabel* view = m_pSlot->m_pOwner;
  const QPointF c = view->ToWidgetPos(Point());
  const QPoint centre(int(std::lround(c.x())), int(std::lround(c.y())));
  const int radius = int(view->PixelRadius(m_pSlot->m_Stencil.fRadiusRel));
  if (!view->IsEditable()) {
    GUI::DrawShadowedCrossHair(&painter, QPointF(centre), 6.0f, 2);
    return;
  }
  if (m_iKind == eDESTINATION) {
    GUI::DrawShadowedCircle(&painter, centre, radius, 2);
    return;
  }
  static constexpr int kStarts[] = {-11, 34, 79, 124, 169, 214, 259, 304};
  for (int start : kStarts) GUI::DrawShadowedArcAt(&painter, centre, radius, start, 22, 2);
  if (!m_pSlot->m_Stencil.bFindBestMatch) {
    // An X with an open middle marks a source placed by hand.
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) {
        const QPoint corner = centre + QPoint(sx * radius, sy * radius);
        GUI::DrawShadowedLine(&painter, QLine(corner, (corner + centre) / 2), 2);
      }
  }
}

void SStencilSlot::Draw(QPainter& painter) const {
  const CStencilLabel* view = m_pOwner;
  const CStencilPainter* window = view->Painter();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPointF src = view->ToWidgetPos(m_Stencil.fPntSrcPosRel), dst = view->ToWidgetPos(m_Stencil.fPntDstPosRel);
  QLineF line(src, dst);
  if (view->IsEditable()) {
    const double r = view->PixelRadius(m_Stencil.fRadiusRel);
    const double length = line.length();
    const double drawn = std::max(0.0, length - 2.0 * r);
    if (length > 0.0) {
      const QPointF dir = (dst - src) / length;
      line = QLineF(src + dir * r, src + dir * (r + drawn));
    }
  }
  QColor colour(0xA0A0A0);
  if (view->IsEditable()) {
    if (IsSelected()) colour = QColor(0xFFFFFF);
    else if (IsHovered()) colour = QColor(0xE0E064);
  }
  painter.setPen(QPen(colour, 1, Qt::SolidLine));
  if ((window && window->IsShowSources()) || IsHovered() || IsSelected()) {
    GUI::DrawShadowedLine(&painter, line.toLine(), 2);
    m_Src.Draw(painter);
  }
  m_Dst.Draw(painter);
}

// --- The view ---------------------------------------------------------------------------

CStencilLabel::CStencilLabel(CStencilPainter* painter) : GUI::CBaseLabel(painter), m_pPainter(painter) {
  setObjectName(QStringLiteral("stencil_view"));
  SetMargin(3.0f);
  setMouseTracking(true);
  CreateStencilSlots(m_Slots, this);
  ResetView();
}

CStencilLabel::~CStencilLabel() = default;

bool CStencilLabel::HasImage() const { return m_pPainter && m_pPainter->HasImage(); }

void CStencilLabel::ResetView() {
  m_fZoom = 1.0f;
  m_ZoomCenter = QPointF(0.5, 0.5);
  m_FitRatio = QPointF(1.0, 1.0);
  m_bPanning = m_bMouseInView = m_bCompare = false;
  m_LastMouse = m_PanAnchor = m_MouseImagePos = m_MousePixels = QPointF();
}

void CStencilLabel::UpdateGeometry() {
  m_Source = m_Target = QRectF();
  const QRectF D = GetDrawRectF();
  if (D.isEmpty() || !HasImage() || m_fZoom <= 0.0f) return;
  const double W = m_pPainter->ImageWidth(), H = m_pPainter->ImageHeight();
  m_Source = QRectF(0, 0, W, H);
  QRectF T = D;
  const QSizeF fit = Helper::FitSizeKeepAspect(D.size(), QSizeF(W, H), 0);
  T.setSize(fit);
  m_FitRatio = QPointF(D.width() / T.width(), D.height() / T.height());
  T.setSize(QSizeF(T.width() * m_fZoom, T.height() * m_fZoom));
  auto range = [](double drawn, double target, double* lo, double* hi) {
    if (drawn - target >= 0.0) {
      *lo = *hi = 0.5;
      return;
    }
    const double m = (drawn / 2.0) / target;
    *lo = std::clamp(m, 0.0, 1.0);
    *hi = std::clamp(1.0 - m, 0.0, 1.0);
  };
  double x0, x1, y0, y1;
  range(D.width(), T.width(), &x0, &x1);
  range(D.height(), T.height(), &y0, &y1);
  m_CenterRange = QRectF(x0, y0, x1 - x0, y1 - y0);
  m_ZoomCenter.setX(std::clamp(float(m_ZoomCenter.x()), float(x0), float(x1)));
  m_ZoomCenter.setY(std::clamp(float(m_ZoomCenter.y()), float(y0), float(y1)));
  T.moveLeft(D.x() + D.width() / 2.0 - m_ZoomCenter.x() * T.width());
  T.moveTop(D.y() + D.height() / 2.0 - m_ZoomCenter.y() * T.height());
  m_Target = T;
}

bool CStencilLabel::IsEditable() const {
  return 0.009f * float(std::min(m_Target.width(), m_Target.height())) >= 6.0f;
}

float CStencilLabel::PixelRadius(float radiusRel) const {
  return radiusRel * float(std::min(m_Target.width(), m_Target.height()));
}

float CStencilLabel::GetMaxZoom() const {
  const QRectF D = GetDrawRectF();
  if (!HasImage() || D.isEmpty()) return 1.0f;
  const float s = GUI::ScreenSizeStep();
  const float z = std::max(s * float(m_pPainter->ImageWidth()) / float(D.width()),
                           s * float(m_pPainter->ImageHeight()) / float(D.height()));
  return z > 1.0f ? z : 1.0f;
}

void CStencilLabel::SetZoom(float zoom) {
  m_fZoom = std::clamp(zoom, 1.0f, GetMaxZoom());
  UpdateGeometry();
}

void CStencilLabel::SetStartZoom() {
  const QRectF D = GetDrawRectF();
  float zoom = 1.0f;
  if (HasImage() && !D.isEmpty()) {
    const QSizeF fit =
        Helper::FitSizeKeepAspect(D.size(), QSizeF(m_pPainter->ImageWidth(), m_pPainter->ImageHeight()), 0);
    const float z = 666.6667f / float(std::min(fit.width(), fit.height()));
    zoom = z > 1.0f ? z * 1.1f : 1.0f;
  }
  SetZoom(zoom);
}

namespace {
float ZoomSteps(float maxZoom) { return maxZoom < 1.0f ? 0.0f : std::log(maxZoom) / std::log(kZoomStep); }
}  // namespace

void CStencilLabel::SetZoomFraction(float fraction) {
  const float L = ZoomSteps(GetMaxZoom());
  const float e = std::clamp(fraction * L, 0.0f, L);
  SetZoom(std::pow(kZoomStep, e));
}

float CStencilLabel::GetZoomFraction() const {
  const float L = ZoomSteps(GetMaxZoom());
  if (L <= 0.0f) return 0.0f;
  return std::clamp(std::log(m_fZoom) / std::log(kZoomStep) / L, 0.0f, 1.0f);
}

void CStencilLabel::ZoomBy(float factor) {
  if (GetDrawRectF().isEmpty() || m_Source.isEmpty()) return;
  m_fZoom = std::clamp(m_fZoom * factor, 1.0f, GetMaxZoom());
  UpdateGeometry();
}

void CStencilLabel::OnWheel(int delta, QPoint point) {
  ZoomBy(delta < 0 ? 0.9090909f : kZoomStep);
  StoreMouse(QPointF(point));
  if (!IsEditable()) Q_EMIT SigSetNewStencil(false);
  Q_EMIT SigUpdate();
}

void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }
void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnSetZoomCenter(QPointF centre) {
  m_ZoomCenter = centre;
  Q_EMIT SigUpdate();
}

QPointF CStencilLabel::ToWidgetPos(QPointF p) const {
  return QPointF(m_Target.x() + p.x() * m_Target.width(), m_Target.y() + p.y() * m_Target.height());
}

QPointF CStencilLabel::ToImagePos(QPointF q) const {
  if (GetDrawRectF().isEmpty() || m_Target.width() <= 0.0 || m_Target.height() <= 0.0) return QPointF(-1, -1);
  const QRectF c = GetContentsRectF();
  const double x = std::clamp(q.x(), 0.0, c.width()), y = std::clamp(q.y(), 0.0, c.height());
  return QPointF((x - m_Target.x()) / m_Target.width(), (y - m_Target.y()) / m_Target.height());
}

QRectF CStencilLabel::GetVisibleRect() const {
  const QRectF D = GetDrawRectF();
  if (D.isEmpty() || m_Target.width() <= 0.0 || m_Target.height() <= 0.0) return QRectF();
  auto axis = [](double d, double drawn, double target, double* start, double* width) {
    if (d < 0.0) {
      *start = -d / target;
      *width = drawn / target;
    } else {
      *start = 0.0;
      *width = (drawn - 2.0 * d) / target;
    }
  };
  double x, w, y, h;
  axis(m_Target.x() - D.x(), D.width(), m_Target.width(), &x, &w);
  axis(m_Target.y() - D.y(), D.height(), m_Target.height(), &y, &h);
  return QRectF(x, y, w, h);
}

void CStencilLabel::StoreMouse(QPointF q) {
  m_MousePixels = q;
  const QRectF c = GetContentsRectF();
  m_LastMouse = c.width() > 0 && c.height() > 0
                    ? QPointF((q.x() - c.x()) / c.width(), (q.y() - c.y()) / c.height())
                    : QPointF();
  m_MouseImagePos = ToImagePos(q);
}

// --- Selection and hover -----------------------------------------------------------------

unsigned CStencilLabel::GetSelectedIndex() const {
  for (unsigned i = 0; i < kNone; ++i)
    if (m_Slots[i]->m_bInUse && m_Slots[i]->IsSelected()) return i;
  return kNone;
}

unsigned CStencilLabel::GetHoveredIndex() const {
  for (unsigned i = 0; i < kNone; ++i)
    if (m_Slots[i]->m_bInUse && m_Slots[i]->IsHovered()) return i;
  return kNone;
}

void CStencilLabel::ClearSelection() {
  for (auto& slot : m_Slots)
    if (slot->m_bInUse) slot->ClearSelection();
}

void CStencilLabel::SelectStencil(unsigned i) {
  ClearSelection();
  if (i < kNone) m_Slots[i]->m_Dst.m_bSelected = true;
}

void CStencilLabel::UpdateHover(QPointF q, QPointF p, bool leftHeld) {
  for (auto& slot : m_Slots)
    if (slot->m_bInUse) slot->m_Dst.m_bHovered = slot->m_Src.m_bHovered = false;
  const unsigned selected = GetSelectedIndex();
  bool anyHovered = false;
  if (selected < kNone) {
    m_Slots[selected]->m_Dst.UpdateFromMouse(q, p, leftHeld);
    m_Slots[selected]->m_Src.UpdateFromMouse(q, p, leftHeld);
    anyHovered = m_Slots[selected]->IsHovered();
  }
  for (int i = int(kNone) - 1; i >= 0 && !anyHovered; --i) {
    SStencilSlot& slot = *m_Slots[size_t(i)];
    if (!slot.m_bInUse) continue;
    slot.m_Dst.UpdateFromMouse(q, p, leftHeld);
    slot.m_Src.UpdateFromMouse(q, p, leftHeld);
    anyHovered = slot.IsHovered();
  }
}

// --- The stencil set -----------------------------------------------------------------------

unsigned CStencilLabel::GetStencilCount() const {
  unsigned n = 0;
  for (const auto& slot : m_Slots) n += slot->m_bInUse ? 1u : 0u;
  return n;
}

const SStencil& CStencilLabel::GetStencil(unsigned i) {
  if (i < kNone && m_Slots[i]->m_bInUse) return m_Slots[i]->m_Stencil;
  m_Scratch = SStencil();
  return m_Scratch;
}

void CStencilLabel::SetStencil(unsigned i, const SStencil& stencil) {
  if (i >= kNone) return;
  m_Slots[i]->m_Stencil = stencil;
  m_Slots[i]->m_bInUse = true;
}

const SStencilList* CStencilLabel::GetStencils() {
  BuildStencilList(m_Slots, m_List);
  return &m_List;
}

void CStencilLabel::ClampAll(int width, int height) {
  for (auto& slot : m_Slots)
    if (slot->m_bInUse) ClampStencil(slot->m_Stencil, width, height);
}

void CStencilLabel::FindBestMatch(unsigned i) {
  if (i >= kNone || !m_Slots[i]->m_bInUse || !HasImage() || !m_Slots[i]->m_Stencil.bFindBestMatch) return;
  const SStencilList* list = GetStencils();
  if (int(i) >= list->iCount) return;
  MP_SetStencilQuality(m_pPainter->Quality());
  float x = 0.0f, y = 0.0f;
  const int rc =
      MP_StencilFindBestMatch(1.0f, list->iCount, int(i), list->afValues[0], list->afValues[1], list->afValues[4],
                              m_pPainter->ImageWidth(), m_pPainter->ImageHeight(), m_pPainter->Image(), &x, &y);
  SStencil& s = m_Slots[i]->m_Stencil;
  if (rc == 0) s.fPntSrcPosRel = QPointF(double(x), double(y));
  else s.bFindBestMatch = false;
  m_Slots[i]->m_bInUse = true;
  Q_EMIT SigCreatePixmap();
}

void CStencilLabel::RematchDependants(unsigned i) {
  if (i >= kNone || !m_Slots[i]->m_bInUse) return;
  for (unsigned j = 0; j < kNone; ++j) {
    if (j == i || !m_Slots[j]->m_bInUse) continue;
    const SStencil& a = m_Slots[i]->m_Stencil;
    const SStencil& b = m_Slots[j]->m_Stencil;
    const float d = Distance(ToWidgetPos(b.fPntSrcPosRel), ToWidgetPos(a.fPntDstPosRel));
    if (d <= PixelRadius(a.fRadiusRel) + PixelRadius(b.fRadiusRel)) FindBestMatch(j);
  }
}

unsigned CStencilLabel::CreateStencil(QPointF p) {
  const unsigned n = GetStencilCount();
  if (n >= kNone) return kNone;
  SStencilSlot* slot = m_Slots[n].get();
  slot->Reset();
  slot->m_Stencil = m_pPainter ? m_pPainter->Template() : SStencil();
  slot->m_Stencil.fPntDstPosRel = p;
  slot->m_bInUse = true;
  FindBestMatch(n);
  RematchDependants(n);
  SortByRadius();
  for (unsigned i = 0; i < kNone; ++i)
    if (m_Slots[i].get() == slot) return i;
  return n;
}

void CStencilLabel::SortByRadius() {
  for (unsigned i = 0; i + 1 < kNone; ++i) {
    if (!m_Slots[i]->m_bInUse) continue;
    for (unsigned j = i + 1; j < kNone; ++j)
      if (m_Slots[j]->m_bInUse && m_Slots[j]->m_Stencil.fRadiusRel > m_Slots[i]->m_Stencil.fRadiusRel)
        std::swap(m_Slots[i], m_Slots[j]);
  }
}

void CStencilLabel::DeleteSelected() {
  const unsigned s = GetSelectedIndex();
  if (s >= kNone) return;
  for (unsigned k = s; k + 1 < kNone; ++k) {
    m_Slots[k]->Reset();
    m_Slots[k]->m_Stencil = m_Slots[k + 1]->m_Stencil;
    m_Slots[k]->m_bInUse = m_Slots[k + 1]->m_bInUse;
  }
  m_Slots[kNone - 1]->Reset();
  unsigned idx = s;
  for (unsigned t = 0; t < kNone; ++t) {
    idx = idx == 0 ? kNone - 1 : idx - 1;
    if (m_Slots[idx]->m_bInUse) {
      SelectStencil(idx);
      break;
    }
  }
  Q_EMIT SigCreatePixmap();
}

void CStencilLabel::ResetStencils() {
  for (auto& slot : m_Slots) slot->Reset();
}

void CStencilLabel::SelectOther(unsigned start, bool forward) {
  unsigned idx = start;
  for (unsigned t = 0; t < kNone; ++t) {
    if (forward) {
      idx = idx + 1u;
      if (idx >= kNone) idx = 0;
    } else {
      idx = idx - 1u;
      if (idx >= kNone) idx = kNone - 1;
    }
    ClearSelection();
    if (m_Slots[idx]->m_bInUse) {
      SelectStencil(idx);
      return;
    }
  }
}

void CStencilLabel::MoveSelected(int dx, int dy) {
  const unsigned s = GetSelectedIndex();
  if (s >= kNone || !HasImage()) return;
  QPointF& d = m_Slots[s]->m_Stencil.fPntDstPosRel;
  d += QPointF(double(dx) / m_pPainter->ImageWidth(), double(dy) / m_pPainter->ImageHeight());
  if (m_Slots[s]->m_bInUse) {
    FindBestMatch(s);
    RematchDependants(s);
  }
}

// --- Mouse --------------------------------------------------------------------------------

void CStencilLabel::mousePressEvent(QMouseEvent* event) {
  const QPointF q = event->position();
  StoreMouse(q);
  const QPointF p = m_MouseImagePos;
  if (!InsideImage(p)) {
    ClearSelection();
  } else if (event->button() == Qt::LeftButton) {
    ClearSelection();
    if (m_pPainter->IsNewStencilMode()) {
      Q_EMIT SigSetNewStencil(false);
      if (IsEditable()) {
        const unsigned idx = CreateStencil(p);
        if (idx < kNone) {
          UpdateHover(q, p, true);
          m_Slots[idx]->Press(p, true);
        }
      }
    } else if (const unsigned hovered = GetHoveredIndex(); hovered < kNone) {
      if (IsEditable()) m_Slots[hovered]->Press(p, true);
    } else {
      m_PanAnchor = m_LastMouse;
      m_bPanning = true;
    }
  } else if (event->button() == Qt::RightButton) {
    m_bCompare = true;
    Q_EMIT SigCreatePixmap();
  }
  Q_EMIT SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event) {
  StoreMouse(event->position());
  if (m_bPanning && m_fZoom > 0.0f) {
    m_ZoomCenter -= QPointF((m_LastMouse.x() - m_PanAnchor.x()) * m_FitRatio.x() / m_fZoom,
                            (m_LastMouse.y() - m_PanAnchor.y()) * m_FitRatio.y() / m_fZoom);
    m_PanAnchor = m_LastMouse;
  } else if (IsEditable()) {
    UpdateHover(event->position(), m_MouseImagePos, event->buttons() & Qt::LeftButton);
  }
  Q_EMIT SigUpdate();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* event) {
  (void)event;
  const bool wasPanning = m_bPanning;
  if (!wasPanning) {
    const unsigned s = GetSelectedIndex();
    if (s < kNone && m_Slots[s]->m_bInUse) {
      FindBestMatch(s);
      RematchDependants(s);
    }
  }
  m_PanAnchor = QPointF();
  m_bPanning = false;
  const bool wasCompare = m_bCompare;
  m_bCompare = false;
  if (wasCompare || !wasPanning) Q_EMIT SigCreatePixmap();
  Q_EMIT SigUpdate();
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  (void)event;
  const unsigned hovered = GetHoveredIndex();
  if (IsEditable() && hovered < kNone) {
    if (m_Slots[hovered]->GetHoveredHandle() == SStencilHandle::eSOURCE) Q_EMIT SigToggleBestMatch();
    return;
  }
  SetZoom(1.0f);
  Q_EMIT SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* event) {
  OnWheel(event->angleDelta().y(), event->position().toPoint());
  event->accept();
}

// The first layout of the fixed-size window still sizes the view after it
// is shown: the geometry follows at once, so positions map consistently.
void CStencilLabel::resizeEvent(QResizeEvent* event) {
  GUI::CBaseLabel::resizeEvent(event);
  UpdateGeometry();
}

void CStencilLabel::enterEvent(QEnterEvent* event) {
  m_bMouseInView = true;
  Q_EMIT SigUpdate();
  GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent* event) {
  m_bMouseInView = false;
  Q_EMIT SigUpdate();
  GUI::CBaseLabel::leaveEvent(event);
}

// --- Painting -----------------------------------------------------------------------------

void CStencilLabel::DrawStencils(QPainter& painter) const {
  for (int pass = 0; pass < 3; ++pass)
    for (const auto& slot : m_Slots) {
      if (!slot->m_bInUse) continue;
      const int kind = slot->IsSelected() ? 2 : (slot->IsHovered() ? 1 : 0);
      if (kind == pass) slot->Draw(painter);
    }
}

void CStencilLabel::DrawNewStencilCursor(QPainter& painter) const {
  if (!m_pPainter->IsNewStencilMode() || !m_bMouseInView || !InsideImage(m_MouseImagePos)) return;
  const QPointF c = ToWidgetPos(m_MouseImagePos);
  painter.setPen(QPen(QColor(0xFFFFFF), 1, Qt::SolidLine));
  GUI::DrawShadowedCircle(&painter, QPoint(int(std::lround(c.x())), int(std::lround(c.y()))),
                          int(PixelRadius(m_pPainter->Template().fRadiusRel)), 2);
}

void CStencilLabel::paintEvent(QPaintEvent* event) {
  (void)event;
  const QPixmap* pixmap = m_pPainter->GetPixmap(0);
  const QRectF D = GetDrawRectF();
  if (!GUI::IsValidPixmap(pixmap) || D.isEmpty() || m_Target.isEmpty() || m_Source.isEmpty()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(GetContentsRect(), StyleBackgroundColor());
  DrawStyledFrame(&painter);
  painter.setClipRect(D);
  painter.drawPixmap(m_Target, *pixmap, m_Source);
  if (!m_pPainter->IsMouseInside()) return;
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setClipRect(D.intersected(m_Target));
  DrawStencils(painter);
  DrawNewStencilCursor(painter);
}

// --- Navigator ----------------------------------------------------------------------------

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* painter, CStencilLabel* view)
    : GUI::CBaseLabel(painter), m_pPainter(painter), m_pView(view) {
  setObjectName(QStringLiteral("stencil_navigator"));
}

void CStencilPainterRadarLabel::UpdateGeometry() {
  const QRectF c = GetContentsRectF();
  if (c.isEmpty() || !m_pPainter->HasImage()) {
    m_Source = m_Target = QRectF();
    return;
  }
  const double W = m_pPainter->ImageWidth(), H = m_pPainter->ImageHeight();
  m_Source = QRectF(0, 0, W, H);
  const QSizeF t = Helper::FitSizeKeepAspect(QSizeF(c.width() - 6.0, c.height() - 6.0), QSizeF(W, H), 0);
  m_Target = QRectF(std::max(0.0, c.width() - t.width()) / 2.0, std::max(0.0, c.height() - t.height()) / 2.0,
                    t.width(), t.height());
}

QPointF CStencilPainterRadarLabel::ToImagePos(QPointF q) const {
  if (m_Target.width() <= 0.0 || m_Target.height() <= 0.0) return QPointF(-1, -1);
  const QRectF c = GetContentsRectF();
  const double x = std::clamp(q.x(), 0.0, c.width()), y = std::clamp(q.y(), 0.0, c.height());
  return QPointF((x - m_Target.x()) / m_Target.width(), (y - m_Target.y()) / m_Target.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event) {
  m_bPressed = true;
  Q_EMIT SigSetZoomCenter(ToImagePos(event->position()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event) {
  if (m_bPressed) Q_EMIT SigSetZoomCenter(ToImagePos(event->position()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent* event) {
  (void)event;
  m_bPressed = false;
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event) {
  Q_EMIT SigWheel(event->angleDelta().y(), event->position().toPoint());
  event->accept();
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent* event) {
  (void)event;
  const QPixmap* pixmap = m_pPainter->GetPixmap(1);
  if (!GUI::IsValidPixmap(pixmap) || m_Source.isEmpty() || m_Target.isEmpty()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.fillRect(GetContentsRect(), StyleBackgroundColor());
  painter.drawPixmap(m_Target, *pixmap, m_Source);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QPen(QColor(0xFFFFFF), 1, Qt::SolidLine));
  const QRectF v = m_pView->GetVisibleRect();
  QRectF r(m_Target.x() + v.x() * m_Target.width(), m_Target.y() + v.y() * m_Target.height(),
           v.width() * m_Target.width() - 1.0, v.height() * m_Target.height() - 1.0);
  if (r.width() >= 5.0 && r.height() >= 5.0) painter.drawRect(r);
  else GUI::DrawCrossHair(&painter, r.center(), 6.0f);
}
