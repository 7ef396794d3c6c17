#include "exposure/exposure_display.h"

#include <cstdlib>

#include "core/buffers.h"
#include "core/parameters.h"
#include "image/display.h"
#include "core/taskpool.h"
#include "options/options_store.h"
#include "services/app_services.h"
#include "views/exposure_views.h"
#include "views/histogram.h"

uint32_t* g_pExposureWorkBuffer = nullptr;
uint8_t g_ucFrameColor[3] = {46, 46, 46};

namespace {
uint64_t g_workBufferPixels = 0;
}  // namespace

uint32_t* EnsureExposureWorkBuffer(uint64_t pixels) {
  if (pixels > g_workBufferPixels || !g_pExposureWorkBuffer) {
    MP_FreeLarge(g_pExposureWorkBuffer);
    g_pExposureWorkBuffer = MP_AllocLargeArray<uint32_t>(pixels ? pixels : 1);
    g_workBufferPixels = g_pExposureWorkBuffer ? pixels : 0;
  }
  return g_pExposureWorkBuffer;
}

void FreeExposureWorkBuffer() {
  MP_FreeLarge(g_pExposureWorkBuffer);
  g_pExposureWorkBuffer = nullptr;
  g_workBufferPixels = 0;
}

namespace {

// The work buffer wrapped as an image of the output size, copied out.
QImage Wrap(const uint32_t* buffer, int w, int h) {
  const QImage wrapped(reinterpret_cast<const uchar*>(buffer), w, h, w * 4, QImage::Format_ARGB32);
  return wrapped.copy();
}

}  // namespace

bool AdjustSizeToAspect(int* width, int* height, int referenceWidth, int referenceHeight) {
  const bool given = *width > 0 || *height > 0;
  if (*width > 0 && *width <= referenceWidth && *height > 0 && *height <= referenceHeight) {
    const double w = *width;
    const double h = *height;
    if (w / h >= double(referenceWidth) / double(referenceHeight))
      *width = int(double(referenceWidth) * (h / double(referenceHeight)));
    else *height = int(double(referenceHeight) * (w / double(referenceWidth)));
  } else {
    *width = referenceWidth;
    *height = referenceHeight;
  }
  return given;
}

QImage ScaleRGB48ToPixmap(const uint16_t* image, int width, int height, int targetWidth, int targetHeight) {
  int w = 0;
  int h = 0;
  MP_UI_CalcPreviewReduction(targetWidth, targetHeight, &w, &h);
  if (!image || width < 1 || height < 1 || w < 1 || h < 1) return QImage();
  uint32_t* buffer = EnsureExposureWorkBuffer(uint64_t(w) * uint64_t(h));
  if (!buffer) return QImage();
  // The options' view-gamma box (key "gamma/view"), from the program's settings store.
  const bool viewGamma = SettingsOf(AppServices().pSettings).gammaView && MP_UI_GetExposureEditMode() != 0;
  MP_UI_RenderExposurePreview(float(w), float(h), float(w), float(width), float(height), 0.0f, 0.0f, float(width),
                              float(height), image, buffer, viewGamma ? 1 : 0);
  return Wrap(buffer, w, h);
}

QImage RenderRGB48ToPixmap(const uint16_t* image, int width, int height, int maxWidth, int maxHeight,
                           bool luminance, bool red, bool green, bool blue, bool cumulative) {
  const int w = maxWidth < width ? maxWidth : width;
  const int h = maxHeight < height ? maxHeight : height;
  int ow = 0;
  int oh = 0;
  MP_UI_CalcPreviewReduction(w, h, &ow, &oh);
  if (!image || ow < 1 || oh < 1) return QImage();
  uint32_t* buffer = EnsureExposureWorkBuffer(uint64_t(ow) * uint64_t(oh));
  if (!buffer) return QImage();
  MP_StartTimer();
  MP_UI_RenderModuleImage(image, buffer, ow, width, height, ow, oh, luminance, red, green, blue, cumulative, 1);
  g_ucFrameColor[0] = g_ucFrameColor[1] = g_ucFrameColor[2] = 46;
  return Wrap(buffer, ow, oh);
}
