#pragma once
// Iterative tone mapping: N weak passes over a working image, each a base
// step (the local tone-mapping step or the network of an AI model slot)
// followed by a closing step (soft detail in contrast mode, soft contrast in
// brilliance mode); then the operator's curve masks the result by the
// source luminance, and the layer and area blend gives the output.

#include <cstdint>

#include "mp_params.h"

// Base steps that modules above or beside this family provide. Until one is
// installed its step is left out (the working image stays as it was).
//   local step: (width, height, input, output, 6, 6, block, Grey16 work
//   plane, RGB48 work image) -> 0, or -1 when a work buffer is null;
//   network: applies the network of a loaded model slot to `input` and
//   blends it into `output` by the block's layer row 6 and geometry row 7.
using MP_TMiterLocalStepFn = int (*)(int width, int height, uint16_t* input, uint16_t* output, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params, uint16_t* plane, uint16_t* work);
using MP_TMiterNetworkFn = void (*)(int slot, int width, int height, const uint16_t* input, uint16_t* output,
                                    MP_Params* params);
void MP_SetTMiterLocalStep(MP_TMiterLocalStepFn fn);
void MP_SetTMiterNetwork(MP_TMiterNetworkFn fn);

// The AI base step of model slot `slot`, in place on `image` (a private
// working image): the gradation curve of the block, then the slot's network
// when the slot holds a model and a network evaluation is installed.
void MP_CalcTMiterAIStep(int slot, int width, int height, uint16_t* image, MP_Params* params);

// The common body: brilliance and contrast flags, model 0 (local step),
// 3..6 (AI slots 60..63) or 23..26 (AI slots 70..73).
int MP_CalcTMiter(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                  MP_Params* params, int brilliance, int contrast, int model);

// The curve mask of row 5 over the source luminance, in place on `work`.
void MP_CalcTMiterMask(int width, int height, const uint16_t* source, uint16_t* work, const MP_Params* params);
