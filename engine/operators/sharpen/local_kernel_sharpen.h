#pragma once
// Local kernel sharpening: a kernel is estimated anew around every 2 x 2
// block from the patch similarity of its neighbours (per channel), and each
// channel is multiplied by a gain that grows where the pixel is brighter
// than its weighted neighbourhood.

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"

struct MP_SharpenJob;

// Largest search radius the block weight table holds.
inline constexpr int MP_LKS_MAX_RADIUS = 16;

// Tile body: columns [x0, x1), rows [y0, y1), both even-aligned.
void MP_LKS_TileRows(const MP_SharpenJob& j, int x0, int x1, int y0, int y1);

// Tile worker: columns in iUserA..iUserB, rows in iFirstRow..iEndRow.
void MP_MT_LocalKernelSharpenWorker(TaskFuncParams t);

// Pass count of the tile stage for the radius R' (one pass per 8192 rows,
// more for larger search windows).
int MP_LKS_PassCount(float Rf, int height);

// Runs the tile stage (passes of 4 x T column tiles) with progress after
// each pass; the sharpen job must be filled.
void MP_LKS_RunTiles(float Rf, int width, int height);

// Planes of the scratch buffer the local kernel stages leave behind: the
// kept source, its luminance and its stretched detail.
struct MP_LKSPlanes {
  const uint16_t* kept = nullptr;
  uint16_t* lum = nullptr;
  uint16_t* detail = nullptr;
};

// Stages of local kernel sharpening up to the tiles (R' from row 0, amount,
// protection and table weight from rows 1..3, areas of row 5); the caller's
// block is restored afterwards. The final mix is the caller's.
int MP_LKS_Sharpen(int width, int height, uint16_t* src, uint16_t* dst, MP_Params* params, MP_LKSPlanes& planes);

int MP_calcPixelLocalKernelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                   int dstPixelBytes, MP_Params* params);
