#include "superresolution/sr_enhance.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/taskpool.h"
#include "operators/colour/gradation.h"
#include "operators/colour/intensity.h"
#include "operators/denoise/nlm_denoise.h"
#include "operators/frame/nlm_core.h"
#include "operators/sharpen/enlarge_sharpen.h"
#include "operators/sharpen/hd_sharpen.h"
#include "superresolution/sr_timing.h"

namespace {

constexpr MP_OperatorDriver kEngineOperators[SR_OP_COUNT] = {
    &MP_calcPixelDeNoiseHD, &MP_calcPixelHDSharpen,    &MP_calcPixelGradationLagrange, &MP_calcPixelColorIntensity,
    &MP_SR_DeBlurLocal,     &MP_SR_LocalKernelSharpen, &MP_SR_SharpenDownscale,        &MP_SR_SharpenOverdrive,
};
MP_OperatorDriver g_operators[SR_OP_COUNT] = {
    &MP_calcPixelDeNoiseHD, &MP_calcPixelHDSharpen,    &MP_calcPixelGradationLagrange, &MP_calcPixelColorIntensity,
    &MP_SR_DeBlurLocal,     &MP_SR_LocalKernelSharpen, &MP_SR_SharpenDownscale,        &MP_SR_SharpenOverdrive,
};

MP_Params g_params;

// Sets the fields every pass sets and returns the block.
MP_Params* Begin() {
  MP_Params* p = &g_params;
  MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
  p->previewscalingfactor = 1.0f;
  return p;
}

void Curve(MP_Params* p, int row, const float xy[12]) {
  for (int i = 0; i < 12; ++i) p->p[row][i] = xy[i];
}
void Layer(MP_Params* p, int row, float mode, float opacity) {
  p->p[row][0] = mode;
  p->p[row][1] = opacity;
}
void ClearRow(MP_Params* p, int row) { std::memset(p->p[row], 0, sizeof(p->p[row])); }

// The midtone blend curve of the micro-detail and overdrive passes.
constexpr float kMidtones[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

void Call(SRPassOperator op, uint16_t* src, uint16_t* dst, int w, int h, MP_Params* p) {
  // The operators report a failed work buffer by -1 and leave the image as it
  // was; the enlargement goes on with it.
  g_operators[op](w, h, src, dst, 6, 6, p);
}

}  // namespace

void MP_SR_SetPassOperator(SRPassOperator op, MP_OperatorDriver driver) {
  if (op < 0 || op >= SR_OP_COUNT) return;
  g_operators[op] = driver != nullptr ? driver : kEngineOperators[op];
}

MP_OperatorDriver MP_SR_GetPassOperator(SRPassOperator op) {
  return op >= 0 && op < SR_OP_COUNT ? g_operators[op] : nullptr;
}

MP_Params* MP_SR_RenderParams() { return &g_params; }
void MP_SR_ClearRenderParams() { std::memset(&g_params, 0, sizeof(g_params)); }

void MP_SR_DenoisePrePass(uint16_t* image, int w, int h, float artifacts) {
  const double start = MP_GetTicks();
  MP_Params* p = Begin();
  p->p[0][0] = artifacts * 0.2f;
  p->p[1][0] = 0.223f;
  constexpr float full[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
  Curve(p, 2, full);
  Layer(p, 3, 0.0f, 100.0f);
  ClearRow(p, 4);
  Call(SR_OP_DeNoiseHD, image, image, w, h, p);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_DeNoise, ms);
  MP_Log("%11.4f ms DeNoise\r\n", ms);
}

float MP_SR_MicroDetailStrength(float c) { return (powf(c, 1.8f) + c + powf(c, 2.5f)) / 3.0f; }

void MP_SR_MicroDetailPass(uint16_t* image, int w, int h, float contrast) {
  const double start = MP_GetTicks();
  MP_Params* p = Begin();
  p->p[0][0] = MP_SR_MicroDetailStrength(contrast);
  p->p[1][0] = 0.112f;
  Curve(p, 2, kMidtones);
  Layer(p, 3, 0.0f, 100.0f);
  ClearRow(p, 4);
  Call(SR_OP_HDSharpen, image, image, w, h, p);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_Microdetail, ms);
  MP_Log("%11.4f ms Contrast - %f \r\n", ms, double(p->p[0][0]));
}

void MP_SR_ToneCurve(float tone, float y[4]) {
  const float d = (tone - 0.5f) * 2.0f;
  if (d < 0.0f) {
    y[0] = 0.2f + 0.15f * d;
    y[1] = 0.4f + 0.24f * d;
    y[2] = 0.6f + 0.26f * d;
    y[3] = 0.8f + 0.19f * d;
  } else {
    y[0] = 0.2f + 0.16f * d;
    y[1] = 0.4f + 0.21f * d;
    y[2] = 0.6f + 0.19f * d;
    y[3] = 0.8f + 0.14f * d;
  }
}

void MP_SR_TonePass(uint16_t* image, int w, int h, float tone) {
  const double start = MP_GetTicks();
  MP_Params* p = Begin();
  float y[4];
  MP_SR_ToneCurve(tone, y);
  const float curve[12] = {0.0f, 0.0f, 0.2f, y[0], 0.4f, y[1], 0.6f, y[2], 0.8f, y[3], 1.0f, 1.0f};
  Curve(p, 0, curve);
  Layer(p, 1, 0.0f, 100.0f);
  ClearRow(p, 2);
  Call(SR_OP_GradationLagrange, image, image, w, h, p);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_Brightness, ms);
  MP_Log("%11.4f ms Brightness\r\n", ms);
}

void MP_SR_ColorPass(uint16_t* src, uint16_t* dst, int w, int h, float saturation) {
  const double start = MP_GetTicks();
  MP_Params* p = Begin();
  p->p[0][0] = saturation;
  constexpr float curve[12] = {0.0f, 0.5f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 0.5f};
  Curve(p, 1, curve);
  Layer(p, 2, 0.0f, 100.0f);
  ClearRow(p, 3);
  Call(SR_OP_ColorIntensity, src, dst, w, h, p);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_Color, ms);
  MP_Log("%11.4f ms Color: %f \r\n", ms, double(saturation));
}

void MP_SR_DeBlurPass(uint16_t* image, int w, int h, int it, int n, float* sharpen, int subpixel) {
  const double start = MP_GetTicks();
  const bool keep = MP_UI_GetKeepBuffers() != 0;
  if (n < 1) n = 1;
  if (!keep && n == 1) *sharpen = powf(*sharpen, 1.55f);
  constexpr float kOff[6] = {1.0f, 0.88f, 0.93f, 0.96f, 0.98f, 0.99f};
  constexpr float kOn[6] = {1.0f, 0.8f, 0.86f, 0.91f, 0.95f, 0.98f};
  const float k = subpixel >= 0 && subpixel <= 5 ? (keep ? kOn : kOff)[subpixel] : 1.0f;
  const float f = float(it) / float(n);
  MP_Params* p = Begin();
  p->p[0][0] = keep ? powf(0.18f, 0.54f * f + 1.0f) : powf(0.25f, 0.9f * f + 1.0f);
  p->p[1][0] = 0.0f;
  p->p[2][0] = powf(*sharpen, k) / sqrtf(float(n)) * (keep ? 1.6f : 1.2f);
  p->p[3][0] = keep ? 0.0f : 0.5f;
  p->p[4][0] = subpixel != 0 ? 0.75f : 0.5f;
  p->p[5][0] = keep ? 0.75f : 0.87f;
  p->p[6][0] = 0.5f;
  Layer(p, 7, 33.0f, 100.0f);
  ClearRow(p, 8);
  Call(SR_OP_DeBlurLocal, image, image, w, h, p);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_DeblurSharpen, ms);
  MP_Log("%11.4f ms DeBlur/Local (Px:%f, Str:%f) \r\n", ms, double(p->p[0][0]), double(p->p[2][0]));
}

void MP_SR_LocalKernelPasses(uint16_t* image, int w, int h, int count, float amount) {
  for (int K = count; K >= 1; --K) {
    const double start = MP_GetTicks();
    MP_Params* p = Begin();
    p->p[0][0] = float(K - 1) * 0.0625f;
    p->p[1][0] = amount;
    p->p[2][0] = 0.87f;
    p->p[3][0] = 0.5f;
    Layer(p, 4, 33.0f, 100.0f);
    ClearRow(p, 5);
    Call(SR_OP_LocalKernelSharpen, image, image, w, h, p);
    const double ms = MP_GetElapsedMs(start);
    MP_SR_AddTime(SR_T_DeblurSharpen, ms);
    MP_Log("%11.4f ms LocalKernelSharpen (%d/%d) - LocalKernel: %d \r\n", ms, w, h, K);
  }
}

void MP_SR_DownscaleSharpen(uint16_t* image, int W, int H, float sharpen) {
  const double start = MP_GetTicks();
  MP_Params* p = Begin();
  p->p[0][0] = 0.15f;
  p->p[1][0] = 0.0f;
  p->p[2][0] = sharpen * 0.5f;
  p->p[3][0] = 0.5f;
  p->p[4][0] = 0.25f;
  p->p[5][0] = 0.75f;
  p->p[6][0] = 1.0f;
  Layer(p, 7, 33.0f, 100.0f);
  ClearRow(p, 8);
  Call(SR_OP_SharpenDownscale, image, image, W, H, p);
  MP_Log("%11.4f ms Sharpen (downscale, sharpen %f)\r\n", MP_GetElapsedMs(start), double(sharpen));
}

void MP_SR_OverdrivePass(uint16_t* image, int W, int H, float sharpen, int mode) {
  const double start = MP_GetTicks();
  MP_Params* p = Begin();
  if (mode == 1 || mode == 2) {
    p->p[0][0] = mode == 1 ? powf(sharpen, 0.75f) : powf(sharpen, 0.6f) * 1.33f;
    p->p[1][0] = mode == 1 ? 0.0f : 0.112f;
    Curve(p, 2, kMidtones);
    Layer(p, 3, 0.0f, 100.0f);
    ClearRow(p, 4);
    Call(SR_OP_SharpenOverdrive, image, image, W, H, p);
  }
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_DeblurSharpen, ms);
  MP_Log("%11.4f ms Sharpen Overdrive: %d (%f) \r\n", ms, mode, double(p->p[0][0]));
}
