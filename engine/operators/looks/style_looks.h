#pragma once
// Style looks: photographic looks built as fixed chains of other operators
// on a private work image, combined with the source by the look's own layer
// row and areas at the end.
//
//   look          value rows                                   layer  geometry
//   Buttercream   strength, luminance, grain, tint colour (3)  4      5
//   Holga         strength, luminance, grain, centre (3)       4      5
//   Orton         strength, luminance, grain                   3      4
//   Lomo          strength, luminance, grain, centre (3)       4      5
//   Dragan        strength, luminance, enhancement, bleach     4      5
//   LithPrint     strength, luminance, grain, tone colour (3)  4      5
//   Infrared      strength, luminance, grain                   3      4
//   HighKey       tone lift, local contrast, colour, fine, wash 5     6
//   LowKey        tone lowering, local contrast, colour, fine  4      5
//   Cross         red, green, blue balance, luminance, grain,  6      7
//                 border light
//   IndianSummer  hue shift, value shift, saturation shift,    5      6
//                 grain, glow
//
// A stage that fails gives MP_OUTOFMEMORY with the destination untouched;
// the caller's rows are as they were.

#include <cstdint>

#include "mp_params.h"

#define MP_LOOK_DRIVER(name)                                                                          \
  int name(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes, \
           MP_Params* params)

MP_LOOK_DRIVER(MP_calcPixelStyleButtercream);
MP_LOOK_DRIVER(MP_calcPixelStyleHolga);
MP_LOOK_DRIVER(MP_calcPixelStyleOrton);
MP_LOOK_DRIVER(MP_calcPixelStyleLomo);
MP_LOOK_DRIVER(MP_calcPixelStyleDragan);
MP_LOOK_DRIVER(MP_calcPixelStyleLithPrint);
MP_LOOK_DRIVER(MP_calcPixelStyleInfrared);
MP_LOOK_DRIVER(MP_calcPixelStyleHighKey);
MP_LOOK_DRIVER(MP_calcPixelStyleLowKey);
MP_LOOK_DRIVER(MP_calcPixelStyleCross);
MP_LOOK_DRIVER(MP_calcPixelStyleIndianSummer);

// The Indian summer hue shift of one pixel (k: strength; dv, ds: value and
// saturation shifts).
void MP_IndianSummerPixel(const uint16_t* s, uint16_t* d, float k, float dv, float ds);
