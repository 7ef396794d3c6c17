#pragma once
// Non-local-means family: the HD, UHD and U2HD denoisers and the machinery
// that the HD sharpener and the enlargement's sharpen overdrive share with
// them (weight and curve tables, float image, per-channel estimate).

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"

// Job record of the family: the frame's fields (size, source, destination,
// layer method and opacity, block) and the estimate's own.
struct MP_NLMJob : MP_FrameJob {
  float a = 1.0f;  // patch-weight width
  float h = 0.0f;  // filter width
  int K = 1;       // patch radius
  int L = 1;       // search radius
  float* F = nullptr;  // float image: red, green and blue planes of width x height
  float strength = 0.0f;  // sharpen overdrive only
};

// Weight table W[i] = exp(-(i/65535)^2 / h^2), rebuilt by every run.
extern float MP_NLMWeightTable[65536];

// Patch and search radii by quality (HD kernel).
inline constexpr int MP_NLM_QKERNELTAB[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr int MP_MAX_DN_KERNELSIZE = 50;

// h = (1 - (1 - psf)^0.5) * (noisefaktor * 0.27) + 0.000001.
float MP_NLMFilterWidth(float noisefaktor, float psf);
// trunc(p * 9 + 0.1), held to the table's 0..9.
int MP_NLMQuality(float p);

// Workers shared by the family.
void MP_MT_NLMWeightSplineRow2Worker(TaskFuncParams t);  // W and MP_CurveTable, entries
void MP_MT_FloatRGBWorker(TaskFuncParams t);             // rows: source -> F (planes)

// Fresh job of a frame run whose extra scratch holds the float image: the
// run's job fields; filter width h, patch radius K, search radius L.
MP_NLMJob& MP_NLMStartJob(MP_NLMJob& j, const MP_FrameRun& run, float h, int K, int L);

// Weight and curve tables (`tableBands` entry bands), then the job's float
// image (`floatBands` row bands).
void MP_NLMBuildTables(MP_NLMJob& j, int tableBands, int floatBands);

// Per-channel non-local-means estimate of pixel (x, y): the diamond search
// window of radius L, diamond patches of radius K, both cut at the border.
// `excludeSelfInside`: the pixel's own position is left out of the search
// where window and patches lie inside the image (sharpen overdrive).
void MP_NLMEstimate(const MP_NLMJob& job, int x, int y, bool excludeSelfInside,
                    float est[3]);

// Per-channel estimates of every pixel of row y, the same bits as
// MP_NLMEstimate without self exclusion: est[c * width + x]. `scratch`
// holds 4 x width floats.
void MP_NLMRowEstimates(const MP_NLMJob& job, int y, float* est, float* scratch);

// Shared driver of the denoisers and the HD sharpener: variant 0 HD,
// 1 UHD, 2 U2HD, 3 HD sharpening.
int MP_NLMDriver(int variant, int width, int height, uint16_t* src, uint16_t* dst,
                 MP_Params* params);

int MP_calcPixelDeNoiseHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseUHD(int width, int height, uint16_t* src, uint16_t* dst,
                           int srcPixelBytes, int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseU2HD(int width, int height, uint16_t* src, uint16_t* dst,
                            int srcPixelBytes, int dstPixelBytes, MP_Params* params);

void MP_RegisterNLMDenoise();
