#pragma once
// Colour normalisation: every pixel of the result image keeps its channel
// sum and takes the channel ratios of the reference picture at the same
// place, sampled bilinearly.
//
// "The same place" follows the matching's geometry: a doubling lets source
// pixel x cover result pixels 2x and 2x + 1 (the patches' own geometry, for
// flat and detailed blocks alike), so after doublings by the factor f result
// pixel X lies at source position (X + 0.5) / f - 0.5 (clamped at 0).
// Sampling the reference anywhere else shifts the colours against the
// detail, which shows as coloured fringes along edges.

#include <cstdint>

#include "core/taskpool.h"

// Normalises the render's result image (its working size) against `source`
// (srcW x srcH); reports progressBase + progressRange when done.
void MP_SR_MT_ColorNormalization(const uint16_t* source, int srcW, int srcH, int progressStep, float progressBase,
                                 float progressRange);
void MP_SR_MT_ColorNormalizationWorker(TaskFuncParams p);

// Doublings are normalised eight pixels at a time with AVX2 where the
// processor level allows it; the result is the same.

// Task count for a result of `pixels` pixels.
int MP_SR_ColorNormalizationTaskCount(int threads, int64_t pixels);
