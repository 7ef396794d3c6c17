// Engine: thread count is clamped to one to sixty four; start up stores its arguments and resets
// the run state; the textures path copy is bounded; start up prints only its unconditional lines
// while the log is off; lookup tables hold their edge values; start up tables do not depend on the
// thread count; start up images; shutdown frees every buffer and is safe to repeat; keep buffers
// mode keeps only scratch colour module and network buffers; clear auto adapt buffer honours keep
// buffers.
#include "lifecycle/engine_lifecycle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "colormodule/cm_tables.h"
#include "core/align_params.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_types.h"
#include "network/nn_scratch.h"
#include "operators/masks/mask_buffers.h"
#include "operators/operators_init.h"
#include "superresolution/sr_slots.h"

namespace {

// Starts the engine with its log lines captured; returns them.
std::string StartEngine(int threads, const char* path = "/tmp/textures/") {
  testing::internal::CaptureStdout();
  MP_UI_InitEngine(path, threads, 1920, 1080);
  return testing::internal::GetCapturedStdout();
}

void ReleaseEngine() {
  testing::internal::CaptureStdout();
  MP_UI_ReleaseEngine();
  testing::internal::GetCapturedStdout();
}

class Engine : public testing::Test {
 protected:
  void SetUp() override { savedThreads_ = MP_UI_GetIdealThreadCount(); }
  void TearDown() override {
    MP_UI_SetKeepBuffers(0);
    ReleaseEngine();
    MP_SetEngineThreadCount(savedThreads_);
    MP_UI_SetLogging(1);
  }
  int savedThreads_ = 1;
};

// Allocates one buffer of every kind the engine owns.
void FillEveryEngineBuffer() {
  ASSERT_NE(MP_GetScratchBuffer(1024), nullptr);
  MP_CM_Buffers[0] = std::malloc(64);
  MP_CM_Buffers[2] = std::malloc(64);
  MP_CM_BufferSize = 64;
  ASSERT_NE(MP_NN_GetScratchBuffer(256), nullptr);
  ASSERT_EQ(MP_UI_AllocTexture(12, 4, 4, 6, 0), MP_SUCCESS);
  ASSERT_EQ(MP_UI_AllocAIBuffer(255, 1, 1, 0, 1, 1, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0), MP_SUCCESS);
  ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(16, 16, 0), MP_SUCCESS);
  MP_CreateMaskBuffer = {static_cast<uint16_t*>(std::malloc(96)), 4, 4, 1};
  MP_BrushSpotCache.pixels = static_cast<uint32_t*>(std::malloc(64));
  MP_SR_TrainSlots[9] = {static_cast<uint16_t*>(std::malloc(600)), 10, 10};
  MP_SR_PatchCache.stamps = static_cast<int32_t*>(std::malloc(64));
  MP_SR_PatchCache.values = static_cast<uint16_t*>(std::malloc(128));
  MP_SR_PatchCache.gammaAliasPs = 3;
}

void ExpectReleasedExceptKept(bool kept) {
  EXPECT_EQ(MP_GetScratchBufferSize() != 0, kept);
  EXPECT_EQ(MP_CM_Buffers[0] != nullptr, kept);
  EXPECT_EQ(MP_CM_BufferSize != 0, kept);
  EXPECT_EQ(MP_NN_GetScratchBufferSize() != 0, kept);
  // Freed whatever keep-buffers mode says.
  EXPECT_EQ(MP_UI_GetTexturePixels(12), nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(12), -1);
  EXPECT_EQ(MP_UI_IsAIBufferLoaded(255), 0);
  EXPECT_EQ(MP_UI_GetAIBufferWeights1(255), nullptr);
  EXPECT_EQ(MP_UI_GetOperatorMaskRGB(), nullptr);
  EXPECT_EQ(MP_UI_GetOperatorMaskWidth(), 0);
  EXPECT_EQ(MP_CreateMaskBuffer.picture, nullptr);
  EXPECT_EQ(MP_CreateMaskBuffer.width, 0);
  EXPECT_EQ(MP_CreateMaskBuffer.height, -1);
  EXPECT_EQ(MP_BrushSpotCache.pixels, nullptr);
  EXPECT_EQ(MP_SR_TrainSlots[9].pixels, nullptr);
  EXPECT_EQ(MP_SR_TrainSlots[9].width, 0u);
  EXPECT_EQ(MP_SR_PatchCache.stamps, nullptr);
  EXPECT_EQ(MP_SR_PatchCache.values, nullptr);
  EXPECT_EQ(MP_SR_PatchCache.gammaAliasPs, -1);
}

}  // namespace

TEST_F(Engine, ThreadCountIsClampedToOneToSixtyFour) {
  const int cases[][2] = {{0, 1}, {1, 1}, {64, 64}, {100, 64}, {-5, 1}, {7, 7}};
  for (const auto& c : cases) {
    StartEngine(c[0]);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), c[1]) << c[0];
  }
}

TEST_F(Engine, StartUpStoresItsArgumentsAndResetsTheRunState) {
  MP_UI_SetCancelRequest(1);
  MP_UI_SetKeepBuffers(1);
  MP_UI_SetLuminanceWeights(1, 0, 0);
  MP_StencilMatch = {11, 0.1f, 0.2f, 0.3f};
  MP_sharpen_radius = 3;
  MP_UI_SetLogging(0);
  MP_UI_SetAlignMTBSize(2);
  MP_UI_SetLogging(1);
  // A cancel request left over must not stop the start-up's banded steps.
  std::memset(MP_ExpTable, 0, sizeof(MP_ExpTable));
  std::memset(MP_CM_RGBToHSVTable, 0, sizeof(MP_CM_RGBToHSVTable));
  StartEngine(4);
  EXPECT_EQ(MP_UI_GetCancelRequest(), 0);
  EXPECT_EQ(MP_ExpTable[65535], float(std::exp(-1.0)));
  EXPECT_EQ(MP_CM_RGBToHSVTable[((127 * 128 + 127) * 128 + 127) * 3 + 2], 65535);
  EXPECT_EQ(MP_UI_GetKeepBuffers(), 0);
  EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
  EXPECT_EQ(MP_UI_GetScreenHeight(), 1080);
  EXPECT_STREQ(MP_UI_GetTexturesPath(), "/tmp/textures/");
  float r, g, b;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_EQ(r, 0.3333f);
  EXPECT_EQ(g, 0.3334f);
  EXPECT_EQ(b, 0.3333f);
  EXPECT_EQ(MP_StencilMatch.samplesPerRay, 5);
  EXPECT_EQ(MP_StencilMatch.innerFactor, 0.75f);
  EXPECT_EQ(MP_StencilMatch.outerFactor, 1.0f);
  EXPECT_EQ(MP_StencilMatch.rayDensity, 0.25f);
  EXPECT_EQ(MP_sharpen_radius, 50);
  EXPECT_EQ(MP_sharpen_level, 93);
  EXPECT_EQ(MP_align_refine, 1);
  EXPECT_EQ(MP_painting_mode, 0);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
  EXPECT_EQ(MP_align_zoom_steps, 20);  // quality 1
  EXPECT_EQ(MP_UI_GetPreviewReduction(), 1);
  EXPECT_EQ(MP_UI_GetViewGamma(), 2.2f);
}

TEST_F(Engine, TheTexturesPathCopyIsBounded) {
  const std::string longPath(10000, 'x');
  StartEngine(2, longPath.c_str());
  EXPECT_EQ(std::strlen(MP_UI_GetTexturesPath()), size_t(MP_TEXTURES_PATH_CAPACITY - 1));
  EXPECT_EQ(std::string(MP_UI_GetTexturesPath()), longPath.substr(0, MP_TEXTURES_PATH_CAPACITY - 1));
  StartEngine(2, nullptr);
  EXPECT_STREQ(MP_UI_GetTexturesPath(), "");
}

TEST_F(Engine, StartUpPrintsOnlyItsUnconditionalLinesWhileTheLogIsOff) {
  MP_UI_SetLogging(0);
  EXPECT_EQ(StartEngine(2),
            "MP_UI_SetVideoResolutionModulo(2) \r\n"
            "MP_UI_SetProgressBarUpdateDelayTime(250) \r\n");
  MP_UI_SetLogging(1);
  const std::string out = StartEngine(2);
  EXPECT_EQ(out.rfind("MP_UI_SetAlignMTBSize: 4\r\nMP_UI_SetVideoResolutionModulo(2) \r\n", 0), 0u) << out;
  EXPECT_NE(out.find("Align Quality: 1\r\n"), std::string::npos);
  const std::string last = "MP_UI_CalcZoomTable: 1\r\n";
  ASSERT_GE(out.size(), last.size());
  EXPECT_EQ(out.substr(out.size() - last.size()), last);
}

TEST_F(Engine, LookupTablesHoldTheirEdgeValues) {
  StartEngine(3);
  EXPECT_EQ(MP_ExpTable[0], 1.0f);
  EXPECT_EQ(MP_ExpTable[65535], float(std::exp(-1.0)));
  EXPECT_EQ(MP_Log2Table[0], 0.001f);
  EXPECT_EQ(MP_Log2Table[65535], 1.0f);
  EXPECT_FLOAT_EQ(MP_InvNormTable[0], 1e8f);
  EXPECT_FLOAT_EQ(MP_InvNormTable[196607], 1.0f / std::sqrt(3.0f));
  EXPECT_LT(MP_Pow02Table[8191], 65535.0f);
  for (int i = 8192; i < MP_POW02_TABLE_SIZE; i += 997) ASSERT_EQ(MP_Pow02Table[i], 65535.0f) << i;
  EXPECT_EQ(MP_Pow02Table[MP_POW02_TABLE_SIZE - 1], 65535.0f);
  EXPECT_EQ(MP_InterpWeightTable[255], 16384);
  EXPECT_EQ(MP_InterpWeightTable[128], 8224);
  EXPECT_EQ(MP_SqrtTable[0], 0.0f);
  EXPECT_EQ(MP_SqrtTable[65535], 1.0f);
  EXPECT_EQ(MP_SqrtIntTable[65535], 65535);
  EXPECT_EQ(MP_SqrtIntTable[16384], int32_t(sqrtf(16384.0f / 65535.0f) * 65535.0f));
  EXPECT_EQ(MP_CbrtTable[65535], 1.0f);
  EXPECT_EQ(MP_CbrtTable[0], 0.0f);
  EXPECT_EQ(MP_Root4Table[65535], 1.0f);
  EXPECT_FLOAT_EQ(MP_Root4Table[4096], std::sqrt(std::sqrt(4096.0f / 65535.0f)));
  for (int i = 1; i < MP_LUT16_SIZE; ++i) {
    ASSERT_LT(MP_ExpTable[i], MP_ExpTable[i - 1]) << i;
    ASSERT_GE(MP_SqrtTable[i], MP_SqrtTable[i - 1]) << i;
    if (i > 1) {
      ASSERT_GE(MP_Log2Table[i], MP_Log2Table[i - 1]) << i;
    }
  }
}

TEST_F(Engine, StartUpTablesDoNotDependOnTheThreadCount) {
  StartEngine(1);
  const std::vector<uint16_t> hsv1(std::begin(MP_CM_RGBToHSVTable), std::end(MP_CM_RGBToHSVTable));
  const std::vector<float> exp1(std::begin(MP_ExpTable), std::end(MP_ExpTable));
  const std::vector<float> log1(std::begin(MP_Log2Table), std::end(MP_Log2Table));
  const std::vector<float> inv1(std::begin(MP_InvNormTable), std::end(MP_InvNormTable));
  const std::vector<float> pow1(std::begin(MP_Pow02Table), std::end(MP_Pow02Table));
  StartEngine(64);
  EXPECT_EQ(std::memcmp(hsv1.data(), MP_CM_RGBToHSVTable, sizeof(MP_CM_RGBToHSVTable)), 0);
  EXPECT_EQ(std::memcmp(exp1.data(), MP_ExpTable, sizeof(MP_ExpTable)), 0);
  EXPECT_EQ(std::memcmp(log1.data(), MP_Log2Table, sizeof(MP_Log2Table)), 0);
  EXPECT_EQ(std::memcmp(inv1.data(), MP_InvNormTable, sizeof(MP_InvNormTable)), 0);
  EXPECT_EQ(std::memcmp(pow1.data(), MP_Pow02Table, sizeof(MP_Pow02Table)), 0);
}

TEST_F(Engine, StartUpImages) {
  StartEngine(2);
  static_assert(sizeof(MP_MandelbrotImage) == 250 * 250 * 6);
  static_assert(sizeof(MP_ColorWheelImage) == 80 * 80 * 6);
  auto wheel = [](int x, int y, int c) { return MP_ColorWheelImage[(y * 80 + x) * 3 + c]; };
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(wheel(40, 40, c), 65535) << "centre is white";
    EXPECT_EQ(wheel(0, 0, c), 0) << "corner is outside the disc";
  }
  // (40, 20) is the wheel position (0.5, 0.25): hue 0, S = V = 0.5.
  EXPECT_EQ(wheel(40, 20, 0), 32767);
  EXPECT_EQ(wheel(40, 20, 1), 16383);
  EXPECT_EQ(wheel(40, 20, 2), 16383);
}

TEST_F(Engine, ShutdownFreesEveryBufferAndIsSafeToRepeat) {
  StartEngine(2);
  FillEveryEngineBuffer();
  ReleaseEngine();
  ExpectReleasedExceptKept(false);
  ReleaseEngine();
  ExpectReleasedExceptKept(false);
  EXPECT_EQ(MP_ExpTable[0], 1.0f) << "tables are not touched";
  EXPECT_STREQ(MP_UI_GetTexturesPath(), "/tmp/textures/");
}

TEST_F(Engine, KeepBuffersModeKeepsOnlyScratchColourModuleAndNetworkBuffers) {
  StartEngine(2);
  FillEveryEngineBuffer();
  MP_UI_SetKeepBuffers(1);
  ReleaseEngine();
  ExpectReleasedExceptKept(true);
  MP_UI_SetKeepBuffers(0);
  ReleaseEngine();
  ExpectReleasedExceptKept(false);
}

TEST_F(Engine, ClearAutoAdaptBufferHonoursKeepBuffers) {
  MP_CM_Buffers[1] = std::malloc(32);
  MP_CM_BufferSize = 32;
  MP_UI_SetKeepBuffers(1);
  MP_ClearAutoAdaptBuffer();
  EXPECT_NE(MP_CM_Buffers[1], nullptr);
  MP_UI_SetKeepBuffers(0);
  MP_ClearAutoAdaptBuffer();
  EXPECT_EQ(MP_CM_Buffers[1], nullptr);
  EXPECT_EQ(MP_CM_BufferSize, 0u);
}
