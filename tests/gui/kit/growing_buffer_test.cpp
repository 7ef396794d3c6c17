// The grow-only buffers keep their storage for requests they can hold, clear
// by their policy, and refuse sizes above their limit without wrapping.
#include <gtest/gtest.h>

#include "kit/growing_buffer.h"

namespace {

using Helper::eCP_NO_CLEAR;
using Helper::eCP_ON_CREATE;
using Helper::eCP_ON_FIRST_USE;

TEST(GrowingBuffer, ReallocatesOnlyWhenACountExceedsTheCapacity) {
  Helper::CGrowingBuffer<unsigned int> buffer;
  EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
  ASSERT_TRUE(buffer.tCreate(100, eCP_ON_CREATE));
  unsigned int* first = buffer.HandleClearPolicy();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first[99], 0u);
  first[99] = 7;
  EXPECT_FALSE(buffer.tCreate(50, eCP_NO_CLEAR));
  EXPECT_EQ(buffer.HandleClearPolicy(), first);
  EXPECT_EQ(buffer.clearPolicy(), eCP_ON_CREATE);  // reuse keeps the policy
  EXPECT_FALSE(buffer.tCreate(100, eCP_ON_CREATE));
  EXPECT_EQ(buffer.HandleClearPolicy()[99], 7u);
  ASSERT_TRUE(buffer.tCreate(101, eCP_NO_CLEAR));
  EXPECT_EQ(buffer.capacity(), 101u);
  EXPECT_FALSE(buffer.isCleared());
}

TEST(GrowingBuffer, ImageBuffersLogTheirSizeAndReuseSmallerRequests) {
  Helper::CRGB48Buffer buffer;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(buffer.Create(QSize(100, 50), eCP_ON_CREATE));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CGrowingBuffer::tCreate() -> Size: 30000 - Clear policy: eCP_ON_CREATE\n");
  EXPECT_EQ(buffer.capacity(), 15000u);
  buffer.HandleClearPolicy()[14999] = 3;
  EXPECT_FALSE(buffer.Create(QSize(50, 50), eCP_NO_CLEAR));
  EXPECT_EQ(buffer.size(), QSize(50, 50));
  EXPECT_EQ(buffer.capacity(), 15000u);
  EXPECT_EQ(buffer.HandleClearPolicy()[14999], 3);
  testing::internal::CaptureStdout();
  buffer.Destroy();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::Destroy() -> Size: 30000\n");
  EXPECT_EQ(buffer.size(), QSize(0, 0));
  EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
  testing::internal::CaptureStdout();
  buffer.Destroy();  // empty: nothing to log
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(GrowingBuffer, FirstUseClearsOnceWhenTheDataIsFetched) {
  Helper::CMono16Buffer buffer;
  ASSERT_TRUE(buffer.Create(QSize(8, 8), eCP_ON_FIRST_USE));
  EXPECT_FALSE(buffer.isCleared());
  testing::internal::CaptureStdout();
  unsigned short* p = buffer.HandleClearPolicy();
  p[63] = 9;
  (void)buffer.HandleClearPolicy();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[63], 9);
}

TEST(GrowingBuffer, InvalidAndOversizedRequestsAreRefusedBeforeAnythingChanges) {
  Helper::CARGB32Buffer buffer;
  ASSERT_TRUE(buffer.Create(QSize(4, 4), eCP_ON_CREATE));
  unsigned int* data = buffer.HandleClearPolicy();
  const QSize refused[] = {QSize(0, 5), QSize(5, -1), QSize(0x7FFFFFFF, 0x7FFFFFFF), QSize(100000, 100000)};
  for (const QSize& s : refused) {
    try {
      buffer.Create(s, eCP_ON_CREATE);
      ADD_FAILURE() << s.width() << " x " << s.height();
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Invalid parameter detected");
    }
    EXPECT_EQ(buffer.size(), QSize(4, 4));
    EXPECT_EQ(buffer.HandleClearPolicy(), data);
  }
  // 65536 x 65536 RGB48 in 32 bits would wrap to 0 elements; in 64 bits it
  // is 24 GiB, above the limit.
  Helper::CRGB48Buffer big;
  EXPECT_THROW(big.Create(QSize(65536, 65536), eCP_NO_CLEAR), Helper::CExceptionInvalidParameter);
  EXPECT_EQ(big.capacity(), 0u);
  EXPECT_STREQ(Helper::CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

}  // namespace
