#pragma once
// Super-resolution state that outlives renders: the user's training images
// (filled and emptied by the super-resolution panel) and the patch cache.

#include <cstdint>

inline constexpr int MP_SR_TRAIN_SLOTS = 10;
inline constexpr int MP_SR_SCALED_LEVELS = 3;

// A training-image slot holds an RGB48 image exactly when `pixels` is not
// null; the slot owns its pixels.
struct MP_SR_TrainSlot {
  uint16_t* pixels;
  uint32_t width;
  uint32_t height;
};
extern MP_SR_TrainSlot MP_SR_TrainSlots[MP_SR_TRAIN_SLOTS];
// Scaled copies of each training image at 1/2, 1/4 and 1/8 (made and freed by
// the render).
extern uint16_t* MP_SR_ScaledTrain[MP_SR_TRAIN_SLOTS][MP_SR_SCALED_LEVELS];

// The patch cache: per key a stamp and four 16-bit increments, kept across
// renders while its identity (bit count, variant count, gamma-alias patch
// step) stays the same.
struct MP_SR_PatchCacheState {
  int32_t* stamps;
  uint16_t* values;
  uint64_t stampsBytes;
  uint64_t valuesBytes;
  int32_t bits;          // identity: key bits per sample
  int32_t variants;      // identity: variant count
  int32_t gammaAliasPs;  // identity: gamma-alias patch step; -1 when invalid
  int32_t stamp;         // stamp of the current render
};
extern MP_SR_PatchCacheState MP_SR_PatchCache;

// Forgets every training slot and scaled copy without freeing (engine start-up).
void MP_SR_ClearTrainImageSlots();
// Frees the pixels of every training slot; pointers null, sizes 0.
void MP_SR_FreeAllTrainImages();
// Frees both cache blocks and marks the cache invalid (identity 0, 0, -1).
void MP_SR_FreePatchCache();

// Frees the slot's pixels and allocates width x height x 6 bytes (contents
// undefined); records the size and returns the pixels, or null when the size
// is not positive or the allocation failed (the slot is then empty).
uint16_t* MP_SR_AllocTrainImage(int slot, int width, int height);
// Installs a buffer the caller allocated with malloc; the slot owns it from
// then on. Frees nothing: callers free the slot first.
void MP_SR_SetTrainImage(int slot, uint16_t* pixels, uint32_t width, uint32_t height);
// 1 when the slot holds an image; 0 otherwise and for any slot above 9.
int MP_SR_IsTrainImageLoaded(uint32_t slot);
// Frees the pixels; pointer null, width and height 0.
void MP_SR_FreeTrainImage(int slot);
// Sum of width x height over the slots that hold an image (saturated).
int MP_SR_GetTrainImagePixelCount();
