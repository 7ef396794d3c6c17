// SR images: result image grows only and records the working size; work image grows only. SR train
// slots: load query and free.
#include "superresolution/sr_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "superresolution/sr_memory.h"
#include "superresolution/sr_slots.h"

TEST(SRImages, ResultImageGrowsOnlyAndRecordsTheWorkingSize) {
  MP_SR_FreeMemory();
  uint32_t w = 0, h = 0;
  EXPECT_EQ(MP_SR_GetResultImage(&w, &h), nullptr);
  ASSERT_EQ(MP_SR_AllocResultImage(100, 50, 0), 1);
  uint16_t* first = MP_SR_GetResultImage(&w, &h);
  EXPECT_EQ(w, 200u);
  EXPECT_EQ(h, 100u);
  EXPECT_EQ(MP_SR_GetResultCapacity(), 120000u);
  first[5] = 77;
  ASSERT_EQ(MP_SR_AllocResultImage(50, 25, 0), 1);
  EXPECT_EQ(MP_SR_GetResultImage(&w, &h), first);
  EXPECT_EQ(w, 100u);
  EXPECT_EQ(h, 50u);
  EXPECT_EQ(MP_SR_GetResultCapacity(), 120000u);
  EXPECT_EQ(first[5], 77);  // kept without clearing
  ASSERT_EQ(MP_SR_AllocResultImage(50, 25, 1), 1);
  EXPECT_EQ(first[5], 0);
  MP_SR_FreeMemory();
  EXPECT_EQ(MP_SR_AllocResultImage(0, 0, 0), 0);  // an empty buffer
}

TEST(SRImages, WorkImageGrowsOnly) {
  MP_SR_FreeMemory();
  ASSERT_EQ(MP_SR_AllocWorkImage(10, 10), 1);
  uint16_t* p = MP_SR_GetWorkImage();
  ASSERT_EQ(MP_SR_AllocWorkImage(5, 5), 1);
  EXPECT_EQ(MP_SR_GetWorkImage(), p);
  EXPECT_EQ(MP_SR_GetWorkCapacity(), 600u);
  ASSERT_EQ(MP_SR_AllocWorkImage(20, 10), 1);
  EXPECT_EQ(MP_SR_GetWorkCapacity(), 1200u);
  MP_SR_FreeMemory();
  EXPECT_EQ(MP_SR_GetWorkCapacity(), 0u);
}

TEST(SRTrainSlots, LoadQueryAndFree) {
  MP_SR_FreeAllTrainImages();
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(10), 0);
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(uint32_t(-1)), 0);
  ASSERT_NE(MP_SR_AllocTrainImage(0, 1000, 1000), nullptr);
  ASSERT_NE(MP_SR_AllocTrainImage(4, 500, 400), nullptr);
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(4), 1);
  EXPECT_EQ(MP_SR_GetTrainImagePixelCount(), 1200000);
  // A failed allocation leaves the slot empty with its size recorded.
  EXPECT_EQ(MP_SR_AllocTrainImage(7, INT_MAX, INT_MAX), nullptr);
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(7), 0);
  EXPECT_EQ(MP_SR_TrainSlots[7].width, uint32_t(INT_MAX));
  EXPECT_EQ(MP_SR_GetTrainImagePixelCount(), 1200000);
  MP_SR_FreeTrainImage(7);  // empty slot: only the size is zeroed
  EXPECT_EQ(MP_SR_TrainSlots[7].width, 0u);
  // A caller's buffer, installed after freeing the slot.
  MP_SR_FreeTrainImage(4);
  auto* px = static_cast<uint16_t*>(std::malloc(6 * 20));
  MP_SR_SetTrainImage(4, px, 5, 4);
  EXPECT_EQ(MP_SR_TrainSlots[4].pixels, px);
  EXPECT_EQ(MP_SR_GetTrainImagePixelCount(), 1000020);
  MP_SR_FreeAllTrainImages();
  EXPECT_EQ(MP_SR_GetTrainImagePixelCount(), 0);
}
