// The enlargement's sharpen passes: band rules, detail measure, final mixes,
// and the worked cases of the downscale, de-blur, local-kernel and
// overdrive passes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/operators/op_fixture.h"
#include "framework/mask_blocks.h"
#include "operators/sharpen/enlarge_sharpen.h"
#include "operators/sharpen/kernel_sharpen.h"
#include "operators/sharpen/local_kernel_sharpen.h"
#include "operators/frame/driver_frame.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"

using namespace optest;

namespace {

TEST(EnlargeSharpen, BandCountsShrinkOnSmallImages) {
  struct Row {
    int T;
    int64_t N;
    int channel, detail;
  };
  const Row rows[] = {{64, 200000, 8, 8},    {64, 280000, 8, 12},   {64, 550000, 12, 16},
                      {64, 1100000, 16, 32}, {64, 2000000, 32, 64}, {64, 3000000, 64, 64},
                      {8, 100, 8, 8},        {4, 1000000, 4, 4},    {13, 400000, 12, 12}};
  for (const Row& r : rows) {
    EXPECT_EQ(MP_SR_ChannelBands(r.T, r.N), r.channel) << r.T << " " << r.N;
    EXPECT_EQ(MP_SR_DetailBands(r.T, r.N), r.detail) << r.T << " " << r.N;
  }
}

TEST(EnlargeSharpen, SquareRootDetailMeasure) {
  EnsureTables();
  uint16_t one = 4000, out = 1;
  MP_SR_DetailRows(&one, &out, 1, 1, 0, 1);
  EXPECT_EQ(out, 0);  // a 1 x 1 plane has no differences
  // A bright pixel in a flat 3 x 3 plane: S = 8 * 800 at the centre.
  uint16_t plane[9] = {100, 100, 100, 100, 900, 100, 100, 100, 100}, d[9];
  MP_SR_DetailRows(plane, d, 3, 3, 0, 3);
  EXPECT_EQ(d[4], uint16_t(MP_SqrtIntTable[800]));
  // The corner sees the centre once and itself (clamped) elsewhere.
  EXPECT_EQ(d[0], uint16_t(MP_SqrtIntTable[800 / 8]));
}

TEST(EnlargeSharpen, FinalMixes) {
  // Plain detail mix: mask 0 keeps the kept source, 65535 the sharpened value.
  const uint16_t kept[6] = {1000, 2000, 3000, 40000, 40000, 40000};
  uint16_t dst[6] = {5000, 6000, 7000, 50000, 50000, 50000};
  const uint16_t mask[2] = {0, 65535};
  MP_SR_DetailMixRows(kept, dst, mask, 2, 0, 1);
  EXPECT_EQ(dst[0], 1000);
  EXPECT_EQ(dst[3], 50000);
  // Float mid-tone mix: black keeps its value whatever the mask; mid-grey
  // with mask 65535 takes the sharpened value.
  const uint16_t kept2[6] = {0, 0, 0, 32768, 32768, 32768};
  uint16_t d2[6] = {9000, 9000, 9000, 36000, 36000, 36000};
  const uint16_t m2[2] = {65535, 65535};
  MP_SR_MidtoneMixRows(kept2, d2, m2, 2, 0, 1);
  EXPECT_EQ(d2[0], 0);
  EXPECT_NEAR(int(d2[3]), 36000, 40);
  // Integer mid-tone mix: the weights add up to 32767, so an unchanged value
  // v comes out as (32767 v) >> 15.
  for (int v = 0; v < 65536; ++v) MP_MaskStretchTable[v] = 65535;
  const uint16_t k3[3] = {65535, 65535, 65535};
  uint16_t d3[3] = {65535, 65535, 65535};
  const uint16_t m3[1] = {12345};
  MP_SR_MidtoneDetailMixRows(k3, d3, m3, 1, 0, 1);
  EXPECT_EQ(d3[0], 65533);
}

BlockMaker Downscale(float sharpen) {
  return [=] {
    auto p = Block();
    p->p[0][0] = 0.15f;
    p->p[2][0] = 0.5f * sharpen;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.25f;
    p->p[5][0] = 0.75f;
    p->p[6][0] = 1.0f;
    Layer(p.get(), 7, 33, 100);
    return p;
  };
}

TEST(SharpenDownscale, UniformImageTakesTheMidtoneMixOnly) {
  const Image flat = Flat(40, 36, 65535, 30000, 12345);
  const Image out = RunInPlace(&MP_SR_SharpenDownscale, flat, 40, 36, Downscale(1.0f));
  ASSERT_EQ(out.size(), size_t(40) * 36 * 3);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], uint16_t((32767 * int(flat[i])) >> 15));
}

TEST(SharpenDownscale, RefillsTheWeightTableOnlyForAnotherWeight) {
  MP_SetEngineThreadCount(3);
  MP_KS_FillWeightTable(0.5f, 3);
  const Image src = Textured(24, 20);
  RunInPlace(&MP_SR_SharpenDownscale, src, 24, 20, Downscale(0.5f), 3);
  EXPECT_FLOAT_EQ(MP_SharpenWeightTableKey, 1.0f);
  EXPECT_FLOAT_EQ(MP_SharpenWeightTable[0], 0.0f);
}

BlockMaker Deblur(float strength);

// A cancelled run starts no band of the weight table's fill; the next run
// with the same weight must fill it again, not take the other weight's table.
TEST(SharpenDownscale, ACancelledRunLeavesNoWeightTableBehind) {
  MP_SetEngineThreadCount(3);
  const Image src = Textured(24, 20);
  struct Pass {
    const char* name;
    Driver driver;
    BlockMaker block;
  };
  const Pass passes[] = {{"downscale", &MP_SR_SharpenDownscale, Downscale(0.5f)},
                         {"de-blur", &MP_SR_DeBlurLocal, Deblur(1.0f)}};
  for (const Pass& pass : passes) {
    const Image expected = RunInPlace(pass.driver, src, 24, 20, pass.block, 3);
    ASSERT_NE(expected, src) << pass.name;
    MP_KS_FillWeightTable(0.25f, 3);  // another weight's table
    Image s = src, d = src;
    auto p = pass.block();
    MP_UI_SetCancelRequest(1);
    pass.driver(24, 20, s.data(), d.data(), 6, 6, p.get());
    MP_UI_SetCancelRequest(0);
    EXPECT_EQ(RunInPlace(pass.driver, src, 24, 20, pass.block, 3), expected) << pass.name;
  }
  EXPECT_FLOAT_EQ(MP_SharpenWeightTableKey, 0.5f);  // the de-blur's weight, from its complete fill
}

BlockMaker Deblur(float strength) {
  return [=] {
    auto p = Block();
    p->p[0][0] = 0.25f;
    p->p[2][0] = strength;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.87f;
    p->p[6][0] = 0.5f;
    Layer(p.get(), 7, 33, 100);
    return p;
  };
}

TEST(DeBlurLocal, PixelsWithoutDetailKeepTheirValue) {
  const Image flat = Flat(40, 40, 100, 32767, 60000);
  EXPECT_EQ(RunInPlace(&MP_SR_DeBlurLocal, flat, 40, 40, Deblur(1.0f)), flat);
  // Layer row values do not matter to the pass.
  const Image src = Textured(40, 40);
  auto other = [] {
    auto p = Deblur(1.0f)();
    Layer(p.get(), 7, 5, 20);
    return p;
  };
  EXPECT_EQ(RunInPlace(&MP_SR_DeBlurLocal, src, 40, 40, Deblur(1.0f)),
            RunInPlace(&MP_SR_DeBlurLocal, src, 40, 40, other));
}

// Four 24 x 24 patches side by side: textured mid-tones, textured near
// black, textured near white and flat mid-grey.
Image Patches(int& w, int& h) {
  w = 96, h = 24;
  Image im(size_t(w) * h * 3);
  uint32_t seed = 12345;
  auto noise = [&](int amp) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(2 * amp + 1)) - amp;
  };
  const int base[4] = {32767, 700, 64800, 30000}, amp[4] = {6000, 600, 600, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = uint16_t(base[x / 24] + noise(amp[x / 24]));
  return im;
}

// Mean absolute change of patch k, its border columns left out.
double PatchChange(const Image& a, const Image& b, int w, int h, int k) {
  double sum = 0;
  int n = 0;
  for (int y = 3; y < h - 3; ++y)
    for (int x = 24 * k + 3; x < 24 * k + 21; ++x)
      for (int c = 0; c < 3; ++c, ++n) {
        const size_t i = (size_t(y) * w + x) * 3 + c;
        sum += std::abs(int(a[i]) - int(b[i]));
      }
  return n ? sum / n : 0.0;
}

TEST(DeBlurLocal, MixesBackTowardsThePlaneInFlatAndNearBlackOrWhiteAreas) {
  // Without the local mix the near-black and near-white patches change by
  // about a third and a fifth of the mid-tones' change, and the flat patch
  // rises; with it they stay within a few levels of the values the pass found.
  int w = 0, h = 0;
  const Image src = Patches(w, h);
  const Image out = RunInPlace(&MP_SR_DeBlurLocal, src, w, h, Deblur(1.0f));
  ASSERT_EQ(out.size(), src.size());
  const double mid = PatchChange(src, out, w, h, 0), dark = PatchChange(src, out, w, h, 1),
               bright = PatchChange(src, out, w, h, 2);
  ASSERT_GT(mid, 500.0);  // detailed mid-tones keep much of the de-blur
  EXPECT_LT(dark, 0.05 * mid);
  EXPECT_LT(bright, 0.05 * mid);
  EXPECT_EQ(PatchChange(src, out, w, h, 3), 0.0);  // no detail: the plane value exactly
}

TEST(LocalKernelSharpen, PassCountGrowsWithTheSearchWindow) {
  struct Row {
    float R;
    int h, passes;
  };
  const Row rows[] = {{1.05f, 8191, 1},   {1.05f, 16384, 2},  {2.925f, 8192, 5},
                      {1.9875f, 8192, 2}, {16.05f, 8192, 49}, {1.05f, 100, 1}};
  for (const Row& r : rows) EXPECT_EQ(MP_LKS_PassCount(r.R, r.h), r.passes) << r.R << " " << r.h;
}

BlockMaker Local(float radius, float amount, float mode) {
  return [=] {
    auto p = Block();
    p->p[0][0] = radius;
    p->p[1][0] = amount;
    p->p[2][0] = 0.87f;
    p->p[3][0] = 0.5f;
    Layer(p.get(), 4, mode, 100);
    return p;
  };
}

TEST(LocalKernelSharpen, FlatAreasRiseSlightlyAndBlackStaysBlack) {
  const int w = 12, h = 10;
  const Image flat = Flat(w, h, 0, 20000, 50000);
  const Image out = RunSep(&MP_calcPixelLocalKernelSharpen, flat, w, h, Local(0.0f, 0.8f, 0));
  ASSERT_EQ(out.size(), size_t(w) * h * 3);
  for (size_t i = 0; i < out.size(); i += 3) {
    EXPECT_EQ(out[i], 0);
    EXPECT_GE(out[i + 1], 20000);
    EXPECT_LE(out[i + 1], 20002);  // g = 1 + A / (s W + 1) is barely above 1
    EXPECT_GE(out[i + 2], 50000);
  }
}

TEST(SRLocalKernelSharpen, FallingRadiiInPlaceRunAndKeepFlatAreas) {
  // sharpenlocal = 3: calls with p[0][0] = 0.125, 0.0625, 0, each on the last output.
  const Image flat = Flat(20, 20, 0, 20000, 65535);
  Image img = Textured(30, 26);
  const Image start = img;
  MP_SetEngineThreadCount(4);
  for (float r : {0.125f, 0.0625f, 0.0f}) {
    auto p = Local(r, 0.3f, 33)();
    ASSERT_EQ(MP_SR_LocalKernelSharpen(30, 26, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
  }
  EXPECT_GT(MeanAbsDiff(img, start), 1.0);
  // A flat image has no detail: every pixel keeps the kept source (mid-tone mix).
  const Image out = RunInPlace(&MP_SR_LocalKernelSharpen, flat, 20, 20, Local(0.125f, 0.3f, 33));
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(int(out[i]), int(flat[i]), 1);
}

BlockMaker Overdrive(float s, float q) {
  return [=] {
    auto p = Block();
    p->p[0][0] = s;
    p->p[1][0] = q;
    const float xs[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, ys[6] = {0, 0.8f, 1, 1, 0.8f, 0};
    for (int k = 0; k < 6; ++k) p->p[2][2 * k] = xs[k], p->p[2][2 * k + 1] = ys[k];
    Layer(p.get(), 3, 0, 100);
    return p;
  };
}

TEST(SharpenOverdrive, GatesLeaveFlatDarkAndBrightPixelsAlone) {
  const Image flat = Flat(16, 16, 20000, 30000, 40000);
  EXPECT_EQ(RunInPlace(&MP_SR_SharpenOverdrive, flat, 16, 16, Overdrive(1.0f, 0.0f)), flat);
  const Image one = Flat(1, 1, 30000, 30000, 30000);
  EXPECT_EQ(RunInPlace(&MP_SR_SharpenOverdrive, one, 1, 1, Overdrive(1.0f, 0.0f)), one);
  // Black and white texture: the curve is below 0.3 there.
  Image bw = Textured(20, 20);
  for (size_t i = 0; i < bw.size(); ++i) bw[i] = (i / 3) % 2 ? 65535 - (bw[i] % 500) : bw[i] % 500;
  EXPECT_EQ(RunInPlace(&MP_SR_SharpenOverdrive, bw, 20, 20, Overdrive(1.0f, 0.112f)), bw);
}

TEST(SharpenOverdrive, ZeroStrengthWritesThePixelBack) {
  const Image src = Textured(24, 24);
  const Image out = RunInPlace(&MP_SR_SharpenOverdrive, src, 24, 24, Overdrive(0.0f, 0.112f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(out[i]), int(src[i]), 1);
  EXPECT_NE(RunInPlace(&MP_SR_SharpenOverdrive, src, 24, 24, Overdrive(1.0f, 0.112f)), src);
}

// The vector rows (gates and estimates of a row at once) give the per-pixel
// result bit for bit: a smooth mid-tone picture with fine noise, where most
// gates open, odd sizes so that vector tails and borders meet, both search
// radii, in place and into another image, on several band layouts.
TEST(SharpenOverdrive, VectorRowsGiveThePerPixelResult) {
  const int w = 101, h = 37;
  Image src(size_t(w) * h * 3);
  uint32_t r = 5;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        r = r * 1664525u + 1013904223u;
        src[(size_t(y) * w + x) * 3 + c] = uint16_t(22000 + 90 * x + 60 * y + 2000 * c + int(r >> 20));
      }
  for (float q : {0.0f, 0.112f})
    for (int threads : {1, 5}) {
      MP_CPU_SetCap(MP_CpuLevel::Portable);
      const Image refIn = RunInPlace(&MP_SR_SharpenOverdrive, src, w, h, Overdrive(0.8f, q), threads);
      const Image refSep = RunSep(&MP_SR_SharpenOverdrive, src, w, h, Overdrive(0.8f, q), threads);
      MP_CPU_ResetCap();
      EXPECT_EQ(RunInPlace(&MP_SR_SharpenOverdrive, src, w, h, Overdrive(0.8f, q), threads), refIn) << q;
      EXPECT_EQ(RunSep(&MP_SR_SharpenOverdrive, src, w, h, Overdrive(0.8f, q), threads), refSep) << q;
      EXPECT_EQ(refIn, refSep);
      size_t changed = 0;
      for (size_t i = 0; i < src.size(); ++i) changed += refIn[i] != src[i];
      EXPECT_GT(changed, src.size() / 2) << q;  // the gates opened for most pixels
    }
}

}  // namespace
