#include "image/float_image.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/parameters.h"
#include "core/progress.h"
#include "mp_types.h"

int MP_ConvertRGB48ToFloatImage(MP_FloatConversionRecord* record, int firstRow, int endRow, int progressStep) {
  if (record == nullptr || record->pOutput == nullptr) return MP_ZEROPOINTER;
  if (record->pImage == nullptr || record->pWeightMap == nullptr || record->pWeightAdjust == nullptr)
    return MP_ZEROPOINTER;
  FIBITMAP* out = record->pOutput;
  const int64_t w = record->iWidth, h = record->iHeight;
  if (w < 1 || h < 1 || FreeImage_GetImageType(out) != FIT_RGBF || int64_t(FreeImage_GetWidth(out)) != w ||
      int64_t(FreeImage_GetHeight(out)) != h)
    return MP_NORESOLUTION;
  if (firstRow < 0 || endRow > h || firstRow >= endRow) return MP_NORESOLUTION;

  const float gamma = MP_UI_GetViewGamma();
  float* row = new (std::nothrow) float[size_t(w) * 3];
  if (row == nullptr) return MP_OUTOFMEMORY;
  auto scanline = [&](int64_t y) { return reinterpret_cast<float*>(FreeImage_GetScanLine(out, int(h - 1 - y))); };
  const float fh = float(h);

  // Pass 1: 0..1 floats, and the range of the pixel means.
  float lo = 100000.0f, hi = 0.0f;
  for (int64_t y = firstRow; y < endRow; ++y) {
    if (y % 128 == 0) ProgressUpdate(progressStep, 0.4f * float(y) / fh);
    const uint16_t* src = record->pImage + y * w * 3;
    for (int64_t x = 0; x < w; ++x) {
      const float r = float(src[x * 3]) * MP_U16_TO_FLOAT;
      const float g = float(src[x * 3 + 1]) * MP_U16_TO_FLOAT;
      const float b = float(src[x * 3 + 2]) * MP_U16_TO_FLOAT;
      row[x * 3] = r;
      row[x * 3 + 1] = g;
      row[x * 3 + 2] = b;
      const float m = (r + g + b) / 3.0f;
      lo = std::min(lo, m);
      hi = std::max(hi, m);
    }
    std::memcpy(scanline(y), row, size_t(w) * 3 * sizeof(float));
  }
  delete[] row;
  ProgressUpdate(progressStep, 0.25f);

  // Pass 2: stretch the means to 0..1 and undo the display gamma. Without a
  // range the values stay unstretched (finite), and the caller is told. A
  // range so narrow that a stretched channel overflows under a high gamma is
  // no success either: only finite pixels are worth saving.
  const bool flat = !(hi > lo);
  const float s = flat ? 1.0f : 1.0f / (hi - lo);
  bool finite = true;
  for (int64_t y = firstRow; y < endRow; ++y) {
    if (y % 128 == 0) ProgressUpdate(progressStep, 0.4f + 0.4f * float(y) / fh);
    float* line = scanline(y);
    for (int64_t i = 0; i < w * 3; ++i) {
      line[i] = std::pow(std::max(0.0f, (line[i] - lo) * s), gamma);
      finite = finite && std::isfinite(line[i]);
    }
  }
  ProgressUpdate(progressStep, 0.8f);
  return flat || !finite ? MP_NODYNAMICRANGE : MP_SUCCESS;
}
