#pragma once
// Gamma tables and the super-resolution stack.
//
// The gamma bank holds 257 curves of 65536 16-bit entries; the gamma passes
// map the work image through one curve per pass, the gamma-loop matching
// reads the curves per block. The stack (SRStack, three u32 sums per pixel)
// averages many passes of one doubling without the 16-bit precision loss of
// adding them into the result image.

#include <cstdint>

#include "core/taskpool.h"

inline constexpr int SR_GAMMA_SLOTS = 257;

// Fills gamma slot `slot` (0..256) with trunc(65535 * (i / 65535)^gamma);
// a slot that already holds this gamma with this mode is kept.
void MP_SR_CalcGammaTable(float gamma, int slot, int mode);
// The entries of a slot (null outside 0..256).
const uint16_t* MP_SR_GammaSlot(int slot);
// Forgets what every slot holds (the next fill recomputes it).
void MP_SR_ResetGammaSlots();
// Slots g0 .. g1 side by side: entry v * (g1 - g0 + 1) + g - g0 is slot g's
// entry v, so the values of one pixel under every curve lie on one or a few
// cache lines (the gamma-loop matching reads them per block, at random).
// Made anew by every call; null for a range outside 0..256.
const uint16_t* MP_SR_GammaSlotsSideBySide(int g0, int g1);

// Maps every channel of the image through gamma slot `slot`, in place.
void MP_SR_MT_GammaImage(uint16_t* image, int width, int height, int slot);
// Maps `src` through gamma slot `slot` into `dst` (both width x height); the
// gamma passes map every curve from the unmapped image, so no tone levels
// are lost by chaining truncating curves.
void MP_SR_MT_GammaImageFrom(const uint16_t* src, uint16_t* dst, int width, int height, int slot);

// Adds the image into the stack and clears the image.
void AddToSRstack(uint16_t* image, uint32_t* stack, int width, int height);
// image = min(65535, stack / count); count below 1 changes nothing.
void SRstackToFinalImage(uint16_t* image, const uint32_t* stack, int count, int width, int height);

// Row and entry bodies.
void MP_SR_MT_CalcGammaTableWorker(TaskFuncParams p);
void MP_SR_MT_SideBySideWorker(TaskFuncParams p);
void MP_SR_MT_GammaImageWorker(TaskFuncParams p);
void MP_SR_MT_AddToSRstackWorker(TaskFuncParams p);
void MP_SR_MT_SRstackToFinalImageWorker(TaskFuncParams p);

// Task count of the gamma image for a picture of `pixels` pixels.
int MP_SR_GammaImageTaskCount(int threads, int64_t pixels);

// The unmapped copy of the work image that the gamma passes map from:
// grow-only, freed with the render's working memory.
uint16_t* MP_SR_EnsureGammaSource(uint64_t bytes);
void MP_SR_FreeGammaSource();
uint64_t MP_SR_GammaSourceBytes();

// The render's stack of `values` u32 sums, zero-filled: grow-only, so that
// repeated doublings and renders reuse touched memory; freed with the
// render's working memory. Null when it cannot be allocated.
uint32_t* MP_SR_EnsureStack(uint64_t values);
void MP_SR_FreeStack();
uint64_t MP_SR_StackBytes();
