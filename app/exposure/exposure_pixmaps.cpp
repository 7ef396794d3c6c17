// Pictures of an exposure for the windows: the current image (preview
// buffers in preview mode) or its weights, rendered into the shared display
// buffer and handed out as display images.

#include "core/parameters.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "image/display.h"
#include "image/image_stats.h"
#include "exposure/exposure_display.h"
#include "views/exposure_views.h"

namespace {

void FrameColourFromBorder(int width, int height) {
  if (!g_pExposureWorkBuffer) return;
  MP_GetAverageBorderColor(width, height, reinterpret_cast<const uint8_t*>(g_pExposureWorkBuffer),
                           &g_ucFrameColor[0], &g_ucFrameColor[1], &g_ucFrameColor[2]);
}

// The requested size, or the current size when the request is empty or larger.
void RequestedSize(int mw, int mh, int cw, int ch, int* w, int* h) {
  *w = mw;
  *h = mh;
  if (mw < 1 || mw > cw || mh < 1 || mh > ch) {
    *w = cw;
    *h = ch;
  } else {
    AdjustSizeToAspect(w, h, cw, ch);
  }
}

}  // namespace

QImage IExposure::GetPixmap(int mw, int mh) {
  const int cw = CurrentWidth(), ch = CurrentHeight();
  const bool given = mw > 0 || mh > 0;
  int w = 0, h = 0;
  RequestedSize(mw, mh, cw, ch, &w, &h);
  QImage image;
  if (w < 32 || h < 32) image = ScaleRGB48ToPixmap(m_pPreviewRGB48, m_iPreviewWidth, m_iPreviewHeight, w, h);
  else image = ScaleRGB48ToPixmap(CurrentBuffer(), cw, ch, w, h);
  if (!given && !image.isNull()) FrameColourFromBorder(image.width(), image.height());
  return image;
}

QImage IExposure::GetDisplayPixmap(int mw, int mh, bool s1, bool s2, bool s3, bool s4, bool s5) {
  if (mw < 0 && mh < 0) {
    mw = CurrentWidth();
    mh = CurrentHeight();
  }
  if (mw >= 32 && mh >= 32)
    return RenderRGB48ToPixmap(CurrentBuffer(), CurrentWidth(), CurrentHeight(), mw, mh, s1, s2, s3, s4, s5);
  return RenderRGB48ToPixmap(m_pPreviewRGB48, m_iPreviewWidth, m_iPreviewHeight, mw, mh, s1, s2, s3, s4, s5);
}

QImage CExposure::GetWeightMapPixmap(int mw, int mh) {
  const bool preview = ExposurePreviewMode();
  const int cw = preview ? m_iPreviewWidth : m_iWidth;
  const int ch = preview ? m_iPreviewHeight : m_iHeight;
  const uint16_t* weights = preview ? m_pPreviewWeightMap : m_pWeightMap;
  const int16_t* adjust = preview ? m_pPreviewWeightAdjust : m_pWeightAdjust;
  if (!weights || cw < 1 || ch < 1) return QImage();
  int w = 0, h = 0;
  RequestedSize(mw, mh, cw, ch, &w, &h);
  int ow = 0, oh = 0;
  MP_UI_CalcPreviewReduction(w, h, &ow, &oh);
  if (ow < 1 || oh < 1) return QImage();
  uint32_t* out = EnsureExposureWorkBuffer(uint64_t(ow) * uint64_t(oh));
  if (!out || !adjust) return QImage();
  MP_UI_RenderWeightMap(float(ow), float(oh), float(ow), float(cw), float(ch), 0.0f, 0.0f, float(cw), float(ch),
                        weights, adjust, out);
  if (mw <= 0 && mh <= 0) FrameColourFromBorder(ow, oh);
  const QImage wrapped(reinterpret_cast<const uchar*>(out), ow, oh, ow * 4, QImage::Format_ARGB32);
  return wrapped.copy();
}
