#pragma once
// Patch records, patch lists and patch classes.
//
// A patch pairs a 2x2 block of one channel of a lower-resolution picture (the
// query) with the 2x2 block at twice its position in the picture at twice the
// resolution (the answer). A patch list is a table of slots addressed by the
// quantised query values; the class step compacts the occupied slots and
// orders them by class so that the search visits only neighbouring classes.
// Positions in a block: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.

#include <cstdint>

inline constexpr int SR_CLASS_COUNT = 16384;
// What PatchList::lowBytes holds of a value: the value with this bit flipped.
inline constexpr unsigned SR_LOW_BYTE_FLIP = 0x80;
inline constexpr int SR_MAX_CANDIDATES = 1024;  // per sampled position; 1023 are kept
inline constexpr int SR_MAX_PATCH_THREADS = 64;

// One extracted patch before it enters a list.
struct PatchCandidate {
  uint32_t low[4];
  uint32_t high[4];
};

// 24 permutations of the four positions; the first eight are the symmetries
// of the square, the other sixteen follow in lexicographic order.
inline constexpr uint8_t PatchSymmetryTable[24][4] = {
    {0, 1, 2, 3},  // unchanged
    {1, 0, 3, 2},  // mirrored left-right
    {2, 3, 0, 1},  // mirrored top-bottom
    {3, 2, 1, 0},  // rotated by 180 degrees
    {1, 3, 0, 2},  // rotated by 90 degrees counter-clockwise
    {2, 0, 3, 1},  // rotated by 90 degrees clockwise
    {0, 2, 1, 3},  // transposed
    {3, 1, 2, 0},  // transposed on the other diagonal
    {0, 1, 3, 2}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1}, {1, 0, 2, 3}, {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 2, 0},
    {2, 0, 1, 3}, {2, 1, 0, 3}, {2, 1, 3, 0}, {2, 3, 1, 0}, {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 2, 0, 1},
};

// Slot keys of the two precision masks (q_k = mapped query value AND mask).
inline uint32_t MP_SR_PatchKeyF800(uint32_t q0, uint32_t q1, uint32_t q2, uint32_t q3) {
  return (q0 >> 11) + (q1 >> 6) + (q2 >> 1) + (q3 << 4);
}
inline uint32_t MP_SR_PatchKeyFC00(uint32_t q0, uint32_t q1, uint32_t q2, uint32_t q3) {
  return (q0 >> 10) + (q1 >> 4) + (q2 << 2) + (q3 << 8);
}

// Class of a solid patch from its class key.
inline uint32_t MP_SR_PatchClass(uint32_t classKey) { return (classKey >> 2) & 0x3FFFu; }

// The five per-slot arrays a patch-list body writes: the global list or one
// patch thread's list.
struct PatchListTarget {
  uint16_t* patchLow;    // 4 per slot
  uint16_t* patchHigh;   // 4 per slot
  uint16_t* patchQuota;  // 1 per slot
  uint32_t* patchCount;  // 1 per slot; 0 marks an empty slot
  uint32_t* patchClassKey;
};

// The global patch list with its class tables. The engine owns every array;
// the working-memory functions allocate and free them.
struct PatchList {
  uint16_t* patchLow;
  uint16_t* patchQuota;
  uint16_t* patchHigh;
  uint32_t* patchCount;
  uint32_t* patchClassKey;
  uint32_t* patchClassMembers;  // SR_CLASS_COUNT x maxPerClass
  uint16_t* lowCopy;            // 4 per solid patch
  uint16_t* highCopy;
  uint32_t* linearIndex;
  uint32_t* solidList;
  uint32_t* linearStart;   // SR_CLASS_COUNT
  int64_t entries;         // E of the last allocation (kept after a release for the estimate)
  int64_t allocatedSlots;  // N the list was made for
  int64_t capacitySlots;   // N the arrays are sized for (grow-only; 0 none)
  int32_t solidCount;      // N'
  int32_t maxPerClass;     // M
  // Set by the class step's last step: class c's members are the records
  // classStart[c] .. classStart[c] + classCount[c] - 1 in order, so the
  // records of neighbouring classes lie back to back (class c + 1 starts
  // where class c ends, which the searches over runs rely on). Reset
  // wherever the list changes.
  bool membersInOrder;
  // Set with membersInOrder: the records' low values (below 256 after the
  // class step) one byte each, 4 per record in class order, in lowCopy's
  // memory; the searches over runs of records read these. Null when a value
  // does not fit. Each byte holds its value with the top bit flipped
  // (SR_LOW_BYTE_FLIP), the value less 128 as a signed byte: the sweep takes
  // a difference with one saturating subtraction.
  const uint8_t* lowBytes;
  uint32_t classCount[SR_CLASS_COUNT];
  uint32_t classStart[SR_CLASS_COUNT];
};

extern PatchList g_patchList;

inline PatchListTarget MP_SR_GlobalPatchTarget() {
  return {g_patchList.patchLow, g_patchList.patchHigh, g_patchList.patchQuota, g_patchList.patchCount,
          g_patchList.patchClassKey};
}

// One list per patch thread: each field of all threads is one block of
// S x N entries, list t starting at entry t x N.
struct ThreadPatchList {
  uint16_t* lowBlock;
  uint16_t* quotaBlock;
  uint16_t* highBlock;
  uint32_t* countBlock;
  uint32_t* classKeyBlock;
  uint16_t* patchLow[SR_MAX_PATCH_THREADS];
  uint16_t* patchQuota[SR_MAX_PATCH_THREADS];
  uint16_t* patchHigh[SR_MAX_PATCH_THREADS];
  uint32_t* patchCount[SR_MAX_PATCH_THREADS];
  uint32_t* patchClassKey[SR_MAX_PATCH_THREADS];
  int64_t allocatedSlots;  // N per thread list
  int32_t threads;         // S the blocks were made for
  uint64_t capacity;       // entries each block holds (grow-only; 0 none)
};

extern ThreadPatchList threadLists;
extern int32_t threadedPatchMemoryReady;

inline PatchListTarget MP_SR_ThreadPatchTarget(int t) {
  return {threadLists.patchLow[t], threadLists.patchHigh[t], threadLists.patchQuota[t], threadLists.patchCount[t],
          threadLists.patchClassKey[t]};
}
