#pragma once
// The AI operators: pixel operators that run a pre-trained network of a
// model-table slot on the image and blend its result into it with strength,
// layer method and opacity and the local-adjustment areas of a geometry row.
// An empty slot is no error: the blend runs with the source as the result.
//
// The network result lives in a buffer of the operator's own, not in the
// engine scratch buffer: the feature planes of a network run operators that
// regrow that buffer while the network is applied.

#include <cstdint>

#include "mp_params.h"

// Row bands of every AI operator's workers: passes of about threads x 64
// rows, one band per thread; body(first, end) per band.
void MP_AIRunRows(int height, void (*body)(void* job, int first, int end), void* job);

// The blend of the AI operators: c0 = source, m = result * s + (1 - s) * c0,
// then `colourStep` (may be null) on m, the layer method and opacity, and
// the areas of `geometryRow`.
struct MP_AIBlendJob {
  int width, height;
  float strength;
  float opacity;
  int method;
  int geometryRow;
  const uint16_t* source;
  uint16_t* destination;
  const uint16_t* result;
  const MP_Params* params;
  void (*colourStep)(const float* c0, float* m) = nullptr;
  // The per-pixel map of MP_AIMapRows: out from c0 = source and n = result.
  void (*pixelMap)(const float* c0, const float* n, float* out) = nullptr;
};
void MP_AIBlendRows(const MP_AIBlendJob& job);
// Row task over rows [first, end): destination = result * s + (1 - s) * source;
// no areas, no layer method. The caller chooses the bands.
void MP_AIMixRows(const MP_AIBlendJob& job, int first, int end);
// destination = job.pixelMap(source, result); no strength, areas or layer method.
void MP_AIMapRows(const MP_AIBlendJob& job);

// The six-point curve of row `row` (x at even, y at odd places), each y
// times `yMul[k]` (null: 1).
void MP_AICurve(const MP_Params* p, int row, const float* yMul, float* x, float* y);

// The operators of the simple AI scheme, the two-stage and landscape
// operators, micro-detail sharpening, the HDR fusion weights and the
// denoise operators, all with the common operator arguments.
int MP_calcPixelAIJpgArtifacts(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
int MP_calcPixelDeNoiseAIQ1(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

// Depth and sky maps into a Grey16 map of the image size.
int MP_CalcAIDepthMap(float contour, float smoothing, int width, int height, const uint16_t* source,
                      uint16_t* destination, MP_Params* params, int progressStepId, float progressStart,
                      float progressSpan);
int MP_CalcAISkyMap(float contour, int width, int height, const uint16_t* source, uint16_t* destination,
                    MP_Params* params, int progressStepId, float progressStart, float progressSpan);

// Registers every AI operator with the name dispatcher and installs the
// network step of the iterative tone mapping.
void MP_RegisterAIOperators();
