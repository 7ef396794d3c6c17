#pragma once
// The sharpening passes that the super-resolution enlargement runs on its
// images: downscale sharpening, de-blur, local kernel sharpening and the
// sharpen overdrive. They are not operators of the chain (no catalogue
// name); the enlargement calls them in place with blocks of its own.

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"

int MP_SR_SharpenDownscale(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_SR_DeBlurLocal(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);
int MP_SR_LocalKernelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_SR_SharpenOverdrive(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

// Band counts that shrink on small images: the channel-plane rule (limits
// 300,000 .. 2,400,000 pixels) and the detail-plane rule (250,000 .. 1,500,000).
int MP_SR_ChannelBands(int threads, int64_t pixels);
int MP_SR_DetailBands(int threads, int64_t pixels);

// Square-root detail measure of a plane: mean absolute difference to the
// eight (clamped) neighbours through the square-root table. Rows [y0, y1).
void MP_SR_DetailRows(const uint16_t* plane, uint16_t* out, int width, int height, int y0, int y1);

// Final mixes of the passes, rows [y0, y1).
void MP_SR_MidtoneDetailMixRows(const uint16_t* kept, uint16_t* dst, const uint16_t* mask, int width, int y0,
                                int y1);  // integer, stretch table
void MP_SR_MidtoneMixRows(const uint16_t* kept, uint16_t* dst, const uint16_t* mask, int width, int y0,
                          int y1);  // float
void MP_SR_DetailMixRows(const uint16_t* kept, uint16_t* dst, const uint16_t* mask, int width, int y0, int y1);
