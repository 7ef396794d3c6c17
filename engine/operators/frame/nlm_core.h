#pragma once
// Non-local means, shared by the denoise and sharpen families: weight and
// curve tables, the float image, the per-channel and luminance estimates and
// the drivers of the HD, UHD and U2HD denoisers, the HD sharpener and the
// luminance forms; the enlargement's sharpen overdrive uses the estimate.

#include <cstdint>

#include "core/taskpool.h"
#include "framework/operator_args_view.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"

// Job record of the family: the frame's fields (size, source, destination,
// layer method and opacity, block) and the estimate's own.
struct MP_NLMJob : MP_FrameJob {
  float a = 1.0f;  // patch-weight width
  float h = 0.0f;  // filter width
  int K = 1;       // patch radius
  int L = 1;       // search radius
  // Float image: red, green and blue planes of width x height; the
  // luminance forms add the luminance as a fourth plane and measure their
  // patch distances on it alone.
  float* F = nullptr;
  int planes = 3;         // 3: per-channel distances; 4: luminance distances
  int curveRow = 2;       // spline row of the curve table
  float strength = 0.0f;  // sharpen overdrive only
};

// Weight table W[i] = exp(-(i/65535)^2 / h^2), rebuilt by every run.
extern float MP_NLMWeightTable[65536];

// Patch and search radii by quality (HD kernel).
inline constexpr int MP_NLM_QKERNELTAB[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr int MP_MAX_DN_KERNELSIZE = 50;

// h = (1 - (1 - psf)^0.5) * (noisefaktor * factor) + 0.000001; the factor is
// 0.27 for the per-channel forms and 0.09 for the luminance forms.
float MP_NLMFilterWidth(float noisefaktor, float psf, float factor = 0.27f);
// trunc(p * 9 + 0.1), held to the table's 0..9.
int MP_NLMQuality(float p);
// U2HD search radius trunc(p * 49 + 1 + 0.001), p held to 0..1 (1..50).
int MP_NLMU2HDSearchRadius(float p);

// Workers of the estimate. The table worker fills entries [first, end) of W
// and of MP_CurveTable from the spline row of the job's curveRow (row 2 for
// a row outside the block).
void MP_MT_NLMWeightSplineWorker(TaskFuncParams t);
void MP_MT_FloatRGBWorker(TaskFuncParams t);   // rows: source -> F (three planes)
void MP_MT_FloatRGBLWorker(TaskFuncParams t);  // rows: source -> F (three planes and L)

// Fresh job of a frame run whose extra scratch holds the float image: the
// run's job fields; filter width h, patch radius K, search radius L.
MP_NLMJob& MP_NLMStartJob(MP_NLMJob& j, const MP_FrameRun& run, float h, int K, int L);

// Weight and curve tables (`tableBands` entry bands, curve of the job's
// curveRow), then the job's float image (`floatBands` row bands; with the
// luminance plane when the job has four planes).
void MP_NLMBuildTables(MP_NLMJob& j, int tableBands, int floatBands);

// Per-channel non-local-means estimate of pixel (x, y): the diamond search
// window of radius L, diamond patches of radius K, both cut at the border.
// `excludeSelfInside`: the pixel's own position is left out of the search
// where window and patches lie inside the image (sharpen overdrive).
void MP_NLMEstimate(const MP_NLMJob& job, int x, int y, bool excludeSelfInside, float est[3]);

// Per-channel estimates of every pixel of row y, the same bits as
// MP_NLMEstimate without self exclusion: est[c * width + x]. `scratch`
// holds 4 x width floats.
void MP_NLMRowEstimates(const MP_NLMJob& job, int y, float* est, float* scratch);

// Per-channel estimates of the pixels of row y whose search window and
// patches lie inside the image, the same bits as MP_NLMEstimate with
// `excludeSelfInside` (the sharpen overdrive): est[c * width + x] for x in
// [*x0, *x1). False (nothing written) for a row that has no such pixels.
// `scratch` holds 4 x width floats.
bool MP_NLMInsideRowEstimates(const MP_NLMJob& job, int y, float* est, float* scratch, int* x0, int* x1);

// The per-channel forms: search and patch radii, pass length and last step.
enum class MP_NLMVariant : uint8_t {
  HD,         // K by quality, L = q + 1
  UHD,        // K = 2, L = q + 11
  U2HD,       // K = 2, L from the slider
  HDSharpen,  // the HD radii; color0 + v * (color0 - estimate) as the last step
};

// Where an operator's table places the strength and the quality every form
// reads, and its layer and areas rows.
struct MP_NLMArgs {
  MP_ArgSlot strength, quality;
  int layerRow, areasRow;
};
template <const auto& Table>
consteval MP_NLMArgs MP_NLMArgsOf() {
  return {MP_SlotOf<Table, "strength">(), MP_SlotOf<Table, "quality">(), MP_ArgView<Table>::LayerRow(),
          MP_ArgView<Table>::AreasRow()};
}

// Driver of the per-channel denoisers and the HD sharpener.
int MP_NLMDriver(MP_NLMVariant variant, const MP_NLMArgs& named, int width, int height, uint16_t* src,
                 uint16_t* dst, MP_Params* params);

// Luminance forms: one weight per search position from the luminance
// patches, applied to all three channels.
enum class MP_NLMLumKind : uint8_t {
  HD,      // K by quality, L = q + 1
  IterHD,  // K = 1, L = q + 1
  UHD,     // K = 2, L = q + 11, passes times max(1, L / 8)
  U2HD,    // K = 2, L from the slider, passes times max(1, L / 8)
};
struct MP_NLMLumForm {
  MP_NLMLumKind kind;
  bool sharpen;  // c0 + 1.2 (c0 - mean) instead of the mean
  int curveRow, layerRow, geometryRow;
  MP_NLMArgs args;
};
// The form of the operator with table `Table`: its mask curve, layer and
// areas rows, strength and quality.
template <const auto& Table>
consteval MP_NLMLumForm MP_NLMLumFormOf(MP_NLMLumKind kind, bool sharpen) {
  using View = MP_ArgView<Table>;
  return {
      kind, sharpen, View::template Row<"masking">(), View::LayerRow(), View::AreasRow(), MP_NLMArgsOf<Table>()};
}
// Patch radius K, search radius L and pass multiplier M of a form.
void MP_NLMLumRadii(MP_NLMLumKind kind, float quality, int* K, int* L, int* M);
// Engine scratch bytes of a luminance core run that keeps `reserved` bytes
// of its caller after the float buffer (see MP_NLMLumDriver); 0 when the
// size overflows. A caller that places an image there requests this size
// first, so that the core's own request does not move the buffer.
uint64_t MP_NLMLumScratchBytes(int width, int height, uint64_t reserved);
// Offset of the reserved bytes: the float buffer's size, whole cache lines.
uint64_t MP_NLMLumFloatBytes(int width, int height);
// The luminance core: tables, float buffer and passes, the workers writing
// `target` (the destination or an intermediate image). The engine scratch
// starts with the float buffer (16 bytes per pixel); `reserved` bytes of
// the caller follow it before the task buffers. MP_SUCCESS, MP_OUTOFMEMORY
// (nothing written) or MP_ZEROPOINTER.
int MP_NLMLumDriver(const MP_NLMLumForm& form, int width, int height, const uint16_t* src, uint16_t* target,
                    MP_Params* params, uint64_t reserved = 0);
