// Remap sample run: equals the clamped sampler at every point. Atan 2 avx 2: stays within half its
// bound of the library. Remap operators: every pixel is the sample at its formulas point.
#include "operators/frame/geometry_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "engine/operators/op_fixture.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "operators/geometry/distortions.h"
#include "operators/geometry/lens_correction.h"
#include "operators/geometry/offset_trapez_mirror.h"
#include "operators/geometry/plane_warps.h"
#include "operators/geometry/rotate.h"
#include "support/cpu_cap.h"

using namespace optest;

namespace {

Image Noise(int w, int h, unsigned seed) {
  Image im(size_t(w) * h * 3);
  std::mt19937 rng(seed);
  for (uint16_t& v : im) v = uint16_t(rng());
  return im;
}

// The vector sampler of a run against the clamped sampler, black outside:
// points on and next to every border, outside, not a number, and runs of
// every length class; a run that ends a row writes nothing after it.
TEST(RemapSampleRun, EqualsTheClampedSamplerAtEveryPoint) {
  if (MP_CPU_MachineLevel() < MP_CpuLevel::Avx2) GTEST_SKIP() << "no AVX2";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (auto [w, h] : {std::pair{2, 2}, {3, 5}, {67, 9}}) {
    const Image src = Noise(w, h, unsigned(w * 31 + h));
    const float W = float(w), H = float(h);
    const auto edges = [nan](float size, int i) {
      const float e[] = {0.0f,
                         0.25f,
                         size - 1.0f,
                         size - 0.5f,
                         std::nextafter(size, 0.0f),
                         size,
                         -std::numeric_limits<float>::denorm_min(),
                         -0.5f,
                         1e30f,
                         nan};
      return e[i];
    };
    std::mt19937 rng(unsigned(w + h));
    std::uniform_real_distribution<float> ux(-0.3f, W + 0.3f), uy(-0.3f, H + 0.3f);
    std::uniform_int_distribution<int> pick(0, 13);
    for (int n : {1, 2, 7, 8, 9, 63, 64}) {
      for (int trial = 0; trial < 20; ++trial) {
        alignas(64) float sx[kRemapRun], sy[kRemapRun];
        for (int k = 0; k < kRemapRun; ++k) {
          const int a = pick(rng), b = pick(rng);
          sx[k] = a < 10 ? edges(W, a) : ux(rng);
          sy[k] = b < 10 ? edges(H, b) : uy(rng);
        }
        Image out(size_t(n + 2) * 3, 0xABCD);
        MP_detail::RemapSampleRunAvx2(src.data(), w, h, sx, sy, n, out.data(), true);
        for (int k = 0; k < n; ++k) {
          uint16_t want[3] = {0, 0, 0};
          if (MP_InsidePicture(sx[k], sy[k], w, h))
            MP_SampleRGB48BilinearU16(sx[k], sy[k], w, h, src.data(), &want[0], &want[1], &want[2]);
          for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[size_t(k) * 3 + c], want[c])
                << w << "x" << h << " n " << n << " point " << sx[k] << "," << sy[k] << " channel " << c;
        }
        for (size_t i = size_t(n) * 3; i < out.size(); ++i)
          ASSERT_EQ(out[i], 0xABCD) << "written past the row, n " << n;
      }
    }
  }
}

__attribute__((target("avx2"))) void Atan2Lanes(float y, const float* x, float* out) {
  _mm256_storeu_ps(out, MP_detail::Atan2Avx2(_mm256_set1_ps(y), _mm256_loadu_ps(x)));
}

TEST(Atan2Avx2, StaysWithinHalfItsBoundOfTheLibrary) {
  if (MP_CPU_MachineLevel() < MP_CpuLevel::Avx2) GTEST_SKIP() << "no AVX2";
  // Pixel offsets from centres on and off the pixel grid, up to far outside a
  // large picture, and the axes.
  std::vector<float> ys, xs;
  for (float c : {0.0f, 0.5f, 0.37f})
    for (int v = -9000; v <= 9000; v += 37) xs.push_back(float(v) - c);
  for (int v = -3; v <= 3; ++v) xs.push_back(float(v));
  ys = xs;
  float worst = 0.0f;
  alignas(32) float out[8];
  for (size_t j = 0; j < ys.size(); ++j)
    for (size_t i = 0; i + 8 <= xs.size(); i += 8) {
      Atan2Lanes(ys[j], &xs[i], out);
      for (int l = 0; l < 8; ++l) worst = std::max(worst, std::fabs(out[l] - std::atan2(ys[j], xs[i + l])));
    }
  EXPECT_LE(worst, MP_detail::kAtan2Bound * 0.5f);
}

// ---- Every remapping operator's row worker against its per-pixel formulas ----

using PointFn = std::function<bool(int x, int y, float* sx, float* sy)>;  // false: black

struct RemapCase {
  const char* name;
  Driver driver;
  std::vector<std::pair<float, float>> rows;  // p[k][0], p[k][1]; the layer row follows
  std::function<PointFn(int w, int h, const std::vector<std::pair<float, float>>& rows)> formula;
};

bool Inside(float sx, float sy, int w, int h) { return sx >= 0 && sx < float(w) && sy >= 0 && sy < float(h); }

PointFn TrapezFormula(int w, int h, const std::vector<std::pair<float, float>>& r) {
  const float a = (r[0].first - 0.5f) * 2.0f, b = (r[1].first - 0.5f) * 2.0f;
  const float c = (r[2].first - 0.5f) * 2.0f, d = (r[3].first - 0.5f) * 2.0f;
  const float W = float(w), H = float(h);
  return [=](int x, int y, float* sx, float* sy) {
    float X = float(x), Y = float(y), m;
    if (a < 0) {
      Y = (2.0f / (2.0f - Y / H) - 1.0f) * -a * H + (1.0f + a) * Y;
      m = (1.0f - Y / H) * W * 0.25f * -a;
      X = (W - 2.0f * m) * X / W + m;
    } else if (a > 0) {
      Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * a * H + (1.0f - a) * Y;
      m = W * 0.25f * a * Y / H;
      X = (W - 2.0f * m) * X / W + m;
    }
    if (b < 0) {
      X = (2.0f / (2.0f - X / W) - 1.0f) * -b * W + (1.0f + b) * X;
      m = (1.0f - X / W) * H * 0.25f * -b;
      Y = (H - 2.0f * m) * Y / H + m;
    } else if (b > 0) {
      X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * b * W + (1.0f - b) * X;
      m = H * 0.25f * b * X / W;
      Y = (H - 2.0f * m) * Y / H + m;
    }
    if (c < 0) Y = H - (1.0f - 0.5f * -c) * (H - Y);
    if (c > 0) Y = Y * (1.0f - 0.5f * c);
    if (d < 0) X = W - (1.0f - 0.5f * -d) * (W - X);
    if (d > 0) X = X * (1.0f - 0.5f * d);
    *sx = X, *sy = Y;
    return Inside(X, Y, w, h);
  };
}

PointFn PerspectiveFormula(int w, int h, const std::vector<std::pair<float, float>>& r) {
  const float s = 1.0f / (r[2].first + 1.0f), ky = -(r[0].first - 0.5f), kx = -(r[1].first - 0.5f);
  const float cx = float(w) * r[3].first, cy = float(h) * r[3].second, W = float(w), H = float(h);
  return [=](int x, int y, float* sx, float* sy) {
    const float Y1 = (float(y) - cy) * s + cy, X1 = (float(x) - cx) * s + cx;
    const float fy = std::log(1.0f + (Y1 - cy) * ky / H);
    const float X2 = X1 - (X1 - cx) * fy, Y2 = Y1 - (Y1 - cy) * fy;
    const float fx = std::log(1.0f + (X2 - cx) * kx / W);
    *sx = X2 - (X2 - cx) * fx, *sy = Y2 - (Y2 - cy) * fx;
    return Inside(*sx, *sy, w, h);
  };
}

PointFn LensFormula(int w, int h, const std::vector<std::pair<float, float>>& r) {
  const float k = r[0].first - 0.5f, sigma = k > 0 ? 1.0f : (k < 0 ? -1.0f : 0.0f);
  const float u0 = 0.5f * sigma * std::pow(2.0f * std::fabs(k), 0.5f);
  const float E = 10.0f - 9.5f * std::pow(2.0f * std::fabs(u0), 0.25f);
  float c = 1.0f / (1.0f + 0.4f * std::pow(2.0f * std::fabs(k), 4.0f));
  if (r[0].first > 0.5f) c = 1.0f / c;
  const float W = float(w), H = float(h), M = std::min(W, H), px = r[1].first, py = r[1].second;
  return [=](int x, int y, float* sx, float* sy) {
    const float u = (float(x) * (1.0f / W) - px) * (W / M), v = (float(y) * (1.0f / H) - py) * (H / M);
    const float rho = std::sqrt(u * u + (v * v + E * E));
    float f = sigma > 0 ? E / rho : (sigma < 0 ? rho / E : 1.0f);
    f = f * c;
    *sx = (float(x) - W / 2.0f) * f + W / 2.0f, *sy = (float(y) - H / 2.0f) * f + H / 2.0f;
    return Inside(*sx, *sy, w, h);
  };
}

// The sine table's step of an angle: 65536 steps per turn.
float TableSin(float t) {
  return MP_SharedFloatTable[uint32_t(MP_detail::SaturatingTrunc(t * 10430.378f)) & 0xFFFFu];
}
float TableCos(float t) {
  return MP_SharedFloatTable[(uint32_t(MP_detail::SaturatingTrunc(t * 10430.378f)) + 16384u) & 0xFFFFu];
}

PointFn TwirlFormula(int w, int h, const std::vector<std::pair<float, float>>& r) {
  const float cx = float(w) * r[3].first, cy = float(h) * r[3].second;
  const float R = std::min(float(w), float(h)) * (r[0].first + 0.001f) * 0.5f;
  const float q = (0.5f - r[1].first) * 0.01f, k = 0.9995f / (r[2].first + 1.0f);
  return [=](int x, int y, float* sx, float* sy) {
    const float X = float(x) - cx, Y = float(y) - cy, d = std::sqrt(X * X + Y * Y);
    float t = std::atan2(Y, X) - 1.5707964f;
    if (d < R) t += d * q * ((1.0f - d / R) * (1.0f - d / R));
    *sx = cx - d * TableSin(t) * k, *sy = cy + d * TableCos(t) * k;
    return Inside(*sx, *sy, w, h);
  };
}

PointFn TwistedTurnFormula(int w, int h, const std::vector<std::pair<float, float>>& r) {
  const float angle = ((1.0f - r[0].first) - 0.75f) * 2.0f * 3.1415927f;
  const float twist = ((1.0f - r[1].first) - 0.5f) * 0.01f, inv = 1.0f / (r[2].first + 1.0f) * 0.9995f;
  const float cx = float(w) * r[3].first, cy = float(h) * r[3].second;
  return [=](int x, int y, float* sx, float* sy) {
    const float dx = float(x) - cx, dy = float(y) - cy, d = std::sqrt(dx * dx + dy * dy) * inv;
    const float t = (std::atan2(dy, dx) + angle) + d * twist;
    *sx = cx - d * TableSin(t), *sy = cy + d * TableCos(t);
    return Inside(*sx, *sy, w, h);
  };
}

const RemapCase kRemapCases[] = {
    {"Trapez keystones", &MP_calcPixelTrapez, {{0.3f, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}}, &TrapezFormula},
    {"Trapez all four", &MP_calcPixelTrapez, {{0.8f, 0}, {0.2f, 0}, {0.1f, 0}, {0.7f, 0}}, &TrapezFormula},
    {"Trapez stretches", &MP_calcPixelTrapez, {{0.5f, 0}, {0.5f, 0}, {0.9f, 0}, {0.2f, 0}}, &TrapezFormula},
    {"Perspective",
     &MP_calcPixelPerspective,
     {{0.3f, 0}, {0.6f, 0}, {0.1f, 0}, {0.5f, 0.5f}},
     &PerspectiveFormula},
    {"Perspective off centre",
     &MP_calcPixelPerspective,
     {{0.9f, 0}, {0.0f, 0}, {0.0f, 0}, {0.2f, 0.7f}},
     &PerspectiveFormula},
    {"Lens barrel", &MP_calcPixelLensCorrection, {{0.3f, 0}, {0.5f, 0.5f}}, &LensFormula},
    {"Lens pincushion", &MP_calcPixelLensCorrection, {{0.9f, 0}, {0.2f, 0.8f}}, &LensFormula},
    {"Twirl", &MP_calcPixelTwirl, {{0.8f, 0}, {0.2f, 0}, {0.1f, 0}, {0.5f, 0.5f}}, &TwirlFormula},
    {"Twirl wide, off centre", &MP_calcPixelTwirl, {{1.0f, 0}, {0.9f, 0}, {0.0f, 0}, {0.3f, 0.8f}}, &TwirlFormula},
    {"Twirl without twist", &MP_calcPixelTwirl, {{0.4f, 0}, {0.5f, 0}, {0.6f, 0}, {0.5f, 0.25f}}, &TwirlFormula},
    {"Rotate with a twist",
     &MP_calcPixelRotate,
     {{0.4f, 0}, {0.8f, 0}, {0.2f, 0}, {0.6f, 0.4f}},
     &TwistedTurnFormula},
};

// Every case on a picture whose width is no whole number of runs, with more
// rows than one tile: each pixel must be the clamped sampler at its
// formula's point, black outside.
void ExpectEveryPixelAtItsFormulasPoint(const char* rows) {
  constexpr int w = 203, h = 71;
  const Image src = Textured(w, h, 11, 9000);
  for (const RemapCase& k : kRemapCases) {
    const Image out = RunSep(
        k.driver, src, w, h,
        [&] {
          auto p = Block();
          for (size_t i = 0; i < k.rows.size(); ++i) p->p[i][0] = k.rows[i].first, p->p[i][1] = k.rows[i].second;
          Layer(p.get(), int(k.rows.size()), 0, 100);
          return p;
        },
        3);
    const PointFn point = k.formula(w, h, k.rows);
    int black = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float sx, sy;
        uint16_t want[3] = {0, 0, 0};
        if (point(x, y, &sx, &sy))
          MP_SampleRGB48BilinearU16(sx, sy, w, h, src.data(), &want[0], &want[1], &want[2]);
        else ++black;
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(out[(size_t(y) * w + x) * 3 + c], want[c])
              << k.name << " (" << rows << " rows) at " << x << "," << y << " channel " << c;
      }
    EXPECT_LT(black, w * h / 2) << k.name;
  }
}

TEST(RemapOperators, EveryPixelIsTheSampleAtItsFormulasPoint) {
  if (MP_CPU_MachineLevel() >= MP_CpuLevel::Avx2) {
    testsupport::CpuCap cap(MP_CpuLevel::Avx2);
    ExpectEveryPixelAtItsFormulasPoint("AVX2");
  }
  testsupport::CpuCap cap(MP_CpuLevel::Portable);
  ExpectEveryPixelAtItsFormulasPoint("portable");
}

}  // namespace
