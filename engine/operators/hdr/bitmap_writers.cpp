#include "operators/hdr/bitmap_writers.h"

#include <FreeImage.h>

#include <cmath>

#include "core/parameters.h"
#include "core/taskpool.h"

namespace {

bool FitsFloatRGB(int width, int height, FIBITMAP* bitmap) {
  return bitmap && width > 0 && height > 0 && FreeImage_GetImageType(bitmap) == FIT_RGBF &&
         int(FreeImage_GetWidth(bitmap)) == width && int(FreeImage_GetHeight(bitmap)) == height;
}

template <class Source, class Convert>
void WriteRows(int width, int height, FIBITMAP* bitmap, const Source* source, Convert convert) {
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t y = first; y < end; ++y) {
      float* d = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, int(y)));
      const Source* s = source + size_t(height - 1 - int(y)) * size_t(width) * 3;
      for (size_t i = 0; i < size_t(width) * 3; ++i) d[i] = convert(s[i]);
    }
  });
}

}  // namespace

void MP_MT_RGB16ToFloatBitmap(int width, int height, FIBITMAP* bitmap, const uint16_t* source) {
  if (!source || !FitsFloatRGB(width, height, bitmap)) return;
  const float gamma = MP_UI_GetViewGamma();
  WriteRows(width, height, bitmap, source, [gamma](uint16_t v) { return std::pow(float(v) / 65535.0f, gamma); });
}

void MP_MT_FloatToFloatBitmap(int width, int height, FIBITMAP* bitmap, const float* source) {
  if (!source || !FitsFloatRGB(width, height, bitmap)) return;
  const float gamma = MP_UI_GetViewGamma();
  WriteRows(width, height, bitmap, source, [gamma](float v) { return std::pow(v, gamma); });
}
