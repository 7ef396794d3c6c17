#pragma once
// Kirlian glow: luminous streaks drawn out of the picture's edges. From every
// pixel with enough local contrast a streak walks along the glow direction
// field, carrying the pixel's colour toward a tint while its weight decays;
// all streaks add into a glow image that is added to a smoothed copy of the
// picture and blended with the source.
//
// Rows: 0 smoothing ("Glättung"), 1 length, 2 glow, 3 original, 4 base,
// 5 cohesion, 6 noise, 7 tint colour (entries 2, 3, 4), 8 layer row,
// 9 geometry row. Reads the block's kernel half widths lx. May run in place.

#include <cstdint>

#include "core/taskpool.h"

struct MP_Params;

int MP_calcPixelKirlian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);

// The streak stage on its own. The glow image holds three 32.32 fixed-point
// sums per pixel: integer additions are exact in any order, so the sums do
// not depend on the thread count. The streaks walk over row strips, each
// strip added to by one task at a time (operators/light/streak_strips.h).
struct MP_KirlianStreaks {
  int width = 0;
  int height = 0;
  const uint16_t* picture = nullptr;  // colours the streaks carry
  const uint16_t* field = nullptr;    // direction field
  const int16_t* noise = nullptr;     // x, y per pixel (read only when noise >= 0.001)
  int64_t* glow = nullptr;            // width x height x 3, zeroed by the caller
  float target[3] = {1.0f, 1.0f, 1.0f};
  float decay = 0.99f;
  float startWeight = 0.005f;
  float curvature = 0.0f;
  float directionScale = 0.0f;
  float noiseStrength = 0.0f;
};

// Every streak of the job, progress as start rows are taken; false (the
// sums incomplete) when there is no memory to hand streaks from strip to
// strip or for the packed field codes of bending streaks (8 bytes a pixel).
bool MP_KirlianStreakPasses(const MP_KirlianStreaks& job);

// A fixed-point glow sum as a float.
inline float MP_GlowValue(int64_t v) { return float(double(v) * (1.0 / 4294967296.0)); }
