// Paint textures: empty or too narrow slots leave the destination. Paintbrush: strength zero
// returns the source; strokes take the mean colour under their mask. Aqua paintbrush: paints onto
// white independent of the bands. Chalk paint: one colour gives the board background; edges become
// chalk dabs.
#include <gtest/gtest.h>

#include "core/buffers.h"
#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"
#include "operators/paint/chalk_paint.h"
#include "operators/paint/paintbrush.h"

using namespace optest;

namespace {

using DriverFn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

// A round brush: mask 255 inside a disc, 0 outside (high byte of green).
void InstallBrush(int slot, int size) {
  InstallRGB48(slot, size, size, [size](int x, int y, int) {
    const int d = (x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2);
    return d < (size / 2 - 1) * (size / 2 - 1) ? 65535 : 0;
  });
}

std::unique_ptr<MP_Params> BrushBlock(float strength) {
  auto p = Block();
  p->p[0][0] = 0.0f;  // slot 440
  p->p[1][0] = 0.0f;  // 5 passes
  p->p[2][0] = 0.05f;
  p->p[3][0] = strength;
  p->p[4][0] = 0.003f;
  Layer(p.get(), 7, 0, 100);
  return p;
}

std::unique_ptr<MP_Params> AquaBlock() {
  auto p = Block();
  p->p[1][0] = 0.1f;
  p->p[2][0] = 0.8f;
  p->p[3][0] = 0.5f;
  p->p[4][0] = 0.3f;
  p->p[5][0] = 0.2f;
  p->previewscalingfactor = 0.2f;
  Layer(p.get(), 7, 0, 100);
  return p;
}

std::unique_ptr<MP_Params> ChalkBlock(float b) {
  auto p = Block();
  p->p[0][0] = 0.0f;  // slot 510
  p->p[1][0] = 0.3f;
  p->p[2][0] = 0.5f;
  p->p[3][0] = 0.4f;
  p->p[4][0] = b;
  p->p[5][2] = 0.1f, p->p[5][3] = 0.2f, p->p[5][4] = 0.15f;
  Layer(p.get(), 6, 0, 100);
  return p;
}

// Every texture operator refuses an empty slot, and a slot whose texels are
// narrower than it reads, with the destination untouched.
TEST(PaintTextures, EmptyOrTooNarrowSlotsLeaveTheDestination) {
  MP_SetEngineThreadCount(2);
  struct Case {
    DriverFn driver;
    int slot;
    int wrongBytes;  // bytes per texel of a slot the operator cannot read
    std::unique_ptr<MP_Params> (*block)();
  };
  const Case cases[] = {
      {&MP_calcPixelPaintbrush, 440, 3, [] { return BrushBlock(0.8f); }},
      {&MP_calcPixelAquaPaintbrush, 770, 3, [] { return AquaBlock(); }},
      {&MP_calcPixelChalkPaint, 510, 1, [] { return ChalkBlock(0.5f); }},
  };
  const Image src = Textured(19, 13);
  for (const Case& c : cases) {
    for (int bytes : {0, c.wrongBytes}) {
      MP_UI_ReleaseTexture(c.slot);
      if (bytes > 0) {
        ASSERT_EQ(MP_UI_AllocTexture(c.slot, 16, 16, bytes, 0), MP_SUCCESS);
      }
      Image s = src, d(src.size(), 4242);
      auto p = c.block();
      EXPECT_EQ(c.driver(19, 13, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << c.slot << " " << bytes;
      EXPECT_EQ(d, Image(src.size(), 4242));
      EXPECT_EQ(s, src);
    }
    MP_UI_ReleaseTexture(c.slot);
  }
}

// Strength 0 leaves every canvas pixel as it was: the source comes back.
TEST(Paintbrush, StrengthZeroReturnsTheSource) {
  MP_SetEngineThreadCount(3);
  InstallBrush(440, 16);
  const Image src = Textured(31, 23);
  auto p = BrushBlock(0.0f);
  Image s = src, d(src.size());
  ASSERT_EQ(MP_calcPixelPaintbrush(31, 23, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(d, src);
  auto q = BrushBlock(0.9f);
  s = src;
  ASSERT_EQ(MP_calcPixelPaintbrush(31, 23, s.data(), d.data(), 6, 6, q.get()), MP_SUCCESS);
  EXPECT_NE(d, src);
  ReleaseSlots(440, 1);
}

// A flat picture painted with full strength stays flat: every stroke takes
// the mean under its mask, which is the picture's colour.
TEST(Paintbrush, StrokesTakeTheMeanColourUnderTheirMask) {
  MP_SetEngineThreadCount(2);
  InstallBrush(440, 16);
  const Image src = Flat(25, 17, 8000, 24000, 64000);
  auto p = BrushBlock(1.0f);
  Image s = src, d(src.size());
  ASSERT_EQ(MP_calcPixelPaintbrush(25, 17, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  // The channels pass through >> 3 and << 3: multiples of 8 survive.
  EXPECT_EQ(d, src);
  ReleaseSlots(440, 1);
}

// Aqua paintbrush paints onto white: the same picture for every band count.
TEST(AquaPaintbrush, PaintsOntoWhiteIndependentOfTheBands) {
  InstallBrush(770, 32);
  const Image src = Textured(40, 30, 3, 4000);
  const Image one = RunSep(
      &MP_calcPixelAquaPaintbrush, src, 40, 30, [] { return AquaBlock(); }, 1);
  const Image many = RunSep(
      &MP_calcPixelAquaPaintbrush, src, 40, 30, [] { return AquaBlock(); }, 5);
  EXPECT_EQ(one, many);
  EXPECT_NE(one, src);
  ReleaseSlots(770, 1);
}

// One colour has no edges: the output is the background, source x b + board
// colour x (1 - b).
TEST(ChalkPaint, OneColourGivesTheBoardBackground) {
  MP_SetEngineThreadCount(3);
  InstallNoiseRGB24(510, 32, 32, 5);
  const Image src = Flat(21, 15, 40000, 20000, 10000);
  for (float b : {0.0f, 0.35f, 1.0f}) {
    auto p = ChalkBlock(b);
    Image s = src, d(src.size());
    ASSERT_EQ(MP_calcPixelChalkPaint(21, 15, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
    const float board[3] = {0.1f, 0.2f, 0.15f};
    for (size_t i = 0; i < d.size(); ++i)
      ASSERT_EQ(d[i], uint16_t((float(src[i]) * b + (1.0f - b) * (board[i % 3] * 65535.0f)) * 1.0f)) << b;
  }
  ReleaseSlots(510, 1);
}

// Edges turn into chalk: near a step the picture brightens toward the lifted
// colours, far from it the board stays.
TEST(ChalkPaint, EdgesBecomeChalkDabs) {
  MP_SetEngineThreadCount(2);
  InstallFlatRGB24(510, 16, 16, 255);
  const int w = 60, h = 20;
  Image src = Flat(w, h, 5000, 5000, 5000);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x)
      for (int k = 0; k < 3; ++k) src[(size_t(y) * w + x) * 3 + k] = 40000;
  auto p = ChalkBlock(0.0f);
  Image s = src, d(src.size());
  ASSERT_EQ(MP_calcPixelChalkPaint(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  const size_t edge = (size_t(10) * w + w / 2) * 3, far = (size_t(10) * w + 2) * 3;
  EXPECT_GT(d[edge], 50000);
  EXPECT_EQ(d[far], uint16_t(0.1f * 65535.0f));
  ReleaseSlots(510, 1);
}

}  // namespace
