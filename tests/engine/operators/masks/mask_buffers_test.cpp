// Create mask buffer: release frees resets the key and logs.
#include "operators/masks/mask_buffers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/taskpool.h"

TEST(CreateMaskBuffer, ReleaseFreesResetsTheKeyAndLogs) {
  MP_CreateMaskBuffer = {static_cast<uint16_t*>(std::malloc(6 * 16)), 4, 4, 2};
  MP_UI_SetLogging(1);
  testing::internal::CaptureStdout();
  MP_UI_ReleaseCreateMaskBuffer();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
  EXPECT_EQ(MP_CreateMaskBuffer.picture, nullptr);
  EXPECT_EQ(MP_CreateMaskBuffer.width, 0);
  EXPECT_EQ(MP_CreateMaskBuffer.height, -1);

  MP_UI_SetLogging(0);
  testing::internal::CaptureStdout();
  MP_UI_ReleaseCreateMaskBuffer();  // safe to repeat, silent with the log off
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  MP_UI_SetLogging(1);
}
