// Engine state: calc mode falls back to the best mode with memory.
#include "core/engine.h"

#include <gtest/gtest.h>

#include "mp_types.h"

TEST(EngineState, CalcModeFallsBackToTheBestModeWithMemory) {
  const double saved[4] = {MP_UI_GetMaxMemAllocSize(0), MP_UI_GetMaxMemAllocSize(1), MP_UI_GetMaxMemAllocSize(2),
                           MP_UI_GetMaxMemAllocSize(3)};
  const int savedMode = MP_UI_GetCalcMode();
  struct Case {
    double limit2, limit3;
    int request, mode;
  };
  const Case cases[] = {
      {0.0, 0.0, 3, 1}, {1e9, 0.0, 3, 2}, {1e9, 1e9, 3, 3},   {0.0, 1e9, 3, 3},
      {0.0, 1e9, 2, 1}, {1e9, 0.0, 2, 2}, {-1.0, -1.0, 3, 1}, {1e9, 1e9, 1, 1},
  };
  for (const Case& c : cases) {
    MP_UI_SetMaxMemAllocSize(2, c.limit2);
    MP_UI_SetMaxMemAllocSize(3, c.limit3);
    MP_UI_SetCalcMode(c.request);
    EXPECT_EQ(MP_UI_GetCalcMode(), c.mode) << c.limit2 << " " << c.limit3 << " " << c.request;
  }
  MP_UI_SetCalcMode(2);
  MP_UI_SetCalcMode(0);  // any other value keeps the mode
  EXPECT_EQ(MP_UI_GetCalcMode(), 2);
  MP_UI_SetCalcMode(17);
  EXPECT_EQ(MP_UI_GetCalcMode(), 2);

  MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
  EXPECT_NEAR(MP_UI_GetMaxPictureSize(1), 89.478485, 1e-6);
  MP_UI_SetMaxMemAllocSize(9, 5.0);  // out of range: ignored
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(9), 0.0);
  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

  for (int m = 0; m < 4; ++m) MP_UI_SetMaxMemAllocSize(m, saved[m]);
  MP_UI_SetCalcMode(savedMode);
}
