// Style looks: the chain's result is copied at method 0 and 100 % and mixed
// at 50 %, a failing stage leaves the destination, the caller's rows are
// kept; the cross look equals its steps run by hand; the Indian summer hue
// pass keeps blue, grey and out-of-window pixels.
#include "operators/looks/style_looks.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/colour/light_shadow.h"
#include "operators/colour/weighed_bw.h"
#include "operators/frame/composite_chain.h"
#include "operators/grain/grain.h"
#include "operators/tonal/tonal.h"

using namespace optest;

namespace {

struct LookCase {
  const char* name;
  MP_OperatorDriver driver;
  int layerRow;
};
const LookCase kLooks[] = {
    {"Buttercream", &MP_calcPixelStyleButtercream, 4},
    {"Holga", &MP_calcPixelStyleHolga, 4},
    {"Orton", &MP_calcPixelStyleOrton, 3},
    {"Lomo", &MP_calcPixelStyleLomo, 4},
    {"Dragan", &MP_calcPixelStyleDragan, 4},
    {"LithPrint", &MP_calcPixelStyleLithPrint, 4},
    {"Infrared", &MP_calcPixelStyleInfrared, 3},
    {"HighKey", &MP_calcPixelStyleHighKey, 5},
    {"LowKey", &MP_calcPixelStyleLowKey, 4},
    {"Cross", &MP_calcPixelStyleCross, 6},
    {"IndianSummer", &MP_calcPixelStyleIndianSummer, 5},
};

std::unique_ptr<MP_Params> LookParams(const LookCase& c, float opacity) {
  auto p = Block();
  p->unit_kernel_multiplier = 0.5f;
  p->kernel_exponent = 2.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 4.0f;
  MP_CalcKernelGeometry(6, p.get());
  for (int r = 0; r < c.layerRow; ++r) p->p[r][0] = 0.7f;
  p->p[3][1] = 0.4f;  // centre y of the looks with a centre
  Layer(p.get(), c.layerRow, 0, opacity);
  return p;
}

TEST(StyleLooks, OpacityMixesTheChainResultAndFailuresLeaveTheDestination) {
  const int w = 28, h = 20;
  const Image src = Textured(w, h, 17);
  for (const LookCase& c : kLooks) {
    const Image full = RunSep(c.driver, src, w, h, [&c] { return LookParams(c, 100); });
    const Image half = RunSep(c.driver, src, w, h, [&c] { return LookParams(c, 50); });
    EXPECT_GT(MeanAbsDiff(full, src), 1.0) << c.name;
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_NEAR(int(half[i]), (int(src[i]) + int(full[i])) / 2, 1) << c.name << " at " << i;
    // The first stage fails: -1, nothing written, the caller's rows kept.
    auto p = LookParams(c, 100);
    float rows[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    std::memcpy(rows, p->p, sizeof(rows));
    Image s = src, d(src.size(), 4242);
    MP_SetCompositeStageFault(0);
    const int rc = c.driver(w, h, s.data(), d.data(), 6, 6, p.get());
    MP_SetCompositeStageFault(1);
    const int rc2 = c.driver(w, h, s.data(), d.data(), 6, 6, p.get());
    MP_SetCompositeStageFault(-1);
    EXPECT_EQ(rc, MP_OUTOFMEMORY) << c.name;
    EXPECT_EQ(rc2, MP_OUTOFMEMORY) << c.name;
    EXPECT_EQ(d, Image(src.size(), 4242)) << c.name;
    EXPECT_EQ(s, src) << c.name;
    EXPECT_EQ(std::memcmp(rows, p->p, sizeof(rows)), 0) << c.name;
    // A successful run keeps the caller's rows too.
    ASSERT_EQ(c.driver(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(rows, p->p, sizeof(rows)), 0) << c.name;
  }
}

TEST(StyleLooks, CrossEqualsItsStepsRunByHand) {
  const int w = 24, h = 18;
  const Image src = Textured(w, h, 2);
  const LookCase cross{"Cross", &MP_calcPixelStyleCross, 6};
  auto mk = [&] {
    auto p = LookParams(cross, 100);
    p->p[0][0] = 0.8f, p->p[1][0] = 0.4f, p->p[2][0] = 0.5f;  // red, green, blue balance
    p->p[3][0] = 0.6f, p->p[4][0] = 0.3f, p->p[5][0] = 0.7f;
    return p;
  };
  const Image look = RunSep(cross.driver, src, w, h, mk, 3);

  MP_SetEngineThreadCount(3);
  auto q = mk();
  Image img(src.size());
  Image s = src;
  const float d[3] = {(2 * 0.8f - 1) * 0.5f, (2 * 0.4f - 1) * 0.5f, (2 * 0.5f - 1) * 0.5f};
  for (int k = 0; k < 3; ++k) {
    const float e = d[k] - 0.25f * (d[(k + 1) % 3] + d[(k + 2) % 3]);
    const float y[6] = {0, 0.2f + 0.195f * e, 0.4f + 0.095f * e, 0.6f - 0.095f * e, 0.8f - 0.195f * e, 1};
    for (int j = 0; j < 6; ++j) q->p[k][2 * j] = 0.2f * j, q->p[k][2 * j + 1] = y[j];
  }
  auto defaults = [&](int layer, int geometry) {
    Layer(q.get(), layer, 0, 100);
    std::memset(q->p[geometry], 0, sizeof(q->p[geometry]));
  };
  defaults(3, 4);
  MP_calcPixelColorGradation(w, h, s.data(), img.data(), 6, 6, q.get());
  q->p[0][0] = 0.6f, q->p[1][0] = 0.0f;
  defaults(2, 3);
  MP_calcPixelDynamicLuminance(w, h, img.data(), img.data(), 6, 6, q.get());
  q->p[0][0] = 0.3f, q->p[1][0] = 0.1f;
  const float m[6] = {0, 0.8f, 1, 1, 0.8f, 0};
  for (int j = 0; j < 6; ++j) q->p[2][2 * j] = 0.2f * j, q->p[2][2 * j + 1] = m[j];
  defaults(3, 4);
  MP_calcPixelAddGrain(w, h, img.data(), img.data(), 6, 6, q.get());
  q->p[0][0] = 0.75f, q->p[1][0] = 0.05f;
  for (int r = 2; r <= 5; ++r) q->p[r][0] = 0.7f;
  FlatCurve(q.get(), 6, 1.0f);
  defaults(7, 8);
  MP_calcPixelSoftBorderlight(w, h, img.data(), img.data(), 6, 6, q.get());
  EXPECT_EQ(look, img);
}

TEST(IndianSummer, HuePassKeepsBlueGreyAndPixelsOutsideTheWindow) {
  struct Px {
    uint16_t rgb[3];
    bool kept;
  };
  const Px cases[] = {
      {{1000, 2000, 60000}, true},    // blue largest
      {{30000, 20000, 30000}, true},  // blue ties the largest
      {{30000, 31000, 30500}, true},  // near grey
      {{60000, 30000, 0}, true},      // hue 30: outside 50..130 (no V or S shift either)
      {{20000, 40000, 5000}, false},  // hue about 86: shifted
  };
  for (const Px& c : cases) {
    uint16_t out[3];
    MP_IndianSummerPixel(c.rgb, out, 0.5f, 0.0f, 0.0f);
    const bool same = out[0] == c.rgb[0] && out[1] == c.rgb[1] && out[2] == c.rgb[2];
    if (c.kept) {
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(int(out[k]), int(c.rgb[k]), 1) << c.rgb[0] << "," << c.rgb[1];
    } else {
      EXPECT_FALSE(same);
      EXPECT_GT(int(out[0]), int(c.rgb[0]));  // towards yellow and red
    }
  }
  // V = 1 is not shifted in hue but still takes the value and saturation shifts.
  const uint16_t bright[3] = {30000, 65535, 10000};
  uint16_t a[3], b[3];
  MP_IndianSummerPixel(bright, a, 1.0f, 0.0f, 0.0f);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(int(a[k]), int(bright[k]), 1);
  MP_IndianSummerPixel(bright, b, 1.0f, 0.0f, -0.2f);
  EXPECT_GT(int(b[2]), int(a[2]));
}

TEST(IndianSummer, WithoutGlowAndGrainTheLookIsTheHuePass) {
  const int w = 16, h = 12;
  Image src = Textured(w, h, 6);
  auto mk = [] {
    auto p = Block();
    p->p[0][0] = 0.8f, p->p[1][0] = 0.6f, p->p[2][0] = 0.4f, p->p[3][0] = 0.0f, p->p[4][0] = 0.0f;
    Layer(p.get(), 5, 0, 100);
    return p;
  };
  Image expect(src.size());
  for (size_t i = 0; i < src.size(); i += 3)
    MP_IndianSummerPixel(&src[i], &expect[i], 0.8f, (0.6f - 0.5f) * 2.0f * 0.2f, (0.4f - 0.5f) * 2.0f * 0.2f);
  EXPECT_EQ(RunSep(&MP_calcPixelStyleIndianSummer, src, w, h, mk), expect);
  EXPECT_EQ(RunInPlace(&MP_calcPixelStyleIndianSummer, src, w, h, mk), expect);
}

}  // namespace
