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

struct MP_CurveMaskBlendJob {
  int width;
  int height;
  uint16_t* image;            // RGB48, changed in place
  const uint16_t* luminance;  // Grey16 plane L: the index into MP_CurveTable
  const uint16_t* processed;  // Grey16 plane P: the operator's processed value
  int strength;               // s, 0..16384 (a 14-bit fraction); limited to that range
  int geometryRow;            // handed to the opacity (unused on the CPU)
};

// Final step of the masked detail operators, rows [iFirstRow, iEndRow): every
// channel moves toward the grey g / 16384, g = ((trunc(curve[L] * 16383) * P)
// >> 14) * s, by s / 16384, then mixes with the pixel by its local-adjustment
// opacity; pixels outside every area are written back from their float value.
// MP_CurveTable must hold the operator's curve.
void MP_MT_CurveMaskBlendWorker(TaskFuncParams task);
