// Masks created at a picked position.
#include "operators/masks/create_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "operators/masks/mask_buffers.h"

using namespace optest;

namespace {

class CreateMask : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_SetEngineThreadCount(3);
    MP_UI_ReleaseCreateMaskBuffer();
  }
  void TearDown() override { MP_UI_ReleaseCreateMaskBuffer(); }
};

TEST_F(CreateMask, EqualPixelsGetFullSelectionAndTheFalloffIsLinear) {
  const int w = 20, h = 9;
  // A flat left half, equal to the reference picked in it; a right half of
  // a fine bright chequer, unlike it in colour, luminance and detail.
  Image pic = Flat(w, h, 10000, 20000, 30000);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x)
      for (int c = 0; c < 3; ++c) pic[(size_t(y) * w + x) * 3 + c] = uint16_t((x + y) % 2 ? 60000 - 10000 * c : 0);
  for (int method : {1, 2, 3}) {
    MP_UI_ReleaseCreateMaskBuffer();
    std::vector<uint16_t> mask(w * h, 7);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(method, 0, 1, 1, w, h, mask.data(), pic.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[0], 65535) << method;
    EXPECT_EQ(mask[size_t(w - 1)], 0) << method << ": far from the reference";
  }
  // Thresholds at tolerance 0: 819 (colour, luminance) and 327 (detail);
  // d = T - 1 gives 65535 / T.
  std::vector<uint16_t> m(w * h);
  MP_UI_CreateMaskAtPosFromLuminance(1, 0, 0, w, h, m.data(), pic.data(), 0.0f);
  EXPECT_EQ(MP_CreateMaskFalloff[818], 65535 / 819);
  EXPECT_EQ(MP_CreateMaskFalloff[0], 65535);
  MP_UI_CreateMaskAtPosFromDetail(1, 0, 0, w, h, m.data(), pic.data(), 0.0f);
  EXPECT_EQ(MP_CreateMaskFalloff[326], 65535 / 327);
  MP_UI_CreateMaskAtPosFromColor(1, 0, 0, w, h, m.data(), pic.data(), 1.0f);
  EXPECT_EQ(MP_CreateMaskFalloff[16382], 65535 / 16383);
}

TEST_F(CreateMask, AddingNeverLowersAValue) {
  const int w = 20, h = 14;
  const Image pic = Textured(w, h, 4);
  std::vector<uint16_t> mask(w * h);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint16_t(i * 211 % 65536);
  const std::vector<uint16_t> before = mask;
  std::vector<uint16_t> fresh(w * h);
  ASSERT_EQ(MP_UI_CreateMaskAtPos(2, 0, 5, 5, w, h, fresh.data(), pic.data(), 0.3f), MP_SUCCESS);
  ASSERT_EQ(MP_UI_CreateMaskAtPos(2, 1, 5, 5, w, h, mask.data(), pic.data(), 0.3f), MP_SUCCESS);
  for (size_t i = 0; i < mask.size(); ++i) {
    EXPECT_GE(mask[i], before[i]);
    EXPECT_EQ(mask[i], std::max(before[i], fresh[i]));
  }
}

TEST_F(CreateMask, RefusalsLeaveTheMask) {
  const int w = 6, h = 5;
  const Image pic = Textured(w, h);
  std::vector<uint16_t> mask(w * h, 99);
  EXPECT_EQ(MP_UI_CreateMaskAtPos(4, 0, 1, 1, w, h, mask.data(), pic.data(), 0.5f), -99);
  EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 0, 1, 1, w, h, mask.data(), pic.data(), 0.5f), -99);
  EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, w, h, mask.data(), nullptr, 0.5f), -2);
  EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, w, h, nullptr, pic.data(), 0.5f), -2);
  EXPECT_EQ(mask, std::vector<uint16_t>(w * h, 99));
}

TEST_F(CreateMask, AnalysisPictureIsBuiltOncePerSizeAndKind) {
  const int w = 8, h = 6;
  const Image pic = Textured(w, h);
  std::vector<uint16_t> mask(w * h);
  MP_UI_SetLogging(1);
  testing::internal::CaptureStdout();
  MP_UI_CreateMaskAtPosFromColor(1, 2, 2, w, h, mask.data(), pic.data(), 0.5f);
  MP_UI_CreateMaskAtPosFromColor(1, 3, 3, w, h, mask.data(), pic.data(), 0.5f);
  const std::string out = testing::internal::GetCapturedStdout();
  size_t n = 0;
  for (size_t p = out.find("MP_UI_AllocCreateMaskBuffer - Blursize: 2"); p != std::string::npos;
       p = out.find("MP_UI_AllocCreateMaskBuffer - Blursize", p + 1))
    ++n;
  EXPECT_EQ(n, 1u);
  EXPECT_NE(out.find("MP_UI_CreateMaskAtPosFromColor "), std::string::npos);
  EXPECT_EQ(MP_CreateMaskBuffer.kind, 1);
  // Another kind rebuilds; an undefined kind gives nothing.
  EXPECT_NE(MP_UI_AllocCreateMaskBuffer(w, h, pic.data(), 0), nullptr);
  EXPECT_EQ(MP_CreateMaskBuffer.kind, 0);
  EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, pic.data(), 3), nullptr);
  MP_UI_SetLogging(0);
}

TEST_F(CreateMask, ReferenceAtTheCornerRepeatsEdgePixels) {
  const int w = 8, h = 8;
  Image a = Flat(w, h, 0, 0, 0);
  a[0] = 4900;  // the corner pixel counts 16 times in the 7 x 7 window
  int c0 = -1, c1 = -1, c2 = -1;
  MP_GetCreateMaskReference(0, 0, w, h, a.data(), 3, &c0, &c1, &c2);
  EXPECT_EQ(c0, 4900 * 16 / 49);
  EXPECT_EQ(c1, 0);
  MP_GetCreateMaskReference(0, 0, w, h, nullptr, 3, &c0, &c1, nullptr);
  EXPECT_EQ(c0, 0);
}

}  // namespace
