#pragma once
// Pre-smoothing: per-pixel channel weights (the pixel's chromaticity raised to
// a power, smoothed over a neighbourhood and optionally kept sharp where the
// image has detail) that some operators use instead of the fixed luminance
// weights while the engine's pre-smoothing switch is above 0.

#include <cstdint>

#include "core/taskpool.h"

// The switch bits; within a group the highest set bit decides.
struct MP_PrecalcSmoothSettings {
  int passes;            // 0x10..0x80: 1..4 (default 1)
  int exponent;          // 0x100..0x800: 1..4 (0: no weights are written)
  float radiusFraction;  // 0x1000..0x8000: 0.025..0.1 of min(width, height), times p
  float detailFraction;  // 0x10000..0x80000: 0.025..0.1 of min(width, height)
};
MP_PrecalcSmoothSettings MP_DecodePrecalcSmooth(int precalcSmooth);

// Fills `weights` (RGB48 layout, three weights 0..32767 per pixel summing to at
// most 32767) from `source` as the switch says; p is the operator's radius
// slider p[0][0]. The last two arguments are not read. A switch without an
// exponent bit writes nothing (there would be no weights to blur).
void MP_CalcPrecalcSmooth(float p, const uint16_t* source, uint16_t* weights, int width, int height, int unused1,
                          int unused2);

// Frees the work buffers of the pre-smoothing (they grow between calls).
void MP_free_TMcalcColmap();

// Box blur of an RGB48 buffer in P passes of radius r = R / P (each limited to
// width - 1): horizontal from firstSource (first pass) or source into scratch,
// vertical from scratch into source. Window [x - r + 1, x + r], edge pixels
// repeated, fixed-point mean ((s >> 8) * (65536 / 2r)) >> 8. Nothing when the
// scratch is null or r < 1. Returns 0.
int MP_PrecalcSmoothBoxBlur(int R, int passes, int width, int height, const uint16_t* firstSource,
                            uint16_t* source, uint16_t* scratch);

// Job record of the task workers below (pJob of their TaskFuncParams).
struct MP_PrecalcSmoothJob {
  int width, height;
  const uint16_t* source;   // weights: the image; blur: the pass's input
  uint16_t* destination;    // weights: the weights; blur: the pass's output
  const uint16_t* detail;   // detail blend: the stretched detail plane
  const uint16_t* blurred;  // detail blend: the blurred weights
  int exponent;             // weights
  int radius;               // blur
};

// Row bands (weights, horizontal blur, detail blend) and column bands
// (vertical blur).
void MP_MT_PrecalcSmoothWeightsWorker(TaskFuncParams task);
void MP_MT_PrecalcSmoothBlurRowsWorker(TaskFuncParams task);
void MP_MT_PrecalcSmoothBlurColumnsWorker(TaskFuncParams task);
void MP_MT_PrecalcSmoothDetailBlendWorker(TaskFuncParams task);

// Pre-smoothed copy of the source (RGB48 size), had only when `wanted` and
// the engine's pre-smoothing switch is on; null when it cannot be had. Its
// memory is kept for the next copy.
struct MP_SmoothedCopy {
  uint16_t* data = nullptr;
  MP_SmoothedCopy(bool wanted, int width, int height);
  ~MP_SmoothedCopy();
  MP_SmoothedCopy(const MP_SmoothedCopy&) = delete;
  MP_SmoothedCopy& operator=(const MP_SmoothedCopy&) = delete;

 private:
  bool m_shared = false;  // the kept memory, reused by the next copy
};
