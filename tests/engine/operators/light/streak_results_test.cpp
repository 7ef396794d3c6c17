// The streak operators' results pinned by checksum: the walks are scheduled
// and stepped for speed, and every such change must leave the sums, and so
// the pictures, bit for bit as they were, for every thread count.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"
#include "operators/light/fire_smoke.h"
#include "operators/light/glow_field.h"
#include "operators/light/kirlian.h"
#include "operators/frame/light_common.h"

using namespace optest;

namespace {

template <class T>
uint64_t Fnv(const std::vector<T>& v) {
  uint64_t h = 1469598103934665603ull;
  const auto* b = reinterpret_cast<const unsigned char*>(v.data());
  for (size_t i = 0; i < v.size() * sizeof(T); ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}

void Kernel(MP_Params* p) {
  p->unit_kernel_multiplier = 0.12f;  // kernel radius 3
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}

// The operators on a textured picture tall enough for many strips, with
// streaks that bend and jitter (Kirlian), are blown sideways (Fire) and swirl
// (Smoke).
TEST(StreakResults, OperatorsGiveThePinnedPictureForEveryThreadCount) {
  constexpr int W = 181, H = 157;
  const Image src = Textured(W, H, 11, 4000);
  using Fn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
  struct Case {
    const char* name;
    Fn driver;
    std::vector<float> rows;
    uint64_t want;
  };
  const Case cases[] = {
      // Kirlian re-pinned when its walk took fixed-point positions and steps.
      {"kirlian straight",
       &MP_calcPixelKirlian,
       {0.4f, 0.5f, 0.6f, 0.3f, 1.0f, 0.5f, 0.0f},
       0xe072961733c2e360ull},
      {"kirlian curved", &MP_calcPixelKirlian, {0.4f, 0.5f, 0.6f, 0.3f, 0.2f, 0.8f, 0.3f}, 0x218c0568c8b7cf35ull},
      {"fire", &MP_calcPixelFire, {0.3f, 0.6f, 0.7f, 0.4f, 0.7f, 0.4f}, 0xad9d9b90c1e879c9ull},
      {"smoke", &MP_calcPixelSmoke, {0.2f, 0.0f, 0.8f, 0.3f, 0.5f, 0.6f, 0.3f}, 0x61aebc1987f538efull},
  };
  for (const Case& c : cases) {
    for (int threads : {1, 3, 8}) {
      const Image out = RunSep(
          c.driver, src, W, H,
          [&] {
            auto p = Block();
            for (size_t k = 0; k < c.rows.size(); ++k) p->p[k][0] = c.rows[k];
            p->p[7][2] = 1.0f, p->p[7][3] = 0.7f, p->p[7][4] = 0.3f;
            Layer(p.get(), 8, 0, 100);
            Kernel(p.get());
            return p;
          },
          threads);
      EXPECT_EQ(Fnv(out), c.want) << c.name << ", " << threads << " threads";
    }
  }
}

// Fire and Smoke on narrow, flat and odd-sized pictures, down to one column
// and one row: the flame and plume pixels are laid out apart from the
// picture's rows, and every shape must give the pinned picture, the same for
// every thread count, with the source untouched.
TEST(StreakResults, FireAndSmokeOnEveryShapeGiveThePinnedPicture) {
  using Fn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
  struct Case {
    const char* name;
    Fn driver;
    int w, h;
    uint64_t want;
  };
  const std::vector<float> fire = {0.3f, 0.6f, 0.7f, 0.4f, 0.5f, 0.4f};
  const std::vector<float> smoke = {0.2f, 0.0f, 0.8f, 0.3f, 0.5f, 0.6f, 0.3f};
  const Case cases[] = {
      {"fire", &MP_calcPixelFire, 1, 97, 0xb5c1f76db339482aull},
      {"fire", &MP_calcPixelFire, 97, 1, 0xe01e49d2b123521dull},
      {"fire", &MP_calcPixelFire, 2, 131, 0xbf98983f27d673efull},
      {"fire", &MP_calcPixelFire, 131, 3, 0xb49e8e9eeb3b3edull},
      {"fire", &MP_calcPixelFire, 33, 64, 0xb488743feb19e9e0ull},
      {"fire", &MP_calcPixelFire, 70, 129, 0x76c8a56fa31d4d5full},
      {"smoke", &MP_calcPixelSmoke, 1, 97, 0xfa4fd5e624da124dull},
      {"smoke", &MP_calcPixelSmoke, 97, 1, 0x57d952c9bffaf0a5ull},
      {"smoke", &MP_calcPixelSmoke, 2, 131, 0xfd8e807e82c0ef2ull},
      {"smoke", &MP_calcPixelSmoke, 4, 300, 0x1e187a2ce7538118ull},
      {"smoke", &MP_calcPixelSmoke, 9, 157, 0x3bae8606d4756f49ull},
      {"smoke", &MP_calcPixelSmoke, 131, 3, 0xa194feeb800bb6e3ull},
      {"smoke", &MP_calcPixelSmoke, 33, 64, 0xcdfbe4f0b8e6d5f7ull},
      {"smoke", &MP_calcPixelSmoke, 70, 129, 0x691a40591bed6b8cull},
  };
  for (const Case& c : cases) {
    const Image src = Textured(c.w, c.h, 3, 6000);
    const std::vector<float>& rows = c.driver == &MP_calcPixelFire ? fire : smoke;
    for (int threads : {1, 3, 8}) {
      MP_SetEngineThreadCount(threads);
      Image s = src, out(src.size(), 0);
      auto p = Block();
      for (size_t k = 0; k < rows.size(); ++k) p->p[k][0] = rows[k];
      p->p[7][2] = 1.0f, p->p[7][3] = 0.7f, p->p[7][4] = 0.3f;
      Layer(p.get(), 8, 0, 100);
      Kernel(p.get());
      ASSERT_EQ(c.driver(c.w, c.h, s.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
      EXPECT_EQ(s, src) << c.name << " " << c.w << " x " << c.h << ": the source is only read";
      EXPECT_EQ(Fnv(out), c.want) << c.name << " " << c.w << " x " << c.h << ", " << threads << " threads";
    }
  }
}

// The Kirlian streak stage alone on a field with long streaks in every
// direction: the 32.32 sums themselves.
TEST(StreakResults, KirlianSumsArePinnedForEveryThreadCount) {
  constexpr int W = 240, H = 200;
  const size_t n = size_t(W) * H;
  const Image picture = Textured(W, H, 5, 3000);
  auto p = Block();
  Kernel(p.get());
  std::vector<float> plane(n);
  Image field(n * 3);
  MP_SetEngineThreadCount(4);
  MP_BuildGlowField(picture.data(), W, H, 3, 2, plane.data(), field.data(), p.get());
  std::vector<int16_t> noise(n * 2);
  MP_LightNoiseField(noise.data(), n);
  struct Case {
    float curvature, noise;
    uint64_t want;
  };
  // Re-pinned when the walk took fixed-point positions and steps.
  for (const Case c : {Case{0.0f, 0.0f, 0x26c48f0848ee928ull}, Case{0.03f, 0.0f, 0x3fea6f5caaf45099ull},
                       Case{-0.03f, 0.006f, 0x227444076b61a499ull}, Case{0.0f, 0.006f, 0x49065f2f02617e58ull}}) {
    MP_KirlianStreaks j;
    j.width = W, j.height = H;
    j.picture = picture.data(), j.field = field.data(), j.noise = noise.data();
    j.target[0] = 0.9f, j.target[1] = -0.3f, j.target[2] = 0.2f;
    j.decay = 0.996f, j.startWeight = 0.0052f, j.directionScale = -5.0f;
    j.curvature = c.curvature, j.noiseStrength = c.noise;
    for (int threads : {1, 2, 8}) {
      std::vector<int64_t> glow(n * 3, 0);
      j.glow = glow.data();
      MP_SetEngineThreadCount(threads);
      ASSERT_TRUE(MP_KirlianStreakPasses(j));
      EXPECT_EQ(Fnv(glow), c.want) << "curvature " << c.curvature << " noise " << c.noise << ", " << threads
                                   << " threads";
    }
  }
}

}  // namespace
