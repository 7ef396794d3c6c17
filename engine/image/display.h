#pragma once
// What every display renderer shares: the display pixel, the 16-to-8-bit
// conversion, the view curve, fitting an image into a view, the background,
// the renderers' row bands, and the plain RGB48 converters.
//
// A display pixel is 0xAARRGGBB (in memory blue, green, red, alpha), always
// opaque. Display buffers are owned by the caller; rows are `stride` pixels
// apart (the view width unless a renderer says otherwise). An 8-bit channel
// is the high byte of the 16-bit value.

#include <cstdint>

#include "core/taskpool.h"

// Lookup tables that many engine steps fill with their own curves; a user
// refills the part it needs before every use and relies on nothing left in
// them. The renderers keep the view curve in MP_SharedIntLUT and marking
// flags in MP_SharedIntLUT2.
extern int32_t MP_SharedIntLUT[65536];
extern int32_t MP_SharedIntLUT2[65536];

inline uint32_t MP_DisplayPixel(uint16_t r, uint16_t g, uint16_t b) {
  return 0xFF000000u | (uint32_t(r >> 8) << 16) | (uint32_t(g >> 8) << 8) | uint32_t(b >> 8);
}
inline uint32_t MP_DisplayGrey(uint32_t g8) { return 0xFF000000u + g8 * 0x010101u; }
// Background colour (0xRRGGBB, theme colour 1) as a display pixel.
inline uint32_t MP_DisplayBackground(uint32_t rgb) { return 0xFF000000u + (rgb & 0xFFFFFFu); }

// Fills MP_SharedIntLUT with the view curve of `gamma`:
// entry i = trunc(65535 * (i / 65535)^gamma), in single precision. A channel
// c shown through the curve is MP_SharedIntLUT[c] >> 8.
void MP_CalcViewCurve(float gamma);

// The pixel bounds x0 <= x < x1, y0 <= y < y1 that an image of iw x ih
// covers in a view of w x h when scaled without distortion and centred
// (letterbox or pillarbox).
struct MP_FitRect {
  int x0, y0, x1, y1;
};
MP_FitRect MP_CalcFitRectPixels(int viewWidth, int viewHeight, int imageWidth, int imageHeight);

// Writes the integer rectangle's bounds divided by the view size into the
// non-null outputs; returns 1.
int MP_UI_CalcFitRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                      float* right, float* bottom);
// The same with the untruncated float rectangle.
int MP_UI_CalcFitRectF(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                       float* right, float* bottom);

// Paints the four strips of a view outside `rect` with `pixel`.
void MP_PaintFitBackground(uint32_t* buffer, int viewWidth, int viewHeight, int stride, const MP_FitRect& rect,
                           uint32_t pixel);

// Renderer row bands: rows [first, end) in `bands` bands (the engine thread
// count when 0); band i ends at min(first + trunc(i * (end - first) / bands),
// end) in single precision. Starts `worker` per non-empty band with a copy
// of `tmpl` (iFirstRow/iEndRow absolute rows, iBand set) and waits.
void MP_DispatchRenderBands(MP_TaskFunc worker, TaskFuncParams tmpl, uint32_t first, uint32_t end, int bands = 0);

// RGB48 (rows packed) to display pixels (stride = width), in row bands.
// Nothing happens for a null pointer or a size below 1.
void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* source, uint32_t* destination);
// RGB48 to RGB24 (rows of width x 3 bytes, red first); source rows are
// `sourceRowLength` pixels apart. The fourth argument is not read.
void MP_MT_ConvertRGB48ToRGB24(int width, int height, uint32_t sourceRowLength, uint32_t unused,
                               const uint16_t* source, uint8_t* destination);
void MP_ConvertRGB48ToRGB24(int width, int height, uint32_t sourceRowLength, uint32_t unused,
                            const uint16_t* source, uint8_t* destination);
// Band count of the RGB24 converter for `threads` and a pixel count.
int MP_RGB24BandCount(int threads, int64_t pixels);
