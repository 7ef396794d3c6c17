#pragma once
// The pop-art family: a colour is turned to hue, saturation and value, its
// hue turned and its saturation pushed, and turned back.
// Popart: the image as n x n shrunken panels, each in its own hue, with a
// posterized luminance. Psycho: every pixel's hue turns with its luminance,
// mixed with the pixel by a curve over the luminance. The Ryb variants turn
// the hue on the red-yellow-blue wheel.
//
// Rows go to the scratch buffer first, so all four may run in place.

#include <cstdint>

struct MP_Params;

// Rows: 0 panels per side, 1 hue shift, 2 saturation shift, 3 hue spread,
// 4 posterize step, 5 layer row, 6 geometry row.
int MP_calcPixelPopart(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);
int MP_calcPixelRybPopart(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);

// Rows: 0 hue shift, 1 saturation shift, 2 hue turns per luminance,
// 3 strength curve over the luminance, 4 layer row, 5 geometry row.
int MP_calcPixelPsycho(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);
int MP_calcPixelRybPsycho(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
