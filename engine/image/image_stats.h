#pragma once
// Whole-image measurements and the two in-place mirrors.
//
// Images are RGB48 (R, G, B per pixel, rows packed) unless stated; luminance
// uses the engine's luminance weights. Sizes passed as floats are truncated
// on entry. Every out-pointer may be null (skipped). The multi-threaded
// measurements give the same result for every engine thread count.
//
// Degenerate input has a defined result: a null image gives 0 (minimum and
// maximum as noted), and an image too small to hold a single sample gives
// the value noted at each function instead of a quotient by zero.

#include <cstdint>
#include <functional>

// Average colour of the border of a display image (four bytes per pixel:
// blue, green, red, alpha): every 4th pixel of strips w / 25 and h / 25 wide
// (at most 10). An image with no strip (both sides below 25) averages all of
// its pixels; a null image gives black.
void MP_GetAverageBorderColor(int width, int height, const uint8_t* pixels, uint8_t* r, uint8_t* g, uint8_t* b);

// Average luminance 0..1 of every 4th pixel of every 4th row, divided by
// (w / 4) * (h / 4); images below 4 pixels on a side divide by the number
// of samples.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* pixels);
// The same average from rows a caller makes when asked: rowAt(y) gives row y
// of the RGB48 image (every fourth row is asked for, top first; nullptr
// gives 0), so a caller need not hold the whole image.
float MP_UI_GetAverageLuminanceOfRows(float width, float height,
                                      const std::function<const uint16_t*(int64_t y)>& rowAt);
// Average luminance 0..1 over all pixels.
float MP_UI_GetAverageLuminanceExact(float width, float height, const uint16_t* pixels);
// The same in row bands.
float MP_MT_GetAverageLuminance(float width, float height, const uint16_t* pixels);
// Average luminance and average channels, each 0..1, in row bands; all 0
// when the image is null or the row array cannot be allocated.
void MP_MT_GetAverageLuminanceRGB(float width, float height, const uint16_t* pixels, float* lum, float* r,
                                  float* g, float* b);

// Minimum and maximum luminance (14-bit integer weights) divided by
// 65535 * 16384. No pixel: minimum 2147483647 / 1073725440 (about 2), maximum 0.
void MP_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* min, float* max);
void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* min, float* max);
// Band count of MP_MT_GetLuminanceMinMax for `threads` and a pixel count.
int MP_LuminanceMinMaxBandCount(int threads, float pixels);

// White-balance factors of a colour temperature in kelvin (6500 K gives
// about 1, 1, 1). A temperature that is not above 0 gives 0, 0, 0.
void MP_GetWhiteValueFromTemperature(float kelvin, float* r, float* g, float* b);
// Average channels 0..1 of a sampled picture (every 4th pixel of every 4th
// row, x < width - 4); printed whatever the log switch says. A picture
// without a sample gives neutral factors 1, 1, 1.
void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* pixels, float* r, float* g, float* b);
// From the temperature when kelvin >= 0, else from the picture, squared.
void MP_GetWhiteValue(float kelvin, float width, float height, const uint16_t* pixels, float* r, float* g,
                      float* b);

// Fits a size to a megapixel limit by scaling in steps of 0.0001; writes the
// truncated size and the scale, and sets the engine's preview scaling factor.
void MP_FitSizeToMegapixels(float width, float height, float megapixels, float* outWidth, float* outHeight,
                            float* outScale);

// Share of equal pixels of two threshold bitmaps (one byte per pixel, same
// size) as they are and with B turned by 180 degrees. Null bitmaps leave the
// outputs unwritten; an empty size gives 0 for both.
void MP_MT_CalcCongruence180(const uint8_t* bitmapA, const uint8_t* bitmapB, int width, int height, float* same,
                             float* turned);

// Detail score of an RGB48 image weighted by a Grey16 map of the same size;
// 0 for null planes or an image below 3 x 1 pixels.
double MP_MT_ComparePicturesStat(const uint16_t* image, const uint16_t* weights, int width, int height);

// Left-right and top-bottom mirrors, in place, in row bands. A cancel
// request stops the bands at their start.
void MP_MT_MirrorHorizontal(uint16_t* pixels, int width, int height);
void MP_MT_MirrorVertical(uint16_t* pixels, int width, int height);

// How many working copies of an image of width x height x channels bytes
// can be allocated at once (1..64); sizes in 64 bits.
int MP_GetThreadCount32Bit(int width, int height, int channels);
