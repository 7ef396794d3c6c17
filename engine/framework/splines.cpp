#include "framework/splines.h"

#include <string_view>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/splines_tables.h"
#include "mp_params.h"
#include "mp_types.h"

alignas(64) float MP_CurveTable[MP_CURVE_TABLE_SIZE];

namespace {

// An interval width or sweep pivot of exactly 0 is replaced by this guard.
constexpr float kZeroGuard = 0.001f;
// 0x3EAAAA9F, a little below one third.
constexpr float kThird = 0.333333f;

// ---- Control-point tables ---------------------------------------------------
// Working arrays indexed from 1, sized for the largest point count.
constexpr int kTableArray = 504;
static_assert(MP_SPLINE_TABLE_MAX_POINTS + 2 < kTableArray);

struct TableSpline {
  float x[kTableArray], a[kTableArray], h[kTableArray], alpha[kTableArray];
  float l[kTableArray], mu[kTableArray], z[kTableArray];
  float b[kTableArray], c[kTableArray], d[kTableArray];
};

void SolveTable(TableSpline& s, int n, const float* xs, const float* ys) {
  for (int j = 1; j <= n; ++j) {
    s.x[j] = xs[j - 1];
    s.a[j] = ys[j - 1];
  }
  // A zero width is guarded where it is computed, so the right-hand sides
  // stay finite for coinciding knots as well.
  for (int i = 1; i <= n - 1; ++i) {
    s.h[i] = s.x[i + 1] - s.x[i];
    if (s.h[i] == 0.0f) s.h[i] = kZeroGuard;
  }
  for (int i = 2; i <= n - 1; ++i)
    s.alpha[i] = ((s.a[i + 1] * s.h[i - 1] - (s.x[i + 1] - s.x[i - 1]) * s.a[i]) + s.h[i] * s.a[i - 1]) * 3.0f /
                 (s.h[i] * s.h[i - 1]);
  s.l[1] = 1.0f;
  s.mu[1] = 0.0f;
  s.z[1] = 0.0f;
  for (int i = 2; i <= n - 1; ++i) {
    s.l[i] = 2.0f * (s.x[i + 1] - s.x[i - 1]) - s.h[i - 1] * s.mu[i - 1];
    if (s.l[i] == 0.0f) s.l[i] = kZeroGuard;
    const float inv = 1.0f / s.l[i];
    s.mu[i] = inv * s.h[i];
    s.z[i] = (s.alpha[i] - s.h[i - 1] * s.z[i - 1]) * inv;
  }
  s.c[n] = 0.0f;
  for (int j = n - 1; j >= 1; --j) {
    s.c[j] = s.z[j] - s.mu[j] * s.c[j + 1];
    const float inv = 1.0f / s.h[j];
    s.b[j] = (s.a[j + 1] - s.a[j]) * inv - (s.c[j] * 2.0f + s.c[j + 1]) * s.h[j] * kThird;
    s.d[j] = (s.c[j + 1] - s.c[j]) * inv * kThird;
  }
}

// ---- Six-point curves -------------------------------------------------------
constexpr float kFirstKnot = -0.01f;
constexpr float kLastKnot = 1.01f;

// Coefficients by interval 1..6 (index 0 unused); interval 6 is the constant
// y6 from the last knot on.
struct Curve {
  float xp[7], a[7], b[7], c[7], d[7];
};

Curve SolveCurve(float x2, float x3, float x4, float x5, const float y[6]) {
  Curve k{};
  float x[7] = {0.0f, kFirstKnot, x2, x3, x4, x5, kLastKnot};
  float h[6], alpha[6], l[6], mu[6], z[6], c[7];
  for (int j = 1; j <= 6; ++j) {
    k.xp[j] = x[j];
    k.a[j] = y[j - 1];
  }
  for (int i = 1; i <= 5; ++i) {
    h[i] = x[i + 1] - x[i];
    if (h[i] == 0.0f) h[i] = kZeroGuard;
  }
  for (int i = 2; i <= 5; ++i)
    alpha[i] =
        ((k.a[i + 1] * h[i - 1] - (x[i + 1] - x[i - 1]) * k.a[i]) + h[i] * k.a[i - 1]) * 3.0f / (h[i] * h[i - 1]);
  l[1] = 1.0f;
  mu[1] = 0.0f;
  z[1] = 0.0f;
  for (int i = 2; i <= 5; ++i) {
    l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
    if (l[i] == 0.0f) l[i] = kZeroGuard;
    mu[i] = h[i] / l[i];
    z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
  }
  c[6] = 0.0f;
  for (int j = 5; j >= 1; --j) {
    c[j] = z[j] - mu[j] * c[j + 1];
    k.b[j] = (k.a[j + 1] - k.a[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
    k.d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
    k.c[j] = c[j];
  }
  return k;  // b, c, d of interval 6 stay 0
}

// The highest-numbered knot 2..6 at or below x, else interval 1.
inline int Interval(const Curve& k, float x) {
  for (int i = 6; i >= 2; --i)
    if (x >= k.xp[i]) return i;
  return 1;
}

// Horner form, as the tables evaluate it.
inline float EvalTable(const Curve& k, float x) {
  const int i = Interval(k, x);
  const float t = x - k.xp[i];
  return ((k.d[i] * t + k.c[i]) * t + k.b[i]) * t + k.a[i];
}

void Limit(int& first, int& end) {
  if (first < 0) first = 0;
  if (end > MP_CURVE_TABLE_SIZE) end = MP_CURVE_TABLE_SIZE;
}

}  // namespace

bool MP_CalcCubicSplineTable(float xFirst, float xLast, int steps, float* table, int count, const float* xs,
                             const float* ys) {
  if (steps < 0 || !table || !xs || !ys) return false;
  if (count < MP_SPLINE_TABLE_MIN_POINTS || count > MP_SPLINE_TABLE_MAX_POINTS) return false;
  TableSpline s;
  const int n = count;
  SolveTable(s, n, xs, ys);
  const float step = (xLast - xFirst) * (1.0f / float(steps));
  float pos = xFirst;
  int j = 1;
  for (int k = 0; k <= steps; ++k) {
    while (j < n - 1 && pos >= s.x[j + 1]) ++j;
    const float t = pos - s.x[j];
    float v = ((s.d[j] * t + s.c[j]) * t + s.b[j]) * t + s.a[j];
    if (v < 0.0f) v = 0.0f;
    table[k] = v;
    pos += step;
  }
  return true;
}

float MP_CalcCubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6, int clamp) {
  (void)x1;
  (void)x6;
  if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
  const float y[6] = {y1, y2, y3, y4, y5, y6};
  const Curve k = SolveCurve(x2, x3, x4, x5, y);
  const int i = Interval(k, x);
  const float t = x - k.xp[i];
  const float v = k.b[i] * t + k.a[i] + k.c[i] * t * t + k.d[i] * t * t * t;
  return clamp != 0 ? MP_ClampF(v, 0.0f, 1.0f) : v;
}

void MP_CalcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                               float y3, float y4, float y5, float y6, MP_Params* params) {
  (void)x1;
  (void)x6;
  if (!params) return;
  const float y[6] = {y1, y2, y3, y4, y5, y6};
  const Curve k = SolveCurve(x2, x3, x4, x5, y);
  params->xp[0] = -0.02f;
  params->a[0] = params->b[0] = params->c[0] = params->d[0] = 0.0f;
  for (int i = 1; i <= 6; ++i) {
    params->xp[i] = k.xp[i];
    params->a[i] = k.a[i];
    params->b[i] = k.b[i];
    params->c[i] = k.c[i];
    params->d[i] = k.d[i];
  }
}

void MP_CalcSplineLUT(int first, int end, float* table, float x1, float x2, float x3, float x4, float x5, float x6,
                      float y1, float y2, float y3, float y4, float y5, float y6) {
  (void)x1;
  (void)x6;
  if (!table) return;
  Limit(first, end);
  const float y[6] = {y1, y2, y3, y4, y5, y6};
  const Curve k = SolveCurve(x2, x3, x4, x5, y);
  for (int i = first; i < end; ++i) table[i] = MP_ClampF(EvalTable(k, float(i) * MP_U16_TO_FLOAT), 0.0f, 1.0f);
}

void MP_CalcSplineLUT16(int first, int end, uint16_t* table, float x1, float x2, float x3, float x4, float x5,
                        float x6, float y1, float y2, float y3, float y4, float y5, float y6) {
  (void)x1;
  (void)x6;
  if (!table) return;
  Limit(first, end);
  const float y[6] = {y1, y2, y3, y4, y5, y6};
  const Curve k = SolveCurve(x2, x3, x4, x5, y);
  for (int i = first; i < end; ++i) {
    const float v = MP_ClampF(EvalTable(k, float(i) * MP_U16_TO_FLOAT), 0.0f, 1.0f);
    table[i] = uint16_t(MP_TruncToRange(v * 65535.0f, 0, 65535));
  }
}

void MP_CalcDepthSplineLUT(int first, int end, uint32_t* table, int steps, float scale, float x1, float x2,
                           float x3, float x4, float x5, float x6, float y1, float y2, float y3, float y4,
                           float y5, float y6) {
  (void)x1;
  (void)x6;
  if (!table || steps < 1 || first < 0) return;
  const float y[6] = {y1, y2, y3, y4, y5, y6};
  const Curve k = SolveCurve(x2, x3, x4, x5, y);
  const float inv = 1.0f / float(steps);
  for (int i = first; i < end; ++i) {
    const float v = MP_ClampF(EvalTable(k, float(i) * inv), 0.0f, 1.0f);
    table[i] = MP_TruncToRangeU(v * scale, 0xFFFFFFFFu);
  }
}

int MP_GetSplineParameterIndex(const char* name) {
  return name ? MP_SplineRowTable.get(std::string_view(name), int8_t(-1)) : -1;
}

int MP_PrepareSplineCoefficients(const char* name, MP_Params* params) {
  const int s = MP_GetSplineParameterIndex(name);
  if (s < 0 || !params) return -1;
  const float* p = params->p[s];
  MP_CalcSplineCoefficients(p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9], p[11], params);
  return s;
}
