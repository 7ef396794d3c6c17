// Light overlays: empty slot returns minus one and leaves the destination; variant one picks the
// last slot; no light returns the source; white light brightens the same in place and on any thread
// count. Light texture op: adds light through the power table; row form equals the pixel loop.
// Light structure op: row form equals the pixel loop. Tint texel: branch free form agrees with the
// classic form. Light structure: no light still stretches the range and rewrites the block; an RGB
// 24 texture breaks the layout and is refused. Glow structure: opacity zero returns the source.
// Firework structure: burst outside the image adds nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"
#include "image/image_stats.h"
#include "operators/structures/firework.h"
#include "operators/structures/glow.h"
#include "operators/structures/light_structure.h"
#include "operators/structures/light_texture.h"
#include "operators/structures/light_texture_glows.h"
#include "operators/structures/light_window.h"
#include "operators/structures/texture_overlay.h"

using namespace optest;

namespace {

using DriverFn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

// A light operator with its slots, the rows that make it do nothing (no
// light, no glow) and its layer row.
struct LightCase {
  const char* name;
  DriverFn driver;
  int firstSlot, variants;
  int layerRow, curveRow;
  std::vector<int> zeroRows;  // rows set to 0: intensities and glow
};

const LightCase kLightCases[] = {
    {"LightBorder", &MP_calcPixelLightBorder, 630, 24, 8, 7, {3, 4}},
    {"FaultExposure", &MP_calcPixelFaultExposure, 680, 10, 8, 7, {3, 4}},
    {"Laser", &MP_calcPixelStructureLaser, 930, 12, 8, 7, {3, 4}},
    {"BokehGlow", &MP_calcPixelBokehGlow, 1200, 24, 9, 8, {1, 5}},
    {"BokehHeartGlow", &MP_calcPixelBokehHeartGlow, 1255, 15, 9, 8, {1, 5}},
    {"BokehStarGlow", &MP_calcPixelBokehStarGlow, 1270, 15, 9, 8, {1, 5}},
    {"NeonLights", &MP_calcPixelStructureNeonLights, 1230, 24, 9, 8, {1, 5}},
    {"LightWindow", &MP_calcPixelLightWindow, 790, 10, 6, 5, {3, 4}},
    {"Glow", &MP_calcPixelStructureGlow, 600, 24, 8, 7, {3}},
    {"Firework", &MP_calcPixelStructureFirework, 720, 18, 8, -1, {3}},
    {"Sparkler", &MP_calcPixelStructureSparkler, 1290, 10, 8, -1, {3}},
};

std::unique_ptr<MP_Params> LightBlock(const LightCase& c, float variant) {
  auto p = Block();
  for (int r = 1; r < c.layerRow; ++r) p->p[r][0] = 0.6f;
  p->p[0][0] = variant;
  if (c.curveRow >= 0) FlatCurve(p.get(), c.curveRow, 1.0f);
  Layer(p.get(), c.layerRow, 0, 100);
  return p;
}

int Apply(DriverFn d, const Image& src, Image& dst, int w, int h, MP_Params* p) {
  Image s = src;
  const int rc = d(w, h, s.data(), dst.data(), 6, 6, p);
  EXPECT_EQ(s, src) << "the source is only read";
  return rc;
}

class LightOverlays : public ::testing::TestWithParam<LightCase> {
 protected:
  void SetUp() override { MP_SetEngineThreadCount(3); }
  void TearDown() override { ReleaseSlots(GetParam().firstSlot, GetParam().variants); }
};

TEST_P(LightOverlays, EmptySlotReturnsMinusOneAndLeavesTheDestination) {
  const LightCase& c = GetParam();
  ReleaseSlots(c.firstSlot, c.variants);
  const Image src = Textured(24, 20);
  Image dst(src.size(), 4242);
  auto p = LightBlock(c, 0.0f);
  EXPECT_EQ(Apply(c.driver, src, dst, 24, 20, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(src.size(), 4242));
  // A slot of fewer bytes a texel than the family reads breaks the layout.
  MP_UI_AllocTexture(c.firstSlot, 16, 16, 1, 0);
  if (MP_UI_GetTexturePixels(c.firstSlot)) {
    EXPECT_EQ(Apply(c.driver, src, dst, 24, 20, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 4242));
  }
}

TEST_P(LightOverlays, VariantOnePicksTheLastSlot) {
  const LightCase& c = GetParam();
  ReleaseSlots(c.firstSlot, c.variants);
  InstallDiscRGB24(c.firstSlot + c.variants - 1, 32, 32);
  const Image src = Textured(24, 20);
  Image dst(src.size());
  auto p = LightBlock(c, 1.0f);
  EXPECT_EQ(Apply(c.driver, src, dst, 24, 20, p.get()), MP_SUCCESS);
  EXPECT_NE(dst, RoundTrip(src));
  auto q = LightBlock(c, 0.95f);  // trunc(0.95 (n - 1) + 0.05) lies below n - 1 for n above 2
  if (c.variants > 2) {
    EXPECT_EQ(Apply(c.driver, src, dst, 24, 20, q.get()), MP_OUTOFMEMORY);
  }
}

// No light and no glow: black texels and zero intensities leave the source
// apart from the round trip through floats (the window light's darkening
// table is the identity at intensity 0).
TEST_P(LightOverlays, NoLightReturnsTheSource) {
  const LightCase& c = GetParam();
  InstallDiscRGB24(c.firstSlot, 32, 32);
  const Image src = Textured(30, 26);
  Image dst(src.size());
  auto p = LightBlock(c, 0.0f);
  for (int r : c.zeroRows) p->p[r][0] = 0.0f;
  ASSERT_EQ(Apply(c.driver, src, dst, 30, 26, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, RoundTrip(src));
}

// A white light texture brightens and never darkens; the result is the same
// for every thread count and in place.
TEST_P(LightOverlays, WhiteLightBrightensTheSameInPlaceAndOnAnyThreadCount) {
  const LightCase& c = GetParam();
  InstallFlatRGB24(c.firstSlot, 32, 32, 255);
  const Image src = Textured(30, 26);
  auto mk = [&c] { return LightBlock(c, 0.0f); };
  const Image one = RunSep(c.driver, src, 30, 26, mk, 1);
  const Image many = RunSep(c.driver, src, 30, 26, mk, 5);
  const Image inplace = RunInPlace(c.driver, src, 30, 26, mk, 5);
  EXPECT_EQ(one, many);
  EXPECT_EQ(one, inplace);
  if (std::string(c.name) == "LightWindow") return;  // darkens where the window is dark
  for (size_t i = 0; i < src.size(); ++i) ASSERT_GE(one[i], RoundTrip(src[i])) << c.name << " " << i;
  EXPECT_GT(MeanAbsDiff(one, src), 100.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, LightOverlays, ::testing::ValuesIn(kLightCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The light addition to the bit: a white placement texel (65280 after
// widening) at full intensity on a mid-grey pixel.
TEST(LightTextureOp, AddsLightThroughThePowerTable) {
  static float power[65536];
  for (int i = 0; i < 65536; ++i) power[i] = std::pow(float(i) * (1.0f / 65535.0f), 2.0f);
  const uint16_t texel[3] = {65280, 65280, 65280};
  MP_LightTextureOp op;
  op.placement = texel;
  op.width = 1;
  op.intensity = 0.5f;
  op.power = power;
  const float S[3] = {0.25f, 0.5f, 0.0f};
  float E[3];
  op.Light(op.Row(0), 0, S, MP_TintForm::Classic, E);
  float tinted[3];
  const float t[3] = {65280 * MP_U16_TO_FLOAT, 65280 * MP_U16_TO_FLOAT, 65280 * MP_U16_TO_FLOAT};
  MP_TintTexel(t, 0.0f, 0.0f, true, tinted);
  for (int k = 0; k < 3; ++k) {
    const float cl = tinted[k] * 0.5f;
    const float j = power[MP_TruncToRangeU(S[k] * 65535.0f, 65535)];
    EXPECT_FLOAT_EQ(E[k], std::fmin(cl * j + (1.0f - cl) * S[k] + cl, 1.0f)) << k;
  }
  // Black texels leave the pixel as it was, whatever the intensity.
  const uint16_t black[3] = {0, 0, 0};
  op.placement = black;
  op.intensity = 5.0f;
  op.Light(op.Row(0), 0, S, MP_TintForm::BranchFree, E);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(E[k], S[k]);
}

// The row form (sixteen pixels at a time where the processor allows) writes
// bit for bit what the pixel loop writes: both tint forms, with and without
// the curve and the darkening table, a table with an infinite power, hues
// that wrap and saturation offsets on both sides, over texels that are black,
// grey, tied in their largest channel or at full scale, on a row whose length
// leaves a remainder.
TEST(LightTextureOp, RowFormEqualsThePixelLoop) {
  static float power[65536], power2[65536], curve[65536], infinite[65536];
  for (int i = 0; i < 65536; ++i) {
    const float v = float(i) * (1.0f / 65535.0f);
    power[i] = std::pow(v, 1.7f);
    power2[i] = std::pow(v, 1.3f);
    curve[i] = 0.5f + 0.5f * std::sin(v * 7.0f);
    infinite[i] = i == 40000 ? INFINITY : power[i];
  }
  const int w = 53;
  std::vector<uint16_t> texels(size_t(w) * 3), src(size_t(w) * 3);
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int x = 0; x < w; ++x) {
    uint16_t* t = &texels[size_t(x) * 3];
    const uint32_t kind = next() % 6;
    for (int c = 0; c < 3; ++c) t[c] = uint16_t(next() >> 16);
    if (kind == 0) t[0] = t[1] = t[2] = 0;                // black
    if (kind == 1) t[1] = t[2] = t[0];                    // grey
    if (kind == 2) t[1] = t[0];                           // tied largest channels
    if (kind == 3) t[0] = 65535, t[1] = 0, t[2] = 65280;  // full scale
    for (int c = 0; c < 3; ++c) src[size_t(x) * 3 + c] = uint16_t(next() >> 16);
  }
  src[size_t(7) * 3] = 40000;  // meets the infinite entry
  src[size_t(8) * 3 + 1] = 65535;
  src[size_t(9) * 3 + 2] = 0;
  for (MP_TintForm form : {MP_TintForm::Classic, MP_TintForm::BranchFree})
    for (const float* c : {static_cast<const float*>(nullptr), static_cast<const float*>(curve)})
      for (const float* p2 : {static_cast<const float*>(nullptr), static_cast<const float*>(power2)})
        for (bool finite : {true, false})
          for (float hue : {-170.0f, 0.0f, 95.0f})
            for (float offset : {-0.6f, 0.0f, 0.3f}) {
              SCOPED_TRACE(::testing::Message()
                           << "form " << int(form) << " curve " << (c != nullptr) << " darkening "
                           << (p2 != nullptr) << " finite " << finite << " hue " << hue << " offset " << offset);
              MP_LightTextureOp op;
              op.placement = texels.data();
              op.width = uint32_t(w);
              op.intensity = 1.3f;
              op.hue = hue;
              op.offset = offset;
              op.curve = c;
              op.power = finite ? power : infinite;
              op.powerFinite = finite;
              op.power2 = p2;
              op.lumr = 0.3f, op.lumg = 0.59f, op.lumb = 0.11f;
              op.plainTint = form;
              std::vector<uint16_t> pixels(src.size()), row(src.size(), 7), inPlace = src;
              for (int x = 0; x < w; ++x) op.Plain(op.Row(0), x, &src[size_t(x) * 3], &pixels[size_t(x) * 3]);
              op.PlainRow(0, src.data(), row.data());
              EXPECT_EQ(row, pixels);
              op.PlainRow(0, inPlace.data(), inPlace.data());
              EXPECT_EQ(inPlace, pixels);
            }
}

// The light structure's row form equals its pixel loop, with sample places
// inside the texture, clamped at either side and on its last row and column.
TEST(LightStructureOp, RowFormEqualsThePixelLoop) {
  static float curve[65536];
  for (int i = 0; i < 65536; ++i) curve[i] = 0.5f + 0.5f * std::cos(float(i) * 1e-4f);
  const int tw = 37, th = 23, w = 61, h = 9;
  std::vector<uint16_t> texture(size_t(tw) * th * 3), src(size_t(w) * h * 3);
  uint32_t seed = 777;
  auto next = [&seed] { return uint16_t((seed = seed * 1664525u + 1013904223u) >> 16); };
  for (auto& t : texture) t = next();
  for (int i = 0; i < 20; ++i) texture[size_t(next() % (tw * th)) * 3 + 1] = 0;  // some texels grey or black
  for (auto& v : src) v = next();
  for (float qx : {-0.7f, 0.3f, 1.9f})
    for (float qy : {-0.4f, 0.5f, 2.0f})
      for (float offset : {-0.5f, 0.4f}) {
        SCOPED_TRACE(::testing::Message() << "qx " << qx << " qy " << qy << " offset " << offset);
        const MP_LightStructureOp op{texture.data(), tw,    th,     w,    h,     qx,    qy,
                                     0.8f,           35.0f, offset, 0.3f, 0.59f, 0.11f, curve};
        for (int y = 0; y < h; ++y) {
          const uint16_t* s = &src[size_t(y) * w * 3];
          std::vector<uint16_t> pixels(size_t(w) * 3), row(size_t(w) * 3, 9), inPlace(s, s + size_t(w) * 3);
          for (int x = 0; x < w; ++x) op.Plain(op.Row(y), x, s + size_t(x) * 3, &pixels[size_t(x) * 3]);
          op.PlainRow(y, s, row.data());
          ASSERT_EQ(row, pixels) << "row " << y;
          op.PlainRow(y, inPlace.data(), inPlace.data());
          ASSERT_EQ(inPlace, pixels) << "row " << y;
        }
      }
}

// Both tint forms agree on coloured texels and differ only for grey ones.
TEST(TintTexel, BranchFreeFormAgreesWithTheClassicForm) {
  const float texels[][3] = {
      {0.9f, 0.2f, 0.1f}, {0.1f, 0.8f, 0.3f}, {0.2f, 0.3f, 0.7f}, {0.5f, 0.5f, 0.1f}, {0.3f, 0.1f, 0.6f}};
  for (const auto& t : texels)
    for (float hue : {-90.0f, 0.0f, 45.0f})
      for (float off : {-0.5f, 0.0f, 0.4f}) {
        float a[3], b[3];
        MP_TintTexel(t, hue, off, true, a);
        MP_TintTexelBranchFree(t, hue, off, true, b);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 2e-5f);
      }
}

// The light structure adds the tinted light by the curve, then stretches the
// result's luminance range; with no light it still stretches.
TEST(LightStructure, NoLightStillStretchesTheRangeAndRewritesTheBlock) {
  InstallRGB48(110, 32, 32, [](int x, int y, int c) { return 1000 * (x + y) + 3000 * c; });
  Image ramp = Flat(16, 12, 0, 0, 0);  // a grey ramp along the rows
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      for (int c = 0; c < 3; ++c) ramp[(size_t(y) * 16 + x) * 3 + c] = uint16_t(10000 + 2000 * x);
  Image dst(ramp.size());
  auto p = Block();
  p->p[1][0] = 0.0f;  // no light
  FlatCurve(p.get(), 5, 1.0f);
  Layer(p.get(), 6, 0, 100);
  p->p[7][0] = 0.25f;  // a geometry value that the after-pass carries in row 1
  ASSERT_EQ(Apply(&MP_calcPixelStructureLight, ramp, dst, 16, 12, p.get()), MP_SUCCESS);
  EXPECT_EQ(p->p[0][1], 100.0f);
  EXPECT_EQ(p->p[1][0], 0.25f);
  EXPECT_EQ(p->p[5][1], 0.0f);
  EXPECT_GT(p->lummax, p->lummin);
  float lo = 1, hi = 0;
  MP_GetLuminanceMinMax(16, 12, dst.data(), &lo, &hi);
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  ReleaseSlots(110, 30);
}

TEST(LightStructure, AnRGB24TextureBreaksTheLayoutAndIsRefused) {
  ReleaseSlots(110, 30);
  InstallFlatRGB24(110, 32, 32, 200);
  const Image src = Textured(16, 12);
  Image dst(src.size(), 4242);
  auto p = Block();
  p->p[1][0] = 0.8f;
  FlatCurve(p.get(), 5, 1.0f);
  Layer(p.get(), 6, 0, 100);
  EXPECT_EQ(Apply(&MP_calcPixelStructureLight, src, dst, 16, 12, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(src.size(), 4242));
  ReleaseSlots(110, 30);
}

// The glow structure's opacity weighs both stages: at 0 the source comes back.
TEST(GlowStructure, OpacityZeroReturnsTheSource) {
  InstallDiscRGB24(600, 32, 32);
  const Image src = Textured(30, 26);
  Image dst(src.size());
  auto p = LightBlock(kLightCases[8], 0.0f);
  p->p[8][1] = 0.0f;
  ASSERT_EQ(Apply(&MP_calcPixelStructureGlow, src, dst, 30, 26, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, RoundTrip(src));
  ReleaseSlots(600, 24);
}

// A burst whose rectangle lies outside the image adds no light.
TEST(FireworkStructure, BurstOutsideTheImageAddsNothing) {
  InstallDiscRGB24(720, 32, 32);
  const Image src = Textured(30, 26);
  Image dst(src.size());
  auto p = LightBlock(kLightCases[9], 0.0f);
  p->p[1][0] = 0.0f;                       // 0.01 of the longer side
  p->p[7][0] = -2.0f, p->p[7][1] = -2.0f;  // far above and left
  ASSERT_EQ(Apply(&MP_calcPixelStructureFirework, src, dst, 30, 26, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, RoundTrip(src));
  ReleaseSlots(720, 18);
}

}  // namespace
