#pragma once
// Patch matching: for every 2x2 block of one channel of the source, the
// best-matching patches of the classed patch list (or a plain interpolation
// of a flat block) are added into the 2x2 block of the result image at twice
// its position: source pixel (x, y) lands on result pixel (2x + 1, 2y + 1).
// Both kinds of block share the patches' geometry, in which source pixel x
// covers result pixels 2x and 2x + 1: a flat block's interpolation samples
// the block a quarter and three quarters of a pixel in from its corners.
//
// Twelve task bodies: three arrangement sets (stored order, six square
// symmetries, all 24 orders), best or deep mode, and one pre-mapped gamma
// curve or a range of curves applied per block. The launchers (sr_passes.h)
// fill the job record and start one task per band of a pack of rows; band b
// of n takes the source columns b, b + n, b + 2n, ...
//
// The patch cache is shared by the tasks of a pass without a lock. What an
// entry holds is a function of its key alone: the increments of the key's
// representative block (every sample at the middle of its key interval),
// which every block of that key takes, whether it finds the entry or
// computes it. So the result does not depend on which task stores a key
// first. An entry is claimed by swapping its stamp to a busy mark, its four
// increments are written, and the current stamp is then published with
// release ordering; readers load the stamp with acquire ordering and use an
// entry only when its stamp is valid.

#include <cstdint>

#include "core/taskpool.h"

// What the launchers hand to the matching tasks for one pass (pJob).
struct SRMatchJob {
  int32_t W, H;        // result (working) size
  int32_t w, h;        // source size
  int32_t shift;       // stack shift s: every contribution is scaled by 2^-s
  int32_t metrics;     // m: distance power tables 0 .. m - 1
  int32_t firstCurve;  // gamma-loop variants: curves g0 .. g1 of the gamma bank
  int32_t lastCurve;
  int32_t shortcutShift;  // extra shift of the channel shortcut's difference (stacked passes)
  const uint16_t* src;    // the image being enlarged, w x h RGB48
  uint16_t* dst;          // the result image, W x H RGB48
  // Gamma-loop variants: curves firstCurve .. lastCurve side by side
  // (MP_SR_GammaSlotsSideBySide), and curve firstCurve alone
  // (MP_SR_GammaSlot: 128 KiB that the caches keep, from which a block flat
  // under it is told without the side-by-side table); the tasks do nothing
  // without both.
  const uint16_t* curves = nullptr;
  const uint16_t* firstCurveEntries = nullptr;
};

// Band count of the tasks of one pack: TaskFuncParams::iUserA.

// Single-curve variants (source pre-mapped through one gamma curve).
void MP_SR_MatchBlocks(TaskFuncParams p);
void MP_SR_MatchBlocksDeep(TaskFuncParams p);
void MP_SR_MatchBlocksOriented(TaskFuncParams p);
void MP_SR_MatchBlocksOrientedDeep(TaskFuncParams p);
void MP_SR_MatchBlocksPermuted(TaskFuncParams p);
void MP_SR_MatchBlocksPermutedDeep(TaskFuncParams p);
// Gamma-loop variants (curves firstCurve .. lastCurve of the gamma bank).
void MP_SR_MatchBlocksGammas(TaskFuncParams p);
void MP_SR_MatchBlocksDeepGammas(TaskFuncParams p);
void MP_SR_MatchBlocksOrientedGammas(TaskFuncParams p);
void MP_SR_MatchBlocksOrientedDeepGammas(TaskFuncParams p);
void MP_SR_MatchBlocksPermutedGammas(TaskFuncParams p);
void MP_SR_MatchBlocksPermutedDeepGammas(TaskFuncParams p);

// The task a launcher starts for an arrangement set (0..2) and mode; null for
// any other set.
MP_TaskFunc MP_SR_MatchTaskFor(int searchtype, bool deep, bool gammas);

// The block search uses AVX2 where the processor level allows it, else
// SSE2, else plain loops; all paths give the same result. The default
// search's AVX2 path sweeps a run of records window by window around the
// block's class and ends at the first window with a good-enough record
// (else it sweeps again for the first record of the smallest distance);
// once false, it sweeps the whole run twice as the other paths do (the
// smallest distance, then the first record of it). Tests pick a path to
// compare.
void MP_SR_SetMatchSweepOnce(bool once);

// Deep mode and the 6- and 24-arrangement searches measure the records of all
// probed classes in one run, as the default search does; byClass true puts
// every search back to class by class, the reference form, which gives the
// same results (tests and the benchmark compare the two).
void MP_SR_SetMatchSearchByClass(bool byClass);

// Stamp of a cache entry while one task writes it.
inline constexpr int32_t SR_CACHE_BUSY_STAMP = INT32_MIN;

// Cache key of a block: the top `bits` bits of P0..P3, P0 lowest.
inline uint32_t MP_SR_PatchCacheKey(uint32_t p0, uint32_t p1, uint32_t p2, uint32_t p3, int bits) {
  const int sh = 16 - bits;
  return (p0 >> sh) | ((p1 >> sh) << bits) | ((p2 >> sh) << (2 * bits)) | ((p3 >> sh) << (3 * bits));
}

// The representative block of a key of 1..15 bits per sample: each sample's
// top `bits` bits, then a one bit and zeros (the middle of the interval that
// the key keeps of it).
inline void MP_SR_PatchCacheKeyBlock(const int P[4], int bits, int R[4]) {
  const int sh = 16 - bits;
  for (int k = 0; k < 4; ++k) R[k] = ((P[k] >> sh) << sh) | (1 << (sh - 1));
}
