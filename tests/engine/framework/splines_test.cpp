// Control-point spline tables and the six-point operator curves.
#include "framework/splines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "mp_params.h"

namespace {

// The six-point curve with interior knots kx and values ky (end knots fixed).
struct Curve6 {
  float x[6];
  float y[6];
  float At(float v, int clamp = 1) const {
    return MP_CalcCubicSpline(v, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5], clamp);
  }
  std::vector<float> Lut() const {
    std::vector<float> t(MP_CURVE_TABLE_SIZE, -7.0f);
    MP_CalcSplineLUT(0, MP_CURVE_TABLE_SIZE, t.data(), x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3],
                     y[4], y[5]);
    return t;
  }
  std::vector<uint16_t> Lut16() const {
    std::vector<uint16_t> t(MP_CURVE_TABLE_SIZE);
    MP_CalcSplineLUT16(0, MP_CURVE_TABLE_SIZE, t.data(), x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2],
                       y[3], y[4], y[5]);
    return t;
  }
};

const Curve6 kIdentity{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}};

}  // namespace

TEST(SplineTable, StraightLinesStayStraight) {
  {
    const float xs[] = {0, 1}, ys[] = {0, 1};
    float t[5];
    ASSERT_TRUE(MP_CalcCubicSplineTable(0, 1, 4, t, 2, xs, ys));
    const float want[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(t[i], want[i]) << i;
  }
  {
    const float xs[] = {0, 0.5f, 1}, ys[] = {0, 0.5f, 1};
    float t[11];
    ASSERT_TRUE(MP_CalcCubicSplineTable(0, 1, 10, t, 3, xs, ys));
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(t[i], 0.1f * float(i), 1e-6f) << i;
  }
  // Beyond the knots the end intervals extrapolate; below 0 is stored as 0.
  const float xs[] = {0, 1}, ys[] = {0, 1};
  float t[3];
  ASSERT_TRUE(MP_CalcCubicSplineTable(-1, 3, 2, t, 2, xs, ys));
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_FLOAT_EQ(t[1], 1.0f);
  EXPECT_FLOAT_EQ(t[2], 3.0f);  // no upper clamp
}

TEST(SplineTable, UndershootIsClampedAtZeroAndTheFullTableIsWritten) {
  const float xs[] = {0, 0.2f, 0.25f, 0.3f, 1}, ys[] = {1, 0, 0, 1, 1};
  std::vector<float> t(65537, -5.0f);
  ASSERT_TRUE(MP_CalcCubicSplineTable(0, 1, 65535, t.data(), 5, xs, ys));
  float lowest = 1;
  for (int i = 0; i <= 65535; ++i) {
    ASSERT_GE(t[i], 0.0f) << i;
    lowest = std::fmin(lowest, t[i]);
  }
  EXPECT_EQ(lowest, 0.0f);
  EXPECT_EQ(t[65536], -5.0f);  // exactly steps + 1 entries
}

TEST(SplineTable, PointCountsOutsideTheWorkingArraysAreRefused) {
  std::vector<float> xs(600), ys(600, 0.5f);
  for (size_t i = 0; i < xs.size(); ++i) xs[i] = float(i);
  std::vector<float> t(11, -1.0f);
  EXPECT_TRUE(MP_CalcCubicSplineTable(0, 500, 10, t.data(), 501, xs.data(), ys.data()));
  EXPECT_FLOAT_EQ(t[3], 0.5f);
  std::fill(t.begin(), t.end(), -1.0f);
  for (int count : {502, 600, 1, 0, -3})
    EXPECT_FALSE(MP_CalcCubicSplineTable(0, 1, 10, t.data(), count, xs.data(), ys.data())) << count;
  EXPECT_FALSE(MP_CalcCubicSplineTable(0, 1, -1, t.data(), 2, xs.data(), ys.data()));
  EXPECT_FALSE(MP_CalcCubicSplineTable(0, 1, 10, nullptr, 2, xs.data(), ys.data()));
  for (float v : t) EXPECT_EQ(v, -1.0f);  // nothing written
  // Coinciding knots give finite values.
  const float cx[] = {0, 0.5f, 0.5f, 1}, cy[] = {0, 0.2f, 0.8f, 1};
  ASSERT_TRUE(MP_CalcCubicSplineTable(0, 1, 10, t.data(), 4, cx, cy));
  for (float v : t) EXPECT_TRUE(std::isfinite(v));
}

TEST(Curve, FlatCurvesAndTheIdentity) {
  const Curve6 flat{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}};
  for (float x : {-1.0f, 0.0f, 0.37f, 1.0f, 2.0f}) EXPECT_EQ(flat.At(x), 0.3f);
  const Curve6 loud{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {3, 3, 3, 3, 3, 3}};
  EXPECT_EQ(loud.At(0.5f), 3.0f);  // equal values return y1 unclamped
  for (float v : flat.Lut()) ASSERT_NEAR(v, 0.3f, 1e-6f);
  for (uint16_t v : flat.Lut16()) ASSERT_EQ(v, 19660);

  const auto t = kIdentity.Lut();
  for (int i = 0; i < MP_CURVE_TABLE_SIZE; ++i) ASSERT_NEAR(t[i], float(i) / 65535.0f, 2e-6f) << i;
  EXPECT_GE(t[0], 0.0f);
  EXPECT_LE(t[65535], 1.0f);
  EXPECT_NEAR(kIdentity.At(0.5f), 0.5f, 2e-6f);
  EXPECT_FLOAT_EQ(kIdentity.At(1.5f, 0), 1.01f);  // from 1.01 on the value is y6
  EXPECT_FLOAT_EQ(kIdentity.At(1.01f, 0), 1.01f);
  EXPECT_EQ(kIdentity.At(1.5f, 1), 1.0f);
}

TEST(Curve, NegativeValuesAreClampedInTheTables) {
  const Curve6 c{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {-1.0f, -0.6f, 0.2f, 0.5f, 0.8f, 1.0f}};
  const auto t = c.Lut();
  for (float v : t) ASSERT_GE(v, 0.0f);
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_LT(c.At(0.0f, 0), 0.0f);  // unclamped evaluation keeps the sign
  std::vector<uint32_t> depth(65536, 77);
  MP_CalcDepthSplineLUT(0, 65535, depth.data(), 65536, 65535.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, -1.0f, -0.6f, 0.2f,
                        0.5f, 0.8f, 1.0f);
  EXPECT_EQ(depth[0], 0u);
  EXPECT_EQ(depth[65535], 77u);  // end is exclusive
  for (int i = 1000; i < 65535; i += 1000)
    EXPECT_NEAR(double(depth[i]), std::trunc(c.At(float(i) * (1.0f / 65536.0f)) * 65535.0f), 1.0) << i;
  // No step count, no table (1 / steps would be infinite).
  std::fill(depth.begin(), depth.end(), 77u);
  MP_CalcDepthSplineLUT(0, 10, depth.data(), 0, 65535.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(depth[5], 77u);
}

TEST(Curve, BandedTablesEqualOneCallAndTheTableMatchesTheValue) {
  const Curve6 c{{0, 0.1f, 0.3f, 0.65f, 0.9f, 1}, {0.05f, 0.2f, 0.6f, 0.55f, 0.95f, 0.9f}};
  const auto whole = c.Lut();
  std::vector<float> banded(MP_CURVE_TABLE_SIZE, -1.0f);
  for (int b = 0; b < 7; ++b)
    MP_CalcSplineLUT(b * 65536 / 7, (b + 1) * 65536 / 7, banded.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4],
                     c.x[5], c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
  EXPECT_EQ(std::memcmp(whole.data(), banded.data(), whole.size() * sizeof(float)), 0);
  // The two evaluation orders agree to rounding.
  for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 97) ASSERT_NEAR(whole[i], c.At(float(i) / 65535.0f), 1e-6f) << i;
  // Ranges are limited to the table.
  std::vector<float> small(MP_CURVE_TABLE_SIZE + 8, 9.0f);
  MP_CalcSplineLUT(-100, 70000, small.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1],
                   c.y[2], c.y[3], c.y[4], c.y[5]);
  EXPECT_EQ(small[MP_CURVE_TABLE_SIZE], 9.0f);
}

TEST(Curve, CoincidingKnotsStayFinite) {
  const Curve6 c{{0, 0.4f, 0.4f, 0.6f, 0.6f, 1}, {0.0f, 0.3f, 0.7f, 0.5f, 0.9f, 1.0f}};
  for (float v : c.Lut()) ASSERT_TRUE(std::isfinite(v));
  auto p = std::make_unique<MP_Params>();
  MP_CalcSplineCoefficients(0, 0.4f, 0.4f, 0.6f, 0.6f, 1, 0.0f, 0.3f, 0.7f, 0.5f, 0.9f, 1.0f, p.get());
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(std::isfinite(p->b[i]) && std::isfinite(p->c[i]) && std::isfinite(p->d[i])) << i;
}

TEST(Curve, CoefficientsInTheBlock) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p->a, 0x55, sizeof p->a);
  MP_CalcSplineCoefficients(0.5f, 0.2f, 0.4f, 0.6f, 0.8f, 0.7f, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f, p.get());
  EXPECT_EQ(p->xp[0], -0.02f);
  EXPECT_EQ(p->a[0], 0.0f);
  EXPECT_EQ(p->b[0], 0.0f);
  const float xp[] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};  // end knots fixed whatever is passed
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->xp[i], xp[i - 1]) << i;
  EXPECT_EQ(p->a[6], 1.01f);
  EXPECT_EQ(p->b[6], 0.0f);
  EXPECT_EQ(p->c[6], 0.0f);
  EXPECT_EQ(p->d[6], 0.0f);
  // The block evaluates like the table: a + b t + c t^2 + d t^3 in interval 3.
  const float x = 0.5f, t = x - p->xp[3];
  EXPECT_NEAR(((p->d[3] * t + p->c[3]) * t + p->b[3]) * t + p->a[3], kIdentity.At(x), 1e-6f);
}

TEST(Curve, CurveRowTable) {
  EXPECT_EQ(MP_GetSplineParameterIndex("MP_calcPixelTMfattal"), 5);
  EXPECT_EQ(MP_GetSplineParameterIndex("MP_calcPixelAddGrain"), -1);
  EXPECT_EQ(MP_GetSplineParameterIndex("MP_calcPixelMaskGradation"), -1);
  EXPECT_EQ(MP_GetSplineParameterIndex("MP_calcPixelSepia"), 0);
  EXPECT_EQ(MP_GetSplineParameterIndex("MP_calcPixelBokehGlow"), 8);
  EXPECT_EQ(MP_GetSplineParameterIndex(nullptr), -1);
  auto p = std::make_unique<MP_Params>();
  const float row[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
  std::memcpy(p->p[5], row, sizeof row);
  EXPECT_EQ(MP_PrepareSplineCoefficients("MP_calcPixelTMfattal", p.get()), 5);
  EXPECT_EQ(p->a[2], 0.2f);
  EXPECT_EQ(MP_PrepareSplineCoefficients("MP_calcPixelNegative", p.get()), -1);
}
