#pragma once
// Big pattern matching: texture at a larger scale than the 2x2 patches.
// For every chosen block size and source picture the result image is walked
// in a grid of square blocks; each block with enough contrast is matched
// against every block of the source, and the best ones are laid over the
// result with weights. Each result pixel then takes the brightness of the
// weighted average and keeps its own hue and saturation.

#include <cstdint>

#include "core/taskpool.h"

// The whole step on the render's result image.
void MP_SR_ApplyBigPatterns();
// One half-size r on one source picture; accumulates into sum and weight
// (three values per result pixel each).
void MP_SR_CalcBigPatternMatching(int r, const uint16_t* source, int sw, int sh, uint32_t* sum, uint16_t* weight);
void MP_SR_BigPatternWorker(TaskFuncParams p);

// Block step of half-size r for the global-step mode (any other mode keeps
// `previous`).
int MP_SR_BigPatternStep(int mode, int r, int previous);
