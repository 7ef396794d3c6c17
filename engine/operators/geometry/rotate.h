#pragma once
// Horizon and Rotate: turns of the whole picture about a centre point by
// inverse mapping with the engine's sine table, bilinear sampling and black
// outside the picture. Horizon straightens a horizon (at most 10 degrees
// either way) with a zoom; Rotate turns by up to half a turn, adds a twist
// that grows with the radius and zooms. Both may run in place.

#include <cstdint>

#include "core/taskpool.h"

struct MP_Params;

// Rows: 0 tilt (0.5 none), 1 zoom - 1, 2 centre, 3 layer row, 4 geometry row.
int MP_calcPixelHorizon(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);

// Rows: 0 angle (0.5 none), 1 twist (0.5 none), 2 zoom - 1, 3 centre,
// 4 layer row, 5 geometry row.
int MP_calcPixelRotate(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);

// Entries [iFirstRow, iEndRow) of MP_SharedFloatTable = sin(i * 9.5875264e-5).
void MP_MT_CalcSineTableWorker2(TaskFuncParams t);

// The whole table with that worker in min(16, thread count) bands, then waits.
void MP_FillSineTable2();
