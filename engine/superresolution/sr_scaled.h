#pragma once
// Scaled images: half-, quarter- and eighth-size copies of every picture the
// patch lists learn from, made by an area-averaging scaler and optionally
// denoised.

#include <cstdint>

#include "core/taskpool.h"
#include "mp_types.h"
#include "superresolution/sr_slots.h"

// Three levels of one source: half, quarter and eighth size.
struct SRScaledSet {
  uint16_t* level[3];
  uint64_t capacity;  // bytes of level 1 the set was made for (grow-only sets)
};

extern SRScaledSet scaledBase;
extern SRScaledSet scaledBaseTrain;
extern SRScaledSet scaledMaterial;
// The training images' levels are MP_SR_ScaledTrain[slot][level] (sr_slots.h).

// Area-average resampling of the window [x0, x1) x [y0, y1) of src (rows of
// srcW pixels) into dst (outW x outH, rows of outStride pixels), then the
// optional denoise of the current alias (the HD denoiser, in place).
void MP_SR_MT_CreateScaledImage(float outW, float outH, float outStride, float srcW, float srcH, float x0,
                                float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);
void MP_SR_MT_BoxAverageWorker(TaskFuncParams p);

void MP_SR_CreateScaledBase(uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src);
void MP_SR_CreateScaledBaseTrain(uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src);
void MP_SR_CreateScaledMaterial(uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src);
void MP_SR_CreateScaledTrainImage(int slot, uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src);

void MP_SR_EnsureScaledBaseBuffers(uint64_t bytes);
void MP_SR_EnsureScaledBaseTrainBuffers(uint64_t bytes);
void MP_SR_EnsureScaledMaterialBuffers(uint64_t bytes);

// Frees the three levels of a set (capacity 0); for the training sets one
// level of one slot.
void MP_SR_FreeScaledSet(SRScaledSet& set);
void MP_SR_FreeScaledTrainLevel(int slot, int level);
// Bytes held by all scaled sets.
uint64_t MP_SR_ScaledBytes();
