// SR enhance test: pre passes fill their blocks; de blur strength depends on keep buffers and
// doublings; local kernel and final passes; engine operators are the default.
#include "superresolution/sr_enhance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"

namespace {

// What a recording operator saw.
struct Call {
  SRPassOperator op;
  int w, h;
  bool inPlace;
  MP_Params params;
};
std::vector<Call> g_calls;

template <SRPassOperator Op>
int Record(int w, int h, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  Call c{Op, w, h, src == dst, {}};
  std::memcpy(&c.params, p, sizeof(MP_Params));
  g_calls.push_back(c);
  return 0;
}

class SREnhanceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MP_BuildLookupTables(); }
  void SetUp() override {
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    g_calls.clear();
    MP_SR_SetPassOperator(SR_OP_DeNoiseHD, &Record<SR_OP_DeNoiseHD>);
    MP_SR_SetPassOperator(SR_OP_HDSharpen, &Record<SR_OP_HDSharpen>);
    MP_SR_SetPassOperator(SR_OP_GradationLagrange, &Record<SR_OP_GradationLagrange>);
    MP_SR_SetPassOperator(SR_OP_ColorIntensity, &Record<SR_OP_ColorIntensity>);
    MP_SR_SetPassOperator(SR_OP_DeBlurLocal, &Record<SR_OP_DeBlurLocal>);
    MP_SR_SetPassOperator(SR_OP_LocalKernelSharpen, &Record<SR_OP_LocalKernelSharpen>);
    MP_SR_SetPassOperator(SR_OP_SharpenDownscale, &Record<SR_OP_SharpenDownscale>);
    MP_SR_SetPassOperator(SR_OP_SharpenOverdrive, &Record<SR_OP_SharpenOverdrive>);
    // Garbage in every row: each pass must set or clear what it lists.
    MP_Params* p = MP_SR_RenderParams();
    for (auto& row : p->p)
      for (float& v : row) v = 7.0f;
  }
  void TearDown() override {
    for (int op = 0; op < SR_OP_COUNT; ++op) MP_SR_SetPassOperator(SRPassOperator(op), nullptr);
    MP_UI_SetKeepBuffers(0);
    MP_UI_SetLogging(logging);
  }
  static void ExpectCleared(const MP_Params& p, int row) {
    for (float v : p.p[row]) ASSERT_EQ(v, 0.0f) << row;
  }
  static void ExpectCurve(const MP_Params& p, int row, const std::vector<float>& xy) {
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(p.p[row][i], xy[i]) << row << " " << i;
  }
  static void ExpectCommon(const MP_Params& p) {
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(p.lumr, r);
    EXPECT_EQ(p.lumg, g);
    EXPECT_EQ(p.lumb, b);
    EXPECT_EQ(p.previewscalingfactor, 1.0f);
  }
  std::vector<uint16_t> image = std::vector<uint16_t>(8 * 6 * 3, 1000);
  int logging = 1;
};

}  // namespace

TEST_F(SREnhanceTest, PrePassesFillTheirBlocks) {
  MP_SR_DenoisePrePass(image.data(), 8, 6, 0.5f);
  MP_SR_MicroDetailPass(image.data(), 8, 6, 0.5f);
  MP_SR_TonePass(image.data(), 8, 6, 0.0f);
  std::vector<uint16_t> src(image.size(), 500);
  MP_SR_ColorPass(src.data(), image.data(), 8, 6, 0.6f);
  ASSERT_EQ(g_calls.size(), 4u);
  for (const Call& c : g_calls) ExpectCommon(c.params);

  const MP_Params& dn = g_calls[0].params;
  EXPECT_EQ(g_calls[0].op, SR_OP_DeNoiseHD);
  EXPECT_TRUE(g_calls[0].inPlace);
  EXPECT_FLOAT_EQ(dn.p[0][0], 0.1f);
  EXPECT_FLOAT_EQ(dn.p[1][0], 0.223f);
  ExpectCurve(dn, 2, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
  EXPECT_EQ(dn.p[3][0], 0.0f);
  EXPECT_EQ(dn.p[3][1], 100.0f);
  ExpectCleared(dn, 4);

  const MP_Params& md = g_calls[1].params;
  EXPECT_NEAR(md.p[0][0], 0.3213f, 1e-4);
  EXPECT_FLOAT_EQ(MP_SR_MicroDetailStrength(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(md.p[1][0], 0.112f);
  ExpectCurve(md, 2, {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0});
  ExpectCleared(md, 4);

  // Tone 0 and 1 give the darkest and brightest curves.
  const MP_Params& tn = g_calls[2].params;
  ExpectCurve(tn, 0, {0, 0, 0.2f, 0.05f, 0.4f, 0.16f, 0.6f, 0.34f, 0.8f, 0.61f, 1, 1});
  EXPECT_EQ(tn.p[1][1], 100.0f);
  ExpectCleared(tn, 2);
  float y[4];
  MP_SR_ToneCurve(1.0f, y);
  EXPECT_FLOAT_EQ(y[0], 0.36f);
  EXPECT_FLOAT_EQ(y[1], 0.61f);
  EXPECT_FLOAT_EQ(y[2], 0.79f);
  EXPECT_FLOAT_EQ(y[3], 0.94f);

  const MP_Params& co = g_calls[3].params;
  EXPECT_FALSE(g_calls[3].inPlace);
  EXPECT_FLOAT_EQ(co.p[0][0], 0.6f);
  ExpectCurve(co, 1, {0, 0.5f, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 0.5f});
  ExpectCleared(co, 3);
}

TEST_F(SREnhanceTest, DeBlurStrengthDependsOnKeepBuffersAndDoublings) {
  // One doubling with keep-buffers off: the sharpness is raised to 1.55 first.
  float sharpen = 0.5f;
  MP_SR_DeBlurPass(image.data(), 8, 6, 0, 1, &sharpen, 0);
  EXPECT_NEAR(sharpen, 0.3415f, 1e-4);
  const MP_Params& a = g_calls[0].params;
  EXPECT_FLOAT_EQ(a.p[0][0], powf(0.25f, 1.0f));
  EXPECT_NEAR(a.p[2][0], 0.3415f * 1.2f, 1e-4);
  EXPECT_EQ(a.p[3][0], 0.5f);
  EXPECT_EQ(a.p[4][0], 0.5f);
  EXPECT_EQ(a.p[5][0], 0.87f);
  EXPECT_EQ(a.p[7][0], 33.0f);
  ExpectCleared(a, 8);
  // Two doublings, second one, super-sampling 2: no raise, k = 0.93.
  sharpen = 0.5f;
  MP_SR_DeBlurPass(image.data(), 8, 6, 1, 2, &sharpen, 2);
  EXPECT_EQ(sharpen, 0.5f);
  const MP_Params& b = g_calls[1].params;
  EXPECT_FLOAT_EQ(b.p[0][0], powf(0.25f, 0.9f * 0.5f + 1.0f));
  EXPECT_FLOAT_EQ(b.p[2][0], powf(0.5f, 0.93f) / sqrtf(2.0f) * 1.2f);
  EXPECT_EQ(b.p[4][0], 0.75f);
  // Keep-buffers mode: the other parameter set, no raise.
  MP_UI_SetKeepBuffers(1);
  sharpen = 0.5f;
  MP_SR_DeBlurPass(image.data(), 8, 6, 0, 1, &sharpen, 1);
  EXPECT_EQ(sharpen, 0.5f);
  const MP_Params& c = g_calls[2].params;
  EXPECT_FLOAT_EQ(c.p[0][0], 0.18f);
  EXPECT_FLOAT_EQ(c.p[2][0], powf(0.5f, 0.8f) * 1.6f);
  EXPECT_EQ(c.p[3][0], 0.0f);
  EXPECT_EQ(c.p[5][0], 0.75f);
}

TEST_F(SREnhanceTest, LocalKernelAndFinalPasses) {
  MP_SR_LocalKernelPasses(image.data(), 8, 6, 3, 0.2f);
  ASSERT_EQ(g_calls.size(), 3u);
  const float steps[3] = {0.125f, 0.0625f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g_calls[i].params.p[0][0], steps[i]);
    EXPECT_EQ(g_calls[i].params.p[1][0], 0.2f);
    EXPECT_EQ(g_calls[i].params.p[4][0], 33.0f);
    ExpectCleared(g_calls[i].params, 5);
  }
  g_calls.clear();
  MP_SR_OverdrivePass(image.data(), 8, 6, 0.5f, 0);  // mode 0 calls nothing
  EXPECT_TRUE(g_calls.empty());
  MP_SR_OverdrivePass(image.data(), 8, 6, 0.5f, 1);
  MP_SR_OverdrivePass(image.data(), 8, 6, 0.5f, 2);
  MP_SR_DownscaleSharpen(image.data(), 8, 6, 0.4f);
  ASSERT_EQ(g_calls.size(), 3u);
  EXPECT_FLOAT_EQ(g_calls[0].params.p[0][0], powf(0.5f, 0.75f));
  EXPECT_EQ(g_calls[0].params.p[1][0], 0.0f);
  EXPECT_FLOAT_EQ(g_calls[1].params.p[0][0], powf(0.5f, 0.6f) * 1.33f);
  EXPECT_FLOAT_EQ(g_calls[1].params.p[1][0], 0.112f);
  ExpectCurve(g_calls[1].params, 2, {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0});
  ExpectCleared(g_calls[1].params, 4);
  const MP_Params& d = g_calls[2].params;
  EXPECT_EQ(g_calls[2].op, SR_OP_SharpenDownscale);
  EXPECT_FLOAT_EQ(d.p[0][0], 0.15f);
  EXPECT_FLOAT_EQ(d.p[2][0], 0.2f);
  EXPECT_FLOAT_EQ(d.p[6][0], 1.0f);
  EXPECT_EQ(d.p[7][0], 33.0f);
  ExpectCleared(d, 8);
}

TEST_F(SREnhanceTest, EngineOperatorsAreTheDefault) {
  for (int op = 0; op < SR_OP_COUNT; ++op) MP_SR_SetPassOperator(SRPassOperator(op), nullptr);
  ASSERT_GT(SR_OP_COUNT, 0);
  for (int op = 0; op < SR_OP_COUNT; ++op) EXPECT_NE(MP_SR_GetPassOperator(SRPassOperator(op)), nullptr);
  // A neutral colour pass through the real operator keeps a grey picture grey.
  std::vector<uint16_t> grey(16 * 12 * 3, 30000);
  MP_SR_ColorPass(grey.data(), grey.data(), 16, 12, 0.5f);
  for (size_t i = 0; i < grey.size(); i += 3) {
    ASSERT_EQ(grey[i], grey[i + 1]);
    ASSERT_EQ(grey[i], grey[i + 2]);
  }
}
