// Engine startup: selects the cpu mode with its limit and logs the maximum picture; registers the
// operator families.
#include "startup/engine_startup.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/taskpool.h"
#include "mp_types.h"

TEST(EngineStartup, SelectsTheCpuModeWithItsLimitAndLogsTheMaximumPicture) {
  testing::internal::CaptureStdout();
  StartEngine(QStringLiteral("/opt/vexo"), 4, 1920, 1080);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_STREQ(MP_UI_GetTexturesPath(), "/opt/vexo/textures/");
  EXPECT_EQ(MP_UI_GetIdealThreadCount(), 4);
  EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
  EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
  EXPECT_DOUBLE_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), kCpuMaxAllocBytes);
  EXPECT_NE(out.find("CPU -> possible maximum picture size: 89.4785 Megapixel"), std::string::npos) << out;
  StopEngine();
  StopEngine();  // a second release is harmless
}

#include "framework/dispatcher.h"

TEST(EngineStartup, RegistersTheOperatorFamilies) {
  testing::internal::CaptureStdout();
  StartEngine(QStringLiteral("/opt/vexo"), 2, 800, 600);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(MP_IsOperatorAvailable("MP_calcPixelMandelbrot"));
  EXPECT_GE(MP_CountAvailableOperators(), 2);
  StopEngine();
}
