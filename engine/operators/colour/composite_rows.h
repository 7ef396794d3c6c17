#pragma once
// Row workers of the composite operators, which run other operators into an
// image of their own and then finish the job with these: the composite
// blend of that image with the source, an integer blend by opacity alone, a
// per-band histogram, the pastel colour transform and the three pieces of
// the flatten-luminance blend. Task functions of the band dispatcher; pJob
// is an MP_CompositeJob, pUserC the operator's parameter block. A worker
// started with first row >= end row does nothing.

#include <cstdint>

#include "core/taskpool.h"
#include "framework/frame_rows.h"

// The composites' job record. `frame` holds width, height, source,
// destination, the processed image (result), layer method, opacity and the
// geometry row with the block whose areas were prepared for it.
struct MP_CompositeJob {
  MP_FrameJob frame;
  uint32_t* histograms = nullptr;  // 8 x 65536 counters (band histogram worker)
  float pastelStrength = 0.0f;     // k, 0..1 (pastel worker)
  uint16_t* flatness = nullptr;    // w x h flatness weights (flatten-luminance workers)
  uint16_t* mean = nullptr;        // w x h values (R + G + B) / 3
  float flattenExponent = 1.0f;    // e (flatten-luminance worker)
};

// The frame's blend steps with the processed image as the operator's colour:
// source and processed pixel in 0..1; a pixel outside every area gets the
// source (after the float conversion); else layer method, opacity, clamp,
// area mix, trunc(x * 65535). The geometry row comes from the job record.
void MP_MT_CompositeBlendWorker(TaskFuncParams task);

// Blend by opacity alone, q = trunc(opacity * 16384): every channel becomes
// (source * (16384 - q) + processed * q) >> 14 in 32-bit integers.
void MP_MT_OpacityBlendWorker(TaskFuncParams task);

// Clears histogram iBand (0..7) of the block and counts the R, G and B value
// of every pixel of its rows into it.
void MP_MT_BandHistogramWorker(TaskFuncParams task);

// Pastel colours: value raised to the power 1 - 0.9k, saturation scaled by
// 1 - 0.7125k (at least 0.001), hue kept; writes the destination.
void MP_MT_PastellWorker(TaskFuncParams task);

// Flatness plane: 65535 where the 7 x 7 neighbourhood (clipped to the image)
// of S = R + G + B deviates at most 2.5 % from the centre, falling to 0 at
// about 26.9 %; mean plane (R + G + B) / 3.
void MP_MT_FlatnessPlaneWorker(TaskFuncParams task);

// 65536 weights in 0..16383, rewritten by every flatten-luminance run.
extern uint32_t MP_LuminanceMatchTable[65536];

// T[i] = trunc(clamp(sqrt(1 - min(|c - i/65535|, w) / w), 0, 1) * 16383 * a),
// w = 0.15 b + 0.1, held to 0..16383; on the calling thread.
void MP_CalcLuminanceMatchTable(float c, float a, float b);

// In place on the destination (the processed image P): per channel
// u = ((16384 - t) * S + trunc(65535 * (P / 65535)^e) * t) >> 14 with
// t = T[mean], then ((16384 - wf) * S + wf * u) >> 14 with wf = flatness >> 2.
void MP_MT_FlattenLuminanceWorker(TaskFuncParams task);
