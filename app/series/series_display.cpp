#include "series/series_display.h"

#include <cstdlib>

#include "core/buffers.h"
#include "core/parameters.h"
#include "image/display.h"
#include "image/resample.h"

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

// Renders the image scaled to outW x outH into the work buffer; an image
// of the display size, copied out of the buffer.
QImage Render(const uint16_t* image, int width, int height, int outW, int outH) {
  if (!image || width < 1 || height < 1 || outW < 1 || outH < 1) return QImage();
  uint32_t* buffer = EnsureExposureWorkBuffer(uint64_t(outW) * uint64_t(outH));
  if (!buffer) return QImage();
  if (outW == width && outH == height) {
    MP_MT_ConvertRGB48ToARGB32(width, height, image, buffer);
  } else {
    uint16_t* scaled = MP_AllocLargeArray<uint16_t>(uint64_t(outW) * uint64_t(outH) * 3);
    if (!scaled) return QImage();
    MP_MT_zoomPictureRect(float(outW), float(outH), float(outW), float(width), float(height), 0.0f,
                          0.0f, float(width), float(height), image, scaled);
    MP_MT_ConvertRGB48ToARGB32(outW, outH, scaled, buffer);
    MP_FreeLarge(scaled);
  }
  const QImage wrapped(reinterpret_cast<const uchar*>(buffer), outW, outH, outW * 4,
                       QImage::Format_ARGB32);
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
    else
      *height = int(double(referenceHeight) * (w / double(referenceWidth)));
  } else {
    *width = referenceWidth;
    *height = referenceHeight;
  }
  return given;
}

QImage ScaleRGB48ToPixmap(const uint16_t* image, int width, int height, int targetWidth,
                          int targetHeight) {
  int w = 0;
  int h = 0;
  MP_UI_CalcPreviewReduction(targetWidth, targetHeight, &w, &h);
  return Render(image, width, height, w, h);
}

QImage RenderRGB48ToPixmap(const uint16_t* image, int width, int height, int maxWidth,
                           int maxHeight, bool, bool, bool, bool, bool) {
  int w = maxWidth < width ? maxWidth : width;
  int h = maxHeight < height ? maxHeight : height;
  int ow = 0;
  int oh = 0;
  MP_UI_CalcPreviewReduction(w, h, &ow, &oh);
  QImage result = Render(image, width, height, ow, oh);
  g_ucFrameColor[0] = g_ucFrameColor[1] = g_ucFrameColor[2] = 46;
  return result;
}
