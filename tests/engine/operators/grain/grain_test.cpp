// Added, fractal and analog grain: the noise values of the operators'
// definitions, reproducibility per video frame, neutral settings and the
// texture checks of analog grain.
#include <gtest/gtest.h>

#include "core/buffers.h"
#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "operators/grain/grain.h"
#include "operators/grain/grain_mix.h"

using namespace optest;

namespace {

struct VideoFrame {
  explicit VideoFrame(int n) { MP_UI_SetVideoFrameNr(n); }
  ~VideoFrame() { MP_UI_SetVideoFrameNr(0); }
};

TEST(AddGrain, NoiseOfTheDefinitionAndTheFrameSeed) {
  const uint32_t S = MP_GrainFrameSeed(0);
  EXPECT_EQ(S, 0x12345678u);
  const int expected[5][3] = {{0, 0, -14880}, {1, 0, -9419}, {2, 0, -3666}, {0, 1, -11053}, {1, 1, -4943}};
  for (const auto& e : expected) EXPECT_EQ(MP_AddGrainNoise(e[0], e[1], S, 16384), e[2]) << e[0] << "," << e[1];
  // "Körnung" 0: A = 1, noise -1 or 0.
  for (uint32_t x = 0; x < 50; ++x) {
    const int v = MP_AddGrainNoise(x, x * 3, S, 1);
    EXPECT_TRUE(v == -1 || v == 0);
  }
  VideoFrame frame(3);
  EXPECT_NE(MP_GrainFrameSeed(0), 0x12345678u);
}

BlockMaker AddBlock(float strength) {
  return [=] {
    auto b = Block();
    b->p[0][0] = strength;
    b->p[1][0] = 0.1f;
    FlatCurve(b.get(), 2, 1.0f);
    Layer(b.get(), 3, 0, 100);
    return b;
  };
}

TEST(AddGrain, RepeatsPerFrameAndChangesFromFrameToFrame) {
  const Image src = Textured(40, 30);
  const Image a = RunSep(&MP_calcPixelAddGrain, src, 40, 30, AddBlock(0.8f));
  EXPECT_EQ(a, RunSep(&MP_calcPixelAddGrain, src, 40, 30, AddBlock(0.8f), 3));
  EXPECT_NE(a, src);
  VideoFrame frame(1);
  EXPECT_NE(a, RunSep(&MP_calcPixelAddGrain, src, 40, 30, AddBlock(0.8f)));
}

TEST(AddGrain, MaskZeroKeepsTheImageExactly) {
  const Image src = Textured(20, 10);
  auto mk = [] {
    auto b = AddBlock(1.0f)();
    FlatCurve(b.get(), 2, 0.0f);
    return b;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelAddGrain, src, 20, 10, mk), src);
}

TEST(FractalGrain, BandNoiseOfTheDefaults) {
  auto b = Block();
  b->p[0][0] = 0.125f;
  b->p[1][0] = 0.5f;
  b->p[2][0] = 0.5125f;
  uint32_t states[8];
  MP_FractalGrainSeeds(b.get(), states);
  const int a = 1148;  // trunc(6889 / (sqrt(25) + 1))
  const int expected[5] = {480, 1131, -377, 733, -1048};
  uint32_t x = states[0];
  for (int e : expected) EXPECT_EQ(((int32_t(MP_GrainDraw(x)) * a) >> 14) - a, e);
}

BlockMaker FractalBlock() {
  return [] {
    auto b = Block();
    b->p[0][0] = 0.3f;
    b->p[1][0] = 0.5f;
    b->p[2][0] = 0.06f;
    FlatCurve(b.get(), 3, 1.0f);
    Layer(b.get(), 4, 0, 100);
    return b;
  };
}

TEST(FractalGrain, SmallImagesStayAndFramesDiffer) {
  const Image small = Textured(15, 40);
  for (auto d : {&MP_calcPixelFractalGrain, &MP_calcPixelFractalHSVGrain, &MP_calcPixelFractalHSLGrain}) {
    const Image out = RunSep(d, small, 15, 40, FractalBlock());
    if (d == &MP_calcPixelFractalGrain) {
      EXPECT_EQ(out, small);  // no octave runs: the map stays neutral
    }
    const Image src = Textured(48, 40);
    const Image a = RunSep(d, src, 48, 40, FractalBlock());
    EXPECT_GT(MeanAbsDiff(a, src), 10.0);
    EXPECT_EQ(a, RunSep(d, src, 48, 40, FractalBlock(), 5));
    VideoFrame frame(2);
    EXPECT_NE(a, RunSep(d, src, 48, 40, FractalBlock()));
  }
}

// A grain texture in slot 900 of the given size (a bright dot).
void InstallTexture(int w, int h) {
  MP_UI_ReleaseTexture(900);
  ASSERT_EQ(MP_UI_AllocTexture(900, w, h, 6, 0), MP_SUCCESS);
  auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(900));
  for (int i = 0; i < w * h * 3; ++i) t[i] = uint16_t((i * 977) % 60000);
}

BlockMaker AnalogBlock(float iso) {
  return [=] {
    auto b = Block();
    b->p[0][0] = 0.0f;
    b->p[1][0] = iso;
    b->p[2][0] = 0.0f;
    b->p[3][0] = 0.5f;
    FlatCurve(b.get(), 4, 1.0f);
    Layer(b.get(), 6, 0, 100);
    return b;
  };
}

TEST(AnalogGrain, IsoZeroKeepsTheImageAndGrainWraps) {
  InstallTexture(16, 16);
  const Image src = Textured(30, 20);
  EXPECT_EQ(RunSep(&MP_calcPixelAnalogGrain, src, 30, 20, AnalogBlock(0.0f)), src);
  const Image a = RunSep(&MP_calcPixelAnalogGrain, src, 30, 20, AnalogBlock(1.0f));
  EXPECT_GT(MeanAbsDiff(a, src), 5.0);
  // Grains reach both side borders.
  double left = 0, right = 0;
  for (int y = 0; y < 20; ++y) {
    left += std::abs(int(a[size_t(y) * 30 * 3]) - int(src[size_t(y) * 30 * 3]));
    right += std::abs(int(a[(size_t(y) * 30 + 29) * 3]) - int(src[(size_t(y) * 30 + 29) * 3]));
  }
  EXPECT_GT(left, 0.0);
  EXPECT_GT(right, 0.0);
}

TEST(AnalogGrain, RefusesAMissingOrMisshapenTexture) {
  const Image src = Textured(12, 9);
  for (int width : {0, 65}) {
    MP_UI_ReleaseTexture(900);
    if (width > 0) InstallTexture(width, 8);
    for (auto d : {&MP_calcPixelAnalogGrain, &MP_calcPixelAnalogHSVGrain, &MP_calcPixelAnalogHSLGrain}) {
      int rc = 0;
      const Image out = RunSep(d, src, 12, 9, AnalogBlock(1.0f), 4, &rc);
      EXPECT_EQ(rc, MP_OUTOFMEMORY) << width;
      EXPECT_EQ(out, Image(src.size(), 0)) << "the destination stays untouched";
    }
  }
  MP_UI_ReleaseTexture(900);
}

}  // namespace
