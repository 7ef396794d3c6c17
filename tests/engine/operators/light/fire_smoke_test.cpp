// Fire: a uniform picture starts no flame; flames rise from the edge; without halo opacity zero
// returns the source. Smoke: a uniform picture paints nothing; plumes rise and repeat. Fire smoke:
// wide pictures give the same result for any thread count.
#include "operators/light/fire_smoke.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"

using namespace optest;

namespace {

void FireRows(MP_Params* p, float balance, float opacity) {
  const float v[6] = {0.3f, 0.6f, 0.7f, balance, 0.5f, 0.4f};
  for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
  p->p[7][2] = 1.0f, p->p[7][3] = 0.5f, p->p[7][4] = 0.1f;
  Layer(p, 8, 0, opacity);
  p->unit_kernel_multiplier = 0.12f;  // kernel radius 3
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}

// Dark above, a bright band across the lower third.
Image Band(int w, int h) {
  Image im = Flat(w, h, 6000, 5000, 4000);
  for (int y = 2 * h / 3; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = uint16_t(52000 - c * 4000);
  return im;
}

int Apply(const Image& src, Image& dst, int w, int h, MP_Params* p,
          int (*driver)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*) = &MP_calcPixelFire) {
  Image s = src;
  const int rc = driver(w, h, s.data(), dst.data(), 6, 6, p);
  EXPECT_EQ(s, src) << "the source is only read";
  return rc;
}

double RowMean(const Image& im, int w, int y) {
  double s = 0;
  for (int x = 0; x < w; ++x)
    for (int c = 0; c < 3; ++c) s += im[(size_t(y) * w + x) * 3 + c];
  return s / (3.0 * w);
}

TEST(Fire, AUniformPictureStartsNoFlame) {
  MP_SetEngineThreadCount(3);
  constexpr int W = 40, H = 30;
  const Image src = Flat(W, H, 20000, 30000, 40000);
  Image dst(src.size());
  auto p = Block();
  FireRows(p.get(), 0.5f, 100);
  ASSERT_EQ(Apply(src, dst, W, H, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, RoundTrip(RoundTrip(src)));  // two composition passes without glow
}

// Flames start at the band's edge and rise: the rows just above it brighten,
// the dark top far above stays darker than them.
TEST(Fire, FlamesRiseFromTheEdge) {
  MP_SetEngineThreadCount(4);
  constexpr int W = 48, H = 36;
  const Image src = Band(W, H);
  Image dst(src.size());
  auto p = Block();
  FireRows(p.get(), 0.0f, 100);  // sharp flames only
  ASSERT_EQ(Apply(src, dst, W, H, p.get()), MP_SUCCESS);
  const int edge = 2 * H / 3;
  const double gainAbove = RowMean(dst, W, edge - 3) - RowMean(src, W, edge - 3);
  EXPECT_GT(gainAbove, 500.0);
  EXPECT_GE(gainAbove, RowMean(dst, W, 0) - RowMean(src, W, 0));
  // The same for any thread count and in place.
  MP_SetEngineThreadCount(1);
  Image one(src.size());
  auto q = Block();
  FireRows(q.get(), 0.0f, 100);
  ASSERT_EQ(Apply(src, one, W, H, q.get()), MP_SUCCESS);
  EXPECT_EQ(one, dst);
  Image inplace = src;
  auto r = Block();
  FireRows(r.get(), 0.0f, 100);
  ASSERT_EQ(MP_calcPixelFire(W, H, inplace.data(), inplace.data(), 6, 6, r.get()), MP_SUCCESS);
  EXPECT_EQ(inplace, dst);
}

// A tiny preview has no halo: one pass blended with the source, so at
// opacity 0 the source comes back. With a halo the blend's base is the
// sharp-flame picture.
TEST(Fire, WithoutHaloOpacityZeroReturnsTheSource) {
  MP_SetEngineThreadCount(2);
  constexpr int W = 48, H = 36;
  const Image src = Band(W, H);
  Image dst(src.size());
  auto p = Block();
  FireRows(p.get(), 0.5f, 0);
  p->previewscalingfactor = 0.001f;  // halo radius trunc(0.03 * 84 * 0.2) = 0
  ASSERT_EQ(Apply(src, dst, W, H, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, RoundTrip(src));
  auto q = Block();
  FireRows(q.get(), 0.0f, 0);  // halo factor 0: the halo pass adds nothing
  Image sharp(src.size()), flames(src.size());
  ASSERT_EQ(Apply(src, sharp, W, H, q.get()), MP_SUCCESS);
  auto f = Block();
  FireRows(f.get(), 0.0f, 100);
  ASSERT_EQ(Apply(src, flames, W, H, f.get()), MP_SUCCESS);
  EXPECT_EQ(sharp, flames);
  EXPECT_NE(sharp, RoundTrip(src));
}

}  // namespace

namespace {

void SmokeRows(MP_Params* p, float density, float variant) {
  const float v[7] = {0.2f, 0.0f, density, 0.5f, 0.5f, 0.6f, variant};
  for (int r = 0; r < 7; ++r) p->p[r][0] = v[r];
  p->p[7][2] = 0.9f, p->p[7][3] = 0.9f, p->p[7][4] = 1.0f;
  Layer(p, 8, 0, 100);
  p->unit_kernel_multiplier = 0.12f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
}

TEST(Smoke, AUniformPicturePaintsNothing) {
  MP_SetEngineThreadCount(3);
  constexpr int W = 40, H = 30;
  const Image src = Flat(W, H, 20000, 30000, 40000);
  Image dst(src.size());
  auto p = Block();
  SmokeRows(p.get(), 0.8f, 0.2f);
  ASSERT_EQ(MP_calcPixelSmoke(W, H, Image(src).data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, RoundTrip(src));
}

// Plumes rise from the band's edge and lay the pale smoke colour over the
// dark rows above it; the pattern variant changes the swirl, the result is
// the same on every call and thread count.
TEST(Smoke, PlumesRiseAndRepeat) {
  constexpr int W = 48, H = 36;
  const Image src = Band(W, H);
  auto run = [&](int threads, float variant) {
    MP_SetEngineThreadCount(threads);
    Image dst(src.size());
    auto p = Block();
    SmokeRows(p.get(), 1.0f, variant);
    EXPECT_EQ(Apply(src, dst, W, H, p.get(), &MP_calcPixelSmoke), MP_SUCCESS);
    return dst;
  };
  const Image a = run(4, 0.2f);
  EXPECT_GT(RowMean(a, W, 2 * H / 3 - 4) - RowMean(src, W, 2 * H / 3 - 4), 300.0);
  EXPECT_EQ(a, run(1, 0.2f));
  EXPECT_EQ(a, run(4, 0.2f));
  EXPECT_NE(a, run(4, 0.9f));
}

}  // namespace

namespace {

// Wide pictures, where eight threads cut the flame and plume starts into
// several column passes: the starts (plumes on even columns and rows) and
// so the sums are those of one thread.
TEST(FireSmoke, WidePicturesGiveTheSameResultForAnyThreadCount) {
  constexpr int W = 203, H = 26;
  const Image src = Band(W, H);
  using Driver = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
  struct Case {
    const char* name;
    Driver driver;
    bool smoke;
  };
  for (const Case c : {Case{"fire", &MP_calcPixelFire, false}, Case{"smoke", &MP_calcPixelSmoke, true}}) {
    auto run = [&](int threads) {
      MP_SetEngineThreadCount(threads);
      Image dst(src.size());
      auto p = Block();
      if (c.smoke) SmokeRows(p.get(), 1.0f, 0.3f);
      else FireRows(p.get(), 0.0f, 100);
      EXPECT_EQ(Apply(src, dst, W, H, p.get(), c.driver), MP_SUCCESS);
      return dst;
    };
    const Image one = run(1);
    EXPECT_NE(one, RoundTrip(src)) << c.name;
    for (int threads : {3, 8}) EXPECT_EQ(run(threads), one) << c.name << " " << threads << " threads";
  }
}

}  // namespace
