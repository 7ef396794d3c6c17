#pragma once
// The engine core's state: the textures folder, the screen size, the
// calculation modes with their memory limits, the colour-wheel image and the
// brush-spot buffer, with the core's steps of engine start-up and shutdown.
//
// The engine is a set of plain functions over process-wide state. Start-up
// and shutdown as a whole (MP_UI_InitEngine, MP_UI_ReleaseEngine) are the
// lifecycle's (lifecycle/engine_lifecycle.h); it calls the functions below in
// their place among the other modules' steps.

#include <cstdint>

// Stores the textures folder (ASCII) and the screen size, clamps the thread
// count to 1..64, clears the cancel request, starts the engine timer and sets
// every parameter cell, the luminance weights and the stencil-matching
// settings to their start-up values.
void MP_CoreInit(const char* texturesPath, int idealThreadCount, int screenWidth, int screenHeight);
// Sharpen radius 50 and level 93, alignment quality 1, keep-buffers mode off.
void MP_CoreInitSettings();
// Clears the texture and AI-model tables and builds the lookup tables, the
// direction table, the linear zoom table and the colour-wheel image.
void MP_CoreInitTables();
// Frees the brush-spot buffer; safe to repeat.
void MP_FreeBrushSpotCache();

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

// Built at start-up, read by the graph renderer: RGB48, pixel (x, y) = the
// wheel colour at (x / 80, y / 80).
inline constexpr int MP_COLOR_WHEEL_IMAGE_SIZE = 80;
extern uint16_t MP_ColorWheelImage[MP_COLOR_WHEEL_IMAGE_SIZE * MP_COLOR_WHEEL_IMAGE_SIZE * 3];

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
