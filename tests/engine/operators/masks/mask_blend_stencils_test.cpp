// Mask blending and stencil corrections.

#include <gtest/gtest.h>

#include <vector>

#include "operators/masks/mask_blend.h"
#include "operators/masks/stencils.h"

TEST(MaskBlendImages, BlendsByTheMaskInFourteenBits) {
  const int w = 3, h = 2;
  std::vector<uint16_t> before(w * h * 3, 10000);
  std::vector<uint16_t> after(w * h * 3, 50000);
  const std::vector<uint16_t> mask = {0xFFFF, 0, 0x8000, 0x4000, 3, 0xFFFF};
  MP_MaskBlendImages(w, h, before.data(), after.data(), mask.data());
  for (int i = 0; i < w * h; ++i) {
    const uint32_t m = mask[size_t(i)] >> 2;
    const uint16_t expected = uint16_t((50000u * m + 10000u * (16384u - m)) >> 14);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(after[size_t(3 * i + c)], expected) << i;
  }
  EXPECT_EQ(after[0], (50000u * 16383u + 10000u) >> 14);  // a full mask keeps almost all of it
  EXPECT_EQ(after[3], 10000);                             // an empty mask restores the image
  // Missing planes change nothing.
  std::vector<uint16_t> copy = after;
  MP_MaskBlendImages(w, h, nullptr, after.data(), mask.data());
  MP_MaskBlendImages(w, h, before.data(), after.data(), nullptr);
  EXPECT_EQ(after, copy);
}

TEST(ApplyStencils, CopiesDiscsFromSourceToTargetAndSkipsStencilsOutsideThePicture) {
  const int w = 40, h = 20;
  std::vector<uint16_t> img(w * h * 3);
  for (int i = 0; i < w * h; ++i) img[size_t(3 * i)] = uint16_t(i);
  const std::vector<uint16_t> original = img;
  auto px = [&](const std::vector<uint16_t>& v, int x, int y) { return v[size_t((y * w + x) * 3)]; };

  // Radius 0 copies exactly the centre pixel.
  float tx = 0.25f, ty = 0.5f, r = 0.0f, sx = 0.75f, sy = 0.5f;
  MP_ApplyStencils(1, &tx, &ty, &r, &sx, &sy, w, h, img.data(), img.data());
  EXPECT_EQ(px(img, 10, 10), px(original, 30, 10));
  int changed = 0;
  for (size_t i = 0; i < img.size(); ++i) changed += img[i] != original[i];
  EXPECT_EQ(changed, 1);

  // A radius of 0.25 (5 pixels): full copy at the centre, falling off to the rim.
  img = original;
  r = 0.25f;
  MP_ApplyStencils(1, &tx, &ty, &r, &sx, &sy, w, h, img.data(), img.data());
  EXPECT_EQ(px(img, 10, 10), px(original, 30, 10));
  const uint32_t w2 = uint32_t((1.0f - (4.0f / 25.0f) * (4.0f / 25.0f)) * 4096.0f);
  EXPECT_EQ(px(img, 12, 10),
            (uint32_t(px(original, 32, 10)) * w2 + uint32_t(px(original, 12, 10)) * (4096 - w2)) >> 12);
  EXPECT_EQ(px(img, 15, 10), px(original, 15, 10));  // d = R: outside

  // Any coordinate outside 0..1 skips the stencil; a count below 1 or a missing list does nothing.
  img = original;
  for (float bad : {-0.01f, 1.01f}) {
    float x = bad;
    MP_ApplyStencils(1, &x, &ty, &r, &sx, &sy, w, h, img.data(), img.data());
    MP_ApplyStencils(1, &tx, &ty, &r, &x, &sy, w, h, img.data(), img.data());
  }
  MP_ApplyStencils(0, &tx, &ty, &r, &sx, &sy, w, h, img.data(), img.data());
  MP_ApplyStencils(1, &tx, nullptr, &r, &sx, &sy, w, h, img.data(), img.data());
  EXPECT_EQ(img, original);
  EXPECT_EQ(MP_ApplyStencil(tx, ty, r, sx, sy, w, h, nullptr, img.data()), -2);
}
