#pragma once
// The render's grow-only images: the result image that every doubling fills
// and where the finished enlargement is fetched, the work image, and the
// masked-grain buffer.

#include <cstdint>

// Makes the result image for an input of w x h: the working size becomes
// 2w x 2h. Returns 1 when the buffer exists, 0 when it could not be made.
int MP_SR_AllocResultImage(int w, int h, int clear);
// The result pixels (null when none) and the working size.
uint16_t* MP_SR_GetResultImage(uint32_t* width, uint32_t* height);
// Sets the working size without touching the buffer (the render's recovery
// and final scaling); false when the buffer is too small for it.
bool MP_SR_SetResultSize(int width, int height);
uint64_t MP_SR_GetResultCapacity();
void MP_SR_FreeResultImage();

int MP_SR_AllocWorkImage(int width, int height);
uint16_t* MP_SR_GetWorkImage();
uint64_t MP_SR_GetWorkCapacity();
void MP_SR_FreeWorkImage();

int MP_SR_AllocMaskedGrainBuffer(int width, int height);
uint16_t* MP_SR_GetMaskedGrainBuffer();
uint64_t MP_SR_GetMaskedGrainCapacity();
void MP_SR_FreeMaskedGrainBuffer();
