#pragma once
// The histogram picture of an RGB48 image: sparse samples counted into one
// bin per column, optionally smoothed and accumulated, scaled to the
// picture's height and drawn as a grey-ramp luminance area with additive
// colour tints, channel outlines and a dotted grid (0xAARRGGBB, row 0 top).

#include <cstdint>

// MP_SUCCESS; MP_ZEROPOINTER for a null source or output (the empty framed
// picture is drawn when the output exists); MP_OUTOFMEMORY when the count
// arrays cannot be had (the frame is drawn).
int MP_UI_RenderHistogram(const uint16_t* source, uint32_t* output, int stride, int sourceWidth, int sourceHeight,
                          int bins, int height, int luminance, int red, int green, int blue, int cumulative,
                          int fullGrid);
// The exposure pixmaps' name of the same picture.
inline int MP_UI_RenderModuleImage(const uint16_t* source, uint32_t* output, int stride, int sourceWidth,
                                   int sourceHeight, int bins, int height, int luminance, int red, int green,
                                   int blue, int cumulative, int fullGrid) {
  return MP_UI_RenderHistogram(source, output, stride, sourceWidth, sourceHeight, bins, height, luminance, red,
                               green, blue, cumulative, fullGrid);
}
// An opaque line of min(length, height) points; 0, or MP_ZEROPOINTER.
int MP_DrawHistogramLine(uint32_t* output, int stride, int width, int height, float x0, float y0, float x1,
                         float y1, uint8_t r, uint8_t g, uint8_t b);
