#pragma once
// Lens operators: focus (a luminance-guided blur outside a sharp zone),
// tilt-shift with tilt colour and tilt gamma (effects growing with the
// distance from a line), bokeh blur and bokeh light (shape-weighted
// highlights).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelFocus(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);
int MP_calcPixelTiltShift(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTiltColor(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTiltGamma(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);

int MP_calcPixelBokehBlur(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelBokehLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

// The largest kernel radius of the kernel-shape rows (lx holds rows -500..500).
inline constexpr int MP_LENS_MAX_RADIUS = MP_MAX_KERNEL_HEIGHT;

// Kernel radius and sampling step from a slider radius: the step grows with
// the radius (loopstep + radius / trunc(cpu multiplier), the multiplier's
// integer part taken as at least 1), the radius is limited to 500, reduced
// to a multiple of the step and at least 1.
struct MP_LensKernel {
  int radius;
  int step;
};
MP_LensKernel MP_LensKernelFor(int radius, const MP_Params* params);

// Visits the kernel offsets (kx, ky) of pixel (x, y): rows -r, -r + step, ...
// up to r, columns -L, -L + step, ... up to L with L the half width lx of
// the row; offsets before the first row or column are skipped by steps,
// those past the last are dropped.
template <class F>
inline void MP_ForKernelOffsets(int x, int y, int width, int height, const MP_LensKernel& k,
                                const MP_Params* params, F&& f) {
  int ky = -k.radius;
  while (y + ky < 0) ky += k.step;
  const int ky2 = y + k.radius < height - 1 ? k.radius : height - 1 - y;
  for (; ky <= ky2; ky += k.step) {
    int L = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
    L = L < 0 ? 0 : (L > MP_LENS_MAX_RADIUS ? MP_LENS_MAX_RADIUS : L);
    int kx = -L;
    while (x + kx < 0) kx += k.step;
    const int kx2 = x + L < width - 1 ? L : width - 1 - x;
    for (; kx <= kx2; kx += k.step) f(kx, ky);
  }
}
