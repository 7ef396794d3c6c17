// The selective painter's composite and texture overlays, alone and through
// the pipeline.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "operators/selective/sp_composite.h"
#include "operators/selective/sp_effects.h"
#include "operators/selective/sp_texture.h"

using namespace optest;

namespace {

constexpr float kInv = 1.5259022e-5f;

// A picture and one composite slot of the mask's size, neutral settings.
struct Composite {
  int w, h;
  Image unedited, source, destination, picture;
  std::vector<uint16_t> mask;
  std::vector<int32_t> cols, rows;
  MP_SPEffectsParams p{};
  Composite(int w_, int h_) : w(w_), h(h_), cols(size_t(w_)), rows(size_t(h_)) {
    EnsureTables();
    unedited = source = Textured(w, h, 3);
    destination = source;
    picture = Textured(w, h, 9, 6000);
    mask.assign(size_t(w) * h, 65535);
    p.brushX = p.brushY = -1;
    p.width = p.maskWidth = uint32_t(w), p.height = p.maskHeight = uint32_t(h);
    p.unedited = unedited.data(), p.source = source.data(), p.destination = destination.data();
    p.compositeMask[0] = mask.data();
    p.compositePicture[0] = picture.data();
    p.compositeActive[0] = 1;
    p.compositeStrength[0] = 1.0f;
    p.compositeScale[0] = 1.0f;
    p.compositeBrightness[0] = 1.0f;
    p.compositeContrast[0] = 0.5f;
    p.compositeSaturation[0] = 0.5f;
    p.compositeTemperature[0] = 0.35f;
    p.compositeAspect[0] = 1.0f;
    MP_FillSPMaskTables(&p, cols.data(), rows.data());
  }
  void Run() {
    MP_CalcSPCompositeTable(&p, 0);
    MP_CalcSPCompositeMask(&p, 0, 0, 0, w, h, cols.data(), rows.data());
  }
};

// A composite value under a full mask at strength 1 and neutral settings.
int Covered(uint16_t v) { return (int(float(v) * kInv * 65535.0f) * 16383) >> 14; }

TEST(SPComposite, NeutralSettingsCoverThePictureOnceAndTilingWraps) {
  MP_SetEngineThreadCount(3);
  Composite c(24, 16);
  c.Run();
  // Full mask and strength: a = 16383, the composite colour x 16383 / 16384.
  for (size_t i = 0; i < c.destination.size(); ++i) ASSERT_NEAR(c.destination[i], Covered(c.picture[i]), 3) << i;
  // Scrolled by a quarter of the width: off the picture without tiling (the
  // pixels stay), wrapped around with it.
  Composite off(24, 16);
  off.p.compositeScrollH[0] = 0.5f;
  off.Run();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) {
      const size_t i = (size_t(y) * 24 + x) * 3;
      if (x < 6) {
        EXPECT_EQ(off.destination[i], off.source[i]) << x;
      } else if (x > 6) {
        EXPECT_NEAR(off.destination[i], Covered(off.picture[i - 18]), 3) << x;
      }
    }
  Composite tiled(24, 16);
  tiled.p.compositeScrollH[0] = 0.5f;
  tiled.p.compositeTile[0] = 1;
  tiled.Run();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 6; ++x) {
      const size_t i = (size_t(y) * 24 + x) * 3;
      EXPECT_NEAR(tiled.destination[i], Covered(tiled.picture[i + 18 * 3]), 3) << x;
    }
}

TEST(SPComposite, StrengthMaskAndDisplacement) {
  MP_SetEngineThreadCount(2);
  // A strength above 1 is held to 1; a zero mask keeps the pixel.
  Composite one(12, 8), three(12, 8);
  three.p.compositeStrength[0] = 3.0f;
  std::fill(one.mask.begin(), one.mask.begin() + 12, 0);
  std::fill(three.mask.begin(), three.mask.begin() + 12, 0);
  one.Run();
  three.Run();
  EXPECT_EQ(one.destination, three.destination);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(one.destination[size_t(i)], one.source[size_t(i)]);
  // A bright composite at half strength displaces the background sample to
  // the left: on a picture brightening to the right the result darkens.
  auto run = [](float displacement) {
    Composite c(40, 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 40; ++x)
        for (int ch = 0; ch < 3; ++ch) c.destination[(size_t(y) * 40 + x) * 3 + ch] = uint16_t(1500 * x);
    c.picture = Flat(40, 6, 65535, 65535, 65535);
    c.p.compositePicture[0] = c.picture.data();
    c.p.compositeStrength[0] = 0.5f;
    c.p.compositeDisplacementX[0] = displacement;
    c.Run();
    return c.destination;
  };
  const Image plain = run(0.0f), shifted = run(1.0f);
  const size_t mid = (2 * 40 + 30) * 3;
  EXPECT_LT(shifted[mid], plain[mid]);
  EXPECT_GT(shifted[mid], plain[mid] - 3000);
}

TEST(SPComposite, ColourAdjustment) {
  MP_SetEngineThreadCount(2);
  Composite c(4, 4);
  c.Run();  // identity temperature curves (temperature 0.35)
  struct Case {
    int k[3], contrast, saturation, want[3];
  } cases[] = {
      {{40000, 30000, 20000}, 1024, 0, {40000, 30000, 20000}},     // neutral
      {{40000, 30000, 20000}, 1024, 1024, {50000, 30000, 10000}},  // twice the distance from the mean
      {{30000, 30000, 30000}, 1024, 2048, {30000, 30000, 30000}},  // grey stays grey
      {{60000, 5000, 0}, 1024, 4096, {65535, 0, 0}},               // clamped
      {{32768, 32768, 32768}, 2048, 0, {32768, 32768, 32768}},     // mid-grey is the contrast's pivot
  };
  for (const Case& t : cases) {
    int o[3];
    MP_SPCompositeAdjustColor(t.k[0], t.k[1], t.k[2], t.contrast, t.saturation, &o[0], &o[1], &o[2]);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(o[ch], t.want[ch]) << t.k[0] << " " << t.saturation;
  }
  // Contrast acts near mid-grey and fades towards black and white.
  int lo[3], hi[3];
  MP_SPCompositeAdjustColor(30000, 30000, 30000, 2048, 0, &lo[0], &lo[1], &lo[2]);
  MP_SPCompositeAdjustColor(35000, 35000, 35000, 2048, 0, &hi[0], &hi[1], &hi[2]);
  EXPECT_LT(lo[0], 30000);
  EXPECT_GT(hi[0], 35000);
  // Temperature 0 lowers red and lifts blue.
  c.p.compositeTemperature[0] = 0.0f;
  c.Run();
  int warm[3];
  MP_SPCompositeAdjustColor(30000, 30000, 30000, 1024, 0, &warm[0], &warm[1], &warm[2]);
  EXPECT_LT(warm[0], 30000);
  EXPECT_GT(warm[2], 30000);
}

// A texture slot over a picture; the texture lives in table slot 17.
struct Texture {
  static constexpr int kSlot = 17;
  int w, h, tw, th;
  Image unedited, source, destination;
  std::vector<uint16_t> mask, work;
  std::vector<int32_t> cols, rows;
  MP_SPEffectsParams p{};
  Texture(int w_, int h_, int tw_, int th_, const uint8_t rgb[3])
      : w(w_), h(h_), tw(tw_), th(th_), cols(size_t(w_)), rows(size_t(h_)) {
    EnsureTables();
    unedited = source = destination = Flat(w, h, 20000, 30000, 40000);
    mask.assign(size_t(w) * h, 65535);
    work.assign(size_t(w) * h * 3, 32768);
    std::fill(work.begin(), work.begin() + ptrdiff_t(w) * h, 0);  // luminance 0, flat gradient
    MP_UI_ReleaseTexture(kSlot);
    EXPECT_EQ(MP_UI_AllocTexture(kSlot, tw, th, 3, 0), MP_SUCCESS);
    auto* px = static_cast<uint8_t*>(MP_UI_GetTexturePixels(kSlot));
    for (int i = 0; i < tw * th; ++i) std::memcpy(px + 3 * i, rgb, 3);
    p.brushX = p.brushY = -1;
    p.width = p.maskWidth = uint32_t(w), p.height = p.maskHeight = uint32_t(h);
    p.unedited = unedited.data(), p.source = source.data(), p.destination = destination.data();
    p.textureMask[0] = mask.data();
    p.textureActive[0] = 1;
    p.textureStrength[0] = 1.0f;
    p.textureSlot[0] = kSlot;
    p.textureScale[0] = 1.0f;
    p.textureBrightness[0] = 1.0f;
    p.textureTintR[0] = p.textureTintG[0] = p.textureTintB[0] = 0.5f;
    p.texturePhong[0] = 1.0f;
    MP_FillSPMaskTables(&p, cols.data(), rows.data());
  }
  ~Texture() { MP_UI_ReleaseTexture(kSlot); }
  void Run() {
    MP_CalcSPPhongTable(&p, 0);
    const uint8_t* relief = MP_CalcSPTextureUVMap(&p, 0);
    MP_CalcSPTextureMask(&p, 0, 0, 0, w, h, w, h, cols.data(), rows.data(), work.data(), relief);
  }
};

TEST(SPTexture, TintCurvesAndReliefMapGradients) {
  MP_SetEngineThreadCount(3);
  const uint8_t grey[3] = {90, 90, 90};
  Texture t(8, 8, 64, 32, grey);
  MP_CalcSPPhongTable(&t.p, 0);
  // Tint 0.5 on all three channels: exponent 1, the identity.
  EXPECT_FLOAT_EQ(MP_SPTextureCurve[1][65535], 1.0f);
  EXPECT_NEAR(MP_SPTextureCurve[2][32768], 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(MP_SPTextureCurve[0][0], 0.5f);  // shading t^e0 + 0.5
  // A horizontal ramp of slope 3 (constant down the rows): the radius-3
  // window below 500 texels, the radius-4 window from 500.
  for (int tw : {64, 500}) {
    Texture r(8, 8, tw, 12, grey);
    auto* px = static_cast<uint8_t*>(MP_UI_GetTexturePixels(Texture::kSlot));
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < tw; ++x)
        for (int c = 0; c < 3; ++c) px[(size_t(y) * tw + x) * 3 + c] = uint8_t(std::min(3 * x, 255));
    const uint8_t* map = MP_CalcSPTextureUVMap(&r.p, 0);
    ASSERT_NE(map, nullptr);
    const uint8_t* at = map + (size_t(5) * tw + 20) * 3;
    EXPECT_EQ(at[1], 60);
    EXPECT_EQ(at[0], tw < 500 ? 128 + ((7 * 3 * 12) >> 4) : 128 + ((9 * 3 * 20) >> 5)) << tw;
    EXPECT_EQ(at[2], 128) << tw;
    // Column 0 sees the bright end of the ramp on its left (wrap-around).
    EXPECT_LT(map[(size_t(5) * tw) * 3], 128);
  }
}

TEST(SPTexture, FlatTextureGivesItsColourWithFullMixAndQualityIsHeld) {
  MP_SetEngineThreadCount(2);
  const uint8_t rgb[3] = {200, 100, 50};
  Texture t(10, 6, 16, 16, rgb);
  t.p.textureColourMix[0] = 1.0f;
  t.Run();
  // Full mask and strength (f = 1), flat picture and texture, no relief, no
  // Phong: the output is the texture colour times K, K = (1/2048 + max) x B.
  const float B = 2.0f * std::pow(0.5f, 1.5f);
  const float K = (1.0f / 2048.0f + 40000.0f * kInv) * B;
  for (int c = 0; c < 3; ++c) {
    const float tc = float(rgb[c] * 256) / 65535.0f;
    EXPECT_NEAR(t.destination[size_t(c)], std::min(tc * K, 1.0f) * 65535.0f, 2.0f) << c;
  }
  const Image q0 = t.destination;
  // Supersampling a flat texture changes nothing; a quality past the
  // table is held to its last pattern.
  for (uint32_t q : {4u, 9u, 0xFFFFFFFFu}) {
    t.destination = t.source;
    t.p.textureQuality[0] = q;
    t.Run();
    for (size_t i = 0; i < q0.size(); ++i) EXPECT_NEAR(t.destination[i], q0[i], 1) << q;
  }
  // A zero mask, strength 0 and an empty texture slot leave the picture.
  t.destination = t.source;
  t.p.textureStrength[0] = 0.0f;
  t.Run();
  EXPECT_EQ(t.destination, RoundTrip(t.source));
  t.p.textureStrength[0] = 1.0f;
  std::fill(t.mask.begin(), t.mask.end(), 0);
  t.Run();
  EXPECT_EQ(t.destination, RoundTrip(t.source));
  std::fill(t.mask.begin(), t.mask.end(), 65535);
  MP_UI_ReleaseTexture(Texture::kSlot);
  t.destination = t.source;
  t.Run();
  EXPECT_EQ(t.destination, t.source);
}

TEST(SPPipeline, CompositeAndTextureSlotsRunOnlyWithTheirFlags) {
  MP_SetEngineThreadCount(3);
  Composite c(20, 12);
  c.destination.assign(c.source.size(), 0);
  ASSERT_EQ(MP_UI_CalcSPEffects(&c.p, 1 | 8), MP_SUCCESS);
  EXPECT_EQ(c.destination, c.source);
  ASSERT_EQ(MP_UI_CalcSPEffects(&c.p, 4), MP_SUCCESS);
  EXPECT_NE(c.destination, c.source);
  const Image once = c.destination;
  MP_SetEngineThreadCount(7);
  ASSERT_EQ(MP_UI_CalcSPEffects(&c.p, 4), MP_SUCCESS);
  EXPECT_EQ(c.destination, once);

  const uint8_t rgb[3] = {250, 20, 20};
  Texture t(20, 12, 32, 32, rgb);
  t.p.textureColourMix[0] = 1.0f;
  ASSERT_EQ(MP_UI_CalcSPEffects(&t.p, 1 | 4), MP_SUCCESS);
  EXPECT_EQ(t.destination, t.source);
  ASSERT_EQ(MP_UI_CalcSPEffects(&t.p, 8), MP_SUCCESS);
  EXPECT_GT(t.destination[0], t.destination[1]) << "the red texture shows";
  // Texture slot numbers outside the table skip the slot.
  for (int bad : {-1, 1360}) {
    t.destination = t.source;
    t.p.textureSlot[0] = bad;
    ASSERT_EQ(MP_UI_CalcSPEffects(&t.p, 8), MP_SUCCESS);
    EXPECT_EQ(t.destination, t.source) << bad;
  }
}

}  // namespace
