#pragma once
// Grey16 mask building blocks used outside the mask operators as well: the
// luminance plane, the local-detail measure, the contrast stretch and the
// in-place box blur with a caller's work plane. Every block works in place on
// planes the caller owns, runs by row bands and returns nothing.

#include <cstdint>

struct MP_Params;

// Bands per engine thread of the mask and pre-smoothing jobs.
inline constexpr int g_iJobFactor = 1;

// The band count J of a mask job after the cap by pixel count: at most 8 below
// 250,000 pixels, 12 below 500,000, 16 below 1,000,000, 32 below 1,500,000.
int MP_MaskJobCount(int jobs, int width, int height);

// Luminance (R*Wr + G*Wg + B*Wb) >> 14 with W = trunc(lum * 16384) from the
// block's lumr/lumg/lumb (the engine weights when the block is null). With a
// smoothed source (per-pixel channel weights 0..32767) while the engine's
// pre-smoothing switch is above 0: (R*wr + G*wg + B*wb) >> 15.
void MP_MT_CalcMaskLuminance(const uint16_t* source, const uint16_t* smoothed, uint16_t* luminance, int width,
                             int height, const MP_Params* params);

// The rows [first, end) of such a luminance plane; `smoothed` null selects the
// fixed weights (trunc(lum * 16384) each). Shared with the operators' own
// luminance workers.
void MP_MaskLuminanceRows(const uint16_t* source, const uint16_t* smoothed, uint16_t* luminance, int width,
                          uint32_t first, uint32_t end, uint32_t wr, uint32_t wg, uint32_t wb);
// trunc(weight * 16384) limited to 0..16384.
uint32_t MP_LuminanceWeight14(float weight);

// Local-detail mask of a luminance plane: the weighted 3 x 3 variance about
// the 3 x 3 mean through a power curve set by `contrast`, plus the luminance
// addition of `strength` (-1..1), inverted when `sign` is negative. `jobs` is
// the band count before the cap. Nothing when a plane is null.
void MP_MT_CalcMaskDetail(float contrast, float strength, float sign, int unused, int jobs, int width, int height,
                          const uint16_t* luminance, uint16_t* mask, const MP_Params* params);

// Stretches the plane's range to 0..65532 through MP_MaskStretchTable; a
// constant plane stays as it is (the table becomes 65535 everywhere).
void MP_MT_StretchMask(uint16_t* mask, int width, int height, const MP_Params* params);

// Box blur in place: nothing below radius 1; one pass at exactly 1, two above,
// kernel size trunc(radius); `work` (width x height values) holds the
// intermediate image. Wraps around the left and right border in panorama mode.
void MP_MT_BlurMaskTo(uint16_t* mask, int width, int height, float radius, uint16_t* work);
// The same blur with a work plane of its own and passes of
// ceil(trunc(radius) / passes) (MP_MT_BlurUnsignedShortBufferKernelSize); the
// mask stays unblurred when that plane cannot be had.
void MP_MT_BlurMask(uint16_t* mask, int width, int height, float radius);

// Entry v: the stretched value of mask value v (valid right after a stretch).
extern uint32_t MP_MaskStretchTable[65536];

// The mask write rule: out = min(trunc(v) + luminance addition, 65535),
// 65535 - out when sign is negative. L is the pixel's luminance.
int MP_MaskWriteValue(float v, int luminance, float strength, float sign);
