// SR slots: clear forgets and free releases; freeing the patch cache invalidates it.
#include "superresolution/sr_slots.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(SRSlots, ClearForgetsAndFreeReleases) {
  MP_SR_TrainSlots[0] = {static_cast<uint16_t*>(std::malloc(6)), 1, 1};
  MP_SR_TrainSlots[9] = {nullptr, 50, 40};  // a size without pixels
  MP_SR_FreeAllTrainImages();
  for (const MP_SR_TrainSlot& s : MP_SR_TrainSlots) {
    EXPECT_EQ(s.pixels, nullptr);
    EXPECT_EQ(s.width, 0u);
    EXPECT_EQ(s.height, 0u);
  }
  MP_SR_FreeAllTrainImages();  // safe to repeat

  uint16_t dummy[3];
  MP_SR_TrainSlots[4] = {dummy, 1, 1};
  MP_SR_ScaledTrain[4][2] = dummy;
  MP_SR_ClearTrainImageSlots();  // frees nothing
  EXPECT_EQ(MP_SR_TrainSlots[4].pixels, nullptr);
  EXPECT_EQ(MP_SR_ScaledTrain[4][2], nullptr);
}

TEST(SRSlots, FreeingThePatchCacheInvalidatesIt) {
  MP_SR_PatchCache.stamps = static_cast<int32_t*>(std::malloc(16));
  MP_SR_PatchCache.values = static_cast<uint16_t*>(std::malloc(32));
  MP_SR_PatchCache.stampsBytes = 16;
  MP_SR_PatchCache.valuesBytes = 32;
  MP_SR_PatchCache.bits = 6;
  MP_SR_PatchCache.variants = 8;
  MP_SR_PatchCache.gammaAliasPs = 2;
  MP_SR_FreePatchCache();
  EXPECT_EQ(MP_SR_PatchCache.stamps, nullptr);
  EXPECT_EQ(MP_SR_PatchCache.values, nullptr);
  EXPECT_EQ(MP_SR_PatchCache.stampsBytes, 0u);
  EXPECT_EQ(MP_SR_PatchCache.valuesBytes, 0u);
  EXPECT_EQ(MP_SR_PatchCache.bits, 0);
  EXPECT_EQ(MP_SR_PatchCache.variants, 0);
  EXPECT_EQ(MP_SR_PatchCache.gammaAliasPs, -1);
  MP_SR_FreePatchCache();
}
