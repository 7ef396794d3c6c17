#pragma once
// Third-order recursive Gaussian (Young and van Vliet): a causal forward
// pass and an anti-causal backward pass over each line, applied to every
// row and then to every column of a float plane. The cost per sample is the
// same for every sigma.

#include <cstdint>

#include "core/taskpool.h"

// Normalising gain B and the feedback coefficients b0..b3.
struct MP_GaussRecursiveCoefs {
  float B, b0, b1, b2, b3;
};

// Retinex sigmas: table[i] = (i / max(1, n - 1))^2 * (s * 0.5) + 2.
void MP_RetinexScales(float* table, int n, float s);

void MP_CalcGaussRecursiveCoefs(MP_GaussRecursiveCoefs* coefs, float sigma);

// One line of n samples from `in` into `out` (may be the same), with the
// line buffers w1 and w2 of at least n + 3 values each. The recursion keeps
// its state in double precision (see the source).
void MP_GaussRecursiveLine(const float* in, float* out, double* w1, double* w2, int n,
                           const MP_GaussRecursiveCoefs* coefs);
// The same for a line whose samples lie `stride` floats apart.
void MP_GaussRecursiveLineStrided(const float* in, float* out, double* w1, double* w2, int n, int stride,
                                  const MP_GaussRecursiveCoefs* coefs);

// Lines filtered side by side in one go: buffers of a line-stage band.
inline constexpr int MP_GAUSS_LINE_GROUP = 16;
// Values of each of a band's two line buffers for planes of width x height.
uint64_t MP_GaussLineBufferValues(int width, int height);

// Job record of the line worker: one stage of lines.
struct MP_GaussLinesJob {
  int elementStride = 1;  // 1 for rows, width for columns
  int lineLength = 0;     // width for rows, height for columns
  int lineStride = 0;     // width for rows, 1 for columns
  const float* source = nullptr;
  float* destination = nullptr;
  const MP_GaussRecursiveCoefs* coefs = nullptr;
};

// Lines [first, end) of the job in pJob; the band's line buffers w1 and w2
// (MP_GaussLineBufferValues each) in pUserA and pUserB. Lines run in groups
// of adjacent lines side by side, each line with exactly the operations of
// MP_GaussRecursiveLineStrided.
void MP_MT_GaussRecursiveLinesWorker(TaskFuncParams t);
