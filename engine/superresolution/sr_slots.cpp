#include "superresolution/sr_slots.h"

#include <climits>
#include <cstdlib>

#include "core/buffers.h"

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
  MP_FreeLarge(c.stamps);
  MP_FreeLarge(c.values);
  c.stamps = nullptr;
  c.values = nullptr;
  c.stampsBytes = 0;
  c.valuesBytes = 0;
  c.bits = 0;
  c.variants = 0;
  c.gammaAliasPs = -1;
}

namespace {
inline bool ValidSlot(int slot) { return uint32_t(slot) < uint32_t(MP_SR_TRAIN_SLOTS); }
}  // namespace

uint16_t* MP_SR_AllocTrainImage(int slot, int width, int height) {
  if (!ValidSlot(slot)) return nullptr;
  MP_SR_TrainSlot& s = MP_SR_TrainSlots[slot];
  std::free(s.pixels);
  s.pixels = nullptr;
  s.width = uint32_t(width > 0 ? width : 0);
  s.height = uint32_t(height > 0 ? height : 0);
  if (width <= 0 || height <= 0) return nullptr;
  const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6u;
  if (bytes > uint64_t(SIZE_MAX)) return nullptr;
  s.pixels = static_cast<uint16_t*>(std::malloc(size_t(bytes)));
  return s.pixels;
}

void MP_SR_SetTrainImage(int slot, uint16_t* pixels, uint32_t width, uint32_t height) {
  if (!ValidSlot(slot)) return;
  MP_SR_TrainSlots[slot] = {pixels, width, height};
}

int MP_SR_IsTrainImageLoaded(uint32_t slot) {
  return slot < uint32_t(MP_SR_TRAIN_SLOTS) && MP_SR_TrainSlots[slot].pixels != nullptr ? 1 : 0;
}

void MP_SR_FreeTrainImage(int slot) {
  if (!ValidSlot(slot)) return;
  MP_SR_TrainSlot& s = MP_SR_TrainSlots[slot];
  std::free(s.pixels);
  s = MP_SR_TrainSlot{};
}

int MP_SR_GetTrainImagePixelCount() {
  int64_t n = 0;
  for (const MP_SR_TrainSlot& s : MP_SR_TrainSlots)
    if (s.pixels != nullptr) n += int64_t(s.width) * int64_t(s.height);
  return n > INT_MAX ? INT_MAX : int(n);
}
