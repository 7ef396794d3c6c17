// The selective painter's work planes, effect steps and pipeline.
#include "operators/selective/sp_effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

struct Job {
  int w, h;
  Image unedited, source, destination;
  std::vector<uint16_t> masks[MP_SP_EFFECT_SLOTS];
  MP_SPEffectsParams p{};
  Job(int w_, int h_, int mw, int mh) : w(w_), h(h_) {
    EnsureTables();
    unedited = Textured(w, h, 1);
    source = Textured(w, h, 2);
    destination.assign(source.size(), 7);
    p.brushX = p.brushY = -1;
    p.width = uint32_t(w), p.height = uint32_t(h);
    p.unedited = unedited.data(), p.source = source.data(), p.destination = destination.data();
    p.maskWidth = uint32_t(mw), p.maskHeight = uint32_t(mh);
    for (auto& m : masks) m.assign(size_t(mw) * mh, 65535);
  }
  void Activate(int slot, float strength) {
    p.effectMask[slot] = masks[slot].data();
    p.effectActive[slot] = 1;
    p.effectStrength[slot] = strength;
  }
};

TEST(SPPipeline, FlagsZeroCopiesTheWorkRectangleOnly) {
  MP_SetEngineThreadCount(3);
  Job j(40, 30, 20, 15);
  j.Activate(MP_SP_Contrast, 1.0f);
  j.p.brushX = 5, j.p.brushY = 5, j.p.brushRadius = 3.5f / 707.0f;  // mask 2..8 -> picture 4..16
  ASSERT_EQ(MP_UI_CalcSPEffects(&j.p, 0), MP_SUCCESS);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool in = x >= 4 && x < 16 && y >= 4 && y < 16;
      const size_t i = (size_t(y) * 40 + x) * 3;
      EXPECT_EQ(j.destination[i], in ? j.source[i] : 7) << x << "," << y;
    }
  // Brush -1: the whole picture.
  j.p.brushX = -1;
  ASSERT_EQ(MP_UI_CalcSPEffects(&j.p, 0), MP_SUCCESS);
  EXPECT_EQ(j.destination, j.source);
  EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 1), MP_ZEROPOINTER);
  j.p.unedited = nullptr;
  EXPECT_EQ(MP_UI_CalcSPEffects(&j.p, 1), MP_ZEROPOINTER);
}

TEST(SPPipeline, OnlySlotsActiveExactlyOnceRunAndThreadsDoNotMatter) {
  Job a(33, 21, 11, 7);
  for (int slot = 0; slot < MP_SP_EFFECT_SLOTS; ++slot) a.Activate(slot, 0.6f);
  for (size_t i = 0; i < a.masks[0].size(); ++i)
    for (auto& m : a.masks) m[i] = uint16_t(i * 997 % 65536);
  MP_SetEngineThreadCount(1);
  ASSERT_EQ(MP_UI_CalcSPEffects(&a.p, 1), MP_SUCCESS);
  const Image one = a.destination;
  EXPECT_NE(one, a.source);
  MP_SetEngineThreadCount(6);
  a.destination.assign(a.source.size(), 0);
  ASSERT_EQ(MP_UI_CalcSPEffects(&a.p, 1), MP_SUCCESS);
  EXPECT_EQ(a.destination, one);
  // In place accumulates on the caller's buffer with the same result.
  Image in = a.source;
  a.p.source = a.p.destination = in.data();
  ASSERT_EQ(MP_UI_CalcSPEffects(&a.p, 1), MP_SUCCESS);
  EXPECT_EQ(in, one);
  // Active value 2 counts as inactive.
  Job b(20, 10, 20, 10);
  b.Activate(MP_SP_Contrast, 1.0f);
  b.p.effectActive[MP_SP_Contrast] = 2;
  ASSERT_EQ(MP_UI_CalcSPEffects(&b.p, 1), MP_SUCCESS);
  EXPECT_EQ(b.destination, b.source);
}

// One step over the whole picture, mask and strength given.
Image Step(int slot, float strength, const Image& dst, uint16_t m = 65535, const uint16_t* extra = nullptr,
           int w = 6, int h = 4, int variant = 0) {
  Job j(w, h, w, h);
  j.destination = dst;
  j.p.destination = j.destination.data();
  j.Activate(slot, strength);
  std::fill(j.masks[slot].begin(), j.masks[slot].end(), m);
  std::vector<int32_t> cols(static_cast<size_t>(w)), rows(static_cast<size_t>(h));
  MP_FillSPMaskTables(&j.p, cols.data(), rows.data());
  MP_SPWork work{cols.data(), rows.data(), 0, 0, w, h};
  MP_CalcSPEffect(&j.p, slot, work, extra, variant);
  return j.destination;
}

TEST(SPEffectSteps, RulesAtTheirEdges) {
  MP_SetEngineThreadCount(2);
  const Image px = Flat(6, 4, 10000, 40000, 65535);
  // Contrast at full mask and strength doubles the distance from 32767.
  const Image c = Step(MP_SP_Contrast, 1.0f, px);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], (((40000 - 32767) * (16384 + 16383)) >> 14) + 32767);
  EXPECT_EQ(c[2], 65535);
  // EffectBlend at strength 0 restores the unedited picture; full mask and
  // strength keep the effect.
  Job ref(6, 4, 6, 4);
  EXPECT_EQ(Step(MP_SP_EffectBlend, 0.0f, px), ref.unedited);
  EXPECT_EQ(Step(MP_SP_EffectBlend, 1.0f, px), px);
  // OriginalBlend and ColorShift skip everything at strength 0.
  EXPECT_EQ(Step(MP_SP_OriginalBlend, 0.0f, px), px);
  EXPECT_EQ(Step(MP_SP_ColorShift, 0.0f, px), px);
  // Expose keeps full white; a zero mask skips the pixel.
  EXPECT_EQ(Step(MP_SP_Expose, 0.7f, px)[2], 65535);
  EXPECT_EQ(Step(MP_SP_Expose, 0.7f, px, 0), px);
  // Red eyes on a pixel without green and blue: the red goes.
  const Image red = Flat(6, 4, 50000, 0, 0);
  EXPECT_LE(Step(MP_SP_Redeyes, 1.0f, red)[0], 4);
  EXPECT_EQ(Step(MP_SP_Redeyes, 1.0f, red)[1], 0);
}

TEST(SPEffectSteps, SharpenLeavesFlatAreasAndKeepsABlackCentreBlack) {
  MP_SetEngineThreadCount(2);
  const int w = 5, h = 5;
  const Image flat = Flat(w, h, 30000, 30000, 30000);
  std::vector<uint16_t> lum(size_t(w) * h * 3, 30000);
  EXPECT_EQ(Step(MP_SP_Sharpen, 1.0f, flat, 65535, lum.data(), w, h), RoundTrip(flat));
  // A black centre among bright neighbours: 0 / 0 in the stretch.
  Image dot = Flat(w, h, 50000, 50000, 50000);
  for (int c = 0; c < 3; ++c) dot[(2 * w + 2) * 3 + c] = 0;
  for (int i = 0; i < w * h; ++i) lum[size_t(i)] = uint16_t(((dot[3 * i] * 3u) * 5461u) >> 14);
  const Image out = Step(MP_SP_Sharpen, 1.0f, dot, 65535, lum.data(), w, h);
  EXPECT_EQ(out[(2 * w + 2) * 3], 0);
  EXPECT_GT(out[(1 * w + 2) * 3], 50000) << "the bright rim is lifted";
}

TEST(SPWorkPlanes, LuminanceAndWrappedGradient) {
  MP_SetEngineThreadCount(3);
  const int w = 7, h = 6;
  Job j(w, h, w, h);
  j.destination = Flat(w, h, 65535, 65535, 65535);
  j.p.destination = j.destination.data();
  std::vector<uint16_t> work(size_t(w) * h * 3, 1);
  MP_CalcSPLuminanceMap(&j.p, work.data(), 2, 2, 3, 3, 50);  // the margin is clamped
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(work[size_t(i)], 65531);
  MP_CalcGradientFromLuminanceMap(&j.p, work.data(), 0, 0, w, h, 1, 1.0f);
  for (int i = 0; i < 2 * w * h; ++i) EXPECT_EQ(work[size_t(w * h + i)], 32768);
  // A bright bottom row: the top row sees it above (wrap-around).
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h - 1; ++y) work[size_t(y * w + x)] = 0;
    work[size_t((h - 1) * w + x)] = 65535;
  }
  MP_CalcGradientFromLuminanceMap(&j.p, work.data(), 0, 0, w, h, 0, 1.0f);
  const uint16_t* g = work.data() + w * h;
  EXPECT_EQ(g[2 * ((h - 2) * w + 3) + 1], 45055);  // the largest step, scale 1
  EXPECT_EQ(g[2 * (0 * w + 3) + 1], uint16_t((-196605 >> 4) + 32768));
  EXPECT_EQ(g[2 * (2 * w + 3) + 1], 32768);
}

TEST(SPEffectSteps, SecondRulesOfTheVariantFlag) {
  MP_SetEngineThreadCount(2);
  const int w = 6, h = 4;
  // Pixels: mid luminance, near black, near white, saturated red, grey.
  const uint16_t pixels[][3] = {{20000, 32767, 45534},
                                {1500, 1200, 1000},
                                {64000, 64500, 65000},
                                {60000, 2000, 2000},
                                {30000, 30000, 30000}};
  std::vector<uint16_t> lum(size_t(w) * h * 3, 20000);  // luminance plane for the local steps
  auto run = [&](int slot, const uint16_t* px, int variant) {
    return Step(slot, 0.8f, Flat(w, h, px[0], px[1], px[2]), 65535, lum.data(), w, h, variant);
  };
  // Steps without a second rule ignore the flag.
  for (int slot : {int(MP_SP_OriginalBlend), int(MP_SP_EffectBlend), int(MP_SP_Blur), int(MP_SP_Redeyes),
                   int(MP_SP_ColorShift)})
    for (const auto& px : pixels) EXPECT_EQ(run(slot, px, 1), run(slot, px, 0)) << slot;
  // The float steps' second rules land between the input and the first rule's result.
  for (int slot : {int(MP_SP_Beauty), int(MP_SP_Details), int(MP_SP_Details_Neg), int(MP_SP_Sharpen),
                   int(MP_SP_Expose), int(MP_SP_Expose_Neg)})
    for (const auto& px : pixels) {
      const Image plain = run(slot, px, 0), second = run(slot, px, 1);
      for (int c = 0; c < 3; ++c) {
        const int lo = std::min<int>(px[c], plain[size_t(c)]) - 1, hi = std::max<int>(px[c], plain[size_t(c)]) + 1;
        EXPECT_GE(second[size_t(c)], lo) << slot << " " << px[0];
        EXPECT_LE(second[size_t(c)], hi) << slot << " " << px[0];
      }
    }
  // Expose acts fully near black and fades to nothing at white; Expose_Neg the other way round.
  const uint16_t black[3] = {0, 0, 0};
  EXPECT_EQ(run(MP_SP_Expose, black, 1), run(MP_SP_Expose, black, 0));
  EXPECT_NE(run(MP_SP_Expose, black, 0), Flat(w, h, 0, 0, 0));
  EXPECT_EQ(run(MP_SP_Expose_Neg, black, 1), Flat(w, h, 0, 0, 0));
  // Contrast: full effect at mid luminance, a few per cent of it near white.
  const Image c0 = run(MP_SP_Contrast, pixels[0], 0), c1 = run(MP_SP_Contrast, pixels[0], 1);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(c1[size_t(c)], c0[size_t(c)], 2);
  EXPECT_GT(run(MP_SP_Contrast_Neg, pixels[2], 1)[0], 63000);
  EXPECT_LT(run(MP_SP_Contrast_Neg, pixels[2], 0)[0], 40000);
  // Colour intensity: a fully saturated pixel is left, a slightly tinted one
  // gains less than by the first rule.
  const uint16_t pure[3] = {60000, 0, 0}, tinted[3] = {33000, 30000, 30000};
  EXPECT_EQ(run(MP_SP_ColorIntensity, pure, 1), Flat(w, h, 60000, 0, 0));
  EXPECT_NE(run(MP_SP_ColorIntensity, pure, 0), Flat(w, h, 60000, 0, 0));
  const Image i0 = run(MP_SP_ColorIntensity, tinted, 0), i1 = run(MP_SP_ColorIntensity, tinted, 1);
  EXPECT_GT(i1[0], 33000);
  EXPECT_LT(i1[0], i0[0]);
  // Colour intensity down: grey stays, a saturated pixel moves towards its mean.
  EXPECT_EQ(run(MP_SP_ColorIntensity_Neg, pixels[4], 1), Flat(w, h, 30000, 30000, 30000));
  const Image n1 = run(MP_SP_ColorIntensity_Neg, pixels[3], 1);
  EXPECT_LT(n1[0], 60000);
  EXPECT_GT(n1[0], (60000 + 2000 + 2000) / 3);
}

}  // namespace
