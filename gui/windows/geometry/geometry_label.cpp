#include "windows/geometry/geometry_label.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

#include "kit/painting.h"
#include "kit/pixmap_request.h"
#include "kit/screen.h"
#include "views/framed_views.h"

CGeometryLabel::CGeometryLabel(QWidget* parent) : GUI::CBaseLabel(parent) {
  setObjectName(QStringLiteral("geometry_painter_view"));
  setMouseTracking(true);
  m_Set.m_Frame.bLarge = GUI::IsLargeScreen();
}

CGeometryLabel::~CGeometryLabel() = default;

bool CGeometryLabel::HasPixmap() const {
  const QPixmap p = pixmap();
  return GUI::IsValidPixmap(&p);
}

void CGeometryLabel::TakeImageSize() {
  int w = 0, h = 0;
  if (!m_source || !m_source(&w, &h)) w = h = 0;
  SetImageSize(w, h);
}

void CGeometryLabel::UpdateImage() {
  if (m_iImageWidth < 1 || m_iImageHeight < 1 || !m_source) return;
  int w = 0, h = 0;
  const uint16_t* image = m_source(&w, &h);
  // The image on display must be the one the window was shown with.
  if (!image || w != m_iImageWidth || h != m_iImageHeight) return;
  const int cw = contentsRect().width(), ch = contentsRect().height();
  if (cw < 13 || ch < 13) return;
  const int vw = cw - 2 * kMargin, vh = ch - 2 * kMargin;
  int l = 0, t = 0, r = 0, b = 0;
  if (!MP_UI_RenderGeometryOverlay(vw, vh, w, h, &l, &t, &r, &b)) return;
  Helper::SRangeRect<int>& I = m_Set.m_Frame.rcImage;
  I.SetHorizontalBounds(kMargin, vw + kMargin - 1);
  I.SetVerticalBounds(kMargin, vh + kMargin - 1);
  I.Set(l + kMargin, t + kMargin, r + kMargin, b + kMargin);
  Helper::SRangeRect<int>& A = m_Set.m_Frame.rcActive;
  A.SetHorizontalBounds(0, cw - 1);
  A.SetVerticalBounds(0, ch - 1);
  A.Set(I.Left() - kMargin, I.Top() - kMargin, I.Right() + kMargin, I.Bottom() + kMargin);
  m_Set.PlaceHandles();
  const float* overlay = nullptr;
  int count = 0;
  if (m_bMouseInside && m_Set.m_Frame.iDisplayMode != 0) {
    std::memset(m_afOverlay, 0, sizeof(m_afOverlay));
    m_Set.WriteToArray(m_afOverlay);
    overlay = m_afOverlay;
    count = kGeometryFloats;
  }
  try {
    m_ViewBuffer.tCreate(uint64_t(vw) * uint64_t(vh), Helper::eCP_ON_CREATE);
  } catch (const std::exception&) {
    return;  // no memory: the last picture stays
  }
  unsigned int* pixels = m_ViewBuffer.HandleClearPolicy();
  if (!pixels || !MP_MT_RenderGeometryView(vw, vh, pixels, w, h, image, overlay, count, m_fOverlayFactor)) return;
  const QImage picture(reinterpret_cast<const uchar*>(pixels), vw, vh, vw * 4, QImage::Format_ARGB32);
  SPixmapFromImage request(&picture);
  setPixmap(request.pixmap);
}

void CGeometryLabel::AdvancePhase(float ms) {
  if (!HasPixmap()) return;
  m_fPhase = std::fmod(m_fPhase + ms, 2000.0f);
  if (m_fPhase < 0.0f) m_fPhase = 0.0f;
}

void CGeometryLabel::paintEvent(QPaintEvent*) {
  const QPixmap p = pixmap();
  if (!GUI::IsValidPixmap(&p)) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(kMargin, kMargin, p);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!m_bMouseInside) return;
  for (int i = 0; i < kGeometrySlots; ++i) m_Set.At(i)->Paint(painter, m_fPhase);
}

void CGeometryLabel::mousePressEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_Set.MousePress(event->position().toPoint(), int(event->button()));
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_Set.MouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_Set.MouseRelease(event->position().toPoint(), int(event->button()), event->buttons() == Qt::NoButton);
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event) {
  if (HasPixmap()) {
    m_Set.ClearHover();
    Q_EMIT SigUpdate();
  }
  GUI::CBaseLabel::leaveEvent(event);
}
