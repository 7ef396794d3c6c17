#pragma once
// Geometry correction of a developed RAW image in one resampling: lens
// distortion, perspective, rotation, scale, trapezoid and stretch, aspect
// and shift, with an optional search for the smallest magnification whose
// border maps inside the source.

#include <cstdint>

#include "mp_params.h"

// The derived values of one call (single precision).
struct MP_RawGeometry {
  float W, H;
  bool distort;
  bool pincushion;  // lensDistortion > 0.5
  float D, g;
  float pv, ph;
  float theta0;
  float scale;
  float E;
  float sx, sy;
  float cx, cy;
  float t[4];
};

// Derives the values from the arguments, each held to 0..1 (scale: `scale` + 1).
MP_RawGeometry MP_RawGeometryFromParams(const MP_Params* params, int width, int height);

// The source position (X, Y) of the output pixel (x, y).
void MP_RawGeometryMap(const MP_RawGeometry& g, float x, float y, float* X, float* Y);

// The automatic fit: the last scale of the 20-step halving search from 5.01
// at which every border pixel of the output maps inside the source.
float MP_RawGeometryFitScale(const MP_RawGeometry& g, int width, int height);

// Whether every border pixel maps inside the source at `scale`.
bool MP_RawGeometryBorderInside(MP_RawGeometry g, float scale, int width, int height);

int MP_calcPixelRAWGeometry(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
