#include "operators/hdr/intensity_blend.h"

#include <cmath>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"

void MP_CalcIntensityBlending(const uint16_t* source, uint16_t* destination, int width, int height,
                              float intensity) {
  if (!source || !destination || width < 1 || height < 1) return;
  const int64_t k = int64_t(intensity * 8192.0f);
  const uint64_t rowValues = uint64_t(width) * 3;
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    const uint16_t* s = source + uint64_t(first) * rowValues;
    uint16_t* d = destination + uint64_t(first) * rowValues;
    const uint64_t n = uint64_t(end - first) * rowValues;
    for (uint64_t i = 0; i < n; ++i) {
      const int64_t base = s[i];
      int64_t v = base + (((int64_t(d[i]) - base) * k) >> 13);
      d[i] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
  });
}

namespace {

constexpr float kInv65535 = 1.5259022e-5f;

// Runs row(i) for the grid rows 0 .. count - 1 in bands of at most 64 and
// returns the per-row results added in grid order.
template <class Row>
double SumGridRows(int count, Row&& row) {
  if (count < 1) return 0.0;
  std::vector<double> sums(size_t(count), 0.0);
  const int bands = MP_UI_GetIdealThreadCount() < 64 ? MP_UI_GetIdealThreadCount() : 64;
  MP_ParallelBands(uint32_t(count), bands, [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i) sums[i] = row(int(i));
  });
  double total = 0.0;
  for (double s : sums) total += s;
  return total;
}

void LogEstimate(double start, const char* format, double value) {
  if (MP_UI_GetLogging() == 1 && MP_UI_GetRealtimePreviewRunning() == 0)
    MP_LogAlways(format, MP_GetElapsedMs(start), value);
}

inline int Sum3(const uint16_t* p) { return int(p[0]) + int(p[1]) + int(p[2]); }

}  // namespace

float MP_EstimateDeNoise(int width, int height, const uint16_t* image, int step) {
  if (!image || width < 3 || height < 3) return 0.0f;
  const double start = MP_GetTicks();
  step = step < 1 ? 1 : step;
  const int rows = (height - 2 + step - 1) / step, cols = (width - 2 + step - 1) / step;
  const size_t stride = size_t(width) * 3;
  const double total = SumGridRows(rows, [&](int r) {
    const int y = 1 + r * step;
    const uint16_t* c = image + size_t(y) * stride;
    double sum = 0.0;
    for (int x = 1; x < width - 1; x += step) {
      int m = 0;
      for (int ch = 0; ch < 3; ++ch) {
        const uint16_t* p = c + size_t(x) * 3 + size_t(ch);
        m += 4 * int(p[0]) - 2 * (int(p[-3]) + int(p[3]) + int(p[-int(stride)]) + int(p[stride])) +
             int(p[-int(stride) - 3]) + int(p[-int(stride) + 3]) + int(p[stride - 3]) + int(p[stride + 3]);
      }
      sum += double(m < 0 ? -m : m);
    }
    return sum;
  });
  const double samples = double(rows) * double(cols);
  const double sigma = std::sqrt(1.5707964) * (total * 0.33333 * double(kInv65535)) / (6.0 * samples);
  LogEstimate(start, "%11.4f ms Estimate DeNoise - %f\r\n", sigma);
  return float(10.0 * sigma);
}

float MP_EstimateGamma(int width, int height, const uint16_t* image) {
  if (!image || width < 1 || height < 1) return 0.0f;
  const double start = MP_GetTicks();
  const int rows = (height + 1) / 2, cols = (width + 1) / 2;
  const double total = SumGridRows(rows, [&](int r) {
    const uint16_t* p = image + size_t(2 * r) * size_t(width) * 3;
    double sum = 0.0;
    for (int x = 0; x < width; x += 2) sum += Sum3(p + size_t(x) * 3);
    return sum;
  });
  const double result = total * 0.33333 * double(kInv65535) / (double(rows) * double(cols));
  LogEstimate(start, "%11.4f ms Estimate Gamma - %f\r\n", result);
  return float(result);
}

float MP_EstimateSharpen(int width, int height, int step, const uint16_t* image, int N) {
  const int r = N / 2;
  step = step < 1 ? 1 : step;
  if (!image || N < 1 || width <= 2 * r || height <= 2 * r) return 0.0f;
  const double start = MP_GetTicks();
  const int rows = (height - 2 * r + step - 1) / step, cols = (width - 2 * r + step - 1) / step;
  const int side = 2 * r + 1, offsets = side * side;
  // Per grid row and offset the sum of squared changes.
  std::vector<double> q(size_t(rows) * size_t(offsets), 0.0);
  const size_t stride = size_t(width) * 3;
  SumGridRows(rows, [&](int row) {
    const int y = r + row * step;
    double* out = q.data() + size_t(row) * size_t(offsets);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        double sum = 0.0;
        for (int x = r; x < width - r; x += step) {
          const uint16_t* p = image + size_t(y) * stride + size_t(x) * 3;
          const uint16_t* o = p + std::ptrdiff_t(dy) * std::ptrdiff_t(stride) + dx * 3;
          const double D = double(Sum3(o) - Sum3(p)) * double(kInv65535) * 0.333333;
          sum += D * D;
        }
        out[(dy + r) * side + dx + r] = sum;
      }
    return 0.0;
  });
  const double P = double(rows) * double(cols);
  double result = 0.0;
  for (int k = 0; k < offsets; ++k) {
    double Q = 0.0;
    for (int row = 0; row < rows; ++row) Q += q[size_t(row) * size_t(offsets) + size_t(k)];
    result += std::sqrt(Q) / P;
  }
  result = result / double(N * N) * 10000.0;
  if (MP_UI_GetLogging() == 1 && MP_UI_GetRealtimePreviewRunning() == 0)
    MP_LogAlways("%11.4f ms Estimate Sharpen ImageCompare (NxN:%d) - %f\r\n", MP_GetElapsedMs(start), N, result);
  return float(result);
}
