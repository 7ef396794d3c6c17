// Kirlian: a uniform picture starts no streak; streak sums do not depend on the thread count;
// direction codes point across an edge; streak stage adds the walk rule for any thread count.
#include "operators/light/kirlian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"
#include "operators/light/glow_field.h"

using namespace optest;

namespace {

void KirlianRows(MP_Params* p, float glow, float original) {
  const float v[7] = {0.4f, 0.5f, glow, original, 1.0f, 0.7f, 0.2f};
  for (int r = 0; r < 7; ++r) p->p[r][0] = v[r];
  p->p[7][2] = 1.0f, p->p[7][3] = 0.9f, p->p[7][4] = 0.6f;
  Layer(p, 8, 0, 100);
  p->unit_kernel_multiplier = 0.12f;  // kernel radius 3
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}

// Dark left half, bright right half, a bright block in the dark half.
Image Edges(int w, int h) {
  Image im = Flat(w, h, 9000, 8000, 7000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x >= w / 2 || (x > 5 && x < 12 && y > 8 && y < 16))
        for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = uint16_t(50000 + c * 3000);
  return im;
}

TEST(Kirlian, AUniformPictureStartsNoStreak) {
  constexpr int W = 40, H = 30;
  const Image src = Flat(W, H, 20000, 30000, 40000);
  // With the picture at full factor the smoothed copy comes back; at 0 the
  // glow alone remains, and there is none.
  const Image full = RunSep(&MP_calcPixelKirlian, src, W, H, [] {
    auto p = Block();
    KirlianRows(p.get(), 1.0f, 1.0f);
    return p;
  });
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(full[i]), int(src[i]), 1) << i;
  const Image glowOnly = RunSep(&MP_calcPixelKirlian, src, W, H, [] {
    auto p = Block();
    KirlianRows(p.get(), 1.0f, 0.0f);
    return p;
  });
  EXPECT_EQ(glowOnly, Image(src.size(), 0));
}

TEST(Kirlian, StreakSumsDoNotDependOnTheThreadCount) {
  constexpr int W = 96, H = 70;
  const Image src = Edges(W, H);
  auto mk = [] {
    auto p = Block();
    KirlianRows(p.get(), 1.0f, 0.0f);
    return p;
  };
  const Image one = RunSep(&MP_calcPixelKirlian, src, W, H, mk, 1);
  const Image eight = RunSep(&MP_calcPixelKirlian, src, W, H, mk, 8);
  EXPECT_EQ(one, eight);
  // The streaks light the edges: the glow alone is far from black there.
  double lit = 0;
  for (int y = 0; y < H; ++y) lit += one[(size_t(y) * W + W / 2) * 3];
  EXPECT_GT(lit / H, 2000.0);
}

TEST(Kirlian, DirectionCodesPointAcrossAnEdge) {
  constexpr int W = 20, H = 12;
  Image src = Flat(W, H, 10000, 10000, 10000);
  for (int y = 0; y < H; ++y)
    for (int x = W / 2; x < W; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = 50000;
  auto p = Block();
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(2, p.get());
  std::vector<float> plane(size_t(W) * H);
  Image field(src.size());
  MP_SetEngineThreadCount(3);
  MP_BuildGlowField(src.data(), W, H, 2, 0, plane.data(), field.data(), p.get());
  auto code = [&](int x, int c) { return int(field[(size_t(H / 2) * W + x) * 3 + c]); };
  // Both sides of the edge: the luminance rises toward larger x.
  EXPECT_LT(code(W / 2 - 1, 0), 32767 - 3000);
  EXPECT_LT(code(W / 2, 0), 32767 - 3000);
  // Darker than the kernel's mean on the left, brighter on the right.
  EXPECT_LT(code(W / 2 - 1, 1), 32767 - 3000);
  EXPECT_GT(code(W / 2, 1), 32767 + 3000);
  // No vertical gradient; a flat neighbourhood has no codes at all.
  EXPECT_NEAR(code(W / 2, 2), 32767, 2);
  // (the contrast code differs by the float and 14-bit luminance weights)
  EXPECT_NEAR(code(2, 0), 32767, 2);
  EXPECT_NEAR(code(2, 1), 32767, 40);
}

// The streak stage against the walk rule written out here: every step adds
// trunc(colour * weight * 2^32) at the pixel under the position, the weight
// decaying by the job's factor, the direction bending by the field and the
// noise. Below 32767 pixels both ways the position and step are fixed point
// (1/32768 pixel), the pixel is their floor and a step at a pixel adds that
// pixel's noise and bend terms, rounded to fixed point once; wider pictures
// walk in float and truncate. Strong codes make the streaks cross each other
// and leave the image.
TEST(Kirlian, StreakStageAddsTheWalkRuleForAnyThreadCount) {
  struct Shape {
    int w, h;
    bool fixed;
  };
  for (const Shape shape : {Shape{70, 50, true}, Shape{32767, 3, false}, Shape{3, 32767, false}}) {
    const int W = shape.w, H = shape.h;
    const size_t n = size_t(W) * H;
    Image picture(n * 3), field(n * 3);
    std::vector<int16_t> noise(n * 2);
    uint32_t r = 12345;
    auto next = [&] { return r = r * 1664525u + 1013904223u; };
    for (size_t i = 0; i < n * 3; ++i) picture[i] = uint16_t(next() >> 16);
    for (size_t i = 0; i < n * 3; ++i) field[i] = uint16_t(next() >> 16);
    for (size_t i = 0; i < n * 2; ++i) noise[i] = int16_t(int(next() >> 17) * 2 - 0x7FFF);
    struct Case {
      float curvature, noise;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.02f, 0.0f}, Case{0.0f, 0.006f}, Case{0.02f, 0.006f}}) {
      MP_KirlianStreaks j;
      j.width = W, j.height = H;
      j.picture = picture.data(), j.field = field.data(), j.noise = noise.data();
      j.target[0] = 0.9f, j.target[1] = -0.3f, j.target[2] = 0.2f;
      j.decay = 0.995f, j.startWeight = 0.005f, j.directionScale = -5.0f;
      j.curvature = c.curvature, j.noiseStrength = c.noise;
      const float kn = j.noiseStrength * MP_U16_TO_FLOAT, kb = j.curvature * MP_U16_TO_FLOAT;
      auto fix = [](float v) { return uint32_t(int32_t(std::lrint(v * 32768.0f))); };

      std::vector<int64_t> want(n * 3, 0);
      int steps = 0;
      for (float m = j.startWeight; m >= 0.0001f && steps < 5000; m *= j.decay) ++steps;
      const float lenScale = 0.5f * std::sqrt(std::sqrt(float(H) * float(W)));
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const size_t i0 = size_t(y) * W + x;
          const uint16_t* d = &field[i0 * 3];
          float len = (2.0f * std::fabs(float(d[1]) * MP_U16_TO_FLOAT - 0.5f) - 0.005f) * lenScale * 5000.0f;
          if (!(len >= 1.0f)) continue;
          len = std::min(len, float(steps));
          float px = float(x), py = float(y);
          float dx = (float(d[0]) * MP_U16_TO_FLOAT - 0.5f) * j.directionScale;
          float dy = (float(d[2]) * MP_U16_TO_FLOAT - 0.5f) * j.directionScale;
          uint32_t qx = uint32_t(x) << 15, qy = uint32_t(y) << 15, ex = fix(dx), ey = fix(dy);
          float kc[3], dk[3], wt = j.startWeight;
          for (int k = 0; k < 3; ++k) {
            kc[k] = float(picture[i0 * 3 + k]) * MP_U16_TO_FLOAT;
            dk[k] = (j.target[k] - kc[k]) * (1.0f / len);
          }
          for (int s = 0; s < int(len); ++s) {
            // Off the picture on the left or top the fixed-point position
            // wraps to a column or row far beyond it.
            const int ix = shape.fixed ? int(qx >> 15) : int(px), iy = shape.fixed ? int(qy >> 15) : int(py);
            if (ix < 0 || iy < 0 || ix >= W || iy >= H) break;
            const size_t i = size_t(iy) * W + ix;
            for (int k = 0; k < 3; ++k) want[i * 3 + k] += int64_t(kc[k] * wt * 4294967296.0f);
            for (int k = 0; k < 3; ++k) kc[k] += dk[k];
            wt *= j.decay;
            const float nx = c.noise > 0.0f ? float(noise[2 * i]) * kn : 0.0f;
            const float ny = c.noise > 0.0f ? float(noise[2 * i + 1]) * kn : 0.0f;
            const float bx = c.curvature > 0.0f ? float(int(field[i * 3]) - 32767) * kb : 0.0f;
            const float by = c.curvature > 0.0f ? float(int(field[i * 3 + 2]) - 32767) * kb : 0.0f;
            if (shape.fixed) {
              ex += fix(nx + bx), ey += fix(ny + by);
              qx += ex, qy += ey;
            } else {
              if (c.noise > 0.0f) dx += nx, dy += ny;
              if (c.curvature > 0.0f) dx += bx, dy += by;
              px += dx;
              py += dy;
            }
          }
        }
      for (int threads : {1, 3, 8}) {
        std::vector<int64_t> glow(n * 3, 0);
        j.glow = glow.data();
        MP_SetEngineThreadCount(threads);
        ASSERT_TRUE(MP_KirlianStreakPasses(j));
        ASSERT_EQ(glow, want) << W << " x " << H << ", curvature " << c.curvature << " noise " << c.noise
                              << " threads " << threads;
      }
    }
  }
}

}  // namespace
