// Material structures: empty slot or broken layout leaves the destination; variant one picks the
// last slot; neutral rows return the source; same in place and on any thread count. Double
// exposure: variant zero leaves the texture slot alone. Filmframe: multiplies by the frame.
// Structure vignette: strength on a black mask. Displacement structures: mid grey scales by the
// amount. Relief structures: flat metal is lit by the light term; puzzle without shading brightens
// by a sixth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"
#include "operators/structures/displacement.h"
#include "operators/structures/double_exposure.h"
#include "operators/structures/film_frame.h"
#include "operators/structures/relief.h"
#include "operators/structures/vignette.h"

using namespace optest;

namespace {

using DriverFn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

int Apply(DriverFn d, const Image& src, Image& dst, int w, int h, MP_Params* p) {
  Image s = src;
  const int rc = d(w, h, s.data(), dst.data(), 6, 6, p);
  EXPECT_EQ(s, src) << "the source is only read";
  return rc;
}

// A texture operator, its slots and its layer row; `neutral` sets the rows
// under which it leaves the image alone, `expect` what it then returns.
struct MaterialCase {
  const char* name;
  DriverFn driver;
  int firstSlot, variants;
  int layerRow;
  void (*neutral)(MP_Params*);
};

void NoFrame(MP_Params* p) { p->p[1][0] = 0.0f; }
void NoVignette(MP_Params* p) { p->p[1][0] = 0.5f; }
void NoDisplacement(MP_Params* p) { p->p[2][0] = 0.0f, p->p[3][0] = 0.0f; }
void NoPaper(MP_Params* p) { p->p[2][0] = 0.0f; }
void NoWave(MP_Params* p) { p->p[1][0] = 0.0f; }
void NoDouble(MP_Params* p) { p->p[1][0] = 0.0f; }

const MaterialCase kCases[] = {
    {"Double", &MP_calcPixelStructureDouble, 280, 12, 6, &NoDouble},
    {"Filmframe", &MP_calcPixelStructureFilmframe, 300, 30, 2, &NoFrame},
    {"Projection", &MP_calcPixelStructureProjection, 340, 6, 4, nullptr},
    {"Vignette", &MP_calcPixelStructureVignette, 240, 21, 4, &NoVignette},
    {"Cloth", &MP_calcPixelStructureCloth, 4, 7, 4, &NoDisplacement},
    {"Linen", &MP_calcPixelStructureLinen, 46, 7, 4, &NoDisplacement},
    {"Crack", &MP_calcPixelStructureCrack, 11, 7, 4, &NoDisplacement},
    {"Stone", &MP_calcPixelStructureStone, 200, 28, 6, &NoDisplacement},
    {"Paper", &MP_calcPixelStructurePaper, 18, 7, 4, &NoPaper},
    {"Metal", &MP_calcPixelStructureMetal, 25, 7, 5, &NoDisplacement},
    {"Wave", &MP_calcPixelStructureWave, 400, 4, 4, &NoWave},
    {"Puzzle", &MP_calcPixelStructurePuzzle, 33, 7, 4, nullptr},
};

std::unique_ptr<MP_Params> MaterialBlock(const MaterialCase& c, float variant) {
  auto p = Block();
  for (int r = 1; r < c.layerRow; ++r) {
    p->p[r][0] = 0.6f;
    p->p[r][1] = 0.4f;
  }
  p->p[0][0] = variant;
  if (c.layerRow == 6) FlatCurve(p.get(), 5, 1.0f);  // the double exposure's curve row
  Layer(p.get(), c.layerRow, 0, 100);
  return p;
}

class MaterialStructures : public ::testing::TestWithParam<MaterialCase> {
 protected:
  void SetUp() override { MP_SetEngineThreadCount(3); }
  void TearDown() override { ReleaseSlots(GetParam().firstSlot, GetParam().variants); }
};

TEST_P(MaterialStructures, EmptySlotOrBrokenLayoutLeavesTheDestination) {
  const MaterialCase& c = GetParam();
  ReleaseSlots(c.firstSlot, c.variants);
  const Image src = Textured(24, 20);
  Image dst(src.size(), 4242);
  auto p = MaterialBlock(c, 0.0f);
  EXPECT_EQ(Apply(c.driver, src, dst, 24, 20, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(src.size(), 4242));
  ASSERT_EQ(MP_UI_AllocTexture(c.firstSlot, 16, 16, 2, 0), MP_SUCCESS);  // two bytes a texel
  EXPECT_EQ(Apply(c.driver, src, dst, 24, 20, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(src.size(), 4242));
}

TEST_P(MaterialStructures, VariantOnePicksTheLastSlot) {
  const MaterialCase& c = GetParam();
  ReleaseSlots(c.firstSlot, c.variants);
  InstallNoiseRGB24(c.firstSlot + c.variants - 1, 32, 32, 3);
  const Image src = Textured(24, 20);
  Image dst(src.size());
  auto p = MaterialBlock(c, 1.0f);
  EXPECT_EQ(Apply(c.driver, src, dst, 24, 20, p.get()), MP_SUCCESS);
  EXPECT_NE(dst, RoundTrip(src)) << c.name;
}

TEST_P(MaterialStructures, NeutralRowsReturnTheSource) {
  const MaterialCase& c = GetParam();
  if (!c.neutral) GTEST_SKIP() << "no neutral setting";
  InstallNoiseRGB24(c.firstSlot, 32, 32, 5);
  InstallNoiseRGB24(c.firstSlot + 1, 32, 32, 6);
  const Image src = Textured(30, 26);
  Image dst(src.size());
  auto p = MaterialBlock(c, 1.0f / float(c.variants - 1));  // a stored texture
  c.neutral(p.get());
  ASSERT_EQ(Apply(c.driver, src, dst, 30, 26, p.get()), MP_SUCCESS);
  // Integer paths keep the value, float paths round it trip (one below at most).
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(dst[i]), int(src[i]), 1) << c.name << " " << i;
}

TEST_P(MaterialStructures, SameInPlaceAndOnAnyThreadCount) {
  const MaterialCase& c = GetParam();
  InstallNoiseRGB24(c.firstSlot, 32, 32, 5);
  const Image src = Textured(30, 26);
  auto mk = [&c] { return MaterialBlock(c, 0.0f); };
  const Image one = RunSep(c.driver, src, 30, 26, mk, 1);
  EXPECT_EQ(one, RunSep(c.driver, src, 30, 26, mk, 5));
  EXPECT_EQ(one, RunInPlace(c.driver, src, 30, 26, mk, 5));
  EXPECT_GT(MeanAbsDiff(one, src), 100.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, MaterialStructures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Variant 0 blends the photograph with itself: the catalogue's texture in
// the slot stays as it was loaded.
TEST(DoubleExposure, VariantZeroLeavesTheTextureSlotAlone) {
  InstallNoiseRGB24(280, 24, 24, 9);
  const auto* t = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(280));
  const std::vector<uint8_t> before(t, t + 24 * 24 * 3);
  const Image src = Textured(40, 30);
  Image dst(src.size());
  auto p = MaterialBlock(kCases[0], 0.0f);
  ASSERT_EQ(Apply(&MP_calcPixelStructureDouble, src, dst, 40, 30, p.get()), MP_SUCCESS);
  EXPECT_EQ(std::memcmp(MP_UI_GetTexturePixels(280), before.data(), before.size()), 0);
  EXPECT_NE(dst, RoundTrip(src));
  // The reduced photograph, not the stored texture, is what it shows.
  InstallNoiseRGB24(280, 24, 24, 10);
  Image again(src.size());
  ASSERT_EQ(Apply(&MP_calcPixelStructureDouble, src, again, 40, 30, p.get()), MP_SUCCESS);
  EXPECT_EQ(again, dst);
  ReleaseSlots(280, 12);
}

// Film frame at strength 1: a black frame texel gives black, a white one
// 65280 / 65535 of the source.
TEST(Filmframe, MultipliesByTheFrame) {
  InstallRGB24(300, 2, 1, [](int x, int, int) { return x == 0 ? 0 : 255; });
  const Image src = Flat(4, 2, 40000, 50000, 60000);
  Image dst(src.size());
  auto p = Block();
  p->p[1][0] = 1.0f;
  Layer(p.get(), 2, 0, 100);
  ASSERT_EQ(Apply(&MP_calcPixelStructureFilmframe, src, dst, 4, 2, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst[0], 0);  // column 0 samples the black texel
  const float white = 65280.0f / 65535.0f;
  EXPECT_NEAR(dst[(4 + 3) * 3 + 2], 60000 * white, 2.0);  // the last column is white
  ReleaseSlots(300, 30);
}

// The vignette factor 1 - k (1 - g): k = 2 on black gives black, k = -2
// three times the source, held at full scale.
TEST(StructureVignette, StrengthOnABlackMask) {
  InstallFlatRGB24(240, 8, 8, 0);
  const Image src = Flat(6, 5, 10000, 30000, 50000);
  Image dst(src.size());
  auto p = Block();
  Layer(p.get(), 4, 0, 100);
  p->p[1][0] = 1.0f;
  ASSERT_EQ(Apply(&MP_calcPixelStructureVignette, src, dst, 6, 5, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, Image(src.size(), 0));
  p->p[1][0] = 0.0f;
  ASSERT_EQ(Apply(&MP_calcPixelStructureVignette, src, dst, 6, 5, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, Flat(6, 5, 30000, 65535, 65535));
  ReleaseSlots(240, 21);
}

// Cloth on a mid-grey texture: no displacement (t = 0.50001) and the
// factor t * 1.8 A + (1 - A).
TEST(DisplacementStructures, MidGreyScalesByTheAmount) {
  InstallFlatRGB24(4, 16, 16, 128);
  const Image src = Flat(8, 6, 20000, 30000, 40000);
  Image dst(src.size());
  auto p = Block();
  p->p[1][0] = 0.3f, p->p[2][0] = 1.0f, p->p[3][0] = 1.0f;
  Layer(p.get(), 4, 0, 100);
  ASSERT_EQ(Apply(&MP_calcPixelStructureCloth, src, dst, 8, 6, p.get()), MP_SUCCESS);
  const float t = float(128 << 8) * MP_U16_TO_FLOAT;
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(dst[size_t(k)], float(src[size_t(k)]) * (t * 1.8f), 3.0) << k;
  ReleaseSlots(4, 7);
}

// Metal on a flat relief with the light straight above: L = sqrt(A / 0.4),
// the detail g of mid-grey is almost 0.
TEST(ReliefStructures, FlatMetalIsLitByTheLightTerm) {
  InstallFlatRGB24(25, 16, 16, 128);
  const Image src = Flat(8, 6, 20000, 30000, 40000);
  Image dst(src.size());
  auto p = Block();
  p->p[1][0] = 0.2f, p->p[2][0] = 0.5f, p->p[3][0] = 0.0f;
  p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
  Layer(p.get(), 5, 0, 100);
  ASSERT_EQ(Apply(&MP_calcPixelStructureMetal, src, dst, 8, 6, p.get()), MP_SUCCESS);
  const double a = 0.4 * 0.5, t = 32768.0 / 65535.0, g = 2 * t - 1;
  const double n = 8 - 16 * t, l = 1 / (n * n * 2 + 1);
  const double F = g * a + (1 - a) + l * std::sqrt(a / 0.4), q = g * std::sqrt(a);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(dst[size_t(k)], ((1 - q) * src[size_t(k)] / 65535.0 + q) * F * 65535.0, 3.0) << k;
  ReleaseSlots(25, 7);
}

// Puzzle with no shading exponent: every pixel 1.2 times brighter.
TEST(ReliefStructures, PuzzleWithoutShadingBrightensByASixth) {
  InstallNoiseRGB24(33, 16, 16, 4);
  const Image src = Flat(8, 6, 20000, 30000, 60000);
  Image dst(src.size());
  auto p = Block();
  p->p[1][0] = 0.5f, p->p[2][0] = 0.0f;
  p->p[3][0] = 0.7f, p->p[3][1] = 0.2f;
  Layer(p.get(), 4, 0, 100);
  ASSERT_EQ(Apply(&MP_calcPixelStructurePuzzle, src, dst, 8, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, Flat(8, 6, 24000, 36000, 65535));
  ReleaseSlots(33, 7);
}

}  // namespace
