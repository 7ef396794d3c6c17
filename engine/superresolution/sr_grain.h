#pragma once
// Grain and masked grain of the render.
//
// The noise is a hash of the pixel position and the video frame number, so
// an image with a frame number always gets the same grain, on any thread
// count. Grain has the same strength everywhere (RGB, HSV value or HSL
// lightness, weighted towards the mid-tones); masked grain is scaled by a
// mask that is high where the image has fine structure, from hashed noise or
// from the six grain textures (texture slots 982..987) mixed by colour.

#include <cstdint>

#include "core/taskpool.h"

inline constexpr int SR_GRAIN_TEXTURE_FIRST_SLOT = 982;
inline constexpr int SR_GRAIN_TEXTURE_COUNT = 6;

// space 0 RGB, 1 HSV value, 2 HSL lightness; any other space changes nothing.
void MP_SR_MT_AddGrain(uint16_t* image, float intensity, int space, int width, int height);
// mode 0 hashed noise, 1 grain textures; any other mode only computes the
// mask. Texture mode needs the six grain textures square and of one size:
// with a texture missing or malformed nothing is changed.
void MP_SR_MT_AddMaskedGrain(uint16_t* image, float intensity, int mode, int width, int height);

// Side of the grain textures when all six are usable, else 0.
int MP_SR_GrainTextureSide();

// The two hashes, -16384..16383, and their row term.
uint32_t MP_SR_GrainRowTerm(uint32_t frame, uint32_t y);
int32_t MP_SR_GrainHash(uint32_t x, uint32_t y, uint32_t rowTerm);
int32_t MP_SR_MaskedGrainHash(uint32_t x, uint32_t y, uint32_t rowTerm);

// A non-negative texture position reduced below the texture side (its
// remainder after division by the side).
float MP_SR_GrainTextureWrap(float pos, int64_t side);

// 0.23 ln(1 + 5 i / 65535) at i = -65536 .. 65535 (odd continuation).
float MP_SR_GrainResponse(int index);

// Bodies.
void MP_SR_MT_AddGrainRGBWorker(TaskFuncParams p);
void MP_SR_MT_AddGrainHSVWorker(TaskFuncParams p);
void MP_SR_MT_AddGrainHSLWorker(TaskFuncParams p);
void MP_SR_MT_GrainResponseTableWorker(TaskFuncParams p);
void MP_SR_MT_GrainMaskWorker(TaskFuncParams p);
void MP_SR_MT_MaskedGrainNoiseWorker(TaskFuncParams p);
void MP_SR_MT_MaskedGrainTextureWorker(TaskFuncParams p);
