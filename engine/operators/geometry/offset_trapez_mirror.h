#pragma once
// Offset, Trapez, Dissolve and the two mirrors: geometry operators that move
// pixels rather than change their colours. All read anywhere in the source
// and compute into the engine scratch buffer first, so they may run in place.

#include <cstdint>

struct MP_Params;

// Rows: 0 horizontal shift, 1 vertical shift (0.5 none; wrap-around),
// 2 layer row, 3 geometry row.
int MP_calcPixelOffset(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);

// Rows: 0 vertical keystone, 1 horizontal keystone, 2 vertical stretch,
// 3 horizontal stretch (0.5 none), 4 layer row, 5 geometry row.
int MP_calcPixelTrapez(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);

// Rows: 0 radius (scatter steps), 1 randomness, 2 smoothing, 3 layer row,
// 4 geometry row. The pattern is fixed by a seed of its own (and the video
// frame) and does not depend on the thread count.
int MP_calcPixelDissolve(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);

// Rows: 0 mirror amount and direction (0.5 none), 1 axis position (entry 0
// fraction of the width for HorMirror, entry 1 of the height for VerMirror),
// 2 layer row, 3 geometry row.
int MP_calcPixelHorMirror(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelVerMirror(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
