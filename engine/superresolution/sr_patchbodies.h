#pragma once
// Patch-list creation bodies: at every sampled position of a pair of picture
// levels they extract patch candidates, map them through the patch metric
// tables, drop flat ones and insert the rest into a patch list under the
// symmetry rows of the current patch type.

#include <cstdint>

#include "core/taskpool.h"
#include "superresolution/sr_patchlist.h"

// What the builders hand to the bodies for one pass (pJob of the task).
struct SRPatchListJob {
  int32_t listRows;   // reflection count R of the patch type (1, 3, 6, 24)
  int32_t typeValue;  // the patch type's second value (kept for the record)
  int32_t listBlend;  // blend depth P (1..10)
  int32_t highWidth;  // width and row stride of the higher-resolution picture
  int32_t highHeight;
  int32_t lowWidth;  // width and row stride of the lower-resolution picture
  int32_t lowHeight;
  const uint16_t* highImage;
  const uint16_t* lowImage;
  const uint32_t* steppingTable;  // column positions of the lower-resolution picture
  int32_t steppingCount;
  // Band b writes target[perBandTarget ? b : 0].
  bool perBandTarget;
  PatchListTarget target[SR_MAX_PATCH_THREADS];
};

// Base-image lists: a slot accepts while it holds fewer than SRavg patches.
void MP_SR_CreatePatchListWorker(TaskFuncParams p);
// Additional sources: a slot accepts while its quota is above 0.
void MP_SR_AddToPatchListWorker(TaskFuncParams p);

// Appends the candidates of one position behind *count (at most 1023 held).
// lowPixel points at pixel (x, y) of the lower-resolution picture, highPixel
// at pixel (2x, 2y) of the higher-resolution one; 4 u32 per record.
void MP_SR_ExtractPatchCandidates(const uint16_t* lowPixel, uint32_t* lowRecords, int lowWidth,
                                  const uint16_t* highPixel, uint32_t* highRecords, int highWidth, int* count,
                                  uint32_t P);

// Number of insertions (symmetry rows) for reflection count R and the
// quantised query values q; the rows are written to rows[] (up to 24).
int MP_SR_SymmetryRows(int R, const uint32_t q[4], const uint8_t* rows[24]);
