// Aging: ages the copy and leaves the callers block; a failing stage leaves the destination. Sine
// plasma: zero amplitude is mid grey and the centre is two cosines; pictures one column or row wide
// are drawn.
#include "operators/artistic/aging_plasma.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/operators/op_fixture.h"
#include "operators/frame/composite_chain.h"

using namespace optest;

namespace {

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

BlockMaker AgingRows(float age, float pattern, float opacity = 100.0f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = age;
    p->p[1][0] = pattern;
    p->p[2][2] = 0.8f, p->p[2][3] = 0.6f, p->p[2][4] = 0.4f;
    Layer(p.get(), 3, 0, opacity);
    return p;
  };
}

TEST(Aging, AgesTheCopyAndLeavesTheCallersBlock) {
  constexpr int w = 32, h = 24;
  const Image src = Textured(w, h);
  auto p = AgingRows(0.7f, 0.3f)();
  MP_Params before;
  std::memcpy(&before, p.get(), sizeof(before));
  Image s = src, d(src.size());
  ASSERT_EQ(MP_calcPixelAging(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(s, src);
  EXPECT_GT(MeanAbsDiff(d, src), 500.0);
  EXPECT_EQ(std::memcmp(p->p, before.p, sizeof(before.p)), 0) << "the caller's rows stay";
  // Another grain pattern gives another picture, the same pattern the same one.
  EXPECT_EQ(RunSep(&MP_calcPixelAging, src, w, h, AgingRows(0.7f, 0.3f)), d);
  EXPECT_NE(RunSep(&MP_calcPixelAging, src, w, h, AgingRows(0.7f, 0.8f)), d);
}

TEST(Aging, AFailingStageLeavesTheDestination) {
  constexpr int w = 16, h = 12;
  const Image src = Textured(w, h);
  for (int stage : {0, 2, 4}) {
    MP_SetCompositeStageFault(stage);
    int rc = 0;
    Image s = src, d(src.size(), 4242);
    auto p = AgingRows(0.5f, 0.5f)();
    rc = MP_calcPixelAging(w, h, s.data(), d.data(), 6, 6, p.get());
    MP_SetCompositeStageFault(-1);
    EXPECT_EQ(rc, MP_OUTOFMEMORY) << stage;
    EXPECT_EQ(d, Image(src.size(), 4242)) << stage;
  }
}

BlockMaker PlasmaRows(float amp, float opacity = 100.0f) {
  return [=] {
    auto p = Block();
    const float f[3][2] = {{0.3f, 0.5f}, {0.4f, 0.2f}, {0.6f, 0.5f}};
    for (int c = 0; c < 3; ++c) p->p[3 * c][0] = amp, p->p[3 * c + 1][0] = f[c][0], p->p[3 * c + 2][0] = f[c][1];
    Layer(p.get(), 9, 0, opacity);
    return p;
  };
}

TEST(SinePlasma, ZeroAmplitudeIsMidGreyAndTheCentreIsTwoCosines) {
  constexpr int w = 20, h = 14;
  const Image src = Textured(w, h);
  EXPECT_EQ(RunSep(&MP_calcPixelSinePlasma, src, w, h, PlasmaRows(0.0f)), Flat(w, h, 32767, 32767, 32767));
  const Image out = RunSep(&MP_calcPixelSinePlasma, src, w, h, PlasmaRows(0.8f));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(out, w, w / 2, h / 2, c), uint16_t((0.5f * 0.8f + 1.0f) * 32767.0f));
  // The plain worker ignores the source.
  EXPECT_EQ(RunSep(&MP_calcPixelSinePlasma, Flat(w, h, 1, 2, 3), w, h, PlasmaRows(0.8f)), out);
}

TEST(SinePlasma, PicturesOneColumnOrRowWideAreDrawn) {
  for (auto [w, h] : {std::pair{1, 9}, {9, 1}, {1, 1}}) {
    const Image out = RunSep(&MP_calcPixelSinePlasma, Flat(w, h, 0, 0, 0), w, h, PlasmaRows(0.8f));
    ASSERT_EQ(out.size(), size_t(w) * h * 3);
    for (uint16_t v : out) ASSERT_GE(v, 6553) << w << "x" << h;  // (1 - 0.8) x 32767 at least: no 0 / 0
  }
}

}  // namespace
