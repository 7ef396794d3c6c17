// Tone structures: amount zero is the near identity; toning keeps the luminance and the curve
// weighs; slider ends pick the familys slots and empty slots fail.
#include "operators/structures/tone.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

void InstallGradient(int slot) {
  InstallRGB48(slot, 32, 32, [](int x, int y, int c) { return c == 0 ? 2000 * x : (c == 1 ? 2000 * y : 30000); });
}

std::unique_ptr<MP_Params> ToneBlock(float amount, float curve) {
  auto p = Block();
  p->p[1][0] = amount;
  p->p[2][0] = 0.5f;
  p->p[3][0] = 0.5f;
  p->p[4][0] = 0.5f;
  FlatCurve(p.get(), 7, curve);
  Layer(p.get(), 8, 0, 100);
  return p;
}

using Driver = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
struct Family {
  Driver driver;
  int first;
  int last;
};
const Family kFamilies[] = {{&MP_calcPixelStructureGradientTone, 1310, 1359},
                            {&MP_calcPixelStructureTone, 140, 171}};

// Amount 0 without pulls and with the full curve: (src + 0.001) x 0.999.
TEST(ToneStructures, AmountZeroIsTheNearIdentity) {
  for (const Family& f : kFamilies) {
    InstallGradient(f.first);
    const Image src = Textured(20, 14);
    Image s = src, d(src.size());
    auto p = ToneBlock(0.0f, 1.0f);
    ASSERT_EQ(f.driver(20, 14, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < d.size(); ++i)
      ASSERT_NEAR(d[i], (src[i] / 65535.0 + 0.001) * 0.999 * 65535.0, 1.0) << i;
    MP_UI_ReleaseTexture(f.first);
  }
}

// A curve of 0 leaves the image; the toning keeps the source luminance.
TEST(ToneStructures, ToningKeepsTheLuminanceAndTheCurveWeighs) {
  for (const Family& f : kFamilies) {
    InstallGradient(f.first);
    const Image src = Textured(24, 24);
    Image s = src, off(src.size()), on(src.size());
    auto zero = ToneBlock(1.0f, 0.0f);
    ASSERT_EQ(f.driver(24, 24, s.data(), off.data(), 6, 6, zero.get()), MP_SUCCESS);
    EXPECT_EQ(off, RoundTrip(src));
    auto full = ToneBlock(1.0f, 1.0f);
    ASSERT_EQ(f.driver(24, 24, s.data(), on.data(), 6, 6, full.get()), MP_SUCCESS);
    EXPECT_NE(on, RoundTrip(src));
    for (size_t i = 0; i < src.size(); i += 3) {
      if (on[i] == 65535 || on[i + 1] == 65535 || on[i + 2] == 65535) continue;  // clipped
      const double ls = 0.299 * src[i] + 0.587 * src[i + 1] + 0.114 * src[i + 2];
      const double lo = 0.299 * on[i] + 0.587 * on[i + 1] + 0.114 * on[i + 2];
      ASSERT_NEAR(lo, (ls / 65535.0 + 0.001) * 0.999 * 65535.0, 4.0) << i;
    }
    MP_UI_ReleaseTexture(f.first);
  }
}

TEST(ToneStructures, SliderEndsPickTheFamilysSlotsAndEmptySlotsFail) {
  for (const Family& f : kFamilies) {
    const Image src = Textured(10, 10);
    auto p = ToneBlock(1.0f, 1.0f);
    p->p[0][0] = 1.0f;
    Image s = src, d(src.size(), 4242);
    EXPECT_EQ(f.driver(10, 10, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(d, Image(src.size(), 4242));
    InstallGradient(f.last);
    p = ToneBlock(1.0f, 1.0f);
    p->p[0][0] = 1.0f;
    EXPECT_EQ(f.driver(10, 10, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
    MP_UI_ReleaseTexture(f.last);
  }
}

}  // namespace
