#pragma once
// Row workers shared by the masked detail operators: the luminance plane of an
// RGB48 image (fixed or pre-smoothed per-pixel weights) and the final
// curve-mask blend. Task functions of the band dispatcher; the job record
// travels in pJob, the operator's block in pUserC.

#include <cstdint>

#include "core/taskpool.h"

struct MP_Params;

struct MP_LuminancePlaneJob {
  int width;
  const uint16_t* source;   // RGB48
  uint16_t* plane;          // Grey16 output
  const uint16_t* weights;  // pre-smoothed channel weights (RGB48 layout) or null
};

// Luminance of rows [iFirstRow, iEndRow): (wr*R + wg*G + wb*B) >> 15 with the
// pixel's own weights while the pre-smoothing switch is above 0 and weights
// are given, else (R*Wr + G*Wg + B*Wb) >> 14 with W = trunc(lum * 16384) from
// the block's lumr, lumg, lumb.
void MP_MT_PrecalcLuminancePlaneWorker(TaskFuncParams task);
