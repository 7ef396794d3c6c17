#pragma once
// The views in which the user judges exposure: the scaled preview of an
// engine image (optionally through the view curve, or in false colours while
// show-limits is on), an exposure's weight map with its painted corrections,
// the magnifier, the compare view with its split line and hatched tone
// marking, and the grey ramp beside it. Display pixels as in image/display.h.

#include <cstdint>

#include "core/taskpool.h"

// Source rectangle (x0, y0)-(x1, y1) stretched over the view, columns in
// 18.14 fixed point, nearest pixel by truncation. Nothing happens for a null
// pointer or a view side not above 0.
void MP_UI_RenderExposurePreview(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                                 float sourceHeight, float x0, float y0, float x1, float y1,
                                 const uint16_t* source, uint32_t* destination, int useViewCurve);
// Grey (w + 2 x HDR curve[a]) >> 8, clamped, of weight w and adjust value a.
void MP_UI_RenderWeightMap(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                           float sourceHeight, float x0, float y0, float x1, float y1, const uint16_t* weights,
                           const int16_t* adjust, uint32_t* destination);
// The magnifier: each patch pixel a framed block (white frame on the view's
// edge, grey 255 round the centre block, 46 elsewhere).
void MP_UI_RenderImagePreview(int viewWidth, int viewHeight, int patchWidth, int patchHeight,
                              const uint32_t* patch, uint32_t* destination);
// The compare view of two images split by the line through A and B; 1 when
// drawn, 0 when nothing was (the buffer keeps its contents).
int MP_MT_RenderCompareView(int viewWidth, int viewHeight, uint32_t* destination, int imageWidth, int imageHeight,
                            const uint16_t* image1, const uint16_t* image2, int curve1, int curve2, float ax,
                            float ay, float bx, float by, int swap, float low, float high, int markMode,
                            int colour);
void MP_MT_RenderCompareViewWorker(TaskFuncParams params);
// The grey ramp with the marked tones hatched; 0 for a null destination or
// a side below 1.
int MP_UI_RenderLuminanceView(int viewWidth, int viewHeight, uint32_t* destination, float low, float high,
                              int markMode, int phase);

// The marking flags of a mode into MP_SharedIntLUT2: 65536 entries for the
// compare view (`ramp` 0) or 256 for the ramp (`ramp` 1).
void MP_CalcMarkFlags(int markMode, float low, float high, int ramp);
