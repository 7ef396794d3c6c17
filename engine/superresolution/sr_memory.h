#pragma once
// Working memory of the enlargement: the global patch list with its class
// tables, one patch list per patch thread, the patch cache that outlives
// renders, the release of all working memory after a render, and the
// estimate of a render's peak memory.

#include <cstddef>
#include <cstdint>

#include "core/taskpool.h"

// The patch slot count N that the current settings address and the global
// list was made for; 0 when the list is missing or was made for fewer slots.
int64_t MP_SR_PatchSlotCount();
// The same for the per-thread lists.
int64_t MP_SR_ThreadPatchSlotCount();

void MP_SR_AllocPatchMemory();
void MP_SR_FreePatchMemory();
void MP_SR_AllocThreadedPatchMemory();
void MP_SR_FreeThreadedPatchMemory();
void MP_SR_ClearThreadedPatchCounts();
void MP_SR_ClearThreadedPatchCountsWorker(TaskFuncParams p);

// Patch cache (its state is MP_SR_PatchCache of sr_slots.h): per key of
// quantised 2x2 input blocks the four increments an earlier search produced,
// with the stamp of the render that stored them.
inline constexpr int32_t SR_CACHE_EMPTY_STAMP = -2147483647;

void MP_SR_AllocPatchCacheMemory(int variantCount);
int32_t* MP_SR_GetPatchCacheStamps();
uint16_t* MP_SR_GetPatchCacheValues();
// Keys of the cache (2^(4 * bits)) while both blocks exist, else 0.
uint64_t MP_SR_GetPatchCacheKeyCount();
// The identity the cached blocks were made with: bits, variant count and
// gamma-alias patch step; (0, 0, -1) while there is none.
void MP_SR_GetPatchCacheIdentity(int* bits, int* variantCount, int* gammaAliasStep);

// Bytes held now by the enlargement's working memory and patch cache.
uint64_t MP_SR_WorkingMemoryBytes();

// Gives back the working memory of a render; training images and the patch
// cache stay.
void MP_SR_FreeMemory();

double MP_SR_EstimateMemory(float zoom, int width, int height, int patchMask, int subPixel, float sharpness,
                            int overdriveMode, int srMode, int metricAlias, int denoiseAlias, int qualityAlias,
                            int gammaAlias, int symmetryAlias, int multiExponent);
