#pragma once
// The colour wheel (a position in the unit square <-> a colour) and the
// direction table (a coarse RGB colour -> its direction, packed in one int).
//
// Wheel: the inscribed disc of the unit square, (0.5, 0.5) at the centre, y
// growing downwards. Hue 0 (red) lies straight up, 90 to the right; white at
// the centre through the strongest colours half way out to black at the rim.

#include <cstdint>

// Colour at wheel position (x, y); black outside the disc.
void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue);
// Wheel position (multiples of 1/256) whose colour is closest to the given one:
// a coarse search on every fourth position, then a fine one around the best.
void MP_ColorWheelFromRGB(float red, float green, float blue, float* x, float* y);

// Entry (a, b, c) at (a * 32 + b) * 32 + c for a, b, c in 0..31: the direction
// of the colour (a, b, c) as three bytes 0..254, d1 in bits 16-23, d2 in bits
// 8-15, d3 in bits 0-7. Index it with the top five bits of each channel.
inline constexpr int MP_DIRECTION_TABLE_SIZE = 32 * 32 * 32;
extern uint32_t MP_DirectionTable[MP_DIRECTION_TABLE_SIZE];
// Fills MP_DirectionTable (engine start-up).
void MP_CalcDirectionTable();
