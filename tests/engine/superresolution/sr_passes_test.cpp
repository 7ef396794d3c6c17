// SR passes test: patch types and gamma exponents; packs and tasks per pack; out of range patch
// types and gamma counts run nothing; gamma passes keep every tone of the work image; gamma patch
// step decides which passes build the list; launcher skips one row sources and missing buffers;
// render tables follow the metric and alias settings; alias passes vary their settings and restore
// them; with a stack every alias pass is moved into it; channel shortcut under a stack adds its
// share of the difference.
#include "superresolution/sr_passes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_stack.h"
#include "superresolution/sr_tables.h"

namespace {

using Image = std::vector<uint16_t>;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

Image Flat(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

class SRPassesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MP_SR_ResetSettings();
    MP_SR_AllocPatchMemory();
  }
  static void TearDownTestSuite() {
    MP_SR_FreeMemory();
    MP_SR_ResetSettings();
  }
  void SetUp() override {
    ASSERT_NE(g_patchList.patchLow, nullptr);
    savedThreads = MP_UI_GetIdealThreadCount();
    MP_SetEngineThreadCount(4);
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    MP_SR_ResetSettings();
    MP_SR_ResetGammaSlots();
    g_SR.SRpclen = -1;
    g_SR.SRpfcd = 0;
    g_SR.patchThreadCount = 1;  // the plain builder: no threaded memory here
    g_SR.multiexp = 0;
    MP_SR_CalcRenderTables();
    methodTable = methodTables[0];
  }
  void TearDown() override {
    MP_UI_SetCancelRequest(0);
    MP_SetEngineThreadCount(savedThreads);
    MP_UI_SetLogging(logging);
    MP_SR_ResetSettings();
  }

  // The result image of a w x h input, cleared.
  uint16_t* Result(int w, int h) {
    EXPECT_EQ(MP_SR_AllocResultImage(w, h, 1), 1);
    return MP_SR_GetResultImage(nullptr, nullptr);
  }

  template <class F>
  std::string Logged(F f) {
    MP_UI_SetLogging(1);
    ::testing::internal::CaptureStdout();
    f();
    MP_UI_SetLogging(0);
    return ::testing::internal::GetCapturedStdout();
  }

  int savedThreads = 1;
  int logging = 1;
};

}  // namespace

TEST_F(SRPassesTest, PatchTypesAndGammaExponents) {
  struct Case {
    int t, rows, blend;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{17, 3, 8}, Case{25, 6, 6}, Case{39, 24, 10}}) {
    const SRPatchTypeValues v = MP_SR_PatchTypeValues(c.t);
    EXPECT_EQ(v.rows, c.rows) << c.t;
    EXPECT_EQ(v.typeValue, 0);
    EXPECT_EQ(v.blend, c.blend) << c.t;
  }
  struct Exponents {
    int G;
    std::vector<float> e;
  };
  const Exponents table[] = {
      {2, {0.885f, 1.13f}},
      {4, {0.939f, 1.065f, 0.885f, 1.13f}},
      {8, {0.9685f, 1.0325f, 0.885f, 1.13f, 0.9112f, 1.0975f, 0.939f, 1.065f}},
  };
  for (const Exponents& x : table) {
    float e[256];
    MP_SR_GammaExponents(x.G, e);
    for (int k = 0; k < x.G; ++k) EXPECT_NEAR(e[k], x.e[k], 6e-4) << x.G << " " << k;
  }
}

TEST_F(SRPassesTest, PacksAndTasksPerPack) {
  EXPECT_EQ(MP_SR_PackCount(64 * 8 - 1, 8), 1);
  EXPECT_EQ(MP_SR_PackCount(64 * 8 * 7 / 2, 8), 3);
  EXPECT_EQ(MP_SR_TasksPerPack(8, 1000000), 8);
  EXPECT_EQ(MP_SR_TasksPerPack(8, 5000000), 64);
  EXPECT_EQ(MP_SR_TasksPerPack(8, 40000000), 512);
  EXPECT_EQ(MP_SR_GammaTasksPerPack(8, 5000000, 2), 32);
  EXPECT_EQ(MP_SR_GammaTasksPerPack(8, 300000, 4), 8);
  // 3000 x 2000 (seven packs of a 4000-row result): 64 / 7 = 9 tasks, rounded
  // up to two per thread.
  EXPECT_EQ(MP_SR_GammaTasksPerPack(8, 6000000, 7), 16);
  EXPECT_EQ(MP_SR_GammaTasksPerPack(6, 1200000, 4), 12);
}

TEST_F(SRPassesTest, OutOfRangePatchTypesAndGammaCountsRunNothing) {
  const int w = 12, h = 10;
  Image im = Flat(w, h, 20000);
  for (int t : {-1, 40}) {
    uint16_t* r = Result(w, h);
    CalcSuperResolution_doGammaPasses(0, 1, 1, im.data(), w, h, 0, t, 0, -1, 0.0f, 1.0f);
    EXPECT_EQ(r[(3 * 2 * w + 3) * 3], 0) << t;
  }
  g_SR.gammaalias = 3;
  uint16_t* r = Result(w, h);
  CalcSuperResolution_doGammaPasses(0, 1, 1, im.data(), w, h, 0, 0, 0, -1, 0.0f, 1.0f);
  EXPECT_EQ(r[(3 * 2 * w + 3) * 3], 0);
  g_SR.gammaalias = 1;
  CalcSuperResolution_doGammaPasses(0, 1, 1, im.data(), w, h, 0, 0, 0, -1, 0.0f, 1.0f);
  EXPECT_EQ(r[(3 * 2 * w + 3) * 3], 20000);
}

// Mapped gamma passes map every curve from the unmapped picture: the work
// image keeps every tone level, and pass j sees exactly curve j of it.
TEST_F(SRPassesTest, GammaPassesKeepEveryToneOfTheWorkImage) {
  const int w = 256, h = 256;
  Image ramp(size_t(w) * h * 3);
  for (int i = 0; i < w * h; ++i)
    for (int c = 0; c < 3; ++c) ramp[size_t(i) * 3 + c] = uint16_t(i);
  g_SR.gammaalias = 4;
  g_SR.gammaaliasps = 1;
  Image work = ramp;
  Result(w, h);
  CalcSuperResolution_doGammaPasses(0, 1, 1, work.data(), w, h, 0, 0, 0, -1, 0.0f, 1.0f);
  EXPECT_EQ(work, ramp);
  // Chaining the ratio curves e[j + 1] / e[j] instead would lose tone levels.
  {
    float e[4];
    MP_SR_GammaExponents(4, e);
    Image chained = ramp;
    for (int j = 0; j <= 4; ++j) {
      const float x = j == 0 ? e[0] : (j < 4 ? e[j] / e[j - 1] : 1.0f / e[3]);
      MP_SR_CalcGammaTable(x, 200 + j, 0);
      MP_SR_MT_GammaImage(chained.data(), w, h, 200 + j);
    }
    std::vector<bool> seen(65536, false);
    int levels = 0;
    for (size_t i = 0; i < chained.size(); i += 3) levels += seen[chained[i]] ? 0 : (seen[chained[i]] = true, 1);
    EXPECT_LT(levels, 60000);
  }

  // A flat picture: each of the four passes adds its mapped value >> 2.
  const int fw = 10, fh = 8;
  Image flat = Flat(fw, fh, 30000);
  uint16_t* r = Result(fw, fh);
  CalcSuperResolution_doGammaPasses(0, 1, 1, flat.data(), fw, fh, 0, 0, 0, -1, 0.0f, 1.0f);
  float e[4];
  MP_SR_GammaExponents(4, e);
  int expect = 0;
  for (int j = 0; j < 4; ++j) expect += int(65535.0f * powf(30000.0f / 65535.0f, e[j])) >> 2;
  EXPECT_EQ(r[(5 * 2 * fw + 5) * 3], expect);
  EXPECT_EQ(flat, Flat(fw, fh, 30000));
}

TEST_F(SRPassesTest, GammaPatchStepDecidesWhichPassesBuildTheList) {
  const int w = 16, h = 12;
  Image im = Flat(w, h, 20000);
  struct Case {
    int G, step, builds, gammaPasses;
  };
  for (const Case& c : {Case{4, 1, 4, 0}, Case{4, 2, 2, 0}, Case{4, 99, 1, 1}, Case{1, 1, 1, 0}}) {
    g_SR.gammaalias = c.G;
    g_SR.gammaaliasps = c.step;
    Result(w, h);
    const std::string log =
        Logged([&] { CalcSuperResolution_doGammaPasses(0, 1, 1, im.data(), w, h, 0, 0, 0, -1, 0.0f, 1.0f); });
    EXPECT_EQ(Count(log, "Create Patchlist (1/1 Image)"), c.builds) << c.G << " " << c.step;
    EXPECT_EQ(Count(log, "SuperResolution (Thr: 4, Packs: 1, 16/12, PpT:"), c.gammaPasses);
    EXPECT_EQ(Count(log, "SuperResolution (Thr: 4, Packs: 1) "), c.G == 1 || c.step != 99 ? c.G : 0);
  }
}

TEST_F(SRPassesTest, LauncherSkipsOneRowSourcesAndMissingBuffers) {
  Image im = Flat(8, 1, 20000);
  uint16_t* r = Result(8, 1);
  SuperResolution(0, 1, 1, 0, 1, 0, 1, im.data(), 8, 1, 0, -1, 0.0f, 1.0f);
  for (int i = 0; i < 16 * 2 * 3; ++i) ASSERT_EQ(r[i], 0);
  // An arrangement set outside 0..2 starts no task.
  Image im2 = Flat(8, 6, 20000);
  r = Result(8, 6);
  SuperResolution(0, 1, 1, 3, 1, 0, 1, im2.data(), 8, 6, 0, -1, 0.0f, 1.0f);
  EXPECT_EQ(r[(3 * 16 + 3) * 3], 0);
}

TEST_F(SRPassesTest, RenderTablesFollowTheMetricAndAliasSettings) {
  g_SR.multiexp = 2;
  g_SR.SRmet1 = 2.0f;
  g_SR.SRmet2 = 1.0f;
  g_SR.SRpm = g_SR.SRpmt = 3;
  g_SR.qualityalias = 2;  // offsets -4, -2, 0, 2: metric counts up to 5
  g_SR.SRpmal = 1;
  for (auto& t : metricTable) t[32768] = 0;
  methodTables[1][32768] = 0;
  methodTables[2][32768] = 0;
  MP_SR_CalcRenderTables();
  EXPECT_EQ(MP_SR_MaxQualityMetric(), 5);
  const float e[4] = {2.0f, 2.0f - 1.0f / 3.0f, 2.0f - 2.0f / 3.0f, 1.0f};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(distancePowerTable[i][256 + 128], 16777216.0 * std::pow(0.5, double(e[i])), 64.0) << i;
  EXPECT_EQ(metricTable[0][32768], 32768);  // identity
  for (int k = 1; k <= 4; ++k) EXPECT_NE(metricTable[k][32768], 0) << k;
  EXPECT_EQ(metricTable[5][32768], 0);  // not needed by this render
  EXPECT_EQ(methodTables[0][12345], 12345);
  EXPECT_NE(methodTables[1][32768], 0);
  EXPECT_EQ(methodTables[2][32768], 0);
}

TEST_F(SRPassesTest, AliasPassesVaryTheirSettingsAndRestoreThem) {
  const int w = 12, h = 10;
  Image im = Flat(w, h, 20000);
  g_SR.SRpm = g_SR.SRpmt = 3;
  g_SR.qualityalias = 2;
  g_SR.denoisealias = 2;
  g_SR.SRpdnv = 0.3f;
  g_SR.SRpstp = 0.5f;
  MP_SR_CalcRenderTables();
  Result(w, h);
  const std::string log =
      Logged([&] { CalcSuperResolution_doCalc(0, 1, 1, nullptr, im.data(), w, h, 0, 38, 0, -1, 0.0f, 1.0f); });
  for (const char* line : {"Denoise Alias: 00 -> SRpdn: 0.000000", "Denoise Alias: 01 -> SRpdn: 0.100000",
                           "Denoise Alias: 02 -> SRpdn: 0.200000", "Denoise Alias: 03 -> SRpdn: 0.300000",
                           "Quality Alias: 00 -> SRpm: 01 - SRpmt: 01 - SRpstp: 0.445000 - patchtype: 33",
                           "Quality Alias: 01 -> SRpm: 01 - SRpmt: 01 - SRpstp: 0.472500 - patchtype: 36",
                           "Quality Alias: 02 -> SRpm: 03 - SRpmt: 03 - SRpstp: 0.500000 - patchtype: 38",
                           "Quality Alias: 03 -> SRpm: 05 - SRpmt: 05 - SRpstp: 0.527500 - patchtype: 39"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(Count(log, "Quality Alias:"), 16);
  EXPECT_EQ(g_SR.SRpm, 3);
  EXPECT_EQ(g_SR.SRpstp, 0.5f);
  EXPECT_EQ(g_SR.patchtype, 0);
  EXPECT_EQ(g_SR.SRpdn, 0.0f);
  // Sixteen passes with the shift raised by 4 add up to the picture again.
  const uint16_t* r = MP_SR_GetResultImage(nullptr, nullptr);
  EXPECT_EQ(r[(5 * 2 * w + 5) * 3], 16 * (20000 >> 4));
}

TEST_F(SRPassesTest, WithAStackEveryAliasPassIsMovedIntoIt) {
  const int w = 12, h = 10;
  Image im = Flat(w, h, 20000);
  g_SR.qualityalias = 1;
  std::vector<uint32_t> stack(size_t(4) * w * h * 3, 0);
  uint16_t* r = Result(w, h);
  CalcSuperResolution_doCalc(0, 1, 1, stack.data(), im.data(), w, h, 0, 0, 0, -1, 0.0f, 1.0f);
  for (int i = 0; i < 4 * w * h * 3; ++i) ASSERT_EQ(r[i], 0);
  EXPECT_EQ(stack[(5 * 2 * w + 5) * 3], 2u * 20000u);
  // A cancel request skips the passes; the settings are restored all the same.
  MP_UI_SetCancelRequest(1);
  g_SR.patchtype = 7;
  CalcSuperResolution_doCalc(0, 1, 1, stack.data(), im.data(), w, h, 0, 0, 0, -1, 0.0f, 1.0f);
  EXPECT_EQ(stack[(5 * 2 * w + 5) * 3], 2u * 20000u);
  EXPECT_EQ(g_SR.patchtype, 7);
}

// With a stack, each symmetry pass's channel shortcut adds its share of the
// channel difference: the stacked passes add up to the difference once.
TEST_F(SRPassesTest, ChannelShortcutUnderAStackAddsItsShareOfTheDifference) {
  const int w = 12, h = 10;
  Image im = Flat(w, h, 20000);
  for (size_t i = 1; i < im.size(); i += 3) im[i] = 20400;
  g_SR.SRpfcd = 512;
  g_SR.qualityalias = 1;
  std::vector<uint32_t> stack(size_t(4) * w * h * 3, 0);
  Result(w, h);
  // Shift 1: the first of two symmetry passes.
  CalcSuperResolution_doCalc(0, 1, 1, stack.data(), im.data(), w, h, 0, 0, 1, -1, 0.0f, 1.0f);
  const size_t p = (5 * 2 * w + 5) * 3;
  EXPECT_EQ(stack[p], 2u * 10000u);
  EXPECT_EQ(stack[p + 1] - stack[p], 2u * 200u);
  EXPECT_EQ(g_srShortcutShift, 0);
}
