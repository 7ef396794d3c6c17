#pragma once
// The Grey16 box blur of several passes in one sweep over the plane.
//
// Results are those of MP_MT_BlurUnsignedShortBufferKernelSizeEx with the
// even schedule, bit for bit: each pass a horizontal and then a vertical
// moving average over 2r + 1 samples, edge samples repeated, each sum
// rounded to the nearest value (NormRound16 of box_blur.cpp), the radius
// clamped to width - 1. Instead of six passes through memory, the plane is
// cut into column strips (one per engine thread) that stream their rows
// top to bottom through all passes at once: each vertical pass keeps only a
// ring of its last 2r + 2 rows, so the work stays in the core's cache and the
// plane is read and written once. A strip also computes the columns its
// neighbours' passes need (the sum of the radii on each side), which it
// copies before any strip writes. AVX2 where the processor level allows,
// with the same results as the portable form.

#include <cstdint>

// `passes` passes of `radius` in place. False, with the plane untouched,
// when it does not take the job (a radius above 1024, radii adding up to
// more than 8192, rings larger than the plane, a plane wider or higher than
// 2^30, or no memory for the strips): the caller then runs the pass-by-pass
// blur. A radius or pass count below 1, or a width of 1, leaves
// the plane as it is and returns true.
bool MP_MT_BlurGrey16Streamed(int radius, int passes, int width, int height, uint16_t* plane);
