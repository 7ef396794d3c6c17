// The grow-only buffer keeps its storage for requests it can hold.
#include <gtest/gtest.h>

#include "kit/growing_buffer.h"

namespace {

TEST(GrowingBuffer, ReallocatesOnlyWhenACountExceedsTheCapacity) {
  Helper::CGrowingBuffer<unsigned int> buffer;
  EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
  ASSERT_TRUE(buffer.tCreate(100));
  unsigned int* first = buffer.HandleClearPolicy();
  ASSERT_NE(first, nullptr);
  first[99] = 7;
  ASSERT_TRUE(buffer.tCreate(50));
  EXPECT_EQ(buffer.HandleClearPolicy(), first);
  ASSERT_TRUE(buffer.tCreate(100));
  EXPECT_EQ(buffer.HandleClearPolicy()[99], 7u);
  ASSERT_TRUE(buffer.tCreate(101));
  EXPECT_EQ(buffer.capacity(), 101u);
  ASSERT_NE(buffer.HandleClearPolicy(), nullptr);
}

TEST(GrowingBuffer, FailedAllocationLeavesItEmpty) {
  Helper::CGrowingBuffer<unsigned int> buffer;
  ASSERT_TRUE(buffer.tCreate(16));
  EXPECT_FALSE(buffer.tCreate(std::size_t(1) << 62));
  EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);
  EXPECT_EQ(buffer.capacity(), 0u);
}

}  // namespace
