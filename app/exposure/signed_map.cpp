#include "exposure/signed_map.h"

#include <cstring>

#include "core/taskpool.h"
#include "image/resample.h"

namespace {

// Rows [first, end) of the destination; every row depends on the source
// alone, so bands of rows give the same map as the whole.
void TransformRows(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight, float x0,
                   float y0, float x1, float y1, const int16_t* source, int16_t* destination, int first, int end) {
  const int dw = int(dstWidth), dh = int(dstHeight), stride = int(dstStride);
  const int sw = int(srcWidth), sh = int(srcHeight);
  if (!source || !destination || dw < 1 || dh < 1 || sw < 1 || sh < 1) return;
  const float sx = (x1 - x0) / float(dw), sy = (y1 - y0) / float(dh);
  auto at = [&](int x, int y) -> int {
    x = x < 0 ? 0 : (x >= sw ? sw - 1 : x);
    y = y < 0 ? 0 : (y >= sh ? sh - 1 : y);
    return source[size_t(y) * size_t(sw) + size_t(x)];
  };
  switch (MP_ChooseZoomPath(dstWidth, dstHeight, x0, y0, x1, y1)) {
    case MP_ZoomPath::Copy:
      for (int j = first; j < end; ++j)
        for (int i = 0; i < dw; ++i)
          destination[size_t(j) * size_t(stride) + size_t(i)] = int16_t(at(int(x0) + i, int(y0) + j));
      break;
    case MP_ZoomPath::Box:
      for (int j = first; j < end; ++j) {
        const int ya = int(y0 + float(j) * sy), yb = int(y0 + float(j + 1) * sy);
        for (int i = 0; i < dw; ++i) {
          const int xa = int(x0 + float(i) * sx), xb = int(x0 + float(i + 1) * sx);
          int64_t sum = 0, n = 0;
          for (int y = ya; y < (yb > ya ? yb : ya + 1); ++y)
            for (int x = xa; x < (xb > xa ? xb : xa + 1); ++x, ++n) sum += at(x, y);
          destination[size_t(j) * size_t(stride) + size_t(i)] = int16_t(sum / (n ? n : 1));
        }
      }
      break;
    case MP_ZoomPath::Bilinear:
      for (int j = first; j < end; ++j) {
        const float fy = y0 + float(j) * sy;
        const int iy = int(fy);
        const float wy = fy - float(iy);
        for (int i = 0; i < dw; ++i) {
          const float fx = x0 + float(i) * sx;
          const int ix = int(fx);
          const float wx = fx - float(ix);
          const float top = float(at(ix, iy)) * (1.0f - wx) + float(at(ix + 1, iy)) * wx;
          const float bottom = float(at(ix, iy + 1)) * (1.0f - wx) + float(at(ix + 1, iy + 1)) * wx;
          destination[size_t(j) * size_t(stride) + size_t(i)] = int16_t(top * (1.0f - wy) + bottom * wy);
        }
      }
      break;
  }
}

}  // namespace

void MP_TransformSigned16Map(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                             float x0, float y0, float x1, float y1, const int16_t* source, int16_t* destination) {
  TransformRows(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination, 0,
                int(dstHeight));
}

void MP_MT_TransformSigned16Map(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                float x0, float y0, float x1, float y1, const int16_t* source,
                                int16_t* destination) {
  const int dh = int(dstHeight);
  if (dh < 1) return;
  MP_ParallelBands(uint32_t(dh), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    TransformRows(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination,
                  int(first), int(end));
  });
}
