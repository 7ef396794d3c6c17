// SR stack test: gamma slots hold their curve and are reused by value; gamma image task count
// shrinks for small images; gamma image maps every channel in place or from a source; stack adds
// and clears then averages with truncation.
#include "superresolution/sr_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/taskpool.h"

namespace {

class SRStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    MP_SR_ResetGammaSlots();
  }
  void TearDown() override {
    MP_UI_SetCancelRequest(0);
    MP_UI_SetLogging(logging);
  }
  int logging = 1;
};

}  // namespace

TEST_F(SRStackTest, GammaSlotsHoldTheirCurveAndAreReusedByValue) {
  MP_SR_CalcGammaTable(1.0f, 0, 0);
  const uint16_t* t = MP_SR_GammaSlot(0);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[65535], 65535);
  for (int i : {1, 777, 32768, 65534}) EXPECT_EQ(t[i], uint16_t(65535.0f * (float(i) / 65535.0f))) << i;

  MP_SR_CalcGammaTable(0.5f, 7, 0);
  uint16_t* s = const_cast<uint16_t*>(MP_SR_GammaSlot(7));
  EXPECT_EQ(s[16384], uint16_t(65535.0f * powf(16384.0f / 65535.0f, 0.5f)));
  s[100] = 1;  // the same gamma again is not recomputed ...
  MP_SR_CalcGammaTable(0.5f, 7, 0);
  EXPECT_EQ(s[100], 1);
  MP_SR_CalcGammaTable(0.6f, 7, 0);  // ... another one is
  EXPECT_NE(s[100], 1);
  EXPECT_EQ(MP_SR_GammaSlot(257), nullptr);
  EXPECT_EQ(MP_SR_GammaSlot(-1), nullptr);
}

TEST_F(SRStackTest, GammaImageTaskCountShrinksForSmallImages) {
  EXPECT_EQ(MP_SR_GammaImageTaskCount(16, 600 * 400), 8);
  EXPECT_EQ(MP_SR_GammaImageTaskCount(64, 1000 * 1000), 32);
  EXPECT_EQ(MP_SR_GammaImageTaskCount(64, 1500 * 1000), 64);
  EXPECT_EQ(MP_SR_GammaImageTaskCount(4, 100), 4);
}

TEST_F(SRStackTest, GammaImageMapsEveryChannelInPlaceOrFromASource) {
  MP_SR_CalcGammaTable(2.0f, 3, 0);
  const uint16_t* t = MP_SR_GammaSlot(3);
  std::vector<uint16_t> im(7 * 5 * 3);
  for (size_t i = 0; i < im.size(); ++i) im[i] = uint16_t(i * 611);
  const std::vector<uint16_t> src = im;
  std::vector<uint16_t> out(im.size(), 0);
  MP_SR_MT_GammaImageFrom(src.data(), out.data(), 7, 5, 3);
  MP_SR_MT_GammaImage(im.data(), 7, 5, 3);
  for (size_t i = 0; i < im.size(); ++i) {
    EXPECT_EQ(im[i], t[src[i]]);
    EXPECT_EQ(out[i], t[src[i]]);
  }
  // Nothing starts while the cancel request is set.
  MP_UI_SetCancelRequest(1);
  MP_SR_MT_GammaImage(im.data(), 7, 5, 3);
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(im, out);
}

TEST_F(SRStackTest, StackAddsAndClearsThenAveragesWithTruncation) {
  const int w = 5, h = 3;
  std::vector<uint16_t> image(w * h * 3);
  std::vector<uint32_t> stack(w * h * 3, 0);
  ASSERT_EQ(image.size(), size_t(w) * h * 3);
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& v : image) v = 65535;
    AddToSRstack(image.data(), stack.data(), w, h);
    for (uint16_t v : image) ASSERT_EQ(v, 0);
  }
  for (uint32_t v : stack) ASSERT_EQ(v, 2u * 65535u);
  SRstackToFinalImage(image.data(), stack.data(), 1, w, h);  // 2 x 65535 / 1 is held at 65535
  for (uint16_t v : image) ASSERT_EQ(v, 65535);
  for (auto& v : stack) v = 7;
  SRstackToFinalImage(image.data(), stack.data(), 2, w, h);
  for (uint16_t v : image) ASSERT_EQ(v, 3);
  SRstackToFinalImage(image.data(), stack.data(), 0, w, h);  // count 0: unchanged
  for (uint16_t v : image) ASSERT_EQ(v, 3);
  // A null stack does nothing in either step.
  for (auto& v : image) v = 9;
  AddToSRstack(image.data(), nullptr, w, h);
  SRstackToFinalImage(image.data(), nullptr, 1, w, h);
  for (uint16_t v : image) ASSERT_EQ(v, 9);
}
