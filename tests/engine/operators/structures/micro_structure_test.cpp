// Micro structure: changes detail and leaves flat areas exact; strength zero returns the source;
// refuses an incomplete or mismatched set; variant picks its set.
#include "operators/structures/micro_structure.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

void InstallSet(int base, int size = 32) {
  for (int t = 0; t < 7; ++t) InstallNoiseRGB24(base + t, size, size, 100 + unsigned(t));
}

std::unique_ptr<MP_Params> MicroBlock() {
  auto p = Block();
  p->p[0][0] = 0.0f;  // set 0: slots 1000..1006
  p->p[1][0] = 0.8f;
  for (int k = 2; k <= 8; ++k) p->p[k][0] = 0.7f;
  Layer(p.get(), 9, 0, 100);
  return p;
}

int Apply(const Image& src, Image& dst, int w, int h, MP_Params* p) {
  Image s = src;
  const int rc = MP_calcPixelAddMicroStructure(w, h, s.data(), dst.data(), 6, 6, p);
  EXPECT_EQ(s, src);
  return rc;
}

// Detailed areas change, flat ones come back exactly, black stays black.
TEST(MicroStructure, ChangesDetailAndLeavesFlatAreasExact) {
  InstallSet(1000);
  const int w = 40, h = 20;
  Image src = Textured(w, h, 3, 6000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 14; ++x)
      for (int k = 0; k < 3; ++k) src[(size_t(y) * w + x) * 3 + k] = uint16_t(20000 + 9000 * k);
  for (int y = 0; y < h; ++y)
    for (int k = 0; k < 3; ++k) src[(size_t(y) * w + 39) * 3 + k] = 0;
  Image dst(src.size());
  auto p = MicroBlock();
  ASSERT_EQ(Apply(src, dst, w, h, p.get()), MP_SUCCESS);
  size_t changed = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) {
        const size_t i = (size_t(y) * w + x) * 3 + k;
        if (x < 13 || x == 39) ASSERT_EQ(dst[i], src[i]) << x << "," << y;
        else changed += dst[i] != src[i];
      }
  EXPECT_GT(changed, size_t(w * h));
}

TEST(MicroStructure, StrengthZeroReturnsTheSource) {
  InstallSet(1000);
  const Image src = Textured(17, 13, 5, 8000);
  Image dst(src.size());
  auto p = MicroBlock();
  p->p[1][0] = 0.0f;
  ASSERT_EQ(Apply(src, dst, 17, 13, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, src);
}

// A missing texture of the set, or one smaller than the set's first, is
// refused before anything is written.
TEST(MicroStructure, RefusesAnIncompleteOrMismatchedSet) {
  const Image src = Textured(12, 12, 5, 8000);
  for (int broken : {0, 3, 6}) {
    for (bool remove : {true, false}) {
      InstallSet(1000);
      if (remove) MP_UI_ReleaseTexture(1000 + broken);
      else InstallNoiseRGB24(1000 + broken, 8, 8, 9);
      Image dst(src.size(), 4242);
      auto p = MicroBlock();
      EXPECT_EQ(Apply(src, dst, 12, 12, p.get()), MP_OUTOFMEMORY) << broken << remove;
      EXPECT_EQ(dst, Image(src.size(), 4242));
    }
  }
  InstallSet(1000);
}

// p[0][0] = 7i / 55 picks exactly set i.
TEST(MicroStructure, VariantPicksItsSet) {
  ReleaseSlots(1000, 56);
  InstallSet(1021);  // set 3
  const Image src = Textured(16, 16, 5, 8000);
  Image dst(src.size());
  auto p = MicroBlock();
  p->p[0][0] = 21.0f / 55.0f;
  EXPECT_EQ(Apply(src, dst, 16, 16, p.get()), MP_SUCCESS);
  p = MicroBlock();
  p->p[0][0] = 14.0f / 55.0f;
  EXPECT_EQ(Apply(src, dst, 16, 16, p.get()), MP_OUTOFMEMORY);
  ReleaseSlots(1000, 56);
}

}  // namespace
