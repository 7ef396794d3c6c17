// The test support's engine-state guard: what a test changes comes back when
// the guard goes, whatever the order the changes were made in.
#include <gtest/gtest.h>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/dispatcher.h"
#include "operators/families.h"
#include "support/engine_state_guard.h"

TEST(EngineStateGuard, PutsBackTheCellsTheRegistryAndTheModels) {
  const int logging = MP_UI_GetLogging(), threads = MP_UI_GetIdealThreadCount();
  const int mode = MP_UI_GetCalcMode(), panorama = MP_UI_GetPanoramaMode();
  const int preview = MP_UI_GetPreviewCancelRequest(), smooth = MP_UI_GetPrecalcSmooth();
  const double memory = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU);
  const float gamma = MP_UI_GetViewGamma();
  const int sharpen = MP_sharpen_radius;
  const int registered = MP_ListRegisteredOperators(nullptr, 0);
  {
    CEngineStateGuard guard;
    MP_UI_SetLogging(logging ? 0 : 1);
    MP_SetEngineThreadCount(threads == 3 ? 5 : 3);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, memory + 4096.0);
    MP_UI_SetPanoramaMode(panorama ? 0 : 1);
    MP_UI_SetPreviewCancelRequest(preview ? 0 : 1);
    MP_UI_SetPrecalcSmooth(smooth ^ 0x10);
    MP_UI_SetViewGamma(gamma == 2.0f ? 1.5f : 2.0f);
    MP_sharpen_radius = sharpen + 7;
    MP_RegisterAllOperators();
    ASSERT_EQ(MP_UI_AllocAIBuffer(200, 2, 2, 3, 1, 1, 3, 12, 4, 4, 4, 3, 0, 0, 0, 0, 0, 0, 0), MP_SUCCESS);
    ASSERT_EQ(MP_UI_IsAIBufferLoaded(200), 1);
    ASSERT_NE(MP_ListRegisteredOperators(nullptr, 0), registered);
  }
  EXPECT_EQ(MP_UI_GetLogging(), logging);
  EXPECT_EQ(MP_UI_GetIdealThreadCount(), threads);
  EXPECT_EQ(MP_UI_GetCalcMode(), mode);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), memory);
  EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama);
  EXPECT_EQ(MP_UI_GetPreviewCancelRequest(), preview);
  EXPECT_EQ(MP_UI_GetPrecalcSmooth(), smooth);
  EXPECT_EQ(MP_UI_GetViewGamma(), gamma);
  EXPECT_EQ(MP_sharpen_radius, sharpen);
  EXPECT_EQ(MP_ListRegisteredOperators(nullptr, 0), registered);
  EXPECT_EQ(MP_UI_IsAIBufferLoaded(200), 0) << "a model the test loaded is released";
}
