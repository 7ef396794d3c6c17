// Bubble images: leave the source intact and repeat; refuse images of differing sizes and skip
// missing ones. Air bubbles: dark texels add nothing. Bubble: spheres on black with the highlight
// in the middle.
#include "operators/artistic/bubbles.h"

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

// Six bubble images of size w x h, a bright disc of value v in each.
void InstallBubbles(int w, int h, int v) {
  for (int i = 0; i < MP_BUBBLE_TEXTURES; ++i)
    InstallRGB48(MP_BUBBLE_TEXTURE_FIRST_SLOT + i, w, h, [=](int x, int y, int) {
      const int dx = x - w / 2, dy = y - h / 2;
      return dx * dx + dy * dy < (w / 2) * (w / 2) ? v : 0;
    });
}

BlockMaker BubbleImageRows(float count, float opacity = 100.0f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = count;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.8f;
    p->p[3][0] = 0.6f;
    p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
    Layer(p.get(), 5, 0, opacity);
    return p;
  };
}

struct BubbleImages {
  const char* name;
  Driver driver;
};
const BubbleImages kBubbleImages[] = {{"AirBubbles", &MP_calcPixelAirBubbles},
                                      {"SoapBubbles", &MP_calcPixelSoapBubbles}};

TEST(BubbleImages, LeaveTheSourceIntactAndRepeat) {
  InstallBubbles(16, 16, 30000);
  const Image src = Textured(W, H);
  for (const auto& b : kBubbleImages)
    for (float opacity : {100.0f, 60.0f}) {
      Image s = src, d(src.size());
      auto p = BubbleImageRows(0.05f, opacity)();
      ASSERT_EQ(b.driver(W, H, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
      EXPECT_EQ(s, src) << b.name << ": the caller's source is not drawn on";
      EXPECT_GT(MeanAbsDiff(d, src), 100.0) << b.name;
      EXPECT_EQ(RunSep(b.driver, src, W, H, BubbleImageRows(0.05f, opacity)), d) << b.name;
      EXPECT_EQ(RunInPlace(b.driver, src, W, H, BubbleImageRows(0.05f, opacity)), d) << b.name;
    }
}

TEST(BubbleImages, RefuseImagesOfDifferingSizesAndSkipMissingOnes) {
  const Image src = Textured(W, H);
  InstallBubbles(16, 16, 30000);
  InstallRGB48(MP_BUBBLE_TEXTURE_FIRST_SLOT + 3, 16, 17, [](int, int, int) { return 30000; });
  for (const auto& b : kBubbleImages) {
    Image s = src, d(src.size(), 4242);
    auto p = BubbleImageRows(0.05f)();
    EXPECT_EQ(b.driver(W, H, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << b.name;
    EXPECT_EQ(d, Image(src.size(), 4242)) << b.name;
  }
  MP_UI_ReleaseTexture(MP_BUBBLE_TEXTURE_FIRST_SLOT + 3);
  for (const auto& b : kBubbleImages)
    EXPECT_EQ(RunSep(b.driver, src, W, H, BubbleImageRows(0.05f)), src) << b.name;
}

TEST(AirBubbles, DarkTexelsAddNothing) {
  InstallBubbles(16, 16, 128);  // brightness 128: not above the threshold
  const Image src = Textured(W, H);
  EXPECT_EQ(RunSep(&MP_calcPixelAirBubbles, src, W, H, BubbleImageRows(1.0f)), src);
  InstallBubbles(16, 16, 129);
  EXPECT_NE(RunSep(&MP_calcPixelAirBubbles, src, W, H, BubbleImageRows(1.0f)), src);
  // SoapBubbles adds every texel's colour.
  EXPECT_NE(RunSep(&MP_calcPixelSoapBubbles, src, W, H, BubbleImageRows(1.0f)), src);
  ReleaseSlots(MP_BUBBLE_TEXTURE_FIRST_SLOT, MP_BUBBLE_TEXTURES);
}

BlockMaker SphereRows(float size, float mix, float opacity = 100.0f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = size;
    p->p[1][0] = mix;
    p->p[2][0] = 0.5f, p->p[2][1] = 0.5f;
    Layer(p.get(), 3, 0, opacity);
    return p;
  };
}

TEST(Bubble, SpheresOnBlackWithTheHighlightInTheMiddle) {
  // Smaller than one cell (c = 3): one sphere centred at (1, 1) of a 3 x 3 picture, radius
  // (3 x 10000 / 65535 + 0.5) x 0.3333 x 3 = 0.96.
  constexpr int w = 3, h = 3;
  const Image grey = Flat(w, h, 10000, 10000, 10000);
  const Image one = RunSep(&MP_calcPixelBubble, grey, w, h, SphereRows(0.0f, 0.0f));
  for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 2}})
    EXPECT_EQ(At(one, w, x, y, 0), 0) << "outside the sphere: black";
  // The centre: t = 1, z = 1, v = 1: shade 2, colour 2 x the mean.
  EXPECT_EQ(At(one, w, 1, 1, 1), uint16_t(int(10000 * MP_U16_TO_FLOAT * 2.0f * 65535.0f)));
  // With opacity the black background is mixed with the source.
  const Image half = RunSep(&MP_calcPixelBubble, grey, w, h, SphereRows(0.0f, 0.0f, 50.0f));
  EXPECT_NEAR(At(half, w, 0, 0, 0), 5000, 2);
  // A bright image has bigger spheres than a dark one.
  const Image src = Textured(W, H);
  const Image out = RunSep(&MP_calcPixelBubble, src, W, H, SphereRows(0.2f, 0.5f));
  size_t black = 0;
  for (size_t i = 0; i < out.size(); i += 3) black += out[i] == 0 && out[i + 1] == 0 && out[i + 2] == 0;
  EXPECT_GT(black, 0u);
  EXPECT_LT(black, out.size() / 3);
}

}  // namespace
