#pragma once
// Airbag, GlasStruct, Twirl and WaveDistort: distortions by inverse mapping
// (bilinear samples of the same picture), computed into the engine scratch
// buffer, so they may run in place.

#include <cstdint>

struct MP_Params;

// The texture slot GlasStruct reads: RGB48, red and blue a surface slope
// about 0.5, repeated across the picture.
inline constexpr int MP_GLASS_TEXTURE_SLOT = 2;

// Rows: 0 exponent (1 + 0.5 p), 1 divisor (1 + p), 2 centre, 3 layer row,
// 4 geometry row.
int MP_calcPixelAirbag(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);
// Rows: 0 texture scale, 1 strength, 2 light direction (0.5 each: none),
// 3 layer row, 4 geometry row. MP_OUTOFMEMORY without a texture in slot 2.
int MP_calcPixelGlasStruct(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
// Rows: 0 radius, 1 twist (0.5 none), 2 zoom - 1, 3 centre, 4 layer row,
// 5 geometry row.
int MP_calcPixelTwirl(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);
// Rows: 0, 1 horizontal and vertical frequency, 2, 3 amplitudes, 4 zoom - 1,
// 5 sheen curve over luminance, 6 layer row, 7 geometry row; the phase
// moves with the block's anim_count.
int MP_calcPixelWaveDistort(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
