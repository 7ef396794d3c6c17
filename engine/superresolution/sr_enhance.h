#pragma once
// Enhancement and sharpening passes of the render: ordinary engine operators
// run in place with parameter blocks of the render's own. Denoise,
// micro-detail, tone and colour on the source before the first doubling;
// de-blur and local-kernel sharpening on the input of every doubling; a
// sharpen for reductions or the overdrive with local-kernel sharpening on
// the finished image.

#include <cstdint>

#include "mp_params.h"
#include "mp_types.h"

// The operators the passes call, replaceable for tests (null restores the
// engine's operator).
enum SRPassOperator : int {
  SR_OP_DeNoiseHD,
  SR_OP_HDSharpen,
  SR_OP_GradationLagrange,
  SR_OP_ColorIntensity,
  SR_OP_DeBlurLocal,
  SR_OP_LocalKernelSharpen,
  SR_OP_SharpenDownscale,
  SR_OP_SharpenOverdrive,
  SR_OP_COUNT
};
void MP_SR_SetPassOperator(SRPassOperator op, MP_OperatorDriver driver);
MP_OperatorDriver MP_SR_GetPassOperator(SRPassOperator op);

// The render's parameter block, reused by every pass; a field a pass does
// not set keeps what an earlier pass gave it. Cleared at the start of a render.
MP_Params* MP_SR_RenderParams();
void MP_SR_ClearRenderParams();

// Pre-passes on the work image (w x h).
void MP_SR_DenoisePrePass(uint16_t* image, int w, int h, float artifacts);
float MP_SR_MicroDetailStrength(float contrast);
void MP_SR_MicroDetailPass(uint16_t* image, int w, int h, float contrast);
// Inner knot values y1..y4 of the tone curve (x = 0.2 .. 0.8, ends 0 and 1).
void MP_SR_ToneCurve(float tone, float y[4]);
void MP_SR_TonePass(uint16_t* image, int w, int h, float tone);
// Colour intensity from `src` into `dst` (the same buffer for the pre-pass).
void MP_SR_ColorPass(uint16_t* src, uint16_t* dst, int w, int h, float saturation);

// De-blur of the input of doubling it of n. With keep-buffers mode off and
// n = 1, *sharpen is first replaced by sharpen^1.55 for the rest of the render.
void MP_SR_DeBlurPass(uint16_t* image, int w, int h, int it, int n, float* sharpen, int subpixel);
// Local-kernel passes K = count .. 1 with the strength `amount`.
void MP_SR_LocalKernelPasses(uint16_t* image, int w, int h, int count, float amount);
// Final passes on the result image (W x H).
void MP_SR_DownscaleSharpen(uint16_t* image, int W, int H, float sharpen);
void MP_SR_OverdrivePass(uint16_t* image, int W, int H, float sharpen, int mode);
