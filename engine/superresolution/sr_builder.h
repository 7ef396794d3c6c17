#pragma once
// Patch-list builders: collect the global patch list for the current patch
// type from the working image at up to three levels, from the render's source
// picture, the training images and the selected materials, in every
// orientation asked for, then run the class step.
//
// Pictures that a builder mirrors or flips in place (the render's source
// picture, training images, material textures) are always put back as they
// were, also when a cancel request arrives during the build.

#include <cstdint>

#include "core/taskpool.h"

// One pass after another into the global list.
void MP_SR_CreatePatchlist(int iteration, int rows, int typeValue, int blend, int w, int h, int classShift,
                           uint16_t* image, int progressId, float progressBase, float progressScale);

// Every band of a pass into its own patch-thread list, merged at the end.
void MP_SR_CreateThreadedPatchlists(int iteration, int rows, int typeValue, int blend, int w, int h,
                                    int classShift, uint16_t* image, int progressId, float progressBase,
                                    float progressScale);

// Quotas of the thread lists from the quota table ("Prepare Patchlist").
void MP_SR_PreparePatchlist();
void MP_SR_PreparePatchlistWorker(TaskFuncParams p);
void MP_SR_MergeThreadedPatchlistsWorker(TaskFuncParams p);

// Quota per count of a thread list slot, filled by the threaded builder.
extern int32_t patchQuotaTable[256];

// Texture slots of the eight materials.
inline constexpr int SR_MATERIAL_FIRST_SLOT = 990;
inline constexpr int SR_MATERIAL_COUNT = 8;
