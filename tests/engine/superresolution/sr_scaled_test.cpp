// SR scaled test: halving takes the shifted box; boxes below two pixels take the nearest pixel;
// denoise runs from its threshold through the HD denoiser; wrappers need the result image and grow
// only.
#include "superresolution/sr_scaled.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/colormath.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/denoise/nlm_denoise.h"
#include "operators/frame/nlm_core.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_settings.h"

namespace {

// The HD denoiser with the parameters the scaler gives it, run on `image`.
void DeNoiseLikeTheScaler(std::vector<uint16_t>& image, int w, int h, float strength) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
  p->previewscalingfactor = 1.0f;
  p->p[0][0] = strength;
  p->p[1][0] = 0.223f;
  // Full denoise in the mid-tones, none at black and white.
  const float curve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
  for (int i = 0; i < 12; ++i) p->p[2][i] = curve[i];
  p->p[3][1] = 100.0f;
  ASSERT_EQ(MP_calcPixelDeNoiseHD(w, h, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
}

std::vector<uint16_t> Numbered(int w, int h) {
  std::vector<uint16_t> v(size_t(w) * h * 3);
  for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i * 97 % 60000);
  return v;
}

class SRScaledTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_SR_ResetSettings();
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
  }
  void TearDown() override {
    MP_SR_FreeMemory();
    MP_SR_ResetSettings();
    MP_UI_SetLogging(logging);
  }
  int logging = 1;
};

}  // namespace

TEST_F(SRScaledTest, HalvingTakesTheShiftedBox) {
  for (int threads : {1, 4}) {
    const int saved = MP_UI_GetIdealThreadCount();
    MP_SetEngineThreadCount(threads);
    const std::vector<uint16_t> src = Numbered(4, 4);
    std::vector<uint16_t> dst(2 * 2 * 3, 0);
    MP_SR_MT_CreateScaledImage(2, 2, 2, 4, 4, 0, 0, 4, 4, src.data(), dst.data());
    auto at = [&](int x, int y, int c) { return uint32_t(src[(y * 4 + x) * 3 + c]); };
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(dst[c], at(0, 0, c));  // output (0, 0) is source (0, 0)
      const uint32_t sum = at(1, 1, c) + at(2, 1, c) + at(1, 2, c) + at(2, 2, c);
      EXPECT_EQ(dst[(1 * 2 + 1) * 3 + c], uint16_t(float(sum) * (1.0f / 4.0f)));
      EXPECT_EQ(dst[(0 * 2 + 1) * 3 + c], uint16_t(float(at(1, 0, c) + at(2, 0, c)) * 0.5f));
    }
    MP_SetEngineThreadCount(saved);
  }
  // A 3-pixel-wide source halves to one column: source column 0 alone.
  const std::vector<uint16_t> src = Numbered(3, 2);
  std::vector<uint16_t> dst(3, 0);
  MP_SR_MT_CreateScaledImage(1, 1, 1, 3, 2, 0, 0, 3, 2, src.data(), dst.data());
  EXPECT_EQ(dst[0], src[0]);
}

TEST_F(SRScaledTest, BoxesBelowTwoPixelsTakeTheNearestPixel) {
  // A step below 2 makes the box empty; it must not divide by a zero area.
  const std::vector<uint16_t> src = Numbered(3, 3);
  std::vector<uint16_t> dst(2 * 2 * 3, 1);
  MP_SR_MT_CreateScaledImage(2, 2, 2, 3, 3, 0, 0, 3, 3, src.data(), dst.data());
  EXPECT_EQ(dst[0], src[0]);
  EXPECT_EQ(dst[(1 * 2 + 1) * 3], src[(1 * 3 + 1) * 3]);
}

TEST_F(SRScaledTest, DenoiseRunsFromItsThresholdThroughTheHDDenoiser) {
  // A noisy mid-grey source, so that the denoiser has something to change.
  constexpr int W = 32, H = 32, w = 16, h = 16;
  std::vector<uint16_t> src(size_t(W) * H * 3);
  uint32_t state = 777;
  for (auto& v : src) {
    state = state * 214013u + 2531011u;
    v = uint16_t(30000 + int((state >> 16) & 0x1FFF) - 4096);
  }
  std::vector<uint16_t> plain(size_t(w) * h * 3);
  g_SR.SRpdn = 0.0f;
  MP_SR_MT_CreateScaledImage(w, h, w, W, H, 0, 0, W, H, src.data(), plain.data());
  struct Case {
    float strength;
    bool denoised;
  };
  for (const Case c : {Case{0.0009f, false}, Case{0.001f, true}, Case{0.6f, true}}) {
    SCOPED_TRACE(c.strength);
    std::vector<uint16_t> expected = plain;
    if (c.denoised) DeNoiseLikeTheScaler(expected, w, h, c.strength);
    std::vector<uint16_t> dst(plain.size());
    g_SR.SRpdn = c.strength;
    MP_SR_MT_CreateScaledImage(w, h, w, W, H, 0, 0, W, H, src.data(), dst.data());
    EXPECT_EQ(dst, expected);
  }
  // The strong case must have changed the image, or the comparison proves nothing.
  std::vector<uint16_t> strong = plain;
  DeNoiseLikeTheScaler(strong, w, h, 0.6f);
  EXPECT_NE(strong, plain);
}

TEST_F(SRScaledTest, WrappersNeedTheResultImageAndGrowOnly) {
  const std::vector<uint16_t> src = Numbered(16, 8);
  MP_SR_CreateScaledBase(16, 8, 8, 4, src.data());
  ASSERT_NE(scaledBase.level[0], nullptr);  // buffers made
  EXPECT_EQ(scaledBase.capacity, 8u * 4u * 6u);
  // No result image: nothing is scaled.
  scaledBase.level[0][0] = 12345;
  MP_SR_CreateScaledBase(16, 8, 8, 4, src.data());
  EXPECT_EQ(scaledBase.level[0][0], 12345);

  ASSERT_EQ(MP_SR_AllocResultImage(16, 8, 0), 1);
  MP_SR_CreateScaledBase(16, 8, 8, 4, src.data());
  EXPECT_EQ(scaledBase.level[0][0], src[0]);
  // A smaller base keeps the larger buffers.
  uint16_t* level1 = scaledBase.level[0];
  MP_SR_CreateScaledBase(8, 4, 4, 2, src.data());
  EXPECT_EQ(scaledBase.level[0], level1);
  EXPECT_EQ(scaledBase.capacity, 8u * 4u * 6u);

  // A training slot gets fresh buffers of its own size every time.
  MP_SR_CreateScaledTrainImage(2, 16, 8, 8, 4, src.data());
  ASSERT_NE(MP_SR_ScaledTrain[2][0], nullptr);
  ASSERT_NE(MP_SR_ScaledTrain[2][2], nullptr);
  EXPECT_EQ(MP_SR_ScaledTrain[2][0][2], src[2]);
  MP_SR_CreateScaledTrainImage(2, 4, 4, 2, 2, src.data());
  ASSERT_NE(MP_SR_ScaledTrain[2][0], nullptr);
  // The base set (192 + 48 + 12 bytes) and the slot's new levels (24 + 6 + 1).
  EXPECT_EQ(MP_SR_ScaledBytes(), 252u + 31u);
}
