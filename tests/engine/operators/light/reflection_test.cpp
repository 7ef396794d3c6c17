// Reflection: mirrors exactly about the horizon row; no intensity or a horizon at the bottom leaves
// the picture.
#include "operators/light/reflection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/operators/op_fixture.h"
#include "mp_params.h"

using namespace optest;

namespace {

void ReflectionRows(MP_Params* p, float intensity, float angle, float waves, float horizon) {
  p->p[0][0] = intensity;
  p->p[1][0] = angle;
  p->p[2][0] = waves;
  p->p[3][0] = 0.5f;
  p->p[3][1] = horizon;
  Layer(p, 4, 0, 100);
}

TEST(Reflection, MirrorsExactlyAboutTheHorizonRow) {
  constexpr int W = 17, H = 40;
  const Image src = Textured(W, H, 3);
  const Image out = RunSep(&MP_calcPixelReflection, src, W, H, [] {
    auto p = Block();
    ReflectionRows(p.get(), 1.0f, 0.25f, 0.0f, 0.5f);
    return p;
  });
  const int yh = H / 2;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(y) * W + x) * 3 + c;
        if (y < yh) {
          ASSERT_EQ(out[i], src[i]) << "above the horizon at " << x << "," << y;
          continue;
        }
        const float k = 1.0f - std::sqrt(float(y - yh) / float(H));
        const int m = 2 * yh - y;
        const int expected = int(k * (float(src[(size_t(m) * W + x) * 3 + c]) * MP_U16_TO_FLOAT) * 65535.0f);
        ASSERT_NEAR(int(out[i]), expected, 1) << x << "," << y;
      }
}

TEST(Reflection, NoIntensityOrAHorizonAtTheBottomLeavesThePicture) {
  constexpr int W = 15, H = 22;
  const Image src = Textured(W, H, 9);
  const float cases[][2] = {{0.0f, 0.4f}, {0.8f, 1.0f}};  // intensity, horizon
  for (const auto& c : cases) {
    const Image out = RunInPlace(&MP_calcPixelReflection, src, W, H, [&c] {
      auto p = Block();
      ReflectionRows(p.get(), c[0], 0.6f, 0.5f, c[1]);
      return p;
    });
    ASSERT_EQ(src.size(), size_t(W) * H * 3);
    ASSERT_EQ(out.size(), src.size());
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(out[i]), int(src[i]), 1) << c[0] << " " << i;
  }
}

}  // namespace
