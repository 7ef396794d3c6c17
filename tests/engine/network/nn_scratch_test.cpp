// NN scratch: grows only and honours keep buffers.
#include "network/nn_scratch.h"

#include <gtest/gtest.h>

#include "core/buffers.h"

TEST(NNScratch, GrowsOnlyAndHonoursKeepBuffers) {
  MP_UI_SetKeepBuffers(0);
  MP_NN_FreeScratchBuffer();
  EXPECT_EQ(MP_NN_GetScratchBuffer(0), nullptr);
  void* a = MP_NN_GetScratchBuffer(100);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(MP_NN_GetScratchBuffer(100), a);
  EXPECT_EQ(MP_NN_GetScratchBuffer(0), a);
  EXPECT_NE(MP_NN_GetScratchBuffer(1000), nullptr);
  EXPECT_EQ(MP_NN_GetScratchBufferSize(), 1000u);
  EXPECT_EQ(MP_NN_GetScratchBuffer(uint64_t(1) << 62), nullptr);
  EXPECT_EQ(MP_NN_GetScratchBufferSize(), 0u);

  ASSERT_NE(MP_NN_GetScratchBuffer(64), nullptr);
  MP_UI_SetKeepBuffers(1);
  MP_NN_FreeScratchBuffer();
  EXPECT_EQ(MP_NN_GetScratchBufferSize(), 64u);
  MP_UI_SetKeepBuffers(0);
  MP_NN_FreeScratchBuffer();
  EXPECT_EQ(MP_NN_GetScratchBufferSize(), 0u);
  EXPECT_EQ(MP_NN_GetScratchBuffer(0), nullptr);
}
