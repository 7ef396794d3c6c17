#include "windows/colormodule/cm_image.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "colormodule/cm_effects.h"
#include "image/display.h"
#include "kit/crop_presets.h"
#include "kit/helpers_geometry.h"
#include "kit/helpers_image.h"
#include "kit/painting.h"
#include "kit/screen.h"
#include "mp_types.h"
#include "framework/sp_mask_ops.h"
#include "windows/colormodule/cm_controls.h"
#include "windows/colormodule/cm_layer.h"
#include "windows/colormodule/cm_pages.h"
#include "windows/colormodule/color_module.h"
#include "windows/common/shortcut_manager.h"

namespace ColorModule {

namespace {

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
bool ValidImage(const uint16_t* data, int w, int h) { return data && w >= 1 && h >= 1; }

}  // namespace

// --- Magnifier ------------------------------------------------------------------------

CImage::CNestedCursorZoomLabel::CNestedCursorZoomLabel(CImage* image)
    : QLabel(image, Qt::ToolTip | Qt::WindowStaysOnTopHint),
      m_pImage(image),
      m_imgZoom(7, 7, QImage::Format_RGB32) {
  setFixedSize(141, 141);
  m_imgZoom.fill(Qt::black);
  hide();
}

void CImage::CNestedCursorZoomLabel::Update(QPointF pos) {
  m_imgZoom.fill(Qt::black);
  const QRectF contents = m_pImage->GetContentsRectF();
  const QImage& display = m_pImage->DisplayImage();
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      const QPointF p(pos.x() - 3 + c, pos.y() - 3 + r);
      if (!contents.contains(p) || !m_pImage->ImageRect().contains(p)) continue;
      const QPointF rel = m_pImage->ToRelativeImagePos(p);
      const QPoint px = m_pImage->ToPixelPos(rel);
      QColor colour = m_pImage->NonPickableColor();
      if (m_pImage->IsMouseOverImage() && m_pImage->IsPickable(rel) && display.valid(px))
        colour = display.pixelColor(px);
      m_imgZoom.setPixelColor(c, r, colour);
    }
  repaint();
}

void CImage::CNestedCursorZoomLabel::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = contentsRect();
  const int cw = Helper::RoundToInt(float(r.width()) / 7.0f), ch = Helper::RoundToInt(float(r.height()) / 7.0f);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(r, m_imgZoom);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(QPen(Qt::black, 1));
  for (int i = 0; i <= 7; ++i) {
    p.drawLine(r.left() + i * cw, r.top(), r.left() + i * cw, r.bottom());
    p.drawLine(r.left(), r.top() + i * ch, r.right(), r.top() + i * ch);
  }
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(QRect(QPoint(r.left() + 3 * cw + 1, r.top() + 3 * ch + 1),
                   QPoint(r.left() + 4 * cw - 2, r.top() + 4 * ch - 2)));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.end();
  QLabel::paintEvent(event);
}

// --- View -----------------------------------------------------------------------------

CImage::CImage(CImageControls* controls, CColorModule* module)
    : GUI::CBaseLabel(controls), m_pControls(controls), m_pModule(module) {
  setObjectName(QStringLiteral("color_module_image"));
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  SetMargin(0.0f);
  m_pCursorZoom = new CNestedCursorZoomLabel(this);
  Reset();
}

CImage::~CImage() { CleanUp(); }

void CImage::Reset() {
  m_bMouseOverImage = m_bShowSource = m_bPressed = m_bDragged = m_bDstPicking = false;
  m_fZoom = 1.0f;
  m_fSavedZoom = -1.0f;
  m_fDisplayScale = m_fFitScale = 1.0f;
  m_pntMouse = m_pntOffset = QPointF(0, 0);
  m_pntZoomCenter = QPointF(0.5, 0.5);
  m_sizeFitRatio = QSizeF(1, 1);
  m_pntPress = QPointF();
  m_rectImage = m_rectZoomArea = QRectF();
}

void CImage::CleanUp() {
  std::puts("ColorModule::CImage::CleanUp()");
  m_imgDisplay = QImage();
  m_imgOverlay = QImage();
  m_imgColorWheel = QImage();
  m_bufDisplay.Destroy();
  m_bufMask.Destroy();
  m_bufOverlay.Destroy();
  m_bufColorWheel.Destroy();
}

void CImage::SetShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  struct SEntry {
    const char* name;
    void (CImage::*slot)();
  };
  for (const SEntry& e : {SEntry{"zoomIn", &CImage::OnZoomIn}, SEntry{"zoomOut", &CImage::OnZoomOut},
                          SEntry{"zoom1To1", &CImage::OnZoom1To1}})
    if (QShortcut* s = manager->CreateShortcut(this, QLatin1String(e.name), 0))
      connect(s, &QShortcut::activated, this, e.slot);
}

// Geometry: the image fitted into the drawing area, zoomed around the centre.
void CImage::UpdateGeometry() {
  m_fDisplayScale = m_fFitScale = 1.0f;
  m_pntOffset = QPointF(0, 0);
  m_sizeFitRatio = QSizeF(1, 1);
  m_rectImage = m_rectZoomArea = QRectF();
  const QRectF D = GetDrawRectF();
  const float z = m_fZoom;
  if (z <= 0.0f || D.width() <= 0 || D.height() <= 0 || m_imgDisplay.isNull()) return;
  const float W = float(m_imgDisplay.width()), H = float(m_imgDisplay.height());
  const QSizeF F = Helper::FitSizeKeepAspect(D.size(), QSizeF(W, H), 0);
  if (F.isEmpty()) return;
  m_sizeFitRatio = QSizeF(D.width() / F.width(), D.height() / F.height());
  const QSizeF Z(F.width() * z, F.height() * z);
  auto axis = [](float d, float zs, float& centre) {
    const float free = d - zs, lo = d / 2.0f - zs, hi = d / 2.0f;
    float a = 0.5f, b = 0.5f;
    if (free < 0.0f) {
      a = Clamp((free - lo) / zs, 0.0f, 1.0f);
      b = Clamp(-lo / zs, 0.0f, 1.0f);
    }
    centre = Clamp(centre, std::min(a, b), std::max(a, b));
    return Clamp(lo + (1.0f - centre) * (hi - lo), lo, hi);
  };
  float cx = float(m_pntZoomCenter.x()), cy = float(m_pntZoomCenter.y());
  const float ox = axis(float(D.width()), float(Z.width()), cx);
  const float oy = axis(float(D.height()), float(Z.height()), cy);
  m_pntZoomCenter = QPointF(cx, cy);
  m_pntOffset = QPointF(ox, oy);
  m_rectImage = QRectF(D.x() + ox, D.y() + oy, Z.width(), Z.height());
  if (Z.width() > 0 && Z.height() > 0) {
    const double rx = m_rectImage.x() - D.x(), ry = m_rectImage.y() - D.y();
    const double sx = rx < 0 ? -rx / Z.width() : 0.0, sy = ry < 0 ? -ry / Z.height() : 0.0;
    const double vw = rx < 0 ? D.width() : D.width() - 2 * rx, vh = ry < 0 ? D.height() : D.height() - 2 * ry;
    m_rectZoomArea = QRectF(sx, sy, vw / Z.width(), vh / Z.height());
    m_fDisplayScale = float((Z.width() / W + Z.height() / H) / 2.0);
    m_fFitScale = float((F.width() / W + F.height() / H) / 2.0);
  }
}

float CImage::GetMaxZoom() const {
  const QRectF D = GetDrawRectF();
  if (D.width() <= 0 || D.height() <= 0 || m_imgDisplay.isNull()) return 0.0f;
  const float s = GUI::ScreenSizeStep();
  return std::max(
      1.0f, s * std::max(float(m_imgDisplay.width() / D.width()), float(m_imgDisplay.height() / D.height())));
}

float CImage::GetZoomForScale(float scale) const {
  const QRectF D = GetDrawRectF();
  if (D.width() <= 0 || D.height() <= 0 || m_imgDisplay.isNull()) return 1.0f;
  return std::max(
      1.0f, scale * std::max(float(m_imgDisplay.width() / D.width()), float(m_imgDisplay.height() / D.height())));
}

void CImage::SetZoom(QPointF centre, float zoom) {
  m_pntZoomCenter = centre;
  const float mx = GetMaxZoom();
  m_fZoom = Clamp(zoom, std::min(1.0f, mx), std::max(1.0f, mx));
  if (mx < 1.0f) m_fZoom = std::min(m_fZoom, 1.0f);
  UpdateGeometry();
  Q_EMIT SigSetZoomArea(m_rectZoomArea);
  update();
}

void CImage::ZoomStep(float factor) {
  if (!isVisible()) return;
  SetZoom(m_pntZoomCenter, m_fZoom * factor);
  Q_EMIT SigUpdate(0);
}

void CImage::OnZoomIn() { ZoomStep(1.1f); }
void CImage::OnZoomOut() { ZoomStep(0.9090909f); }
void CImage::OnWheel(int delta) { ZoomStep(delta < 0 ? 0.9090909f : 1.1f); }
void CImage::OnZoom1To1() {
  if (!isVisible()) return;
  SetZoom(m_pntZoomCenter, GetZoomForScale(1.0f));
  Q_EMIT SigUpdate(0);
}

float CImage::GetZoomPosition() const {
  const float L = Helper::LogToBase(1.1f, GetMaxZoom());
  if (L <= 0.0f) return 0.0f;
  return Clamp(Helper::LogToBase(1.1f, m_fZoom) / L, 0.0f, 1.0f);
}

void CImage::SetZoomPosition(float t) {
  const float L = Helper::LogToBase(1.1f, GetMaxZoom());
  const float e = Clamp(t * L, 0.0f, std::max(0.0f, L));
  SetZoom(m_pntZoomCenter, std::pow(1.1f, e));
  Q_EMIT SigUpdate(0);
}

void CImage::OnSetZoomCenter(QPointF centre) {
  if (isVisible()) SetZoom(centre, m_fZoom);
}

void CImage::OnDoubleClick(QPointF pos) {
  if (!isVisible() || !InImage(pos)) return;
  if (Helper::IsEqual(m_fZoom, 1.0f)) SetZoom(ToRelativeImagePos(pos), GetZoomForScale(1.0f));
  else SetZoom(m_pntZoomCenter, 1.0f);
}

// --- Positions ------------------------------------------------------------------------

QPointF CImage::ToRelativeDrawPos(QPointF p) const {
  const QRectF K = GetContentsRectF();
  if (K.width() <= 0 || K.height() <= 0) return QPointF();
  return QPointF(Clamp(float(p.x() / K.width()), 0.0f, 1.0f), Clamp(float(p.y() / K.height()), 0.0f, 1.0f));
}

bool CImage::InImage(QPointF p) const { return GetContentsRectF().contains(p) && m_rectImage.contains(p); }

QPointF CImage::ToRelativeImagePos(QPointF p) const {
  const QRectF R = m_rectImage, K = GetContentsRectF();
  if (R.isEmpty() || K.isEmpty()) return QPointF(-1, -1);
  const QPointF rel = ToRelativeDrawPos(p);
  const float x0 = float(-R.x()), y0 = float(-R.y());
  const float x = Clamp(x0 + float(rel.x()) * float(K.width()), x0, x0 + float(K.width()));
  const float y = Clamp(y0 + float(rel.y()) * float(K.height()), y0, y0 + float(K.height()));
  return QPointF(x / R.width(), y / R.height());
}

QPoint CImage::ToPixelPos(QPointF q) const {
  if (m_imgDisplay.isNull()) return QPoint(0, 0);
  const int W = m_imgDisplay.width(), H = m_imgDisplay.height();
  return QPoint(std::clamp(int(q.x() * W), 0, W - 1), std::clamp(int(q.y() * H), 0, H - 1));
}

QColor CImage::NonPickableColor() const { return m_pModule->DisplayControls()->GetPMColor(); }

bool CImage::IsPickable(QPointF q) const {
  CColorControls* list = m_pModule->ColorControls();
  if (list->IsPickingSrcColor()) {
    if (m_imgOverlay.isNull()) return false;
    const QPoint px = ToPixelPos(q);
    return m_imgOverlay.valid(px) && qAlpha(m_imgOverlay.pixel(px)) < 128;
  }
  if (list->IsPickingDstColor()) {
    if (m_imgDisplay.isNull()) return false;
    const QPoint px = ToPixelPos(q);
    return m_imgDisplay.valid(px) && m_imgDisplay.pixelColor(px).valueF() > 0.0;
  }
  return false;
}

// --- Mouse ----------------------------------------------------------------------------

void CImage::mousePressEvent(QMouseEvent* e) {
  const QPointF pos = e->position();
  const bool over = InImage(pos);
  if (over && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) && !m_bPressed) {
    m_pntPress = ToRelativeDrawPos(pos);
    m_bPressed = true;
    m_bDragged = false;
  }
  if (over && e->button() == Qt::RightButton && !m_bShowSource) {
    m_bShowSource = true;
    Q_EMIT SigUpdate(eUF_DISPLAY_IMAGE);
  }
  GUI::CBaseLabel::mousePressEvent(e);
}

void CImage::mouseMoveEvent(QMouseEvent* e) {
  const QPointF pos = e->position();
  m_pntMouse = pos;
  m_bMouseOverImage = InImage(pos);
  if (m_bPressed && m_fZoom > 0.0f) {
    const QPointF rel = ToRelativeDrawPos(pos);
    QPointF d = rel - m_pntPress;
    m_pntPress = rel;
    d.setX(d.x() * m_sizeFitRatio.width() / m_fZoom);
    d.setY(d.y() * m_sizeFitRatio.height() / m_fZoom);
    SetZoom(m_pntZoomCenter - d, m_fZoom);
    m_bDragged = true;
  }
  Q_EMIT SigUpdate(0);
  GUI::CBaseLabel::mouseMoveEvent(e);
}

void CImage::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF pos = e->position();
  CColorControls* list = m_pModule->ColorControls();
  if (e->button() == Qt::LeftButton && InImage(pos) && !m_bDragged &&
      Helper::IsEqualPoint(ToRelativeDrawPos(pos), m_pntPress)) {
    m_pntMouse = pos;
    m_bMouseOverImage = true;
    const QPointF rel = ToRelativeImagePos(pos);
    const QPoint px = ToPixelPos(rel);
    const bool ok = IsPickable(rel) && m_imgDisplay.valid(px);
    if (list->IsPickingSrcColor()) {
      if (ok) Q_EMIT SigSetSrcColor(m_imgDisplay.pixelColor(px), rel);
    } else if (list->IsPickingDstColor()) {
      if (ok) Q_EMIT SigSetDstColor(m_imgDisplay.pixelColor(px), rel);
    }
  }
  m_bPressed = false;
  if (m_bShowSource) {
    m_bShowSource = false;
    Q_EMIT SigUpdate(eUF_DISPLAY_IMAGE);
  }
  GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CImage::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!m_bDstPicking && InImage(e->position())) {
    OnDoubleClick(e->position());
    Q_EMIT SigUpdate(0);
  }
  GUI::CBaseLabel::mouseDoubleClickEvent(e);
}

void CImage::wheelEvent(QWheelEvent* e) {
  if (!m_bDstPicking) OnWheel(e->angleDelta().y());
  GUI::CBaseLabel::wheelEvent(e);
}

void CImage::leaveEvent(QEvent* e) {
  m_bMouseOverImage = false;
  UpdateCursor();
  UpdateCursorZoom();
  Q_EMIT SigUpdate(0);
  GUI::CBaseLabel::leaveEvent(e);
}

void CImage::hideEvent(QHideEvent* e) {
  m_pCursorZoom->hide();
  if (m_bCursorOverridden) {
    QApplication::restoreOverrideCursor();
    m_bCursorOverridden = false;
  }
  GUI::CBaseLabel::hideEvent(e);
}

// --- Update ---------------------------------------------------------------------------

void CImage::OnUpdate(unsigned flags) {
  CColorControls* list = m_pModule->ColorControls();
  if (flags & eUF_COLOR_WHEEL) CreateColorWheelImage();
  if (flags & eUF_CALC_RESULT) {
    int limit = list->PickSrcIndex();
    if (limit < 0) limit = list->OpenLayerIndex() >= 0 ? list->OpenLayerIndex() + 1 : -1;
    m_pModule->CalcImage(m_pModule->CreateCalcParams(limit, false));
  }
  bool changed = false;
  if (flags & eUF_DISPLAY_IMAGE) changed = CreateDisplayImage();
  if ((flags & eUF_MASK) && CreateMaskOverlay()) changed = true;
  UpdateCursor();
  UpdateCursorZoom();
  if ((flags & eUF_REPAINT) || changed) repaint();
  const QPointF p = mapFromGlobal(QCursor::pos());
  bool valid = false;
  QColor colour(Qt::black);
  if (m_bMouseOverImage) {
    const QPoint px = ToPixelPos(ToRelativeImagePos(p));
    if (m_imgDisplay.valid(px)) {
      colour = m_imgDisplay.pixelColor(px);
      valid = true;
    }
  }
  Q_EMIT SigMouseColor(valid, colour);
}

bool CImage::CreateDisplayImage() {
  if (m_bDstPicking) {
    if (m_imgColorWheel.isNull()) return false;
    // Only the first rebuild of a picking period keeps the user's zoom.
    if (m_fSavedZoom < 0.0f) m_fSavedZoom = m_fZoom;
    m_fZoom = 1.0f;
    m_imgDisplay = m_imgColorWheel;
  } else {
    if (m_fSavedZoom > 0.0f) {
      m_fZoom = m_fSavedZoom;
      m_fSavedZoom = -1.0f;
    }
    int w = 0, h = 0;
    const uint16_t* src = nullptr;
    if (m_bShowSource) {
      src = m_pModule->PostProcessingImage(&w, &h);
    } else {
      Helper::CRGB48Buffer& r = m_pModule->ResultBuffer();
      src = r.Data();
      w = r.Width();
      h = r.Height();
    }
    if (!ValidImage(src, w, h)) return false;
    m_bufDisplay.Create(QSize(w, h), Helper::eCP_ON_CREATE);
    uint32_t* px = m_bufDisplay.HandleClearPolicy();
    MP_MT_ConvertRGB48ToARGB32(w, h, src, px);
    m_imgDisplay = QImage(reinterpret_cast<uchar*>(px), w, h, 4 * w, QImage::Format_ARGB32);
  }
  UpdateGeometry();
  return true;
}

void CImage::CreateColorWheelImage() {
  const QRectF D = GetDrawRectF();
  const int side = int(std::min(D.width(), D.height()));
  std::printf("ColorModule::CImage::CreateColorWheelImage() -> Size: %d\n", side);
  if (side <= 0) throw Helper::CExceptionInvalidParameter();
  m_bufColorWheel.Create(QSize(side, side), Helper::eCP_ON_CREATE);
  uint32_t* px = m_bufColorWheel.HandleClearPolicy();
  std::fill(px, px + size_t(side) * size_t(side), 0u);
  m_imgColorWheel = QImage(reinterpret_cast<uchar*>(px), side, side, 4 * side, QImage::Format_RGB32);
  m_imgColorWheel.fill(Qt::black);
  Helper::DrawColorWheel(m_imgColorWheel, 10.0f, 0.0f, 1.0f, 0.0f, 1.0f, true, true);
}

// --- Masks ----------------------------------------------------------------------------

bool CImage::GeneratePickableMask() {
  std::puts("ColorModule::CImage::GeneratePickableMask()");
  Helper::CRGB48Buffer& r = m_pModule->ResultBuffer();
  if (!ValidImage(r.Data(), r.Width(), r.Height())) return false;
  m_bufMask.Create(r.Size(), Helper::eCP_ON_CREATE);
  uint16_t* mask = m_bufMask.HandleClearPolicy();
  std::fill(mask, mask + size_t(r.Width()) * size_t(r.Height()), uint16_t(0));
  return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, r.Data(), mask, r.Width(), r.Height()) ==
         MP_SUCCESS;
}

bool CImage::CreateModifiedMask() {
  CColorControls* list = m_pModule->ColorControls();
  const int open = list->OpenLayerIndex();
  const std::vector<SColorLayerData> layers = list->GetLayerData();
  if (open < 0 || !layers[size_t(open)].m_bActive) return false;
  Helper::CRGB48Buffer& m = m_pModule->MaskSourceBuffer();
  if (!ValidImage(m.Data(), m.Width(), m.Height())) return false;
  m_bufMask.Create(m.Size(), Helper::eCP_ON_CREATE);
  uint16_t* mask = m_bufMask.HandleClearPolicy();
  std::fill(mask, mask + size_t(m.Width()) * size_t(m.Height()), uint16_t(0));
  if (!m_pModule->CalcImage(m_pModule->CreateCalcParams(open, true))) return false;
  const SColorLayerData& l = layers[size_t(open)];
  return MP_CM_CreateGrey16MaskBySelection(l.m_fSrcHueMin, l.m_fSrcHueMax, l.m_fSrcSatMin, l.m_fSrcSatMax,
                                           l.m_fSrcVal, l.m_fSrcSoftness, l.m_bInverted ? 1 : 0, m.Data(), mask,
                                           m.Width(), m.Height()) == MP_SUCCESS;
}

bool CImage::CreateMaskOverlay() {
  Helper::CRGB48Buffer& r = m_pModule->ResultBuffer();
  Helper::CRGB48Buffer& m = m_pModule->MaskSourceBuffer();
  if (!ValidImage(r.Data(), r.Width(), r.Height()) || !ValidImage(m.Data(), m.Width(), m.Height()) ||
      r.Size() != m.Size())
    return false;
  CColorControls* list = m_pModule->ColorControls();
  QColor colour;
  if (list->IsPickingSrcColor()) {
    if (!GeneratePickableMask()) return false;
    colour = m_pModule->DisplayControls()->GetPMColor();
  } else {
    if (!list->IsShowingModifiedMask() || !CreateModifiedMask()) return false;
    colour = m_pModule->DisplayControls()->GetMMColor();
  }
  const QSize size = m_bufMask.size();
  uint16_t* mask = m_bufMask.HandleClearPolicy();
  if (!mask || size.width() < 1 || size.height() < 1) return false;
  m_bufOverlay.Create(size, Helper::eCP_ON_CREATE);
  uint32_t* px = m_bufOverlay.HandleClearPolicy();
  MP_MT_RenderSPMaskOverlay(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(),
                            size.height(), mask, px, 1, 1.0f, colour.red(), colour.green(), colour.blue());
  m_imgOverlay =
      QImage(reinterpret_cast<uchar*>(px), size.width(), size.height(), 4 * size.width(), QImage::Format_ARGB32);
  return true;
}

void CImage::OnSaveModifiedMask() {
  if (!CreateModifiedMask()) return;
  const QSize size = m_bufMask.size();
  uint16_t* mask = m_bufMask.HandleClearPolicy();
  if (!mask || size.width() < 1 || size.height() < 1) return;
  m_pModule->Host().saveMask(size.width(), size.height(), mask);
}

// --- Cursor and magnifier ---------------------------------------------------------------

void CImage::UpdateCursor() {
  CColorControls* list = m_pModule->ColorControls();
  if (!m_bMouseOverImage || !(list->IsPickingSrcColor() || list->IsPickingDstColor())) {
    if (m_bCursorOverridden) {
      QApplication::restoreOverrideCursor();
      m_bCursorOverridden = false;
    }
    return;
  }
  const QCursor cursor = IsPickable(ToRelativeImagePos(m_pntMouse)) ? QCursor(g_cursorPipette.cursor())
                                                                    : QCursor(Qt::ForbiddenCursor);
  if (!m_bCursorOverridden) {
    QApplication::setOverrideCursor(cursor);
    m_bCursorOverridden = true;
  } else {
    QApplication::changeOverrideCursor(cursor);
  }
}

void CImage::UpdateCursorZoom() {
  if (m_bMouseOverImage && m_fDisplayScale <= 5.0f && m_pModule->ColorControls()->IsPickingSrcColor()) {
    m_pCursorZoom->move(QCursor::pos() + QPoint(10, 10));
    m_pCursorZoom->Update(m_pntMouse);
    m_pCursorZoom->show();
  } else {
    m_pCursorZoom->hide();
  }
}

// --- Painting ---------------------------------------------------------------------------

void CImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF D = GetDrawRectF();
  if (!m_imgDisplay.isNull() && m_rectImage.width() > 0 && m_rectImage.height() > 0 && D.width() > 0 &&
      D.height() > 0) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setOpacity(1.0);
    p.drawImage(m_rectImage, m_imgDisplay);
  }
  CColorControls* list = m_pModule->ColorControls();
  const bool src = list->IsPickingSrcColor(), dst = list->IsPickingDstColor();
  if (!dst && (src || list->IsShowingModifiedMask()) && !m_imgOverlay.isNull() && m_rectImage.width() > 0) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(m_rectImage, m_imgOverlay);
  }
  CColorLayer* picker = src ? list->PickingSrcLayer() : (dst ? list->PickingDstLayer() : nullptr);
  if (picker && (m_rectImage.width() > 0 || m_rectImage.height() > 0)) {
    const QPointF q = src ? picker->m_Data.m_pntSrcImagePosRel : picker->m_Data.m_pntDstImagePosRel;
    if (q.x() >= 0 && q.x() < 1 && q.y() >= 0 && q.y() < 1) {
      const QPoint px = ToPixelPos(q);
      const QPointF c = m_rectImage.topLeft() + QPointF(px) * m_fDisplayScale +
                        QPointF(m_fDisplayScale / 2.0f, m_fDisplayScale / 2.0f);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      p.setPen(QPen(Qt::white, 1));
      GUI::DrawShadowedCross(&p, c, 16.0f, 1);
    }
  }
}

// --- Scroll area and headline button ------------------------------------------------------

CScrollArea::CScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true) {
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

void CScrollArea::VerticalRangeChanged(int, int) { m_iStoredScrollValue = -1; }

void CScrollArea::RestoreScrollPosition() {
  QScrollBar* bar = verticalScrollBar();
  if (m_iStoredScrollValue >= 0 && m_iStoredScrollValue >= bar->minimum() &&
      m_iStoredScrollValue <= bar->maximum() && m_iStoredScrollValue != bar->value())
    bar->setValue(m_iStoredScrollValue);
}

CHeadlineButton::CHeadlineButton(QWidget* parent) : GUI::CPushButton(parent) {
  setFlat(true);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setFixedHeight(GUI::ScaleToScreen(22, 1.0f));
}

void CHeadlineButton::showEvent(QShowEvent* e) {
  SetGreenStyle();
  GUI::CPushButton::showEvent(e);
}

}  // namespace ColorModule
