#pragma once
// Engine start-up and shutdown, the calculation modes with their memory
// limits, the screen size and the images built at start-up.
//
// The engine is a set of plain functions over process-wide state. The main
// function calls MP_UI_InitEngine once before any other engine call and
// MP_UI_ReleaseEngine once after the event loop.

#include <cstdint>

// Start-up: stores the textures folder (ASCII), clamps the thread count to
// 1..64, sets every parameter cell to its start-up value and builds the
// lookup tables and start-up images. Cannot fail.
void MP_UI_InitEngine(const char* texturesPath, int idealThreadCount, int screenWidth,
                      int screenHeight);
// Shutdown: frees every engine-owned buffer (keep-buffers mode keeps the
// scratch buffer, the colour-module buffers and the network scratch buffer).
// Safe to repeat; tables, cells and the textures path are not touched.
void MP_UI_ReleaseEngine();
// Frees the colour-module buffers unless keep-buffers mode is on.
void MP_ClearAutoAdaptBuffer();

// The textures folder given to start-up, cut to MP_TEXTURES_PATH_CAPACITY - 1
// characters.
inline constexpr int MP_TEXTURES_PATH_CAPACITY = 4096;
const char* MP_UI_GetTexturesPath();

int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();

// Calculation mode. Setting 2 or 3 falls back to the best mode whose maximum
// allocation size is above 0 (3 -> 2 -> 1); 1 is always accepted; any other
// value leaves the mode unchanged.
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
// Forced mode (MP_CALCMODE_NONE or MP_CALCMODE_CPU), stored unchanged.
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
// Maximum allocation size in bytes of mode 0..3; other modes are ignored
// (setter) or give 0.0 (getter).
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
// Megapixels of an RGBFloat image (12 bytes per pixel) that fit one
// allocation of the mode.
double MP_UI_GetMaxPictureSize(int mode);

// Images built at start-up, read by the graph renderer.
inline constexpr int MP_COLOR_WHEEL_IMAGE_SIZE = 80;
inline constexpr int MP_MANDELBROT_IMAGE_SIZE = 250;
// RGB48, pixel (x, y) = the wheel colour at (x / 80, y / 80).
extern uint16_t MP_ColorWheelImage[MP_COLOR_WHEEL_IMAGE_SIZE * MP_COLOR_WHEEL_IMAGE_SIZE * 3];
// RGB48, rendered once by the Mandelbrot operator.
extern uint16_t MP_MandelbrotImage[MP_MANDELBROT_IMAGE_SIZE * MP_MANDELBROT_IMAGE_SIZE * 3];

// The brush-spot display buffer (allocated with malloc by its renderer) and
// the parameters it was made for. Shutdown frees it.
struct MP_BrushSpot {
  uint32_t* pixels;
  int width;
  int height;
  int shape;
  int red;
  int green;
  int blue;
  float opacity;
};
extern MP_BrushSpot MP_BrushSpotCache;
