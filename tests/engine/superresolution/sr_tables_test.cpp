// SR tables: distance power table with exponent one; patch gamma curve; spline through a line is
// the line; spline is clamped and fills only its range; patch stepping table.
#include "superresolution/sr_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/taskpool.h"

namespace {

struct ThreadCountGuard {
  int saved = MP_UI_GetIdealThreadCount();
  ~ThreadCountGuard() { MP_SetEngineThreadCount(saved); }
};

}  // namespace

TEST(SRTables, DistancePowerTableWithExponentOne) {
  MP_SR_CalcDistancePowerTable(1.0f, 3);
  const int32_t* t = distancePowerTable[3];
  EXPECT_EQ(t[0], 1 << 24);  // d = -256
  EXPECT_EQ(t[256], 0);
  for (int d = -255; d <= 255; ++d) EXPECT_EQ(t[256 + d], 65536 * std::abs(d)) << d;
  MP_SR_CalcDistancePowerTable(2.0f, 0);
  EXPECT_EQ(distancePowerTable[0][256 + 128], 1 << 22);  // (1/2)^2 * 2^24
}

TEST(SRTables, PatchGammaCurve) {
  MP_SR_CalcPatchGammaTable(1.0f, 0);
  for (int i = 0; i < SR_CURVE_SIZE; ++i) ASSERT_EQ(metricTable[0][i], i);
  MP_SR_CalcPatchGammaTable(2.0f, 0);
  EXPECT_EQ(metricTable[0][0], 0);
  EXPECT_EQ(metricTable[0][65535], 65535);
  // 65535 * (32768/65535)^2 = 16384.25; powf may differ by one unit.
  EXPECT_NEAR(metricTable[0][32768], 16384, 1);
  MP_SR_CalcPatchGammaTable(1.0f, 0);
}

TEST(SRTables, SplineThroughALineIsTheLine) {
  ThreadCountGuard guard;
  std::vector<uint16_t> table(SR_CURVE_SIZE);
  for (int threads : {1, 3, 16, 64}) {
    MP_SetEngineThreadCount(threads);
    std::fill(table.begin(), table.end(), 0xABCD);
    MP_SR_MT_CalcSplineTable(0, SR_CURVE_SIZE, table.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, -0.01f, 0.2f,
                             0.4f, 0.6f, 0.8f, 1.01f);
    ASSERT_GT(SR_CURVE_SIZE, 1);
    for (int i = 0; i < SR_CURVE_SIZE; ++i)
      ASSERT_NEAR(table[i], i, 1) << "entry " << i << ", threads " << threads;
  }
}

TEST(SRTables, SplineIsClampedAndFillsOnlyItsRange) {
  std::vector<uint16_t> table(SR_CURVE_SIZE, 7);
  // A curve that overshoots above 1 and below 0.
  MP_SR_MT_CalcSplineTable(100, 60000, table.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, -0.5f, 1.5f, -0.5f, 1.5f,
                           -0.5f, 1.5f);
  EXPECT_EQ(table[99], 7);
  EXPECT_EQ(table[60000], 7);
  bool sawZero = false, sawTop = false;
  for (int i = 100; i < 60000; ++i) {
    sawZero |= table[i] == 0;
    sawTop |= table[i] == 65535;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawTop);
  // Coinciding knots keep the coefficients finite: the curve still passes
  // through its knots (a NaN would clamp every entry to 0).
  MP_SR_MT_CalcSplineTable(0, SR_CURVE_SIZE, table.data(), 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0.0f, 0.5f, 0.5f,
                           0.5f, 0.5f, 1.0f);
  EXPECT_NEAR(table[32768], 32767, 8);
  EXPECT_GT(table[65535], 60000);
}

TEST(SRTables, PatchSteppingTable) {
  std::vector<uint32_t> t(1000, 0xFFFFFFFFu);
  EXPECT_EQ(CreatePatchSteppingTable(t.data(), 20, 10, 0.5f), 9);
  for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(t[i], i);

  EXPECT_EQ(CreatePatchSteppingTable(t.data(), 10, 1000, 0.05f), 59);
  for (int i = 0; i < 59; ++i) EXPECT_EQ(t[i], uint32_t(float(i) * 1000.0f / 59.0f)) << i;

  EXPECT_EQ(CreatePatchSteppingTable(t.data(), 10, 1000, 1.0f), 999);
  EXPECT_EQ(CreatePatchSteppingTable(nullptr, 10, 1000, 1.0f), 1);
}
