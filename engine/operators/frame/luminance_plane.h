#pragma once
// A Grey16 luminance plane of the source beside the frame's run: the
// sharpeners of the basic tools, the soft contrast and contour operators,
// the grain operators and the focus operator weigh each pixel by it.

#include <cstdint>

#include "operators/frame/driver_frame.h"

struct MP_Params;

// The luminance plane of an RGB48 image, (R*wr + G*wg + B*wb) >> 14 with
// w = trunc(lum * 16384) from the block, in one preparatory row job.
void MP_CalcLuminancePlane(int width, int height, const uint16_t* src, uint16_t* plane, const MP_Params* params);

// Bytes of a plane of width x height values of `valueBytes` each (0 for a
// size below 1).
uint64_t MP_PlaneBytes(int width, int height, uint64_t valueBytes);

// MP_FrameBegin with a Grey16 plane after the frame's scratch, filled with
// the source's luminance (MP_CalcLuminancePlane); *plane is null for an
// empty image. Returns MP_FrameBegin's code.
int MP_FrameBeginWithLuminance(MP_FrameRun& run, const MP_FramePolicy& policy, const MP_FrameArgs& args,
                               uint16_t** plane);
