#pragma once
// Kernel sharpening family: a blur kernel is estimated from the image's
// self-similarity, shaped, and each pixel's luminance (or one channel) is
// divided by its kernel-weighted neighbourhood. This header holds the
// family's job record and shared workers, used by the camera-shake
// operators and by the enlargement's sharpen passes.

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"

inline constexpr int MP_MAX_KS_KERNELSIZE = 50;    // largest kernel radius
inline constexpr int MP_KS_SAMPLING_DIVISOR = 93;  // kernel-estimate grid step divisor
inline constexpr int MP_KS_STRIDE = 2 * MP_MAX_KS_KERNELSIZE + 1;
inline constexpr int MP_KS_ENTRIES = MP_KS_STRIDE * MP_KS_STRIDE;

// Weight table indexed by a detail value: sqrt(i / 65535) * a + (1 - a).
// The key holds the weight a of the table's last fill (-1 before the first).
extern float MP_SharpenWeightTable[65536];
extern float MP_SharpenWeightTableKey;

// Job record of the sharpen family: the frame's fields (size, source,
// destination = the written image, layer method and opacity, geometry row,
// block) and the family's own.
struct MP_SharpenJob : MP_FrameJob {
  int radius = 0;
  int samplingStep = 1;
  float amount = 0.0f;
  float tableWeight = 0.0f;
  float protection = 0.0f;
  float typeMix = 0.0f;
  int channel = 0;
  uint16_t* lum = nullptr;     // luminance or channel plane
  uint16_t* detail = nullptr;  // detail plane
  const uint16_t* smoothed = nullptr;
  float* fkernel = nullptr;    // MP_KS_ENTRIES floats
  int32_t* ikernel = nullptr;  // MP_KS_ENTRIES ints
  int32_t* left = nullptr;     // MP_KS_STRIDE ints, index 50 + dy
  int32_t* right = nullptr;
  uint16_t* planes[6] = {};        // channel and detail planes of the de-blur pass
  const uint16_t* mask = nullptr;  // final-stage mask
};

extern MP_SharpenJob g_SharpenJob;

// The four kernel buffers, checked together: false when any is missing.
struct MP_KSBuffers {
  float* fk = nullptr;
  int32_t* ik = nullptr;
  int32_t* left = nullptr;
  int32_t* right = nullptr;
  bool Allocate();
  ~MP_KSBuffers();
};

// Radius sequence: ri = trunc(r), r *= s while r >= 1.4; n counts distinct ri >= 1.
struct MP_KSSteps {
  int n = 0;
  int steps = 0;
};
MP_KSSteps MP_KS_CountSteps(float r0, float s);

// Constants of the camera-shake radius sequence from the block's rows 0..4:
// start radius r0, step factor s, shaping exponent e and floor f, amount A
// per distinct radius.
struct MP_KSConstants {
  float r0, s, e, f, A;
  MP_KSSteps steps;
};
MP_KSConstants MP_KS_DeriveConstants(const MP_Params* p);

// Kernel radius of a step: at least 1, at most a quarter of either image side
// and the kernel array's radius.
int MP_KS_StepRadius(int ri, int width, int height);

// Walks the radius sequence of k and calls step(ri, kk) for every new
// radius ri >= minRadius; kk counts those calls from 1.
template <class Step>
void MP_KS_ForEachRadius(const MP_KSConstants& k, int minRadius, Step step) {
  float r = k.r0;
  int previous = -1, kk = 0;
  for (int i = 0; i < k.steps.steps; ++i) {
    const int ri = int(r);
    r = r * k.s;
    if (ri == previous || ri < minRadius) continue;
    previous = ri;
    ++kk;
    step(ri, kk);
  }
}

// Private copy of the caller's parameter block: the stages prepare geometry
// rows in the caller's block and restore it from this copy.
class MP_ParamsCopy {
 public:
  explicit MP_ParamsCopy(const MP_Params* params);
  ~MP_ParamsCopy();
  MP_ParamsCopy(const MP_ParamsCopy&) = delete;
  MP_ParamsCopy& operator=(const MP_ParamsCopy&) = delete;
  bool ok() const { return m_copy != nullptr; }
  const MP_Params* get() const { return m_copy; }
  void RestoreTo(MP_Params* params) const;

 private:
  MP_Params* m_copy = nullptr;
};

// Fills MP_SharpenWeightTable with weight a in `tasks` entry bands; records the key.
void MP_KS_FillWeightTable(float a, int tasks);

// Kernel estimate over the rows -R..R (T row bands), or over the linear
// entries (`byEntries`, de-blur pass). The job's radius,
// sampling step, type mix, lum and detail planes and fkernel must be set.
void MP_KS_EstimateKernel(bool byEntries);

// Shapes the float kernel of radius R into the integer kernel and column
// arrays; returns the number of entries kept. `cubeFast`: e == 3 is formed
// as x * x * x.
int MP_KS_ShapeKernel(float* fk, int32_t* ik, int32_t* left, int32_t* right, int R, float e, float f,
                      bool cubeFast);

// One kernel of the radius sequence on g_SharpenJob (planes set): estimate
// (`byEntries` also selects the e == 3 shortcut of the shaping), shaping,
// then the caller's block is restored from `priv` and geometry row 8
// prepared. Returns the entries kept; from 2 on the job holds the amount,
// protection, table weight and the integer kernel of kb.
int MP_KS_BuildKernel(MP_KSBuffers& kb, int R, const MP_KSConstants& k, bool byEntries, int width, int height,
                      MP_Params* params, const MP_ParamsCopy& priv);

// Kernel gain of a plane value v with kernel sum S over weight N.
float MP_KS_Gain(uint32_t v, float S, uint32_t N, float A, float w, float P);

// Workers (rows [iFirstRow, iEndRow); band index iBand of count iUserC).
void MP_MT_SharpenWeightTableWorker(TaskFuncParams t);
void MP_MT_SharpenLuminanceWorker(TaskFuncParams t);
void MP_MT_KernelEstimateRangeWorker(TaskFuncParams t);  // linear entries
void MP_MT_KernelSharpenWorker(TaskFuncParams t);
void MP_MT_KernelSharpenAreaWorker(TaskFuncParams t);
void MP_MT_ExtractChannelWorker(TaskFuncParams t);
void MP_MT_KernelChannelSharpenWorker(TaskFuncParams t);
void MP_MT_KernelChannelSharpenAreaWorker(TaskFuncParams t);

// Final stage of the family's operators: prepares the geometry row and, when
// a layer mode, an opacity below 100 % or an area asks for it, blends the
// destination with the kept source (passes of T x 64 rows, `bands` bands per
// pass, no progress).
void MP_KS_FinalLayerBlend(int width, int height, const uint16_t* kept, uint16_t* dst, MP_Params* params,
                           int layerRow, int geometryRow, int bands);

// Row body of the kernel sharpening workers: `mode` 0 luminance gain on all
// channels, 1 channel gain, 2 channel de-blur; `group` columns per group
// (1 = single columns with the area test).
void MP_KS_SharpenRows(const MP_SharpenJob& j, int y0, int y1, int band, int bands, int group, int mode,
                       bool areas);

int MP_calcPixelKernelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelKernelRGBSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
