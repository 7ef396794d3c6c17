// Chromatic aberration: a coloured fringe turns grey and flat colour stays exact; blend form agrees
// and panorama wraps columns.
#include "operators/smooth/chromatic_aberration.h"

#include <gtest/gtest.h>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> CABlock(float strength, float opacity = 100.0f) {
  auto p = Block();
  p->p[0][0] = 0.1f;  // radius 3
  p->p[1][0] = strength;
  Layer(p.get(), 2, 0, opacity);
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p.get());
  return p;
}

// A grey image with a magenta fringe column of the same luminance.
Image Fringe(int w, int h) {
  Image im = Flat(w, h, 30000, 30000, 30000);
  for (int y = 0; y < h; ++y) {
    uint16_t* p = &im[(size_t(y) * w + w / 2) * 3];
    p[0] = 45000, p[1] = 22000, p[2] = 40000;
  }
  return im;
}

TEST(ChromaticAberration, AColouredFringeTurnsGreyAndFlatColourStaysExact) {
  const int w = 21, h = 11;
  auto full = [] { return CABlock(1.0f); };
  const Image flat = Flat(w, h, 40000, 20000, 10000);
  EXPECT_EQ(RunSep(&MP_calcPixelChromaticAberration, flat, w, h, full), flat);
  const Image out = RunSep(&MP_calcPixelChromaticAberration, Fringe(w, h), w, h, full);
  const uint16_t* f = &out[(size_t(5) * w + w / 2) * 3];
  EXPECT_EQ(f[0], f[1]);
  EXPECT_EQ(f[1], f[2]);
  // Strength 0 reproduces the source exactly.
  const Image src = Textured(w, h);
  EXPECT_EQ(RunSep(&MP_calcPixelChromaticAberration, src, w, h, [] { return CABlock(0.0f); }), src);
}

TEST(ChromaticAberration, BlendFormAgreesAndPanoramaWrapsColumns) {
  const int w = 21, h = 11;
  const Image src = Fringe(w, h);
  const Image plain = RunSep(&MP_calcPixelChromaticAberration, src, w, h, [] { return CABlock(0.6f); });
  const Image blend = RunSep(&MP_calcPixelChromaticAberration, src, w, h, [] { return CABlock(0.6f, 99.9999f); });
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(plain[i]), int(blend[i]), 2) << i;
  // A fringe in the last column reaches the first column only in panorama mode.
  Image edge = Flat(w, h, 30000, 30000, 30000);
  Image edge2 = edge;
  for (int y = 0; y < h; ++y) {
    uint16_t* p = &edge2[(size_t(y) * w + w - 1) * 3];
    p[0] = 45000, p[1] = 22000, p[2] = 40000;
    uint16_t* q = &edge2[(size_t(y) * w) * 3];
    q[0] = 40000, q[1] = 25000, q[2] = 24000;
  }
  const Image off = RunSep(&MP_calcPixelChromaticAberration, edge2, w, h, [] { return CABlock(0.3f); });
  MP_UI_SetPanoramaMode(1);
  const Image on = RunSep(&MP_calcPixelChromaticAberration, edge2, w, h, [] { return CABlock(0.3f); });
  MP_UI_SetPanoramaMode(0);
  EXPECT_NE(off[0], on[0]);
  EXPECT_EQ(off[(size_t(5) * w + 10) * 3], on[(size_t(5) * w + 10) * 3]);
}

}  // namespace
