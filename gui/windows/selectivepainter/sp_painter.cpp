#include "windows/selectivepainter/sp_painter.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "mp_types.h"
#include "operators/masks/create_mask.h"
#include "operators/selective/sp_brush.h"
#include "operators/selective/sp_effects.h"
#include "framework/sp_mask_ops.h"

namespace {
const char* ResultText(int r) {
  switch (r) {
    case 0: return "MP_SUCCESS";
    case -1: return "MP_OUTOFMEMORY";
    case -2: return "MP_ZEROPOINTER";
    default: return "___UNKNOWN___";
  }
}
}  // namespace

CSePa_Painter::CSePa_Painter(CSePa_MaskContainer& masks, ParamOfSelected param, QObject* parent)
    : QObject(parent), m_Masks(masks), m_Param(std::move(param)) {}

void CSePa_Painter::SetActive(int mode, int dataId) {
  std::printf("CSePa_Painter::SetActive() -> Mode: %d - DataId: %d\n", mode, dataId);
  m_iMode = mode;
  m_iDataId = mode == 0 ? -1 : dataId;
  if (mode == 0) m_iStrokeState = 0;
}

void CSePa_Painter::SetStrokeState(int state) {
  m_iStrokeState = state;
  if (state != 1) m_LastDab = QPoint(-1, -1);
}

bool CSePa_Painter::SetImage(const uint16_t* image, int width, int height) {
  m_pImage = nullptr;
  m_iWidth = m_iHeight = 0;
  m_Output = {};
  m_Area.Reset();
  if (!image || width < 1 || height < 1) return false;
  try {
    m_Output.assign(image, image + size_t(width) * size_t(height) * 3);
  } catch (const std::bad_alloc&) {
    return false;
  }
  m_pImage = image;
  m_iWidth = width;
  m_iHeight = height;
  return true;
}

void CSePa_Painter::PrepareData(MP_SPEffectsParams& r, const uint16_t* source, uint16_t* destination, int width,
                                int height) {
  std::memset(&r, 0, sizeof(r));
  for (int32_t& t : r.textureSlot) t = -1;
  r.brushX = r.brushY = -1;
  r.width = uint32_t(std::max(width, 0));
  r.height = uint32_t(std::max(height, 0));
  r.unedited = r.source = source;
  r.destination = destination;
  if (m_Masks.IsReady()) {
    r.maskWidth = uint32_t(m_Masks.MaskWidth());
    r.maskHeight = uint32_t(m_Masks.MaskHeight());
  }
  for (int p = 0; p < MP_SP_EFFECT_SLOTS; ++p) {
    TSePa_MaskBuffer& b =
        m_Masks.GetMaskBuffer(CSePa_MaskDescription(0, CSePa_MaskContainer::GetSubTypeId(0, uint32_t(p))));
    const bool active = b.pState && b.pState->bActive;
    r.effectMask[p] = active ? b.Data() : nullptr;
    r.effectActive[p] = active ? 1 : 0;
    r.effectStrength[p] = b.pState ? std::clamp(b.pState->fIntensity, 0.0f, 1.0f) : 0.0f;
  }

  // A mask of another kind: its plane when active (a plane never painted
  // has no pixels and gives none), its switch and strength.
  auto mask = [&](int kind, int row, const uint16_t*& plane, uint32_t& on,
                  float& strength) -> CSePa_MaskDescription {
    const CSePa_MaskDescription d(uint32_t(kind), OrderedId(kind, row));
    const TSePa_MaskBuffer* b = m_Masks.PeekMaskBuffer(d);
    const bool active = b && b->pState && b->pState->bActive;
    plane = active ? b->Data() : nullptr;
    on = active ? 1 : 0;
    strength = b && b->pState ? std::clamp(b->pState->fIntensity, 0.0f, 1.0f) : 0.0f;
    return d;
  };
  auto valueOf = [](const auto& ranges, const SSePa_MaskParam& p, float SSePa_MaskParam::*field) {
    for (const SSePa_ParamRange& range : ranges)
      if (range.field == field) return range.Value(p.*field);
    return 0.0f;
  };
  // The composite parameters in the engine's fields; the five colour
  // balance values have no field there.
  using Floats8 = float(MP_SPEffectsParams::*)[MP_SP_COMPOSITE_SLOTS];
  static const std::pair<Floats8, float SSePa_MaskParam::*> kComposite[] = {
      {&MP_SPEffectsParams::compositeScale, &SSePa_MaskParam::fMagnification},
      {&MP_SPEffectsParams::compositeScrollH, &SSePa_MaskParam::fScrollH},
      {&MP_SPEffectsParams::compositeScrollV, &SSePa_MaskParam::fScrollV},
      {&MP_SPEffectsParams::compositeDisplacementX, &SSePa_MaskParam::fDistortH},
      {&MP_SPEffectsParams::compositeDisplacementY, &SSePa_MaskParam::fDistortV},
      {&MP_SPEffectsParams::compositeBrightness, &SSePa_MaskParam::fLuminance},
      {&MP_SPEffectsParams::compositeContrast, &SSePa_MaskParam::fContrast},
      {&MP_SPEffectsParams::compositeSaturation, &SSePa_MaskParam::fSaturation},
      {&MP_SPEffectsParams::compositeTemperature, &SSePa_MaskParam::fTemperature},
      {&MP_SPEffectsParams::compositeAspect, &SSePa_MaskParam::fAspect},
  };
  for (int i = 0; i < MP_SP_COMPOSITE_SLOTS; ++i) {
    const CSePa_MaskDescription d = mask(1, i, r.compositeMask[i], r.compositeActive[i], r.compositeStrength[i]);
    if (r.compositeMask[i]) {
      // The slot's own picture when a file was loaded into it, else the
      // default picture (empty: the engine skips the slot).
      const int position = int(CSePa_MaskContainer::GetSubTypePos(1, d.uiSubType));
      if (m_pImages && m_pImages->HasContent(position)) {
        r.compositePicture[i] = m_pImages->GetCompositeImage(position).Data();
      } else if (m_pImages && m_pImages->IsReady()) {
        SSePa_CompositeImage& fallback = m_pImages->DefaultCompositeImage();
        r.compositePicture[i] = fallback.IsValid() ? fallback.Data() : nullptr;
      }
    }
    const SSePa_MaskParam& p = m_Masks.GetMaskParam(d);
    for (const auto& [field, source] : kComposite)
      (r.*field)[i] = valueOf(SSePa_MaskParam::CompositeRanges(), p, source);
    r.compositeTile[i] = p.bTiling ? 1 : 0;
    r.compositeAspectMode[i] = p.bAutoAspect ? 1 : 0;
    r.compositeWidth[i] = uint32_t(std::max(p.iSourceWidth, 0));
    r.compositeHeight[i] = uint32_t(std::max(p.iSourceHeight, 0));
  }

  using Floats16 = float(MP_SPEffectsParams::*)[MP_SP_TEXTURE_SLOTS];
  static const std::pair<Floats16, float SSePa_MaskParam::*> kTexture[] = {
      {&MP_SPEffectsParams::textureScale, &SSePa_MaskParam::fTexScale},
      {&MP_SPEffectsParams::textureStretchX, &SSePa_MaskParam::fTexScaleH},
      {&MP_SPEffectsParams::textureStretchY, &SSePa_MaskParam::fTexScaleV},
      {&MP_SPEffectsParams::textureFadeH, &SSePa_MaskParam::fTexExtraA},
      {&MP_SPEffectsParams::textureFadeV, &SSePa_MaskParam::fTexExtraB},
      {&MP_SPEffectsParams::textureOffsetX, &SSePa_MaskParam::fTexOffsetH},
      {&MP_SPEffectsParams::textureOffsetY, &SSePa_MaskParam::fTexOffsetV},
      {&MP_SPEffectsParams::textureBrightness, &SSePa_MaskParam::fTexLuminance},
      {&MP_SPEffectsParams::textureContrast, &SSePa_MaskParam::fTexContrast},
      {&MP_SPEffectsParams::textureTintR, &SSePa_MaskParam::fTexGammaR},
      {&MP_SPEffectsParams::textureTintG, &SSePa_MaskParam::fTexGammaG},
      {&MP_SPEffectsParams::textureTintB, &SSePa_MaskParam::fTexGammaB},
      {&MP_SPEffectsParams::textureColourMix, &SSePa_MaskParam::fTexColorSource},
      {&MP_SPEffectsParams::texturePhong, &SSePa_MaskParam::fTexSpecularity},
      {&MP_SPEffectsParams::textureRelief, &SSePa_MaskParam::fTexStructure},
      {&MP_SPEffectsParams::textureDisplacementX, &SSePa_MaskParam::fTexDistortH},
      {&MP_SPEffectsParams::textureDisplacementY, &SSePa_MaskParam::fTexDistortV},
  };
  for (int i = 0; i < MP_SP_TEXTURE_SLOTS; ++i) {
    const CSePa_MaskDescription d = mask(2, i, r.textureMask[i], r.textureActive[i], r.textureStrength[i]);
    const SSePa_MaskParam& p = m_Masks.GetMaskParam(d);
    r.textureSlot[i] = p.iTexture;
    r.textureQuality[i] = uint32_t(std::max(p.iTextureAux, 0));
    for (const auto& [field, source] : kTexture)
      (r.*field)[i] = valueOf(SSePa_MaskParam::TextureRanges(), p, source);
  }
}

uint32_t CSePa_Painter::OrderedId(int kind, int row) const {
  const int position = m_fnOrderEntry ? m_fnOrderEntry(kind, row) : row;
  return position < 0 ? 0xFFFFFFFFu : CSePa_MaskContainer::GetSubTypeId(uint32_t(kind), uint32_t(position));
}

int CSePa_Painter::CalcResult(const SSePa_BrushArea& area) {
  if (IsBrushMode())
    std::printf("CSePa_Painter::CalcResult() -> Brush area only: %s\n", area.IsUsable() ? "Yes" : "No");
  MP_SPEffectsParams r;
  PrepareData(r, m_pImage, Result() ? m_Output.data() : nullptr, m_iWidth, m_iHeight);
  if (area.IsUsable()) {
    r.brushX = area.iImageX;
    r.brushY = area.iImageY;
    r.brushRadius = area.fRelativeSize;
  }
  const int result = MP_UI_CalcSPEffects(&r, m_uiEffectGroups);
  std::printf("CSePa_Painter::CalcResult() -> Calculation: %s\n", ResultText(result));
  return result;
}

bool CSePa_Painter::HasActiveMasks() {
  if (!m_Masks.IsReady()) return false;
  auto takesPart = [](const TSePa_MaskBuffer* b) {
    return b && b->pState && b->pState->bActive && b->pState->bHasContent && b->pState->fIntensity > 0.0f;
  };
  for (int p = 0; p < MP_SP_EFFECT_SLOTS; ++p)
    if (takesPart(m_Masks.PeekMaskBuffer(CSePa_MaskDescription(0, uint32_t(p))))) return true;
  for (int kind : {1, 2})
    for (uint32_t p = 0; p < CSePa_MaskContainer::GetSubTypeCapacity(uint32_t(kind)); ++p)
      if (takesPart(m_Masks.PeekMaskBuffer(
              CSePa_MaskDescription(uint32_t(kind), CSePa_MaskContainer::GetSubTypeId(uint32_t(kind), p)))))
        return true;
  return false;
}

bool CSePa_Painter::ApplyTo(uint16_t* image, int width, int height) {
  if (!image || width < 1 || height < 1 || !HasActiveMasks()) return false;
  MP_SPEffectsParams r;
  PrepareData(r, image, image, width, height);
  return MP_UI_CalcSPEffects(&r, m_uiEffectGroups) == MP_SUCCESS;
}

void CSePa_Painter::PreviewBrush(QPoint widget, QPoint image) {
  m_Area.Reset();
  if (!IsBrushMode() || !m_pImage) return;
  if (image.x() < 0 || image.y() < 0 || image.x() >= m_iWidth || image.y() >= m_iHeight) return;
  const SSePa_BrushValues brush = m_Param()->ToBrush();
  MP_MT_PaintSPBrush(brush.iBrushType, image.x(), image.y(), m_iWidth, m_iHeight, m_pImage, brush.fRelativeSize,
                     brush.fOpacity, brush.fEdgeDetect, brush.fSoftness);
  // The preview buffer is kept between dabs. The brush is 0 outside its
  // square, which renders transparent: only the last square is cleared and
  // the new one rendered.
  constexpr int N = MP_SP_BRUSH_SIDE;
  try {
    if (m_Preview.size() != size_t(N) * N) {
      m_Preview.assign(size_t(N) * N, 0u);
      m_rPreview = QRect(0, 0, N, N);
    }
  } catch (const std::bad_alloc&) {
    return;
  }
  const uint16_t* shape = MP_GetSPBrushBuffer();
  if (!shape) return;
  for (int row = m_rPreview.top(); row <= m_rPreview.bottom(); ++row)
    std::fill_n(m_Preview.data() + size_t(row) * N + m_rPreview.left(), m_rPreview.width(), 0u);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  MP_GetSPBrushBounds(&x0, &y0, &x1, &y1);
  m_rPreview = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)).intersected(QRect(0, 0, N, N));
  const QColor c = CSePa_MaskContainer::GetOverlayColor(1);
  if (!m_rPreview.isEmpty())
    MP_MT_RenderSPMaskOverlay(N, N, x0, y0, x1, y1, N, N - y0, shape, m_Preview.data() + size_t(y0) * N + x0, 1,
                              0.25f, c.red(), c.green(), c.blue());
  m_Area.preview = QImage(reinterpret_cast<const uchar*>(m_Preview.data()), MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE,
                          MP_SP_BRUSH_SIDE * 4, QImage::Format_ARGB32);
  m_Area.iWidgetX = widget.x();
  m_Area.iWidgetY = widget.y();
  m_Area.iImageX = image.x();
  m_Area.iImageY = image.y();
  m_Area.iDiameter = int(brush.uiDiameter);
  m_Area.fRelativeSize = brush.fRelativeSize;
  m_Area.bValid = true;
}

int CSePa_Painter::GetStrokeSpacing() const { return std::clamp(int(m_Param()->ToBrush().uiDiameter / 4), 1, 5); }

bool CSePa_Painter::IsDabDue(QPoint p) const {
  if (m_LastDab.x() < 0 || m_LastDab.y() < 0) return true;
  const int s = GetStrokeSpacing();
  const int dx = p.x() - m_LastDab.x(), dy = p.y() - m_LastDab.y();
  return dx * dx + dy * dy >= s * s;
}

bool CSePa_Painter::PaintStroke() {
  if (!IsBrushMode() || m_iStrokeState != 1 || !m_Masks.HasValidSelection()) return false;
  TSePa_MaskBuffer& b = m_Masks.GetMaskBuffer(m_Masks.Selected());
  if (!b.IsValid() || !m_Area.IsUsable()) return false;
  const QPoint at(m_Area.iImageX, m_Area.iImageY);
  if (!IsDabDue(at)) return false;
  const SSePa_BrushValues brush = m_Param()->ToBrush();
  const uint16_t value = uint16_t(std::clamp<long>(std::lround(65535.0 * double(brush.fOpacity)), 0, 65535));
  // The dab lies in picture pixels; the mask has the picture's resolution.
  const int x = m_Area.iImageX, y = m_Area.iImageY;
  switch (m_iMode) {
    case 1: MP_SPGrey16Fill(x, y, b.iWidth, b.iHeight, b.Data()); break;
    case 2: MP_SPGrey16FillValue(x, y, b.iWidth, b.iHeight, b.Data(), value); break;
    case 3: MP_SPGrey16Erase(x, y, b.iWidth, b.iHeight, b.Data()); break;
    case 4: MP_SPGrey16EraseValue(x, y, b.iWidth, b.iHeight, b.Data(), value); break;
    case 5: MP_MT_RestoreSPMaskArea(x, y, b.iWidth, b.iHeight, b.Data()); break;
    default: return false;
  }
  m_Masks.MarkSelectedMaskChanged(m_Area);
  m_LastDab = at;
  return true;
}

void CSePa_Painter::PickMask(QPoint p, bool preview) {
  TSePa_MaskBuffer* target = nullptr;
  if (preview) {
    target = &m_Masks.PickPlane();
  } else {
    if (m_iStrokeState != 2 || !m_Masks.HasValidSelection()) return;
    target = &m_Masks.GetMaskBuffer(m_Masks.Selected());
  }
  if (!target->IsValid() || !m_pImage) return;
  const SSePa_BrushValues brush = m_Param()->ToBrush();
  if (p.x() >= 0 && p.y() >= 0 && p.x() < m_iWidth && p.y() < m_iHeight) {
    // The pick analyses the picture at the mask's resolution.
    if (target->iWidth != m_iWidth || target->iHeight != m_iHeight) return;
    MP_UI_CreateMaskAtPos(brush.iPickMode, preview ? 0 : 1, p.x(), p.y(), target->iWidth, target->iHeight,
                          target->Data(), m_pImage, brush.fTolerance);
    if (preview) m_Masks.ShowPickOverlay();
    else m_Masks.MarkSelectedMaskChanged(SSePa_BrushArea());
  } else if (preview) {
    m_Masks.ClearOverlayMask();
  }
}
