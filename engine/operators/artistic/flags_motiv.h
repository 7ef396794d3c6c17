#pragma once
// Flags, Motiv and HWMotiv: a picture of the texture table laid over the
// photograph. Flags stretches one of 32 flags over the picture and mixes it
// in; Motiv and HWMotiv scale one of their motifs to cover the picture,
// centred, and multiply the picture by it. Computed into the engine scratch
// buffer, so they may run in place.

#include <cstdint>

struct MP_Params;

// First slot and count of each operator's pictures (8-bit RGB, any size).
inline constexpr int MP_FLAG_TEXTURE_FIRST_SLOT = 360;
inline constexpr int MP_FLAG_TEXTURES = 32;
inline constexpr int MP_MOTIV_TEXTURE_FIRST_SLOT = 420;
inline constexpr int MP_MOTIV_TEXTURES = 10;
inline constexpr int MP_HWMOTIV_TEXTURE_FIRST_SLOT = 480;
inline constexpr int MP_HWMOTIV_TEXTURES = 18;

// Rows: 0 picture choice, 1 strength, 2 layer row, 3 geometry row.
// MP_OUTOFMEMORY (destination untouched) for an empty slot or no scratch.
int MP_calcPixelFlags(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);
int MP_calcPixelMotiv(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);
int MP_calcPixelHWMotiv(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
