#include "batch/batch_preview_decode.h"

#include <FreeImage.h>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <new>

#include "exposure/exposure.h"
#include "files/image_files.h"

int BatchPreviewScale(int width, int height) {
  if (width < 1 || height < 1) return 1;
  // The preview fits width x height into the pixel limit keeping the aspect:
  // its sides are at most sqrt(limit x w / h) and sqrt(limit x h / w).
  const double pixels = double(CExposureBatch::kPreviewMegapixels) * 1e6;
  const double previewW = std::sqrt(pixels * width / height) + 1.0;
  const double previewH = std::sqrt(pixels * height / width) + 1.0;
  constexpr double kMargin = 4.0;
  for (int d : {8, 4, 2}) {
    const int w = (width + d - 1) / d, h = (height + d - 1) / d;
    if (w >= kMargin * previewW && h >= kMargin * previewH) return d;
  }
  return 1;
}

bool DecodeBatchPreview(FIBITMAP* bitmap, SBatchPreviewPixels* out) {
  if (!out) return false;
  out->clear();
  const QString path = DeferredJpegPath(bitmap);
  if (path.isEmpty()) return false;
  const int scale = BatchPreviewScale(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
  if (scale == 1) return false;
  static QSemaphore decodes(std::max(1, QThread::idealThreadCount()));
  decodes.acquire();
  const QSemaphoreReleaser release(decodes);
  bool ok = false;
  try {
    ok = DecodeJpegFileReduced(path, scale, &out->rgb48, &out->width, &out->height);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) out->clear();
  return ok;
}
