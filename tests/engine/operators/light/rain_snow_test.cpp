// Rain: repeatable grey streaks and none when transparent. Snow: flakes brighten and large preview
// scales stay in the table; a texture smaller than its tiles is refused and none draws nothing.
#include "operators/light/rain_snow.h"

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/light/light_textures.h"
#include "engine/operators/op_fixture.h"
#include "mp_params.h"

using namespace optest;

namespace {

constexpr int W = 80, H = 60;

BlockMaker RainRows(float density, float transparency, float slant) {
  return [=] {
    auto p = Block();
    p->p[0][0] = density;
    p->p[1][0] = 0.4f;
    p->p[2][0] = slant;
    p->p[3][0] = transparency;
    Layer(p.get(), 4, 0, 100);
    return p;
  };
}

BlockMaker SnowRows(float density, float psf, float brightness = 0.1f) {
  return [=] {
    auto p = Block();
    p->previewscalingfactor = psf;
    p->p[0][0] = density;
    p->p[1][0] = 0.5f;
    p->p[2][0] = brightness;
    Layer(p.get(), 3, 0, 100);
    return p;
  };
}

TEST(Rain, RepeatableGreyStreaksAndNoneWhenTransparent) {
  const Image src = Flat(W, H, 10000, 12000, 14000);
  for (float slant : {0.0f, 0.5f, 1.0f}) {
    const Image a = RunSep(&MP_calcPixelRain, src, W, H, RainRows(0.6f, 0.0f, slant), 2);
    EXPECT_EQ(a, RunInPlace(&MP_calcPixelRain, src, W, H, RainRows(0.6f, 0.0f, slant), 7)) << slant;
    // Every changed pixel moved toward the rain grey.
    int changed = 0;
    for (size_t i = 0; i < src.size(); ++i) {
      ASSERT_GE(a[i], src[i]);
      changed += a[i] != src[i];
    }
    EXPECT_GT(changed, int(src.size() / 10)) << slant;
  }
  EXPECT_EQ(RunSep(&MP_calcPixelRain, src, W, H, RainRows(0.6f, 1.0f, 0.3f)), src);
}

TEST(Snow, FlakesBrightenAndLargePreviewScalesStayInTheTable) {
  InstallSnowTexture();
  const Image src = Flat(W, H, 5000, 5000, 5000);
  const Image a = RunSep(&MP_calcPixelSnow, src, W, H, SnowRows(0.0f, 1.0f, 0.0005f), 3);
  EXPECT_EQ(a, RunInPlace(&MP_calcPixelSnow, src, W, H, SnowRows(0.0f, 1.0f, 0.0005f), 5));
  EXPECT_GT(MeanAbsDiff(a, src), 100.0);
  int rc = -5;
  // Small flakes, so that the full table draws quickly.
  const Image big = RunSep(
      &MP_calcPixelSnow, src, W, H,
      [] {
        auto p = SnowRows(1.0f, 4.0f, 0.0005f)();
        p->p[1][0] = 0.0f;
        return p;
      },
      4, &rc);
  EXPECT_EQ(rc, MP_SUCCESS);
  EXPECT_GT(MeanAbsDiff(big, src), MeanAbsDiff(a, src));
}

TEST(Snow, ATextureSmallerThanItsTilesIsRefusedAndNoneDrawsNothing) {
  const Image src = Textured(W, H, 15);
  MP_UI_ReleaseTexture(MP_SNOW_TEXTURE_SLOT);
  EXPECT_EQ(RunSep(&MP_calcPixelSnow, src, W, H, SnowRows(0.5f, 1.0f)), src);
  ASSERT_EQ(MP_UI_AllocTexture(MP_SNOW_TEXTURE_SLOT, 64, 64, 6, 0), MP_SUCCESS);
  int rc = 0;
  EXPECT_EQ(RunSep(&MP_calcPixelSnow, src, W, H, SnowRows(0.5f, 1.0f), 4, &rc), Image(src.size(), 0));
  EXPECT_EQ(rc, MP_OUTOFMEMORY);
  MP_UI_ReleaseTexture(MP_SNOW_TEXTURE_SLOT);
  InstallSnowTexture();
}

}  // namespace
