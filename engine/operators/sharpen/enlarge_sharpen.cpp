// Sharpening passes of the super-resolution enlargement.
#include "operators/sharpen/enlarge_sharpen.h"

#include <immintrin.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/presmooth.h"
#include "framework/mask_blocks.h"
#include "operators/frame/entry_check.h"
#include "mp_types.h"
#include "operators/frame/nlm_core.h"
#include "operators/sharpen/kernel_sharpen.h"
#include "operators/sharpen/local_kernel_sharpen.h"
#include "operators/frame/driver_frame.h"
#include "framework/operator_args_view.h"
#include "operators/sharpen/hd_sharpen_args.h"
#include "operators/sharpen/kernel_sharpen_args.h"
#include "operators/sharpen/local_kernel_sharpen_args.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"

int MP_SR_ChannelBands(int T, int64_t N) {
  if (T > 8 && N < 300000) return 8;
  if (T > 12 && N < 600000) return 12;
  if (T > 16 && N < 1200000) return 16;
  if (T > 32 && N < 2400000) return 32;
  return T;
}

int MP_SR_DetailBands(int T, int64_t N) {
  if (T > 8 && N < 250000) return 8;
  if (T > 12 && N < 500000) return 12;
  if (T > 16 && N < 1000000) return 16;
  if (T > 32 && N < 1500000) return 32;
  return T;
}

void MP_SR_DetailRows(const uint16_t* plane, uint16_t* out, int w, int h, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    const uint16_t* r0 = plane + int64_t(y > 0 ? y - 1 : 0) * w;
    const uint16_t* r1 = plane + int64_t(y) * w;
    const uint16_t* r2 = plane + int64_t(y + 1 < h ? y + 1 : h - 1) * w;
    for (int x = 0; x < w; ++x) {
      const int xl = x > 0 ? x - 1 : 0, xr = x + 1 < w ? x + 1 : w - 1;
      const int v = r1[x];
      const int S = std::abs(v - r0[xl]) + std::abs(v - r0[x]) + std::abs(v - r0[xr]) + std::abs(v - r1[xl]) +
                    std::abs(v - r1[xr]) + std::abs(v - r2[xl]) + std::abs(v - r2[x]) + std::abs(v - r2[xr]);
      out[int64_t(y) * w + x] = uint16_t(MP_SqrtIntTable[S / 8]);
    }
  }
}

void MP_SR_MidtoneDetailMixRows(const uint16_t* kept, uint16_t* dst, const uint16_t* mask, int width, int y0,
                                int y1) {
  for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i) {
    const uint16_t* o = kept + 3 * i;
    uint16_t* d = dst + 3 * i;
    const int l = (int(o[0]) + int(o[1]) + int(o[2])) / 3;
    const int u = MP_MinI(std::abs(l - 32767), 32767);
    const int mid = 32767 - u;
    const int w = (mid * int(MP_MaskStretchTable[mask[i]] >> 1)) >> 15;
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(((32767 - w) * int(o[c]) + w * int(d[c])) >> 15);
  }
}

void MP_SR_MidtoneMixRows(const uint16_t* kept, uint16_t* dst, const uint16_t* mask, int width, int y0, int y1) {
  for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i) {
    const uint16_t* op = kept + 3 * i;
    uint16_t* dp = dst + 3 * i;
    const float o[3] = {float(op[0]) * MP_U16_TO_FLOAT, float(op[1]) * MP_U16_TO_FLOAT,
                        float(op[2]) * MP_U16_TO_FLOAT};
    const float m = float(mask[i]) * MP_U16_TO_FLOAT;
    const float t = 0.5f - (o[1] + o[0] + o[2]) * 0.333f;
    const float mid = 1.0f - 2.0f * MP_Fabs(t);
    for (int c = 0; c < 3; ++c) {
      const float d = float(dp[c]) * MP_U16_TO_FLOAT;
      dp[c] = uint16_t(int(((1.0f - m) * o[c] + m * ((1.0f - mid) * o[c] + mid * d)) * 65535.0f));
    }
  }
}

void MP_SR_DetailMixRows(const uint16_t* kept, uint16_t* dst, const uint16_t* mask, int width, int y0, int y1) {
  for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i) {
    const float m = float(mask[i]) * MP_U16_TO_FLOAT;
    for (int c = 0; c < 3; ++c)
      dst[3 * i + c] = uint16_t(int((1.0f - m) * float(kept[3 * i + c]) + m * float(dst[3 * i + c])));
  }
}

namespace {

const MP_SharpenJob& SJob(const TaskFuncParams& t) { return *static_cast<const MP_SharpenJob*>(t.pJob); }

void SharpenDetailWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = SJob(t);
  MP_SR_DetailRows(j.lum, j.detail, j.width, j.height, int(t.iFirstRow), int(t.iEndRow));
}

void MP_MT_SplitChannelsWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = SJob(t);
  for (int64_t i = int64_t(t.iFirstRow) * j.width; i < int64_t(t.iEndRow) * j.width; ++i)
    for (int c = 0; c < 3; ++c) j.planes[c][i] = j.source[3 * i + c];
}

void MP_MT_ChannelDetailsWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = SJob(t);
  for (int c = 0; c < 3; ++c)
    MP_SR_DetailRows(j.planes[c], j.planes[c + 3], j.width, j.height, int(t.iFirstRow), int(t.iEndRow));
}

void MidtoneDetailMixWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = SJob(t);
  MP_SR_MidtoneDetailMixRows(j.source, j.destination, j.mask, j.width, int(t.iFirstRow), int(t.iEndRow));
}
void MidtoneMixWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = SJob(t);
  MP_SR_MidtoneMixRows(j.source, j.destination, j.mask, j.width, int(t.iFirstRow), int(t.iEndRow));
}
void DetailMixWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = SJob(t);
  MP_SR_DetailMixRows(j.source, j.destination, j.mask, j.width, int(t.iFirstRow), int(t.iEndRow));
}

// Detail mix after the layer and area blending (geometry row of the job).
void DetailMixBlendWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = SJob(t);
  MP_Params* prm = j.params;
  const bool areas = prm->geometry_needed != 0;
  for (int y = int(t.iFirstRow); y < int(t.iEndRow); ++y)
    for (int x = 0; x < j.width; ++x) {
      const int64_t i = int64_t(y) * j.width + x;
      float c0[3], b[3];
      for (int c = 0; c < 3; ++c) {
        c0[c] = float(j.source[3 * i + c]) * MP_U16_TO_FLOAT;
        b[c] = float(j.destination[3 * i + c]) * MP_U16_TO_FLOAT;
      }
      const float op = areas ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, j.geometryRow, prm) : 1.0f;
      if (op > 0.0f) MP_FrameBlendStep(c0, b, j.layerMethod, j.opacity, op);
      else b[0] = c0[0], b[1] = c0[1], b[2] = c0[2];
      const float m = float(j.mask[i]) * MP_U16_TO_FLOAT;
      for (int c = 0; c < 3; ++c)
        j.destination[3 * i + c] = uint16_t(int(((1.0f - m) * c0[c] + m * b[c]) * 65535.0f));
    }
}

// Set-up shared by the downscale and de-blur passes: constants, scratch of
// `bytesPerPixel`, kernel buffers and the private block copy.
struct ChannelPass {
  const MP_KSConstants k;
  const int T;
  const uint64_t px;
  uint8_t* const scratch;
  MP_KSBuffers kb;
  const MP_ParamsCopy priv;
  ChannelPass(int width, int height, MP_Params* params, uint64_t bytesPerPixel)
      : k(MP_KS_DeriveConstants(params)),
        T(MP_UI_GetIdealThreadCount()),
        px(uint64_t(uint32_t(width)) * uint64_t(uint32_t(height))),
        scratch(static_cast<uint8_t*>(MP_GetScratchBuffer(px * bytesPerPixel))),
        priv(params) {}
  bool Allocate() { return scratch && kb.Allocate() && priv.ok(); }

  // Weight table (when its weight changed), the kept source copy (when
  // `kept`), destination = source, progress at the base, fresh job.
  void Start(int width, int height, const uint16_t* src, uint16_t* dst, uint16_t* kept, MP_Params* params) {
    const float a = MP_ArgView<MP_KernelSharpenArgs>(params).get<"weighting">();
    if (MP_SharpenWeightTableKey != a) MP_KS_FillWeightTable(a, T < 16 ? T : 16);
    if (kept) std::memcpy(kept, src, size_t(px * 6));
    if (dst != src) MP_MT_CopyImage(src, dst, width, height);
    ProgressUpdate(g_iProgressStepId, g_fProgressBase);
    MP_SharpenJob& j = g_SharpenJob;
    j = MP_SharpenJob{};
    j.width = width;
    j.height = height;
    j.params = params;
  }
};

// Per-channel radius loop shared by the downscale and de-blur passes.
// `deblur` selects the pass; planes are set up by the caller.
template <class Prepare>
void ChannelRadiusLoop(bool deblur, int width, int height, uint16_t* dst, MP_Params* params, ChannelPass& pass,
                       Prepare prepare) {
  MP_SharpenJob& j = g_SharpenJob;
  const MP_KSConstants& k = pass.k;
  const int T = pass.T;
  const int n = k.steps.n > 0 ? k.steps.n : 1;
  const float sc = g_fProgressScale, base = g_fProgressBase;
  bool first = true;
  for (int c = 0; c < 3; ++c) {
    MP_KS_ForEachRadius(k, 2, [&](int ri, int kk) {
      const int R = MP_KS_StepRadius(ri, width, height);
      prepare(c, first);
      first = false;
      if (deblur) {  // kernels from the planes of the image as the pass found it
        j.lum = j.planes[c];
        j.detail = j.planes[c + 3];
      }
      if (MP_KS_BuildKernel(pass.kb, R, k, deblur, width, height, params, pass.priv) < 2) return;
      j.channel = c;
      j.source = dst;
      j.destination = dst;
      j.geometryRow = 8;
      const bool areas = params->geometry_needed != 0;
      // Every pixel depends only on the inputs, so any partition gives the
      // same image: the de-blur gives each task its own row band, the
      // sharpening gives all tasks every row and splits the columns by band
      // index (groups of 16, single columns with areas).
      const int group = areas ? 1 : 16;
      if (deblur)
        MP_ParallelBands(uint32_t(height), T, [&, group, areas](uint32_t y0, uint32_t y1, uint32_t) {
          MP_KS_SharpenRows(j, int(y0), int(y1), 0, 1, group, 2, areas);
        });
      else
        MP_ParallelBands(uint32_t(T), T, [&, group, areas, height, T](uint32_t, uint32_t, uint32_t b) {
          MP_KS_SharpenRows(j, 0, height, int(b), T, group, 1, areas);
        });
      const int end = height;
      const float fn = float(n);
      ProgressUpdate(g_iProgressStepId, base + sc * float(c) / 3.0f + sc * (float(kk - 1) / fn) / 3.0f +
                                            sc * (float(end) * (1.0f / fn) / float(height)) / 3.0f);
    });
  }
}

// Final stage of the downscale and local-kernel passes: detail-weighted mix
// of the sharpened destination with the kept source.
void FinalDetailMix(bool midtoneInteger, int layerRow, int geomRow, int width, int height, const uint16_t* kept,
                    uint16_t* dst, uint16_t* lum, uint16_t* detail, MP_Params* params) {
  const int T = MP_UI_GetIdealThreadCount();
  const float* layer = MP_ArgRow(params, layerRow);
  const int layertype = int(layer[0]);
  const float layeropa = layer[1] * 0.01f;
  const bool blend = layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0;
  const bool mode33 = blend && float(layertype) == 33.0f && layeropa == 1.0f;
  MP_MT_CalcMaskLuminance(kept, nullptr, lum, width, height, params);
  MP_TaskFunc worker;
  if (mode33 && midtoneInteger) {
    MP_MT_CalcMaskDetailSR(0.99f, 0.0f, 1.0f, 1, T, width, height, lum, detail, params);
    worker = &MidtoneDetailMixWorker;
  } else {
    MP_MT_CalcMaskDetail(0.99f, 0.0f, 1.0f, 1, T, width, height, lum, detail, params);
    MP_MT_StretchMask(detail, width, height, params);
    worker = mode33 ? &MidtoneMixWorker : (blend ? &DetailMixBlendWorker : &DetailMixWorker);
  }
  MP_SharpenJob& j = g_SharpenJob;
  j.width = width;
  j.height = height;
  j.layerMethod = layertype;
  j.opacity = layeropa;
  j.source = kept;
  j.destination = dst;
  j.mask = detail;
  j.params = params;
  j.geometryRow = geomRow;
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
  tmpl.pJob = &j;
  MP_DispatchBands(worker, tmpl, uint32_t(height), T);
}

}  // namespace

int MP_SR_SharpenDownscale(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  ChannelPass pass(width, height, params, 10u);
  if (!pass.Allocate()) return MP_OUTOFMEMORY;
  const uint64_t px = pass.px;
  const int T = pass.T;
  uint16_t* kept = reinterpret_cast<uint16_t*>(pass.scratch);
  uint16_t* Y = reinterpret_cast<uint16_t*>(pass.scratch + px * 6);
  uint16_t* D = reinterpret_cast<uint16_t*>(pass.scratch + px * 8);
  pass.Start(width, height, src, dst, kept, params);

  MP_SharpenJob& j = g_SharpenJob;
  ChannelRadiusLoop(false, width, height, dst, params, pass, [&](int c, bool) {
    j.source = dst;
    j.channel = c;
    j.lum = Y;
    j.detail = D;
    TaskFuncParams tmpl{};
    tmpl.pJob = &j;
    MP_DispatchBands(&MP_MT_ExtractChannelWorker, tmpl, uint32_t(height), MP_SR_ChannelBands(T, int64_t(px)));
    MP_DispatchBands(&SharpenDetailWorker, tmpl, uint32_t(height), MP_SR_DetailBands(T, int64_t(px)));
  });
  pass.priv.RestoreTo(params);
  MP_PrepareGeometry(width, height, 8, params);
  using Kernel = MP_ArgView<MP_KernelSharpenArgs>;
  FinalDetailMix(true, Kernel::LayerRow(), Kernel::AreasRow(), width, height, kept, dst, Y, D, params);
  return MP_SUCCESS;
}

int MP_SR_DeBlurLocal(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  ChannelPass pass(width, height, params, 12u);
  if (!pass.Allocate()) return MP_OUTOFMEMORY;
  const uint64_t px = pass.px;
  const int T = pass.T;
  pass.Start(width, height, src, dst, nullptr, params);

  MP_SharpenJob& j = g_SharpenJob;
  for (int i = 0; i < 6; ++i) j.planes[i] = reinterpret_cast<uint16_t*>(pass.scratch + px * 2 * i);
  ChannelRadiusLoop(true, width, height, dst, params, pass, [&](int, bool first) {
    if (!first) return;  // the kernels come from the image as the pass found it
    j.source = dst;
    TaskFuncParams tmpl{};
    tmpl.pJob = &j;
    MP_DispatchBands(&MP_MT_SplitChannelsWorker, tmpl, uint32_t(height), MP_SR_ChannelBands(T, int64_t(px)));
    MP_DispatchBands(&MP_MT_ChannelDetailsWorker, tmpl, uint32_t(height), MP_SR_DetailBands(T, int64_t(px)));
  });
  return MP_SUCCESS;
}

int MP_SR_LocalKernelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_LKSPlanes planes;
  const int rc = MP_LKS_Sharpen(width, height, src, dst, params, planes);
  if (rc != MP_SUCCESS) return rc;
  MP_PrepareGeometry(width, height, 5, params);
  using Local = MP_ArgView<MP_LocalKernelSharpenArgs>;
  FinalDetailMix(false, Local::LayerRow(), Local::AreasRow(), width, height, planes.kept, dst, planes.lum,
                 planes.detail, params);
  return MP_SUCCESS;
}

// ---- Sharpen overdrive ----

namespace {

// The overdrive's gates of the pixels [1, *x1) of an inner row y (see
// OverdriveOp::Gate) with AVX2: the gain g where the masking curve reaches
// 0.3, else 0, in the scalar operations and order. F holds the red, green
// and blue planes; sums 3 x width floats of scratch. Columns from *x1 on are
// left to the scalar gates.
__attribute__((target("avx2"))) void OverdriveGatesAvx2(const float* F, int w, int h, int y, float* sums,
                                                        float* gate, int* x1) {
  const int64_t plane = int64_t(w) * h;
  // Channel sums (R + G) + B of the rows y - 1, y and y + 1.
  for (int r = 0; r < 3; ++r) {
    const int64_t at = int64_t(y - 1 + r) * w;
    const float* R = F + at;
    const float* G = F + plane + at;
    const float* B = F + 2 * plane + at;
    float* o = sums + int64_t(r) * w;
    int x = 0;
    for (; x + 8 <= w; x += 8)
      _mm256_storeu_ps(o + x, _mm256_add_ps(_mm256_add_ps(_mm256_loadu_ps(R + x), _mm256_loadu_ps(G + x)),
                                            _mm256_loadu_ps(B + x)));
    for (; x < w; ++x) o[x] = (R[x] + G[x]) + B[x];
  }
  const float* up = sums;
  const float* mid = sums + w;
  const float* dn = sums + 2 * int64_t(w);
  int x = 1;
  for (; x + 8 <= w - 1; x += 8) {
    const __m256 c = _mm256_loadu_ps(mid + x);  // (c1 + c0) + c2 equals (c0 + c1) + c2
    const __m256 b = _mm256_mul_ps(_mm256_mul_ps(c, _mm256_set1_ps(0.33333f)), _mm256_set1_ps(65535.0f));
    const __m256i bi = _mm256_and_si256(_mm256_cvttps_epi32(b), _mm256_set1_epi32(0xFFFF));
    const __m256 v = _mm256_i32gather_ps(MP_CurveTable, bi, 4);
    const float* n[8] = {up + x - 1, up + x, up + x + 1, mid + x - 1, mid + x + 1, dn + x - 1, dn + x, dn + x + 1};
    __m256 Q = _mm256_setzero_ps();
    for (int k = 0; k < 8; ++k) {
      const __m256 dd = _mm256_sub_ps(_mm256_loadu_ps(n[k]), c);
      Q = _mm256_add_ps(Q, _mm256_mul_ps(dd, dd));
    }
    // uint32(int(Q * 3640.8022)) held to 262143; an out-of-range conversion
    // gives 0x80000000 in both forms.
    const __m256i i = _mm256_min_epu32(_mm256_cvttps_epi32(_mm256_mul_ps(Q, _mm256_set1_ps(3640.8022f))),
                                       _mm256_set1_epi32(262143));
    const __m256 g = _mm256_mul_ps(v, _mm256_i32gather_ps(MP_Pow02Table, i, 4));
    const __m256 pass = _mm256_cmp_ps(v, _mm256_set1_ps(0.3f), _CMP_GE_OQ);
    _mm256_storeu_ps(gate + x, _mm256_and_ps(pass, g));
  }
  *x1 = x;
}

// Gated non-local-means sharpening of a pixel: where the masking curve over
// its brightness reaches 0.3 and its gain over the eight neighbours reaches
// 0.3 of full scale, c + (c - estimate) x strength mixed by the gain, as
// 0..65535 values; elsewhere the pixel stays.
//
// A row's gates and the estimates of its inside pixels are swept at once on
// whole vectors, the estimates whether the gates let a pixel through or not;
// the border pixels take the per-pixel gates and estimate.
struct OverdriveOp {
  const MP_NLMJob* job;

  struct RowEst {
    int y;
    const float* est;   // 3 x width, or null: every pixel by itself
    int x0, x1;         // the columns est holds
    const float* gate;  // width gains (0: a gate closed), or null
    int g0, g1;         // the columns gate holds
  };

  RowEst Row(int y) const {
    RowEst r{y, nullptr, 0, 0, nullptr, 0, 0};
    const int w = job->width, h = job->height;
    // Grow-only per thread: 3 x width estimates, 4 x width of scratch (the
    // gates' row sums first), the gates.
    static thread_local std::unique_ptr<float[]> buffer;
    static thread_local size_t capacity = 0;
    const size_t W = size_t(w), need = 8 * W;
    if (capacity < need) {
      buffer.reset(new (std::nothrow) float[need]);
      capacity = buffer ? need : 0;
    }
    float* b = buffer.get();
    if (b == nullptr) return r;
    if (y >= 1 && y + 1 < h && w >= 10 && MP_CPU_Has(MP_CpuLevel::Avx2)) {
      OverdriveGatesAvx2(job->F, w, h, y, b + 3 * W, b + 7 * W, &r.g1);
      r.g0 = 1;
      r.gate = b + 7 * W;
    }
    if (MP_NLMInsideRowEstimates(*job, y, b, b + 3 * W, &r.x0, &r.x1)) r.est = b;
    return r;
  }

  bool Sharpened(const RowEst& row, int x, const float* c, float* out) const {
    const float g = row.gate != nullptr && x >= row.g0 && x < row.g1 ? row.gate[x] : Gate(row.y, x, c);
    if (!(g >= 19660.5f)) return false;
    float est[3];
    if (row.est != nullptr && x >= row.x0 && x < row.x1) {
      for (int k = 0; k < 3; ++k) est[k] = row.est[size_t(k) * size_t(job->width) + size_t(x)];
    } else {
      MP_NLMEstimate(*job, x, row.y, true, est);
    }
    const float s = job->strength;
    for (int k = 0; k < 3; ++k) {
      float o = (65535.0f - g) * c[k] + g * ((c[k] - est[k]) * s + c[k]);
      o = o < 0.0f ? 0.0f : (o > 65535.0f ? 65535.0f : o);
      out[k] = o;
    }
    return true;
  }

  // The gain of the gates at (x, y): 0 where the masking curve stays below
  // 0.3.
  float Gate(int y, int x, const float* c) const {
    const MP_NLMJob& j = *job;
    const int w = j.width, h = j.height;
    const float* F = j.F;  // red, green and blue planes
    const int64_t plane = int64_t(w) * h;
    const float b = (c[1] + c[0] + c[2]) * 0.33333f * 65535.0f;
    const float v = MP_CurveTable[uint32_t(int(b)) & 0xFFFFu];
    if (!(v >= 0.3f)) return 0.0f;
    const int ya = y > 0 ? y - 1 : 0, yb = y + 1 < h ? y + 1 : h - 1;
    const int xa = x > 0 ? x - 1 : 0, xb = x + 1 < w ? x + 1 : w - 1;
    const float sc = c[0] + c[1] + c[2];
    const int nx[8] = {xa, x, xb, xa, xb, xa, x, xb};
    const int ny[8] = {ya, ya, ya, y, y, yb, yb, yb};
    float Q = 0.0f;
    for (int n = 0; n < 8; ++n) {
      const int64_t q = int64_t(ny[n]) * w + nx[n];
      const float dd = (F[q] + F[plane + q] + F[2 * plane + q]) - sc;
      Q += dd * dd;
    }
    uint32_t i = uint32_t(int(Q * 3640.8022f));
    if (i > 262143u) i = 262143u;
    return v * MP_Pow02Table[i];
  }
  // Blending: the plain value (the pixel itself where the gates keep it).
  void Effect(const RowEst& row, int x, const uint16_t*, const float* c, float* E) const {
    float out[3];
    if (Sharpened(row, x, c, out))
      for (int k = 0; k < 3; ++k) E[k] = out[k] * MP_U16_TO_FLOAT;
    else
      for (int k = 0; k < 3; ++k) E[k] = c[k];
  }
  // Plain: pixels the gates keep are not written (the destination starts as the source).
  void Plain(const RowEst& row, int x, const uint16_t* s, uint16_t* d) const {
    float c[3], out[3];
    for (int k = 0; k < 3; ++k) c[k] = float(s[k]) * MP_U16_TO_FLOAT;
    if (Sharpened(row, x, c, out))
      for (int k = 0; k < 3; ++k) d[k] = uint16_t(int(out[k]));
  }
};

}  // namespace

int MP_SR_SharpenOverdrive(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  const float psf = params->previewscalingfactor;
  // The block of the HD sharpener.
  using Named = MP_ArgView<MP_HDSharpenArgs>;
  const Named args(params);
  const int q = MP_NLMQuality(args.get<"quality">());
  const int T = MP_UI_GetIdealThreadCount();
  const uint64_t px = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  // One pass of T to 5 x T bands by image size, no progress; the workers write
  // the destination. The first 12 bytes per pixel of scratch hold the float image.
  const float N = float(px);
  MP_FramePolicy policy;
  policy.passRule = MP_PassRule::Fixed;
  policy.passValue = 1;
  policy.progress = MP_ProgressCadence::Never;
  policy.output = MP_FrameOutput::Direct;
  policy.bands = N >= 8000000.0f   ? 5 * T
                 : N >= 4000000.0f ? 4 * T
                 : N >= 2000000.0f ? 3 * T
                 : N >= 1000000.0f ? 2 * T
                                   : T;
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(px, 16u, &bytes)) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(
      run, policy, MP_FrameArgs{width, height, src, dst, 6, 6, params, Named::LayerRow(), Named::AreasRow()},
      bytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  // The gates leave pixels unwritten: a separate destination starts as the
  // source, so that it gives what an in-place call gives.
  if (dst != src) MP_MT_CopyImage(src, dst, width, height);
  MP_NLMJob job;
  MP_NLMJob& j = MP_NLMStartJob(job, run, MP_NLMFilterWidth(powf(psf, 1.0f), psf), 1, q + 1);
  j.strength = args.get<"strength">();
  MP_NLMBuildTables(j, T < 8 ? T : 8, T < 32 ? T : 32);
  MP_FrameRunPasses(run, OverdriveOp{&j});
  return MP_FrameEnd(run);
}
