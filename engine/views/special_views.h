#pragma once
// Special-purpose display renderers: the perspective view into an
// equirectangular panorama, the sequence player's frame (two exposures
// blended, their weights shown as brightness), the shadow round burnt-in
// subtitle text, the soft round brush spot of the preview label and the
// sigmoid curve graph of the HDR operator dock. Display pixels as in
// image/display.h.

#include <cstdint>

#include "core/taskpool.h"

// View W x H (rows `rowLength` pixels apart) looking along yaw and pitch
// (radians) at scale f into an SW x SH RGB48 panorama. Nothing for a null
// pointer or an empty view.
void MP_MT_RenderPanoramaView(float yaw, float pitch, float scale, int viewWidth, int viewHeight, int rowLength,
                              int panoramaWidth, int panoramaHeight, const uint16_t* panorama,
                              uint32_t* destination);
void MP_MT_RenderPanoramaViewWorker(TaskFuncParams params);
// The band ends of the panorama view: trunc(i * H / bands) held to H and
// rounded down to a multiple of 32; the last band ends at H.
uint32_t MP_PanoramaBandEnd(int band, int bands, int viewHeight);

// Frames A and B (SW x SH image, weight map and weight-adjust map each)
// scaled to DW x DH. MP_SUCCESS, or MP_ZEROPOINTER for a null pointer.
int MP_MT_RenderSequenceFrame(int sourceWidth, int sourceHeight, const uint16_t* imageA, const uint16_t* weightsA,
                              const int16_t* adjustA, const uint16_t* imageB, const uint16_t* weightsB,
                              const int16_t* adjustB, int destWidth, int destHeight, uint32_t* destination,
                              float blend, float weightDisplay, int mode, int smoothBlend);
void MP_MT_RenderSequenceFrameWorker(TaskFuncParams params);

// Darkens the non-text pixels of `image` (RGB48, rows `rowLength` pixels)
// within 5 pixels of the text by the share of text pixels in their 11 x 11
// window of the layer (LW x LH RGB48 over the area, text where red is not
// 0). Text bounds and area in image coordinates, right and bottom exclusive.
void MP_MT_PaintTextShadow(uint16_t* image, const uint16_t* layer, int rowLength, int layerWidth, int layerHeight,
                           int textLeft, int textRight, int textTop, int textBottom, int areaLeft, int areaRight,
                           int areaTop, int areaBottom);
void MP_MT_PaintTextShadowWorker(TaskFuncParams params);

// The brush-spot shape the cache is made for; 0 (the disc) from engine
// start on.
extern int MP_BrushSpotShape;
// The soft disc of width x height in the colour, into MP_BrushSpotCache;
// nothing is redone for the parameters the cache already holds, and a
// failed allocation leaves the cache empty.
void MP_UI_RenderBrushSpot(int width, int height, uint32_t red, uint32_t green, uint32_t blue, float opacity);

// The sigmoid curve of parameter p (0..1) over a dotted grid, W x H. 0, or
// MP_ZEROPOINTER for a null destination.
int MP_UI_RenderSigmoidGraph(uint32_t* destination, int width, int height, int rowLength, float p);
