// Blend modes: every mode matches the golden table to the bit; fixed mode form matches the golden
// table to the bit; worked examples; mean constants are the stated floats; labels and dock order
// cover every mode once; conversions are defined for every float.
#include "framework/blend_modes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>
#include <utility>

#include "blend_modes_golden.h"
#include "mp_types.h"

namespace {

// Same value to the bit; two NaNs count as equal.
::testing::AssertionResult SameBits(float expected, float actual) {
  if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
  if (std::bit_cast<uint32_t>(expected) == std::bit_cast<uint32_t>(actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << "expected " << expected << ", got " << actual;
}

}  // namespace

// Every mode against values computed independently in emulated single
// precision (blend_modes_golden.py), unclamped and with opacity and clamp.
TEST(BlendModes, EveryModeMatchesTheGoldenTableToTheBit) {
  std::set<int> modesSeen;
  for (const BlendGoldenRow& row : kBlendGoldenRows) {
    const BlendGoldenCase& k = kBlendGoldenCases[row.caseIndex];
    float e[3] = {k.e[0], k.e[1], k.e[2]};
    EXPECT_EQ(MP_calcLayerMethod(k.c, e, row.mode), e);
    float o[3] = {k.e[0], k.e[1], k.e[2]};
    MP_calcLayerMethodOpacity(k.c, o, row.mode, kBlendGoldenOpacity);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(SameBits(row.blend[i], e[i])) << "mode " << row.mode << " case " << row.caseIndex << " ch " << i;
      EXPECT_TRUE(SameBits(row.opacity[i], o[i]))
          << "mode " << row.mode << " case " << row.caseIndex << " ch " << i << " (opacity)";
    }
    float out[3];
    MP_calcLayerMethod(out, k.c, k.e, row.mode);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameBits(row.blend[i], out[i])) << "mode " << row.mode;
    modesSeen.insert(row.mode);
  }
  EXPECT_EQ(modesSeen.size(), 50u);
}

// The fixed-mode form gives the golden opacity results to the bit for every
// mode; numbers outside the table leave the result as the plain opacity mix
// does, at full opacity and beside it.
template <int Mode>
void CheckFixed(int mode) {
  for (const BlendGoldenRow& row : kBlendGoldenRows) {
    if (row.mode != mode) continue;
    const BlendGoldenCase& k = kBlendGoldenCases[row.caseIndex];
    float e[3] = {k.e[0], k.e[1], k.e[2]};
    MP_calcLayerMethodOpacityFixed<Mode>(k.c, e, kBlendGoldenOpacity);
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(SameBits(row.opacity[i], e[i])) << "mode " << mode << " case " << row.caseIndex;
  }
  for (const float opacity : {1.0f, 0.3f, 1.7f, -0.2f}) {
    for (const BlendGoldenCase& k : kBlendGoldenCases) {
      float want[3] = {k.e[0], k.e[1], k.e[2]};
      MP_calcLayerMethodOpacity(k.c, want, mode, opacity);
      float got[3] = {k.e[0], k.e[1], k.e[2]};
      MP_calcLayerMethodOpacityFixed<Mode>(k.c, got, opacity);
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameBits(want[i], got[i])) << "mode " << mode;
    }
  }
}

template <size_t... I>
void CheckEveryFixedMode(std::index_sequence<I...>) {
  (CheckFixed<MP_BLEND_MODES[I].mode>(MP_BLEND_MODES[I].mode), ...);
}

TEST(BlendModes, FixedModeFormMatchesTheGoldenTableToTheBit) {
  CheckEveryFixedMode(std::make_index_sequence<std::size(MP_BLEND_MODES)>{});
  CheckFixed<-5>(-5);
  CheckFixed<0>(0);
  CheckFixed<60>(60);
  CheckFixed<1000>(1000);
}

TEST(BlendModes, WorkedExamples) {
  {
    const float c[3] = {0.2f, 0.4f, 0.6f};
    float e[3] = {1, 1, 1};
    MP_calcLayerMethodOpacity(c, e, 0, 0.25f);
    EXPECT_FLOAT_EQ(e[0], 0.4f);
    EXPECT_FLOAT_EQ(e[1], 0.55f);
    EXPECT_FLOAT_EQ(e[2], 0.7f);
  }
  {  // colour dodge at its pole: 500 unclamped, 1 after the clamp
    const float c[3] = {1, 1, 1};
    float e[3] = {0.5f, 0.5f, 0.5f};
    MP_calcLayerMethod(c, e, 14);
    EXPECT_NEAR(e[0], 500.0f, 0.001f);
    float o[3] = {0.5f, 0.5f, 0.5f};
    MP_calcLayerMethodOpacity(c, o, 14, 1.0f);
    EXPECT_EQ(o[0], 1.0f);
  }
  {  // red channel at half opacity
    const float c[3] = {0, 0, 0};
    float e[3] = {1, 1, 1};
    MP_calcLayerMethodOpacity(c, e, 37, 0.5f);
    EXPECT_EQ(e[0], 0.5f);
    EXPECT_EQ(e[1], 0.0f);
    EXPECT_EQ(e[2], 0.0f);
  }
  {  // an undefined mode keeps e; only the clamp applies
    const float c[3] = {0.3f, 0.3f, 0.3f};
    float e[3] = {1.5f, -0.5f, 0.25f};
    MP_calcLayerMethodOpacity(c, e, 50, 1.0f);
    EXPECT_EQ(e[0], 1.0f);
    EXPECT_EQ(e[1], 0.0f);
    EXPECT_EQ(e[2], 0.25f);
  }
  {  // opacity 1.5 behaves as 1; -0.5 extrapolates to 1.5 c - 0.5 e before the clamp
    const float c[3] = {0.6f, 0.6f, 0.6f};
    float a[3] = {0.2f, 0.2f, 0.2f};
    MP_calcLayerMethodOpacity(c, a, 0, 1.5f);
    EXPECT_EQ(a[0], 0.2f);
    float b[3] = {0.2f, 0.2f, 0.2f};
    MP_calcLayerMethodOpacity(c, b, 0, -0.5f);
    EXPECT_EQ(b[0], (1.0f - -0.5f) * 0.6f + -0.5f * 0.2f);
  }
  {  // hard mix gives only 0 or 1
    const float c[3] = {0.1f, 0.5f, 0.9f};
    float e[3] = {0.3f, 0.5f, 0.2f};
    MP_calcLayerMethod(c, e, 21);
    for (float v : e) EXPECT_TRUE(v == 0.0f || v == 1.0f) << v;
  }
  {  // soft light treats a negative result channel as 0
    const float c[3] = {0.3f, 0.7f, 0.5f};
    float neg[3] = {-0.1f, -0.1f, -0.1f};
    float zero[3] = {0, 0, 0};
    MP_calcLayerMethod(c, neg, 12);
    MP_calcLayerMethod(c, zero, 12);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(neg[i], zero[i]);
  }
}

// The overlay mode tests the result's mean with 0.33333, the other means use
// 0.333: a grey 0.5 result is "dark" (a third would make it 0.5, not below),
// and 0.5005 in one channel is "light" only with 0.33333.
TEST(BlendModes, MeanConstantsAreTheStatedFloats) {
  const float c[3] = {0.5f, 0.5f, 0.5f};
  float grey[3] = {0.5f, 0.5f, 0.5f};
  MP_calcLayerMethod(c, grey, 30);
  EXPECT_EQ(grey[0], 2.0f * 0.5f * 0.5f);
  float light[3] = {0.5005f, 0.5f, 0.5f};
  MP_calcLayerMethod(c, light, 30);
  EXPECT_EQ(light[1], 1.0f - 2.0f * (1.0f - 0.5f) * (1.0f - 0.5f));
  // Highlights-dominate mixes by q0 = 1.5 * 0.333 = 0.4995, not 0.5.
  float e[3] = {1, 1, 1};
  MP_calcLayerMethod(c, e, 34);
  const float q0 = (0.5f + 0.5f + 0.5f) * 0.333f;
  EXPECT_EQ(e[0], (1.0f - q0) * 0.5f + q0 * 1.0f);
  EXPECT_NE(e[0], 0.75f);
}

TEST(BlendModes, LabelsAndDockOrderCoverEveryModeOnce) {
  std::set<int> modes;
  for (const MP_BlendModeInfo& m : MP_BLEND_MODES) {
    EXPECT_TRUE(modes.insert(m.mode).second) << m.mode;
    EXPECT_STREQ(MP_BlendModeLabel(m.mode), m.label);
  }
  EXPECT_EQ(modes.size(), 50u);
  EXPECT_EQ(MP_BlendModeLabel(48), nullptr);
  EXPECT_STREQ(MP_BlendModeLabel(30),
               "Blendmode \xc3\x9c"
               "berblenden");
  std::set<int> listed;
  for (int m : MP_BLEND_MODE_DOCK_ORDER) {
    if (m < 0) continue;
    EXPECT_TRUE(listed.insert(m).second) << m;
  }
  EXPECT_EQ(listed, modes);
}

TEST(BlendModes, ConversionsAreDefinedForEveryFloat) {
  EXPECT_EQ(MP_LayerMethodFromFloat(0.9f), 0);
  EXPECT_EQ(MP_LayerMethodFromFloat(3.99f), 3);
  EXPECT_EQ(MP_LayerMethodFromFloat(-0.5f), 0);
  EXPECT_LE(MP_LayerMethodFromFloat(-7.0f), 0);
  EXPECT_LE(MP_LayerMethodFromFloat(NAN), 0);  // no mode
  // A huge number is an undefined mode: the result colour stays as it is.
  const int huge = MP_LayerMethodFromFloat(1e30f);
  const float c[3] = {0.1f, 0.2f, 0.3f};
  float e[3] = {0.7f, 0.8f, 0.9f};
  MP_calcLayerMethod(c, e, huge);
  EXPECT_EQ(e[0], 0.7f);

  EXPECT_EQ(MP_FloatToU16(257 * MP_U16_TO_FLOAT), 256);  // one value in 128 loses one
  EXPECT_EQ(MP_FloatToU16(65535 * MP_U16_TO_FLOAT), 65535);
  EXPECT_EQ(MP_FloatToU16(1.0f), 65535);
  // Outside 0..1 the value saturates instead of wrapping round.
  struct {
    float in;
    uint16_t out;
  } const kSaturated[] = {{1.0001f, 65535}, {2.0f, 65535},     {1e20f, 65535}, {INFINITY, 65535}, {0.0f, 0},
                          {-0.0f, 0},       {-1e-6f, 0},       {-1.5f, 0},     {-1e20f, 0},       {-INFINITY, 0},
                          {NAN, 0},         {0.99999f, 65534}, {0.5f, 32767}};
  for (const auto& c : kSaturated) EXPECT_EQ(MP_FloatToU16(c.in), c.out) << c.in;
}
