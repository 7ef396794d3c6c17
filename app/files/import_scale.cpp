#include "files/import_scale.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "core/taskpool.h"
#include "files/image_files.h"
#include "services/exposure_host.h"

namespace {

FREE_IMAGE_FILTER FilterOf(int index) {
  switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
  }
}

}  // namespace

void ImportScaleTarget(const SRawDevelopmentOptions& o, bool filterMode, int w0, int h0, float scale,
                       int fixedWidth, int fixedHeight, float* targetWidth, float* targetHeight) {
  const double percent = filterMode ? 100.0 : o.scalePercent;
  float factor = std::sqrt(float(percent * 0.01));
  if (scale > 0.0f) factor *= scale;
  const int p = int(factor * 100.0f);
  float tw = float(w0), th = float(h0);
  if (!filterMode) {
    if (!o.scaleWidth && !o.scaleHeight) {
      tw = float(int64_t(w0) * p / 100);
      th = float(int64_t(h0) * p / 100);
    } else if (o.scaleWidth && o.scaleHeight) {
      tw = float(o.scaleWidthValue);
      th = float(o.scaleHeightValue);
    } else if (o.scaleWidth) {
      tw = float(o.scaleWidthValue);
      th = float(int(tw / float(std::max(1, w0)) * float(h0) + 0.499f));
    } else {
      th = float(o.scaleHeightValue);
      tw = float(int(th / float(std::max(1, h0)) * float(w0) + 0.499f));
    }
  }
  tw = std::max(tw, 1.0f);
  th = std::max(th, 1.0f);
  if (tw < 32.25f || th < 32.25f) {
    const float f = 32.25f / std::min(tw, th);
    tw *= f;
    th *= f;
  }
  while (tw * th / 1000000.0f > 715.827881f) {
    tw *= 0.995f;
    th *= 0.995f;
  }
  if (fixedWidth > 0 && fixedHeight > 0) {
    tw = float(fixedWidth);
    th = float(fixedHeight);
  }
  *targetWidth = tw;
  *targetHeight = th;
}

FIBITMAP* RescaleImportedBitmap(const SRawDevelopmentOptions& o, bool filterMode, FIBITMAP* bitmap, float scale,
                                int fixedWidth, int fixedHeight) {
  if (!bitmap) return nullptr;
  const int w0 = int(FreeImage_GetWidth(bitmap)), h0 = int(FreeImage_GetHeight(bitmap));
  float tw = 0.0f, th = 0.0f;
  ImportScaleTarget(o, filterMode, w0, h0, scale, fixedWidth, fixedHeight, &tw, &th);
  if (std::fabs(float(w0) - tw) < 1.0f && std::fabs(float(h0) - th) < 1.0f) return bitmap;
  // A JPEG still waiting for its pixels is decoded in full first.
  bitmap = MaterializeBitmap(bitmap);
  if (!bitmap) return nullptr;
  const double start = MP_GetTicks();
  std::cout << "ReScaling Image: " << w0 << "," << h0 << " -> " << int(tw) << "," << int(th) << std::endl;
  FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(tw), int(th), FilterOf(o.scaleFilter));
  if (scaled) {
    std::cout << "Clone Metadata" << std::endl;
    FreeImage_CloneMetadata(scaled, bitmap);
    std::cout << "Unload Source Image" << std::endl;
    FreeImage_Unload(bitmap);
    bitmap = scaled;
  }
  std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedMs(start));
  return bitmap;
}
