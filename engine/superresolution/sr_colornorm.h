#pragma once
// Colour normalisation: every pixel of the result image keeps its channel
// sum and takes the channel ratios of the reference picture at the same
// place, sampled bilinearly.
//
// "The same place" follows the matching's geometry: a doubling puts source
// pixel x on result pixel 2x + 1, so after doublings by the factor f result
// pixel X lies at source position (X + 1) / f - 1 (clamped at 0). Sampling
// the reference anywhere else would shift the colours against the detail by
// one result pixel per doubling.

#include <cstdint>

#include "core/taskpool.h"

// Normalises the render's result image (its working size) against `source`
// (srcW x srcH); reports progressBase + progressRange when done.
void MP_SR_MT_ColorNormalization(const uint16_t* source, int srcW, int srcH, int progressStep, float progressBase,
                                 float progressRange);
void MP_SR_MT_ColorNormalizationWorker(TaskFuncParams p);

// Task count for a result of `pixels` pixels.
int MP_SR_ColorNormalizationTaskCount(int threads, int64_t pixels);
