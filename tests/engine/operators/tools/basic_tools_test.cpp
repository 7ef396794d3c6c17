// Brightness/contrast/gamma, sharpen and sub-sharpen, and the curve and
// gamma tables they fill: the worked values of the operators' definitions.
#include <gtest/gtest.h>

#include <cmath>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "framework/tonal_tables.h"
#include "operators/tools/basic_tools.h"

using namespace optest;

namespace {

// ---- Tables ---------------------------------------------------------------------------

TEST(TonalTables, CurveOfASplineRow) {
  auto p = Block();
  for (int k = 0; k < 6; ++k) p->p[3][2 * k] = p->p[3][2 * k + 1] = 0.2f * float(k);
  MP_SetEngineThreadCount(5);
  MP_RunTableJob(&MP_MT_SplineLUTRow3Worker, nullptr, p.get(), MP_TableJobTasks());
  EXPECT_NEAR(MP_CurveTable[0], 0.0094f, 0.0005f);
  EXPECT_NEAR(MP_CurveTable[65535], 0.9906f, 0.0005f);
  for (int k = 1; k < 5; ++k) EXPECT_NEAR(MP_CurveTable[int(0.2f * k * 65535.0f)], 0.2f * k, 1e-4f);
  FlatCurve(p.get(), 6, 1.0f);
  MP_RunTableJob(&MP_MT_SplineLUTRow6Worker, nullptr, p.get(), 3);
  for (int i = 0; i < 65536; i += 97) ASSERT_NEAR(MP_CurveTable[i], 1.0f, 1e-6f);
}

TEST(TonalTables, GammaTables) {
  MP_SetEngineThreadCount(3);
  MP_FillGammaTable(1.0f, MP_TableJobTasks());
  for (int i = 0; i < 65536; i += 101) ASSERT_EQ(MP_SharedFloatTable[i], float(i) * MP_U16_TO_FLOAT);
  EXPECT_EQ(MP_SharedFloatTable[65535], 1.0f);
  MP_GammaTableJob j;
  j.gamma3 = 0.005f;
  MP_RunTableJob(&MP_MT_GammaTableWorker3, &j, nullptr, 16);
  EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
  EXPECT_GT(MP_SharedFloatTable[1], 0.94f);
  EXPECT_GT(MP_SharedFloatTable[30000], 0.99f);
}

// ---- Brightness, contrast and gamma ------------------------------------------

BlockMaker Basic(float brightness, float contrast, float gamma, float mask) {
  return [=] {
    auto b = Block();
    b->lumr = 0.3333f, b->lumg = 0.3334f, b->lumb = 0.3333f;
    b->p[0][0] = brightness;
    b->p[1][0] = contrast;
    b->p[2][0] = gamma;
    FlatCurve(b.get(), 3, mask);
    Layer(b.get(), 4, 0, 100);
    return b;
  };
}

Image Greys(std::initializer_list<int> values) {
  Image im;
  for (int v : values) im.insert(im.end(), 3, uint16_t(v));
  return im;
}

TEST(BasicTools, NeutralSlidersKeepTheLevels) {
  Image all(65536 * 3);
  for (int i = 0; i < 65536; ++i) all[3 * i] = all[3 * i + 1] = all[3 * i + 2] = uint16_t(i);
  const Image out = RunSep(&MP_calcPixelBasicTools, all, 256, 256, Basic(0.5f, 0.5f, 0.5f, 1.0f));
  int unchanged = 0;
  for (size_t i = 0; i < all.size(); i += 3) {
    const int d = int(all[i]) - int(out[i]);
    ASSERT_GE(d, 0) << i / 3;
    ASSERT_LE(d, 2) << i / 3;
    unchanged += d == 0;
  }
  EXPECT_EQ(unchanged, 59755);
  // Mask 0: the input through float and back.
  EXPECT_EQ(RunSep(&MP_calcPixelBasicTools, all, 256, 256, Basic(0.9f, 0.1f, 0.2f, 0.0f)), RoundTrip(all));
}

TEST(BasicTools, WorkedLevels) {
  struct Row {
    float b, c, g;
    Image in, out;
  } rows[] = {
      {1.0f, 0.5f, 0.5f, Greys({0, 1000, 65535}), Greys({65535, 65535, 65535})},
      {0.0f, 0.5f, 0.5f, Greys({0, 30000, 65535}), Greys({0, 0, 0})},
      {0.5f, 0.0f, 0.5f, Greys({0, 30000, 65535}), Greys({32767, 32767, 32767})},
      {0.5f, 0.5f, 1.0f, Greys({0, 1, 2, 32767, 65535}), Greys({0, 0, 61999, 65308, 65535})},
      {0.5f, 0.5f, 0.0f, Greys({32767}), Greys({4152})},
  };
  for (const Row& r : rows) {
    const int n = int(r.in.size() / 3);
    EXPECT_EQ(RunSep(&MP_calcPixelBasicTools, r.in, n, 1, Basic(r.b, r.c, r.g, 1.0f)), r.out)
        << r.b << " " << r.c << " " << r.g;
  }
}

// Results on a textured picture with the mask full and half open, to the
// bit: an FNV-1a hash of the output per case, as the operator gave it
// before its full-mask shortcut.
TEST(BasicTools, ResultsStayAsTheyWere) {
  struct SCase {
    float brightness, contrast, gamma, mask;
    uint64_t hash;
  };
  const SCase cases[] = {
      {0.55f, 0.6f, 0.55f, 1.0f, 0x1a238f38a755598dull},
      {0.3f, 0.8f, 0.7f, 1.0f, 0x98ff600a215843f8ull},
      {0.55f, 0.6f, 0.55f, 0.5f, 0xa1e7dfb0fc5658a2ull},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.brightness << " " << c.contrast << " " << c.gamma << " " << c.mask);
    const Image out = RunSep(&MP_calcPixelBasicTools, Textured(41, 23), 41, 23,
                             Basic(c.brightness, c.contrast, c.gamma, c.mask));
    uint64_t h = 1469598103934665603ull;
    for (const uint16_t v : out) {
      h = (h ^ (v & 0xFF)) * 1099511628211ull;
      h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    EXPECT_EQ(h, c.hash);
    // The full mask is exactly 1: the shortcut's case.
    EXPECT_EQ(MP_CurveTable[40000], c.mask);
  }
}

// ---- Sharpen -------------------------------------------------------------------------

BlockMaker SharpenBlock(float s) {
  return [=] {
    auto b = Block();
    b->p[0][0] = s;
    FlatCurve(b.get(), 1, 1.0f);
    Layer(b.get(), 2, 0, 100);
    return b;
  };
}

TEST(Sharpen, StrengthZeroAndFlatImagesKeepTheInput) {
  const Image tex = Textured(23, 17);
  const Image flat = Flat(9, 5, 12000, 23456, 40000);
  for (const auto& [im, w, h, s] : {std::tuple{tex, 23, 17, 0.0f}, std::tuple{flat, 9, 5, 1.0f}}) {
    const Image out = RunSep(&MP_calcPixelSharpen, im, w, h, SharpenBlock(s));
    for (size_t i = 0; i < im.size(); ++i) ASSERT_NEAR(int(out[i]), int(im[i]), 1) << i;
  }
}

// The sharpener's results on textured pictures of several shapes (one row,
// one column, odd sizes), with and without panorama wrap, to the bit: an
// FNV-1a hash of the output per case, as the per-pixel 3 x 3 scan gave it.
TEST(Sharpen, ResultsStayAsTheyWere) {
  struct SCase {
    int width, height;
    bool panorama;
    uint64_t hash;
  };
  const SCase cases[] = {
      {37, 29, false, 0xaa2c0ac5e64fc823ull}, {37, 29, true, 0xe4ce8203ef66ab5eull},
      {1, 13, false, 0x4d5195eff82e1188ull},  {19, 1, true, 0x5cce0f96dc0e6363ull},
      {2, 2, false, 0x73cf6226273a308eull},
  };
  const int panorama = MP_UI_GetPanoramaMode();
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.panorama ? " panorama" : ""));
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Image out =
        RunSep(&MP_calcPixelSharpen, Textured(c.width, c.height), c.width, c.height, SharpenBlock(0.8f));
    uint64_t h = 1469598103934665603ull;
    for (const uint16_t v : out) {
      h = (h ^ (v & 0xFF)) * 1099511628211ull;
      h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    EXPECT_EQ(h, c.hash);
  }
  MP_UI_SetPanoramaMode(panorama);
}

TEST(Sharpen, RaisesTheEdgeAndBlackensABlackCentre) {
  // A dark column next to a bright one: the dark side gets darker, the bright brighter.
  Image im = Flat(6, 3, 20000, 20000, 20000);
  for (int y = 0; y < 3; ++y)
    for (int x = 3; x < 6; ++x)
      for (int c = 0; c < 3; ++c) im[(size_t(y) * 6 + x) * 3 + c] = 40000;
  const Image out = RunSep(&MP_calcPixelSharpen, im, 6, 3, SharpenBlock(1.0f));
  EXPECT_LT(out[(6 + 2) * 3], 20000);
  EXPECT_GT(out[(6 + 3) * 3], 40000);
  EXPECT_EQ(out[(6 + 0) * 3], RoundTrip(20000));  // a flat neighbourhood
  // A black pixel beside a bright one: 0 / 0, written black at any strength.
  const Image dot = {0, 0, 0, 30000, 30000, 30000};
  for (float s : {0.0f, 0.5f, 1.0f}) {
    const Image o = RunSep(&MP_calcPixelSharpen, dot, 2, 1, SharpenBlock(s));
    EXPECT_EQ(o[0], 0);
    EXPECT_EQ(o[1], 0);
    EXPECT_EQ(o[2], 0);
  }
}

TEST(Sharpen, PanoramaBordersSeeEachOther) {
  // Bright left column, dark elsewhere: with wrap-around the right border has
  // the bright column in its neighbourhood and changes.
  Image im = Flat(5, 3, 10000, 10000, 10000);
  for (int y = 0; y < 3; ++y)
    im[size_t(y) * 5 * 3] = im[size_t(y) * 5 * 3 + 1] = im[size_t(y) * 5 * 3 + 2] = 50000;
  const Image plain = RunSep(&MP_calcPixelSharpen, im, 5, 3, SharpenBlock(1.0f));
  MP_UI_SetPanoramaMode(1);
  const Image pano = RunSep(&MP_calcPixelSharpen, im, 5, 3, SharpenBlock(1.0f));
  MP_UI_SetPanoramaMode(0);
  EXPECT_EQ(plain[(5 + 4) * 3], RoundTrip(10000));
  EXPECT_LT(pano[(5 + 4) * 3], 10000);
}

// ---- Sub-sharpen ---------------------------------------------------------------------

BlockMaker SubBlock(float s, float w) {
  return [=] {
    auto b = Block();
    b->p[0][0] = s;
    b->p[1][0] = w;
    return b;
  };
}

TEST(SubSharpen, StrengthZeroIsExact) {
  const Image tex = Textured(19, 13);
  EXPECT_EQ(RunSep(&MP_calcPixelSubSharpen, tex, 19, 13, SubBlock(0.0f, 0.7f)), tex);
}

TEST(SubSharpen, GainOfWeightZeroAndOfBlack) {
  // Weight 0: gain (1 - s) + s * L / (L + 0.001) on every pixel.
  const Image im = Flat(3, 3, 600, 600, 600);
  const Image out = RunSep(&MP_calcPixelSubSharpen, im, 3, 3, SubBlock(0.5f, 0.0f));
  auto b = Block();
  const int Y =
      int((600 * int(b->lumr * 16384.0f) + 600 * int(b->lumg * 16384.0f) + 600 * int(b->lumb * 16384.0f)) >> 14);
  const float L = float(Y) * MP_U16_TO_FLOAT;
  const float gain = 0.5f + (L - L * 0.5f) / (0.5f * (L + 0.001f)) * 0.5f;
  EXPECT_EQ(out[4 * 3], uint16_t(int(600.0f * gain)));
  EXPECT_LT(out[4 * 3], 600);
  // Black stays black (gain 1 - s).
  EXPECT_EQ(RunSep(&MP_calcPixelSubSharpen, Flat(2, 2, 0, 0, 0), 2, 2, SubBlock(0.8f, 0.5f)), Flat(2, 2, 0, 0, 0));
  // A strength beyond the slider's range (preset files are edited by hand)
  // turns the gain of a dark pixel among bright ones negative: clipped at 0.
  Image dark = Flat(3, 3, 60000, 60000, 60000);
  dark[12] = dark[13] = dark[14] = 300;
  EXPECT_EQ(RunSep(&MP_calcPixelSubSharpen, dark, 3, 3, SubBlock(3.0f, 1.0f))[12], 0);
}

}  // namespace
