// The soft tonal operators: neutral strengths keep the image, black stays
// black, and the iteration twins match the drivers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/operators/op_fixture.h"
#include "operators/tonal/tonal.h"

using namespace optest;

namespace {

struct Neutral {
  const char* name;
  Driver driver;
  std::vector<float> rows;  // p[k][0]
  int curveRow;             // -1: none
  int layerRow;
  int strengthRow;
};

const Neutral kNeutral[] = {
    {"SoftContrast", &MP_calcPixelSoftContrast, {0.75f, 0.5f}, 2, 3, 1},
    {"SoftDetail", &MP_calcPixelSoftDetail, {0.4f, 0.5f}, 2, 3, 1},
    {"LuminanceContrast", &MP_calcPixelLuminanceContrast, {0.0f, 0.5f, 0.5f}, 3, 4, 0},
    {"SoftAstroDetail", &MP_calcPixelSoftAstroDetail, {0.0f, 0.5f}, -1, 2, 0},
    {"SoftContour", &MP_calcPixelSoftContour, {0.5f, 0.5f}, 2, 3, 1},
    {"SoftRGBContrast", &MP_calcPixelSoftRGBContrast, {0.5f, 0.0f}, 2, 3, 1},
    {"SoftBorderlight", &MP_calcPixelSoftBorderlight, {0.5f, 0.5f, 0.2f, 0.4f, 0.6f, 0.8f}, 6, 7, 1},
};

BlockMaker Maker(const Neutral& n, float strength = -1.0f) {
  return [=] {
    auto b = Block();
    for (size_t r = 0; r < n.rows.size(); ++r) b->p[r][0] = n.rows[r];
    if (strength >= 0.0f) b->p[n.strengthRow][0] = strength;
    if (n.curveRow >= 0) FlatCurve(b.get(), n.curveRow, 1.0f);
    Layer(b.get(), n.layerRow, 0, 100);
    return b;
  };
}

TEST(SoftTonal, NeutralStrengthKeepsTheImageWithinOne) {
  const Image src = Textured(60, 45);
  for (const Neutral& n : kNeutral) {
    const Image out = RunSep(n.driver, src, 60, 45, Maker(n));
    ASSERT_EQ(out.size(), size_t(60) * 45 * 3) << n.name;
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(out[i]), int(src[i]), 1) << n.name << " at " << i;
  }
}

TEST(SoftTonal, BlackStaysBlackAndStrengthActs) {
  const Image black = Flat(20, 10, 0, 0, 0);
  const Image src = Textured(60, 45);
  for (const Neutral& n : kNeutral) {
    EXPECT_EQ(RunSep(n.driver, black, 20, 10, Maker(n, 0.9f)), black) << n.name;
    EXPECT_GT(MeanAbsDiff(RunSep(n.driver, src, 60, 45, Maker(n, 0.9f)), src), 20.0) << n.name;
  }
}

TEST(SoftTonal, TwinsMatchTheDriversAndRefuseMissingPlanes) {
  const int w = 50, h = 40;
  const Image src = Textured(w, h);
  std::vector<int16_t> plane(size_t(w) * h), temp(size_t(w) * h * 3);
  std::vector<uint16_t> work(size_t(w) * h * 3);
  struct Twin {
    Driver driver;
    int (*iter)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*, int16_t*, uint16_t*, int16_t*);
    const Neutral& n;
  } twins[] = {{&MP_calcPixelSoftContrast, &MP_CalcSoftContrastIter, kNeutral[0]},
               {&MP_calcPixelSoftDetail, &MP_CalcSoftDetailIter, kNeutral[1]}};
  for (const Twin& t : twins) {
    const Image expected = RunInPlace(t.driver, src, w, h, Maker(t.n, 0.8f));
    Image image = src;
    auto p = Maker(t.n, 0.8f)();
    ASSERT_EQ(t.iter(w, h, nullptr, image.data(), 6, 6, p.get(), plane.data(), work.data(), temp.data()),
              MP_SUCCESS);
    EXPECT_EQ(image, expected);
    Image untouched = src;
    EXPECT_EQ(t.iter(w, h, nullptr, untouched.data(), 6, 6, p.get(), plane.data(), nullptr, temp.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(untouched, src);
  }
}

}  // namespace
