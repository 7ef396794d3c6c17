// Tone-mapping lookup tables and their caches.
#include "framework/tonemap_luts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/taskpool.h"

TEST(ToneMapTables, EdgeProtectionAndItsCache) {
  MP_CalcEdgeProtectLUT(1.0f, 0.5f);
  EXPECT_EQ(MP_EdgeProtectTable[0], 1.0f);
  EXPECT_FLOAT_EQ(MP_EdgeProtectTable[65535], 0.5f);
  EXPECT_NEAR(MP_EdgeProtectTable[32768], 0.75f, 1e-4f);
  // A multiplier below 0.001 keeps the table but becomes the cached pair.
  MP_CalcEdgeProtectLUT(2.0f, 0.0f);
  EXPECT_FLOAT_EQ(MP_EdgeProtectTable[65535], 0.5f);
  MP_EdgeProtectTable[65535] = 123.0f;
  MP_CalcEdgeProtectLUT(2.0f, 0.0f);
  EXPECT_EQ(MP_EdgeProtectTable[65535], 123.0f);
  MP_CalcEdgeProtectLUT(1.0f, 0.5f);  // differs from the cached pair: rebuilt
  EXPECT_FLOAT_EQ(MP_EdgeProtectTable[65535], 0.5f);
  MP_EdgeProtectTable[7] = 9.0f;
  MP_CalcEdgeProtectLUT(1.0f, 0.5f);  // same pair: kept
  EXPECT_EQ(MP_EdgeProtectTable[7], 9.0f);
  MP_CalcEdgeProtectLUT(1.0f, 0.25f);
  EXPECT_NE(MP_EdgeProtectTable[7], 9.0f);
}

TEST(ToneMapTables, PowerTable) {
  MP_CalcPowerLUT(0.0f);  // k = 1.001
  EXPECT_EQ(MP_PowerTable[65535], 1.0f);
  EXPECT_EQ(MP_PowerTable[0], 0.0f);
  EXPECT_NEAR(MP_PowerTable[32768], std::pow(32768.0 / 65535.0, 1.001), 1e-6);
  MP_CalcPowerLUT(1.0f);  // k = 2.0
  EXPECT_NEAR(MP_PowerTable[32768], 0.25f, 1e-4f);
}

TEST(ToneMapTables, HdrCurve) {
  MP_CalcHDRCurveLUT(0.5f);
  EXPECT_EQ(MP_HDRCurveTable[32768], 0);
  EXPECT_EQ(MP_HDRCurveTable[65535], 32766);
  EXPECT_EQ(MP_HDRCurveTable[0], -32767);
  for (int i = 0; i < 65536; i += 111)
    ASSERT_EQ(MP_HDRCurveTable[i], int(float(i - 32768) / 32768.0f * 32767.0f)) << i;
  MP_CalcHDRCurveLUT(1.0f);
  EXPECT_EQ(MP_HDRCurveTable[32768 + 16384], 32767);
  EXPECT_EQ(MP_HDRCurveTable[32768 - 16384], -32767);
  EXPECT_EQ(MP_HDRCurveTable[65535], 32767);
  MP_CalcHDRCurveLUT(0.25f);
  EXPECT_EQ(MP_HDRCurveTable[65535], 16383);
  EXPECT_LT(MP_HDRCurveTable[0], 0);
  MP_CalcHDRCurveLUT(0.0f);
  for (int i = 0; i < 65536; ++i) ASSERT_EQ(MP_HDRCurveTable[i], 0) << i;
}

TEST(ToneMapTables, ACancelledBuildIsNotCached) {
  MP_CalcPowerLUT(0.3f);
  MP_CalcPowerLUT(0.6f);
  const float want = MP_PowerTable[40000];
  MP_CalcPowerLUT(0.3f);
  MP_UI_SetCancelRequest(1);
  MP_CalcPowerLUT(0.6f);  // no band may start: the table is not rebuilt
  MP_UI_SetCancelRequest(0);
  MP_CalcPowerLUT(0.6f);  // so this call must build it
  EXPECT_EQ(MP_PowerTable[40000], want);

  MP_CalcEdgeProtectLUT(1.0f, 0.3f);
  MP_UI_SetCancelRequest(1);
  MP_CalcEdgeProtectLUT(1.0f, 0.9f);
  MP_UI_SetCancelRequest(0);
  MP_CalcEdgeProtectLUT(1.0f, 0.9f);
  EXPECT_FLOAT_EQ(MP_EdgeProtectTable[65535], 0.1f);
}
