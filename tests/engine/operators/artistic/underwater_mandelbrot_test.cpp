// Under water: depth zero fades only red towards the bottom; depth one keeps only part of the blue;
// blend worker mixes the result by opacity. Mandelbrot: start up overview matches the reference;
// zero rows and supersampled views match the reference; plain output ignores the source and blend
// uses it. Artistic drivers: results do not depend on the thread count; cancel before the call
// leaves the destination; degenerate rows give defined pictures; registered drivers run by name
// with their progress step.
#include "operators/artistic/underwater_mandelbrot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/dispatcher.h"
#include "lifecycle/engine_lifecycle.h"
#include "mandelbrot_golden.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/operators_init.h"
#include "operators/families.h"

namespace {

using Image = std::vector<uint16_t>;

Image Ramp(int w, int h) {
  Image img(size_t(w) * h * 3);
  for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t((i * 2654435761u) >> 16);
  return img;
}

struct EngineGuard {
  int threads = MP_UI_GetIdealThreadCount();
  ~EngineGuard() {
    MP_SetEngineThreadCount(threads);
    MP_UI_SetCancelRequest(0);
  }
};

// The rows of the start-up overview: the whole set, 256 iterations.
void OverviewRows(MP_Params& p) {
  p.p[0][0] = 0.0241f;
  p.p[2][0] = 0.25f;
  p.p[3][0] = 0.25f;
  p.p[4][0] = 0.5f;
  p.p[6][0] = 0.5f;
  p.p[6][1] = 0.5f;
  p.p[7][2] = 0.5f;
  p.p[7][3] = 0.7f;
  p.p[7][4] = 0.7f;
  p.p[8][1] = 100.0f;
}

MP_Params Block() {
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  p.lumr = 0.3333f;
  p.lumg = 0.3334f;
  p.lumb = 0.3333f;
  return p;
}

}  // namespace

TEST(UnderWater, DepthZeroFadesOnlyRedTowardsTheBottom) {
  const int w = 7, h = 50;
  Image src = Ramp(w, h), dst(src.size());
  MP_Params p = Block();
  p.p[1][1] = 100.0f;
  ASSERT_EQ(MP_calcPixelUnderWater(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  for (int y = 0; y < h; ++y) {
    const float t = float(y) / float(h) * 0.2f;
    const uint32_t fr = 16384u - uint32_t(MP_ClampF(t * 1.5f, 0, 1) * 16384.0f);
    for (int x = 0; x < w; ++x) {
      const size_t i = (size_t(y) * w + x) * 3;
      ASSERT_EQ(dst[i], (src[i] * fr) >> 14) << y;
      ASSERT_EQ(dst[i + 1], src[i + 1]);
      ASSERT_EQ(dst[i + 2], src[i + 2]);
    }
  }
  // The bottom row keeps a bit more than 70 % of its red.
  const size_t last = (size_t(h - 1) * w) * 3;
  EXPECT_GT(dst[last], uint16_t(src[last] * 0.7));
}

TEST(UnderWater, DepthOneKeepsOnlyPartOfTheBlue) {
  const int w = 5, h = 40;
  Image src(size_t(w) * h * 3, 60000), dst(src.size());
  MP_Params p = Block();
  p.p[0][0] = 1.0f;
  p.p[1][1] = 100.0f;
  ASSERT_EQ(MP_calcPixelUnderWater(w, h, src.data(), src.data(), 6, 6, &p), MP_SUCCESS);  // in place
  for (int y = 0; y < h; ++y) {
    const float t = float(y) / float(h) * 0.2f + 1.0f;
    const uint32_t fb = 16384u - uint32_t(MP_ClampF((t - 0.5f) * 1.5f, 0, 1) * 16384.0f);
    const size_t i = size_t(y) * w * 3;
    EXPECT_EQ(src[i], 0);
    EXPECT_EQ(src[i + 1], 0);
    EXPECT_EQ(src[i + 2], (60000u * fb) >> 14) << y;
  }
}

TEST(UnderWater, BlendWorkerMixesTheResultByOpacity) {
  const int w = 9, h = 20;
  const Image src = Ramp(w, h);
  Image plain(src.size()), half(src.size());
  MP_Params p = Block();
  p.p[0][0] = 0.4f;
  p.p[1][1] = 100.0f;
  MP_calcPixelUnderWater(w, h, const_cast<uint16_t*>(src.data()), plain.data(), 6, 6, &p);
  MP_Params q = Block();
  q.p[0][0] = 0.4f;
  q.p[1][1] = 50.0f;
  MP_calcPixelUnderWater(w, h, const_cast<uint16_t*>(src.data()), half.data(), 6, 6, &q);
  ASSERT_EQ(src.size(), size_t(w) * h * 3);
  for (size_t i = 0; i < src.size(); ++i) {
    const float c = float(src[i]) * MP_U16_TO_FLOAT;
    const float e = float(plain[i]) * MP_U16_TO_FLOAT;
    const float o = 0.5f;
    ASSERT_EQ(half[i], MP_FloatToU16(MP_ClampF((1.0f - o) * c + o * e, 0, 1))) << i;
  }
}

// Engine start-up renders the 250 x 250 overview through the driver.
TEST(Mandelbrot, StartUpOverviewMatchesTheReference) {
  EngineGuard guard;
  MP_UI_InitEngine("", 4, 1920, 1080);
  const int n = MP_MANDELBROT_IMAGE_SIZE;
  const uint16_t* img = MP_MandelbrotImage;
  for (const MandelbrotGolden& g : kMandelbrotOverview) {
    const size_t i = (size_t(g.y) * n + g.x) * 3;
    EXPECT_EQ(img[i], g.rgb[0]) << g.x << "," << g.y;
    EXPECT_EQ(img[i + 1], g.rgb[1]) << g.x << "," << g.y;
    EXPECT_EQ(img[i + 2], g.rgb[2]) << g.x << "," << g.y;
  }
  // The set is centred: (-0.65, 0) lies inside and comes out black.
  const size_t centre = (size_t(125) * n + 125) * 3;
  EXPECT_EQ(img[centre] + img[centre + 1] + img[centre + 2], 0);
}

TEST(Mandelbrot, ZeroRowsAndSupersampledViewsMatchTheReference) {
  struct Case {
    int w, h;
    const MandelbrotGolden* golden;
    size_t count;
    void (*fill)(MP_Params&);
  };
  const Case cases[] = {
      {40, 30, kMandelbrotZeroRows, std::size(kMandelbrotZeroRows), [](MP_Params& p) { p.p[8][1] = 100.0f; }},
      {48, 32, kMandelbrotSupersampled, std::size(kMandelbrotSupersampled),
       [](MP_Params& p) {
         p.p[0][0] = 0.05f;
         p.p[1][0] = 0.2f;
         p.p[5][0] = 0.25f;
         p.p[6][0] = 0.471212f;
         p.p[6][1] = 0.55f;
         p.p[7][2] = 0.9f;
         p.p[7][3] = 0.2f;
         p.p[7][4] = 0.4f;
         p.p[2][0] = 0.7f;
         p.p[3][0] = 0.6f;
         p.p[4][0] = 0.8f;
         p.p[8][1] = 100.0f;
       }},
  };
  for (const Case& c : cases) {
    MP_Params p = Block();
    c.fill(p);
    Image img(size_t(c.w) * c.h * 3, 7);
    ASSERT_EQ(MP_calcPixelMandelbrot(c.w, c.h, img.data(), img.data(), 6, 6, &p), MP_SUCCESS);
    for (size_t k = 0; k < c.count; ++k) {
      const MandelbrotGolden& g = c.golden[k];
      const size_t i = (size_t(g.y) * c.w + g.x) * 3;
      EXPECT_EQ(img[i], g.rgb[0]) << c.w << ": " << g.x << "," << g.y;
      EXPECT_EQ(img[i + 1], g.rgb[1]) << c.w << ": " << g.x << "," << g.y;
      EXPECT_EQ(img[i + 2], g.rgb[2]) << c.w << ": " << g.x << "," << g.y;
    }
  }
}

TEST(Mandelbrot, PlainOutputIgnoresTheSourceAndBlendUsesIt) {
  const int w = 32, h = 24;
  MP_Params p = Block();
  p.p[8][1] = 100.0f;
  Image a = Ramp(w, h), b(a.size(), 65535);
  MP_Params q = p;
  MP_calcPixelMandelbrot(w, h, a.data(), a.data(), 6, 6, &p);
  MP_calcPixelMandelbrot(w, h, b.data(), b.data(), 6, 6, &q);
  EXPECT_EQ(a, b);
  // Layer method "darken": the result can only be darker than a black source.
  Image black(a.size(), 0), out(a.size(), 1);
  MP_Params r = Block();
  r.p[8][0] = 2.0f;
  r.p[8][1] = 100.0f;
  MP_calcPixelMandelbrot(w, h, black.data(), out.data(), 6, 6, &r);
  EXPECT_EQ(out, black);
}

TEST(ArtisticDrivers, ResultsDoNotDependOnTheThreadCount) {
  EngineGuard guard;
  const int w = 37, h = 301;
  const Image src = Ramp(w, h);
  auto run = [&](int threads, bool mandelbrot) {
    MP_SetEngineThreadCount(threads);
    Image dst(src.size(), 0);
    MP_Params p = Block();
    if (mandelbrot) {
      OverviewRows(p);
      p.p[8][0] = 9.0f;  // screen
      p.p[8][1] = 70.0f;
      float* a = p.p[9];  // one soft positive area
      a[0] = 1;
      a[1] = 0.4f;
      a[2] = 0.3f;
      a[3] = 0.2f;
      a[4] = 0.5f;
      a[5] = 0.9f;
      a[6] = 0.5f;
      a[7] = 0.5f;
      MP_calcPixelMandelbrot(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
    } else {
      p.p[0][0] = 0.3f;
      p.p[1][0] = 13.0f;
      p.p[1][1] = 80.0f;
      float* a = p.p[2];
      a[0] = 2;
      a[1] = 0.2f;
      a[2] = 0.2f;
      a[3] = 0.5f;
      a[4] = 0.9f;
      a[5] = 1.0f;
      a[6] = 0.3f;
      a[7] = 0.6f;
      MP_calcPixelUnderWater(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
    }
    return dst;
  };
  for (bool mandelbrot : {false, true}) {
    const Image one = run(1, mandelbrot);
    for (int t : {3, 8, 64})
      EXPECT_EQ(run(t, mandelbrot), one) << t << (mandelbrot ? " mandelbrot" : " underwater");
  }
}

TEST(ArtisticDrivers, CancelBeforeTheCallLeavesTheDestination) {
  EngineGuard guard;
  const int w = 16, h = 16;
  Image src = Ramp(w, h), dst(src.size(), 4242);
  MP_Params p = Block();
  p.p[1][1] = 100.0f;
  p.p[8][1] = 100.0f;
  MP_UI_SetCancelRequest(1);
  EXPECT_EQ(MP_calcPixelUnderWater(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(MP_calcPixelMandelbrot(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  for (uint16_t v : dst) ASSERT_EQ(v, 4242);
}

TEST(ArtisticDrivers, DegenerateRowsGiveDefinedPictures) {
  const int w = 8, h = 8;
  MP_Params p = Block();
  for (int r = 0; r < MP_MAX_PARAMETER; ++r) p.p[r][0] = NAN;
  p.p[8][1] = 100.0f;
  p.p[1][1] = 100.0f;
  Image img(size_t(w) * h * 3, 100);
  EXPECT_EQ(MP_calcPixelMandelbrot(w, h, img.data(), img.data(), 6, 6, &p), MP_SUCCESS);
  MP_Params q = Block();
  q.p[0][0] = NAN;
  q.p[1][1] = 100.0f;
  Image img2(size_t(w) * h * 3, 100);
  EXPECT_EQ(MP_calcPixelUnderWater(w, h, img2.data(), img2.data(), 6, 6, &q), MP_SUCCESS);
  // A NaN depth counts as depth 0 in the clamp: the top row stays as it was.
  EXPECT_EQ(img2[0], 100);
  // Huge iteration and supersampling rows are held to 10000 and 10 per axis.
  MP_Params big = Block();
  big.p[0][0] = 1e30f;
  big.p[5][0] = 1e30f;
  big.p[6][0] = 0.0f;  // far outside the set: every point escapes at once
  big.p[8][1] = 100.0f;
  Image one(3);
  EXPECT_EQ(MP_calcPixelMandelbrot(1, 1, one.data(), one.data(), 6, 6, &big), MP_SUCCESS);
}

namespace {
int g_lastStep = -100;
void LastStep(int id, float) { g_lastStep = id; }
}  // namespace

TEST(ArtisticDrivers, RegisteredDriversRunByNameWithTheirProgressStep) {
  EngineGuard guard;
  MP_RegisterUnderWaterMandelbrot();
  MP_SetProgressSink(&LastStep);
  const int w = 20, h = 12;
  const Image src = Ramp(w, h);
  for (const char* name : {"MP_calcPixelUnderWater", "MP_calcPixelMandelbrot"}) {
    ASSERT_EQ(MP_IsOperatorAvailable(name), 1) << name;
    MP_Params p = Block(), q = Block();
    p.p[0][0] = q.p[0][0] = 0.2f;
    p.p[1][1] = q.p[1][1] = 100.0f;
    p.p[8][1] = q.p[8][1] = 100.0f;
    Image byName = src, direct = src;
    g_lastStep = -100;
    EXPECT_EQ(MP_calcPixelByName(name, w, h, byName.data(), byName.data(), 6, 6, &p, 7, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(g_lastStep, 7) << name;
    MP_GetOperatorDriver(name)(w, h, direct.data(), direct.data(), 6, 6, &q);
    EXPECT_EQ(byName, direct) << name;
    EXPECT_NE(byName, src) << name;
  }
  MP_SetProgressSink(nullptr);
}
