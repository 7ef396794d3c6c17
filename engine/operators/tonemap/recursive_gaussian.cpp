// Recursive Gaussian: coefficients, line filters and the line worker.
#include "operators/tonemap/recursive_gaussian.h"

#include <cmath>

void MP_RetinexScales(float* table, int n, float s) {
  const float div = 1.0f > float(n - 1) ? 1.0f : float(n - 1);
  for (int i = 0; i < n; ++i) {
    const float f = float(i) / div;
    table[i] = f * f * (s * 0.5f) + 2.0f;
  }
}

void MP_CalcGaussRecursiveCoefs(MP_GaussRecursiveCoefs* c, float sigma) {
  float q;
  if (sigma >= 2.5f) q = 0.98711f * sigma - 0.96330f;
  else if (sigma >= 0.5f) q = 3.97156f - 4.14554f * float(std::sqrt(double(1.0f - 0.26891f * sigma)));
  else q = 0.1147705f;
  const float q2 = q * q, q3 = q * q * q;
  c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
  c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
  c->b2 = -(1.4281f * q2 + 1.26661f * q3);
  c->b3 = 0.422205f * q3;
  c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
}

namespace {

// Lanes 0..g-1 of a group of G lines whose samples lie `stride` floats
// apart and whose lanes lie `lane` floats apart; w1 and w2 hold (n + 3) x G
// values. Each lane runs the line filter's operations in its order; the
// lanes are independent, so the feedback of G lines runs side by side.
//
// The recursion runs in double precision, with B recomputed in double from
// b0..b3: for large sigmas the feedback terms nearly cancel (B is about
// 2e-6 at sigma 127), and in single precision the response would lose its
// unit gain (by 2.4 %) and its centre (by 1.3 pixels).
template <int G>
void FilterGroup(const float* in, float* out, double* w1, double* w2, int n, int stride, int64_t lane, int g,
                 const MP_GaussRecursiveCoefs& c) {
  const double b1 = c.b1, b2 = c.b2, b3 = c.b3, r = 1.0 / double(c.b0);
  const double B = 1.0 - (b1 + b2 + b3) / double(c.b0);
  for (int l = 0; l < g; ++l) w1[l] = w1[G + l] = w1[2 * G + l] = in[l * lane];
  for (int i = 0; i < n; ++i) {
    const float* x = in + int64_t(i) * stride;
    double* o = w1 + int64_t(i + 3) * G;
    const double* a = o - G;
    const double* b = o - 2 * G;
    const double* d = o - 3 * G;
    for (int l = 0; l < g; ++l) o[l] = (b1 * a[l] + b2 * b[l] + b3 * d[l]) * r + B * double(x[l * lane]);
  }
  const double* last = w1 + int64_t(n + 2) * G;
  for (int l = 0; l < g; ++l)
    w2[int64_t(n) * G + l] = w2[int64_t(n + 1) * G + l] = w2[int64_t(n + 2) * G + l] = last[l];
  for (int i = n - 1; i >= 0; --i) {
    double* y = w2 + int64_t(i) * G;
    const double* a = y + G;
    const double* b = y + 2 * G;
    const double* d = y + 3 * G;
    const double* f = w1 + int64_t(i + 3) * G;
    float* o = out + int64_t(i) * stride;
    for (int l = 0; l < g; ++l) {
      const double v = (b1 * a[l] + b2 * b[l] + b3 * d[l]) * r + B * f[l];
      y[l] = v;
      o[l * lane] = float(v);
    }
  }
}

}  // namespace

void MP_GaussRecursiveLineStrided(const float* in, float* out, double* w1, double* w2, int n, int stride,
                                  const MP_GaussRecursiveCoefs* c) {
  if (n < 1) return;
  FilterGroup<1>(in, out, w1, w2, n, stride, 0, 1, *c);
}

void MP_GaussRecursiveLine(const float* in, float* out, double* w1, double* w2, int n,
                           const MP_GaussRecursiveCoefs* c) {
  MP_GaussRecursiveLineStrided(in, out, w1, w2, n, 1, c);
}

uint64_t MP_GaussLineBufferValues(int width, int height) {
  const uint64_t m = uint64_t(width > height ? width : height) + 3u;
  return m * MP_GAUSS_LINE_GROUP;
}

void MP_MT_GaussRecursiveLinesWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const MP_GaussLinesJob*>(t.pJob);
  double* w1 = reinterpret_cast<double*>(t.pUserA);
  double* w2 = reinterpret_cast<double*>(t.pUserB);
  const int n = j.lineLength;
  // Adjacent lines side by side: columns read whole cache lines per step,
  // rows run the feedback of several lines at once.
  for (uint32_t l = t.iFirstRow; l < t.iEndRow; l += MP_GAUSS_LINE_GROUP) {
    const int g = int(t.iEndRow - l < uint32_t(MP_GAUSS_LINE_GROUP) ? t.iEndRow - l : MP_GAUSS_LINE_GROUP);
    const int64_t at = int64_t(l) * j.lineStride;
    FilterGroup<MP_GAUSS_LINE_GROUP>(j.source + at, j.destination + at, w1, w2, n, j.elementStride, j.lineStride,
                                     g, *j.coefs);
  }
}
