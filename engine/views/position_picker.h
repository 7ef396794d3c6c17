#pragma once
// The position picker's preview: the picture (or a plain background) scaled
// into an RGB48 working buffer, the marks of the picker's mode drawn over it
// (cross and marker, sun, fractal, line, triangle, tone curve with its colour
// bar, colour wheel with the picked colour), and the buffer handed out as
// opaque 32-bit pixels (the high byte of each channel).

#include <cstdint>

// MP_SUCCESS; MP_ZEROPOINTER when the scratch buffer cannot be had or the
// output is null (the output is then untouched). points: six (x, y) pairs
// in 0..1 of the preview; in the colour mode entries 2..4 are the picked
// colour.
int MP_UI_RenderPositionPicker(int sourceWidth, int sourceHeight, const uint16_t* source, int width, int height,
                               uint32_t* output, const float* points, uint16_t backgroundR, uint16_t backgroundG,
                               uint16_t backgroundB, int fillBackground, int drawSource, int positionMode,
                               int lineMode, int triangleMode, int curveMode, int colourMode, int positionType,
                               int channel, int drawDiagonal);

// The marker of half-size s (corners left out, outline 16383, inside 65535),
// its centre held one pixel inside the buffer; the blended form mixes it in.
void MP_DrawPickerMarker(int x, int y, int width, int height, int stride, int s, uint16_t* buffer);
void MP_DrawPickerMarkerBlend(int x, int y, int width, int height, int stride, int s, uint16_t* buffer,
                              float alpha);
// A dotted grid of n x n cells (outer lines 49151, inner halfway to it).
void MP_DrawPickerGrid(uint16_t* buffer, int width, int height, int stride, int n);
// One-pixel, blended and 3 x 3 lines; 0, or -2 for a null buffer.
int MP_DrawPickerLine(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1, uint16_t r,
                      uint16_t g, uint16_t b);
int MP_DrawPickerLineBlend(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                           uint16_t r, uint16_t g, uint16_t b, float alpha);
int MP_DrawPickerThickLine(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                           uint16_t r, uint16_t g, uint16_t b);
// Grid, tone curve of the six points (orange above 1, blue below 0) and the
// control points; 0, or -2 for a null buffer.
int MP_DrawPickerCurve(uint16_t* buffer, int width, int height, int stride, const float* points, int channel);
