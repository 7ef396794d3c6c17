// Airbag: unit exponent and divisor reproduce the picture. Twirl: no twist only enlarges and the
// twist stays inside the radius. Wave distort: both workers agree without animation; a zero sheen
// curve keeps the sampled colours. Glas struct: needs its texture and shades through the blend
// worker.
#include "operators/geometry/distortions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

uint16_t At(const Image& im, int x, int y, int c) { return im[(size_t(y) * W + x) * 3 + c]; }

// A smooth picture: bilinear samples of it are close to the exact values.
Image Smooth() {
  Image im(size_t(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint16_t* q = &im[(size_t(y) * W + x) * 3];
      q[0] = uint16_t(1000 + x * 1500);
      q[1] = uint16_t(1000 + y * 1500);
      q[2] = uint16_t(30000 + (x - y) * 300);
    }
  return im;
}

// Rows 0.. from `values` (entry 0; a pair sets entries 0 and 1), the layer row after them.
BlockMaker DistortRows(std::vector<std::pair<float, float>> rows, float method = 0) {
  return [=] {
    auto p = Block();
    for (size_t r = 0; r < rows.size(); ++r) p->p[r][0] = rows[r].first, p->p[r][1] = rows[r].second;
    Layer(p.get(), int(rows.size()), method, 100);
    return p;
  };
}

void ExpectNear(const Image& a, const Image& b, int tol, const char* what) {
  for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(int(a[i]), int(b[i]), tol) << what << " at " << i;
}

TEST(Airbag, UnitExponentAndDivisorReproduceThePicture) {
  const Image src = Smooth();
  ExpectNear(RunSep(&MP_calcPixelAirbag, src, W, H, DistortRows({{0, 0}, {0, 0}, {0.5f, 0.5f}})), src, 16,
             "Airbag");  // the table step and the 0.0001 guard: a few thousandths of a pixel
  // A larger exponent magnifies the centre; the centre pixel stays.
  const Image bulge = RunSep(&MP_calcPixelAirbag, src, W, H, DistortRows({{1, 0}, {0.5f, 0}, {0.5f, 0.5f}}));
  EXPECT_GT(MeanAbsDiff(bulge, src), 1000.0);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(At(bulge, 20, 15, c), At(src, 20, 15, c), 2);
}

TEST(Twirl, NoTwistOnlyEnlargesAndTheTwistStaysInsideTheRadius) {
  const Image src = Smooth();
  const auto rows = [](float twist) { return DistortRows({{0.5f, 0}, {twist, 0}, {0, 0}, {0.5f, 0.5f}}); };
  const Image plain = RunSep(&MP_calcPixelTwirl, src, W, H, rows(0.5f));
  ExpectNear(plain, src, 40, "Twirl without twist");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(plain, 20, 15, c), At(src, 20, 15, c));
  // R = 30 * 0.501 * 0.5 = 7.5 pixels about (20, 15).
  const Image turned = RunSep(&MP_calcPixelTwirl, src, W, H, rows(0.0f));
  EXPECT_NE(turned, plain);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int dx = x - 20, dy = y - 15;
      if (dx * dx + dy * dy < 8 * 8) continue;
      for (int c = 0; c < 3; ++c) ASSERT_EQ(At(turned, x, y, c), At(plain, x, y, c)) << x << "," << y;
    }
}

// Layer method 1 (lighten) runs the blending worker; against a plain result P
// it must give max(source after the float round trip, P) exactly.
void ExpectBlendWorkerAgrees(Driver d, std::vector<std::pair<float, float>> rows, const char* what) {
  const Image src = Textured(W, H);
  const Image plain = RunSep(d, src, W, H, DistortRows(rows));
  const Image lit = RunSep(d, src, W, H, DistortRows(rows, 1));
  EXPECT_GT(MeanAbsDiff(plain, src), 100.0) << what;
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(lit[i], std::max(RoundTrip(src[i]), plain[i])) << what << " at " << i;
}

TEST(WaveDistort, BothWorkersAgreeWithoutAnimation) {
  // Frequencies, amplitudes, zoom, a sheen curve of 0.6.
  std::vector<std::pair<float, float>> rows = {{0.3f, 0}, {0.4f, 0}, {0.3f, 0}, {0.2f, 0}, {0.1f, 0}};
  auto mk = [rows](float method, float anim) {
    return [=] {
      auto p = DistortRows(rows, method)();
      FlatCurve(p.get(), 5, 0.6f);
      Layer(p.get(), 6, method, 100);
      p->anim_count = anim;
      return p;
    };
  };
  const Image src = Textured(W, H);
  const Image plain = RunSep(&MP_calcPixelWaveDistort, src, W, H, mk(0, 0));
  const Image lit = RunSep(&MP_calcPixelWaveDistort, src, W, H, mk(1, 0));
  EXPECT_GT(MeanAbsDiff(plain, src), 100.0);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(lit[i], std::max(RoundTrip(src[i]), plain[i])) << i;
  // With an animation count the two workers' phases differ.
  const Image plainT = RunSep(&MP_calcPixelWaveDistort, src, W, H, mk(0, 7));
  const Image litT = RunSep(&MP_calcPixelWaveDistort, src, W, H, mk(1, 7));
  EXPECT_NE(plainT, plain);
  size_t differ = 0;
  for (size_t i = 0; i < src.size(); ++i) differ += litT[i] != std::max(RoundTrip(src[i]), plainT[i]);
  EXPECT_GT(differ, src.size() / 10);
}

TEST(WaveDistort, AZeroSheenCurveKeepsTheSampledColours) {
  // No waves and no zoom: the samples fall on (or within a rounding of) whole pixels.
  const Image src = Smooth();
  auto mk = [](float curve) {
    return [=] {
      auto p = Block();
      FlatCurve(p.get(), 5, curve);
      Layer(p.get(), 6, 0, 100);
      return p;
    };
  };
  ExpectNear(RunSep(&MP_calcPixelWaveDistort, src, W, H, mk(0.0f)), src, 2, "zero sheen");
  // A full curve brightens, and no channel passes the top.
  const Image bright = Flat(W, H, 60000, 65535, 50000);
  const Image sheen = RunSep(&MP_calcPixelWaveDistort, bright, W, H, mk(1.0f));
  EXPECT_GT(MeanAbsDiff(sheen, bright), 100.0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      ASSERT_GT(At(sheen, x, y, 2), 50000);
      ASSERT_EQ(At(sheen, x, y, 1), 65535) << "clamped at the top, not wrapped";
    }
}

TEST(GlasStruct, NeedsItsTextureAndShadesThroughTheBlendWorker) {
  const Image src = Textured(W, H);
  const auto rows = std::vector<std::pair<float, float>>{{0.3f, 0}, {0.8f, 0}, {0.8f, 0.3f}};
  MP_UI_ReleaseTexture(MP_GLASS_TEXTURE_SLOT);
  Image s = src, d(src.size(), 4242);
  auto p = DistortRows(rows)();
  EXPECT_EQ(MP_calcPixelGlasStruct(W, H, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(d, Image(src.size(), 4242));
  InstallRGB48(MP_GLASS_TEXTURE_SLOT, 9, 7,
               [](int x, int y, int c) { return 15000 + ((x * 5 + y * 3 + c) % 7) * 6000; });
  ExpectBlendWorkerAgrees(&MP_calcPixelGlasStruct, rows, "GlasStruct");
  // Strength 0: neither displacement nor shading.
  EXPECT_EQ(RunSep(&MP_calcPixelGlasStruct, src, W, H, DistortRows({{0.3f, 0}, {0, 0}, {0.8f, 0.3f}})),
            RoundTrip(src));
  MP_UI_ReleaseTexture(MP_GLASS_TEXTURE_SLOT);
}

}  // namespace
