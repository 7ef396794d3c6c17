#include "exposure/signed_map.h"

#include <cstring>
#include <vector>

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
    case MP_ZoomPath::Box: {
      // Each destination pixel averages the source pixels [xa, xb) x [ya, yb)
      // (at least one of each). Spans inside the source are summed straight
      // from its rows, the others through the clamped reads; the integer
      // sums and their truncating quotient are the same either way.
      std::vector<int> xa(static_cast<size_t>(dw)), xn(static_cast<size_t>(dw));
      for (int i = 0; i < dw; ++i) {
        const int a = int(x0 + float(i) * sx), b = int(x0 + float(i + 1) * sx);
        xa[size_t(i)] = a;
        xn[size_t(i)] = (b > a ? b : a + 1) - a;
      }
      for (int j = first; j < end; ++j) {
        const int ya = int(y0 + float(j) * sy), yb = int(y0 + float(j + 1) * sy);
        const int ye = yb > ya ? yb : ya + 1;
        const bool rowsInside = ya >= 0 && ye <= sh;
        int16_t* out = destination + size_t(j) * size_t(stride);
        for (int i = 0; i < dw; ++i) {
          const int a = xa[size_t(i)], e = a + xn[size_t(i)];
          const int64_t n = int64_t(ye - ya) * int64_t(e - a);
          int64_t sum = 0;
          if (rowsInside && a >= 0 && e <= sw) {
            for (int y = ya; y < ye; ++y) {
              const int16_t* row = source + size_t(y) * size_t(sw);
              for (int x = a; x < e; ++x) sum += row[x];
            }
          } else {
            for (int y = ya; y < ye; ++y)
              for (int x = a; x < e; ++x) sum += at(x, y);
          }
          // A sum of up to 65535 values of 16 bits fits 32 bits: the cheaper division.
          out[i] = int16_t(n <= 65535 ? int64_t(int32_t(sum) / int32_t(n)) : sum / n);
        }
      }
      break;
    }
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

void MP_TransformSigned16MapRows(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                 float x0, float y0, float x1, float y1, const int16_t* source,
                                 int16_t* destination, int first, int end) {
  first = first < 0 ? 0 : first;
  end = end > int(dstHeight) ? int(dstHeight) : end;
  if (first < end)
    TransformRows(dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1, source, destination, first,
                  end);
}
