#pragma once
// Local tone mapping: eleven operators and the local base step of the
// iterative tone mapping share one design. Each compares a pixel's luminance
// with an edge-preserving weighted neighbourhood (a neighbour weighs its
// kernel weight times 1 / (|L - L1| / 65535 + 0.001)), turns the comparison
// into a toned colour by the operator's own step, then damps bright colours,
// compresses the darks, protects edges and mixes with the source by the
// gradation curve `masking`. Arguments: `radius` (r0 = trunc(radius * 500 *
// preview scale * unit multiplier), at most 500), `intensity` (the
// strength), `lightCompression`, `masking`, the layer row and `areas`.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelTMmeandiff(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMmeanlog(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMmeanlin(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMmeanexp(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMfattal(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
int MP_calcPixelTMintense(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMgradlum(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMconstgradlum(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMsigmoid(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelTMlummeangrad(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);

// The local base step of the iterative tone mapping, in the caller's two
// buffers (luminance plane w x h, work copy RGB48); source and destination
// may be the same image. Reports no progress. Returns MP_SUCCESS, or -1 when
// a buffer is null (nothing written).
int MP_CalcTMiterLocalStep(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params, uint16_t* plane, uint16_t* work);

// Which worker runs: Auto chooses as the drivers do (blend worker when a
// blend is needed, the radius-1 worker at radius 1, else the general one);
// the others force one, so tests can compare the workers on one image.
enum class MP_TMLocalWorker : uint8_t { Auto, General, Radius1 };
void MP_SetTMLocalWorker(MP_TMLocalWorker worker);
