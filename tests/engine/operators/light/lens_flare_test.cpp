// Lens flare glow: size zero adds no light; light is added around the source for every shape.
#include "operators/light/lens_flare.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "mp_params.h"

using namespace optest;

namespace {

constexpr int W = 48, H = 40;

BlockMaker LensRows(float intensity, float size, float shape) {
  return [=] {
    auto p = Block();
    const float v[6] = {intensity, size, shape, 0.3f, 0.6f, 0.25f};
    for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
    p->p[5][1] = 0.3f;
    p->p[6][2] = 1.0f, p->p[6][3] = 0.9f, p->p[6][4] = 0.6f;
    Layer(p.get(), 7, 0, 100);
    return p;
  };
}

TEST(LensFlareGlow, SizeZeroAddsNoLight) {
  const Image src = Textured(W, H, 14);
  // The flare rewrites every pixel through the float conversion; the glow
  // leaves every pixel alone.
  EXPECT_EQ(RunSep(&MP_calcPixelLensFlare, src, W, H, LensRows(1.0f, 0.0f, 0.5f)), RoundTrip(src));
  EXPECT_EQ(RunSep(&MP_calcPixelLensGlow, src, W, H, LensRows(1.0f, 0.0f, 0.5f)), src);
}

TEST(LensFlareGlow, LightIsAddedAroundTheSourceForEveryShape) {
  const Image src = Flat(W, H, 8000, 8000, 8000);
  for (float shape : {0.0f, 0.5f, 1.0f}) {
    for (auto driver : {&MP_calcPixelLensFlare, &MP_calcPixelLensGlow}) {
      const Image out = RunSep(driver, src, W, H, LensRows(0.8f, 0.2f, shape));
      const size_t at = (size_t(12) * W + 12) * 3;  // the light source
      EXPECT_GT(out[at], 20000) << shape;
      for (size_t i = 0; i < src.size(); ++i) ASSERT_GE(out[i], 7999) << shape << " " << i;
      EXPECT_EQ(out, RunInPlace(driver, src, W, H, LensRows(0.8f, 0.2f, shape))) << shape;
    }
  }
}

}  // namespace
