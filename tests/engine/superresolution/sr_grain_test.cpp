// SR grain test: grain is a function of position and frame; rgb grain weights the midtones; mask is
// zero on flat pictures and mode two only makes the mask; masked grain noise and texture modes;
// missing or malformed grain textures are refused; texture positions wrap as repeated subtraction
// did; tall picture with tiny textures takes masked grain.
#include "superresolution/sr_grain.h"
#include "engine/superresolution/sr_grain_textures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "core/buffers.h"
#include "core/cpu_features.h"
#include "core/parameters.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"

namespace {

using Image = std::vector<uint16_t>;

Image Textured(int w, int h) {
  Image im(size_t(w) * h * 3);
  uint32_t s = 3;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        s = s * 1664525u + 1013904223u;
        im[(size_t(y) * w + x) * 3 + c] = uint16_t(8000 + (x * 977 + y * 613) % 40000 + (s >> 22));
      }
  return im;
}

void ReleaseGrainTextures() {
  for (int k = 0; k < SR_GRAIN_TEXTURE_COUNT; ++k) MP_UI_ReleaseTexture(SR_GRAIN_TEXTURE_FIRST_SLOT + k);
}

class SRGrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetVideoFrameNr(0);
  }
  void TearDown() override {
    ReleaseGrainTextures();
    MP_SR_FreeMemory();
    MP_UI_SetVideoFrameNr(0);
    MP_SetEngineThreadCount(threads);
    MP_UI_SetLogging(logging);
  }
  int logging = 1, threads = 1;
};

}  // namespace

TEST_F(SRGrainTest, GrainIsAFunctionOfPositionAndFrame) {
  const int w = 37, h = 23;
  const Image src = Textured(w, h);
  for (int space = 0; space < 3; ++space) {
    MP_SetEngineThreadCount(1);
    Image one = src;
    MP_SR_MT_AddGrain(one.data(), 0.3f, space, w, h);
    EXPECT_NE(one, src) << space;
    MP_SetEngineThreadCount(7);
    Image many = src;
    MP_SR_MT_AddGrain(many.data(), 0.3f, space, w, h);
    EXPECT_EQ(many, one) << space;
    MP_UI_SetVideoFrameNr(5);
    Image other = src;
    MP_SR_MT_AddGrain(other.data(), 0.3f, space, w, h);
    EXPECT_NE(other, one) << space;
    MP_UI_SetVideoFrameNr(0);
  }
  Image same = src;
  MP_SR_MT_AddGrain(same.data(), 0.3f, 3, w, h);  // no such space
  EXPECT_EQ(same, src);
  // Hash values stay in their range.
  for (uint32_t y = 0; y < 50; ++y)
    for (uint32_t x = 0; x < 50; ++x) {
      const uint32_t s = MP_SR_GrainRowTerm(123, y);
      ASSERT_GE(MP_SR_GrainHash(x, y, s), -16384);
      ASSERT_LE(MP_SR_MaskedGrainHash(x, y, s), 16383);
    }
}

TEST_F(SRGrainTest, RgbGrainWeightsTheMidtones) {
  // Black stays black; white gets a quarter of the grain, a mid grey all of it.
  const int w = 64, h = 16;
  Image im(size_t(w) * h * 3);
  for (int i = 0; i < w * h; ++i) {
    const uint16_t v = i % 3 == 0 ? 0 : (i % 3 == 1 ? 65535 : 32768);
    for (int c = 0; c < 3; ++c) im[size_t(i) * 3 + c] = v;
  }
  const Image src = im;
  MP_SR_MT_AddGrain(im.data(), 0.002f, 0, w, h);
  double white = 0, grey = 0;
  for (int i = 0; i < w * h; ++i) {
    const int d = std::abs(int(im[size_t(i) * 3]) - int(src[size_t(i) * 3]));
    if (i % 3 == 0) ASSERT_EQ(d, 0);
    else if (i % 3 == 1) white += d;
    else grey += d;
  }
  EXPECT_GT(grey, 2.0 * white);
}

TEST_F(SRGrainTest, MaskIsZeroOnFlatPicturesAndModeTwoOnlyMakesTheMask) {
  const int w = 20, h = 12;
  Image flat(size_t(w) * h * 3, 30000);
  MP_SR_MT_AddMaskedGrain(flat.data(), 0.5f, 2, w, h);
  const uint16_t* mask = MP_SR_GetMaskedGrainBuffer();
  ASSERT_NE(mask, nullptr);
  for (int i = 0; i < w * h; ++i) ASSERT_EQ(mask[i], 0);
  EXPECT_EQ(flat, Image(size_t(w) * h * 3, 30000));
  const Image src = Textured(w, h);
  Image im = src;
  MP_SR_MT_AddMaskedGrain(im.data(), 0.5f, 2, w, h);
  EXPECT_EQ(im, src);
  int structured = 0;
  for (int i = 0; i < w * h; ++i) structured += MP_SR_GetMaskedGrainBuffer()[i] > 0;
  EXPECT_GT(structured, w * h / 2);
  // The response table is odd around -1 / 0.
  EXPECT_FLOAT_EQ(MP_SR_GrainResponse(-1), -MP_SR_GrainResponse(0));
  EXPECT_FLOAT_EQ(MP_SR_GrainResponse(-65536), -MP_SR_GrainResponse(65535));
}

// The noise body's vector form gives the portable bits: odd widths (vector
// tails), two frames, ordinary and extreme intensities (whose NaN and
// infinite products end at 0 and 65535 in both forms).
TEST_F(SRGrainTest, MaskedGrainNoiseVectorsGiveThePortableBits) {
  const float inf = std::numeric_limits<float>::infinity();
  for (int w : {37, 64})
    for (int frame : {0, 4711})
      for (float intensity : {0.8f, 1e30f, inf, -inf}) {
        const int h = 9;
        MP_UI_SetVideoFrameNr(frame);
        const Image src = Textured(w, h);
        Image portable = src, wide = src;
        MP_CPU_SetCap(MP_CpuLevel::Portable);
        MP_SR_MT_AddMaskedGrain(portable.data(), intensity, 0, w, h);
        MP_CPU_ResetCap();
        MP_SR_MT_AddMaskedGrain(wide.data(), intensity, 0, w, h);
        EXPECT_EQ(wide, portable) << w << " " << frame << " " << intensity;
        EXPECT_NE(wide, src);
      }
  // The mask alone, on texture and on a black and white chequer (whose
  // structure measure leaves the square roots' range: mask 0).
  for (int chequer : {0, 1}) {
    const int w = 45, h = 7;
    Image src = Textured(w, h);
    if (chequer)
      for (size_t i = 0; i < src.size(); ++i) src[i] = ((i / 3) % 2) ? 65535 : 0;
    std::vector<uint16_t> masks[2];
    for (int wideForm : {0, 1}) {
      if (!wideForm) MP_CPU_SetCap(MP_CpuLevel::Portable);
      Image im = src;
      MP_SR_MT_AddMaskedGrain(im.data(), 0.5f, 2, w, h);
      MP_CPU_ResetCap();
      const uint16_t* m = MP_SR_GetMaskedGrainBuffer();
      masks[wideForm].assign(m, m + size_t(w) * h);
    }
    EXPECT_EQ(masks[1], masks[0]) << chequer;
  }
}

TEST_F(SRGrainTest, MaskedGrainNoiseAndTextureModes) {
  const int w = 70, h = 19;  // wider than the textures: columns repeat
  Image src = Textured(w, h);
  for (int c = 0; c < 3; ++c) src[c] = 0;  // a black pixel
  Image noise = src;
  MP_SR_MT_AddMaskedGrain(noise.data(), 0.8f, 0, w, h);
  EXPECT_NE(noise, src);
  srtest::LoadGrainTextures(32);
  ASSERT_EQ(MP_SR_GrainTextureSide(), 32);
  Image tex = src;
  MP_SetEngineThreadCount(1);
  MP_SR_MT_AddMaskedGrain(tex.data(), 0.8f, 1, w, h);
  EXPECT_NE(tex, src);
  for (uint16_t v : tex) ASSERT_GE(v, 1);  // texture mode lifts 0 to 1
  MP_SetEngineThreadCount(5);
  Image tex5 = src;
  MP_SR_MT_AddMaskedGrain(tex5.data(), 0.8f, 1, w, h);
  EXPECT_EQ(tex5, tex);
}

TEST_F(SRGrainTest, MissingOrMalformedGrainTexturesAreRefused) {
  const int w = 30, h = 10;
  const Image src = Textured(w, h);
  // No textures at all (empty slots report width -1), one missing, one not
  // square, one of another size: nothing changes and nothing divides by 0.
  Image im = src;
  MP_SR_MT_AddMaskedGrain(im.data(), 0.8f, 1, w, h);
  EXPECT_EQ(im, src);
  srtest::LoadGrainTextures(16);
  MP_UI_ReleaseTexture(SR_GRAIN_TEXTURE_FIRST_SLOT + 3);
  EXPECT_EQ(MP_SR_GrainTextureSide(), 0);
  MP_SR_MT_AddMaskedGrain(im.data(), 0.8f, 1, w, h);
  EXPECT_EQ(im, src);
  ASSERT_EQ(MP_UI_AllocTexture(SR_GRAIN_TEXTURE_FIRST_SLOT + 3, 16, 8, 6, 0), 0);
  EXPECT_EQ(MP_SR_GrainTextureSide(), 0);
  ASSERT_EQ(MP_UI_AllocTexture(SR_GRAIN_TEXTURE_FIRST_SLOT + 3, 24, 24, 6, 0), 0);
  EXPECT_EQ(MP_SR_GrainTextureSide(), 0);
  MP_SR_MT_AddMaskedGrain(im.data(), 0.8f, 1, w, h);
  EXPECT_EQ(im, src);
  // A cancel request changes nothing either.
  ReleaseGrainTextures();
  MP_UI_SetCancelRequest(1);
  MP_SR_MT_AddMaskedGrain(im.data(), 0.8f, 0, w, h);
  MP_SR_MT_AddGrain(im.data(), 0.8f, 0, w, h);
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(im, src);
}

namespace {

// Texture positions as they were reduced before: the side subtracted until
// the position is below it.
float WrapBySubtraction(float pos, int side) {
  while (pos >= float(side)) pos -= float(side);
  return pos;
}

}  // namespace

TEST_F(SRGrainTest, TexturePositionsWrapAsRepeatedSubtractionDid) {
  constexpr float kColumnFactors[] = {1.121f, 1.037f, 1.072f, 1.116f, 1.098f, 1.014f};
  constexpr float kRowFactors[] = {1.076f, 1.134f, 1.089f, 1.052f, 1.045f, 1.063f};
  struct Case {
    int side;
    int64_t first, end;  // rows first .. end - 1
  };
  const Case cases[] = {
      {512, 0, 4096},
      {32, 0, 4096},
      {7, 0, 4096},
      {2, 0, 4096},
      {1, 0, 4096},
      {3, 1000000, 1000300},
      // Tall pictures, where subtracting took y / side steps per row.
      {1, 2000000, 2000001},
      {2, 9000000, 9000001},
      {7, 14000000, 14000001},
  };
  for (const Case& c : cases)
    for (int64_t y = c.first; y < c.end; ++y)
      for (float f : kRowFactors) {
        const float pos = float(y) * f;
        ASSERT_EQ(MP_SR_GrainTextureWrap(pos, c.side), WrapBySubtraction(pos, c.side))
            << "side " << c.side << " row " << y << " factor " << f;
      }
  // Columns are first reduced modulo the side: at most one subtraction.
  for (int side : {1, 2, 7, 512})
    for (int x = 0; x < side; ++x)
      for (float f : kColumnFactors)
        ASSERT_EQ(MP_SR_GrainTextureWrap(float(x) * f, side), WrapBySubtraction(float(x) * f, side));
}

TEST_F(SRGrainTest, TallPictureWithTinyTexturesTakesMaskedGrain) {
  // 400000 rows over textures of side 2: reducing each row's position by
  // subtraction took some 10^11 steps in all.
  const int w = 3, h = 400000;
  const Image src = Textured(w, h);
  srtest::LoadGrainTextures(2);
  ASSERT_EQ(MP_SR_GrainTextureSide(), 2);
  MP_SetEngineThreadCount(1);
  Image one = src;
  MP_SR_MT_AddMaskedGrain(one.data(), 0.8f, 1, w, h);
  EXPECT_NE(one, src);
  MP_SetEngineThreadCount(6);
  Image six = src;
  MP_SR_MT_AddMaskedGrain(six.data(), 0.8f, 1, w, h);
  EXPECT_EQ(six, one);
}
