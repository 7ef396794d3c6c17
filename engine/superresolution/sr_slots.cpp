#include "superresolution/sr_slots.h"

#include <cstdlib>

MP_SR_TrainSlot MP_SR_TrainSlots[MP_SR_TRAIN_SLOTS] = {};
uint16_t* MP_SR_ScaledTrain[MP_SR_TRAIN_SLOTS][MP_SR_SCALED_LEVELS] = {};
MP_SR_PatchCacheState MP_SR_PatchCache = {nullptr, nullptr, 0, 0, 0, 0, -1, 0};

void MP_SR_ClearTrainImageSlots() {
  for (MP_SR_TrainSlot& s : MP_SR_TrainSlots) s = MP_SR_TrainSlot{};
  for (auto& levels : MP_SR_ScaledTrain)
    for (uint16_t*& p : levels) p = nullptr;
}

void MP_SR_FreeAllTrainImages() {
  for (MP_SR_TrainSlot& s : MP_SR_TrainSlots) {
    std::free(s.pixels);
    s = MP_SR_TrainSlot{};
  }
}

void MP_SR_FreePatchCache() {
  MP_SR_PatchCacheState& c = MP_SR_PatchCache;
  std::free(c.stamps);
  std::free(c.values);
  c.stamps = nullptr;
  c.values = nullptr;
  c.stampsBytes = 0;
  c.valuesBytes = 0;
  c.bits = 0;
  c.variants = 0;
  c.gammaAliasPs = -1;
}
