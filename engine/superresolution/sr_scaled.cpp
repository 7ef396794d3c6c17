#include "superresolution/sr_scaled.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/denoise/nlm_denoise.h"
#include "operators/frame/nlm_core.h"
#include "superresolution/sr_images.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_timing.h"

SRScaledSet scaledBase{};
SRScaledSet scaledBaseTrain{};
SRScaledSet scaledMaterial{};

namespace {

struct BoxJob {
  int64_t outW, outH, outStride, srcW, srcH;
  float x0, y0, x1, y1;
  const uint16_t* src;
  uint16_t* dst;
  const int32_t* columns;  // first and end source column per output column
};

// Bytes of each training slot's three levels.
uint64_t g_scaledTrainBytes[MP_SR_TRAIN_SLOTS][MP_SR_SCALED_LEVELS];

void DeNoise(uint16_t* image, int width, int height) {
  auto params = std::make_unique<MP_Params>();
  std::memset(params.get(), 0, sizeof(MP_Params));
  MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
  params->previewscalingfactor = 1.0f;
  params->p[0][0] = g_SR.SRpdn;
  params->p[1][0] = 0.223f;
  // Blend curve: full denoise in the mid-tones, none at black and white.
  constexpr float curve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
  for (int i = 0; i < 12; ++i) params->p[2][i] = curve[i];
  params->p[3][0] = 0.0f;
  params->p[3][1] = 100.0f;
  MP_calcPixelDeNoiseHD(width, height, image, image, 6, 6, params.get());
}

void EnsureSet(SRScaledSet& set, uint64_t bytes) {
  if (bytes <= set.capacity) return;
  MP_SR_FreeScaledSet(set);
  set.level[0] = static_cast<uint16_t*>(MP_MallocLarge(bytes));
  set.level[1] = static_cast<uint16_t*>(MP_MallocLarge(bytes >> 2));
  set.level[2] = static_cast<uint16_t*>(MP_MallocLarge(bytes >> 4));
  set.capacity = bytes;  // also when an allocation failed: a failed level stays empty
}

inline uint64_t Bytes(int w, int h) { return w > 0 && h > 0 ? uint64_t(w) * uint64_t(h) * 6u : 0; }

inline bool ResultExists() { return MP_SR_GetResultImage(nullptr, nullptr) != nullptr; }

void ScaleInto(uint16_t* level1, uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src,
               SRTimer timer, double start) {
  if (src == nullptr || level1 == nullptr || !ResultExists()) return;
  MP_SR_MT_CreateScaledImage(float(outW), float(outH), float(outW), float(srcW), float(srcH), 0.0f, 0.0f,
                             float(srcW), float(srcH), src, level1);
  MP_SR_AddTime(timer, MP_GetElapsedMs(start));
}

}  // namespace

void MP_SR_MT_BoxAverageWorker(TaskFuncParams p) {
  const auto& j = *static_cast<const BoxJob*>(p.pJob);
  if (j.src == nullptr || j.dst == nullptr || j.outW <= 0 || j.outH <= 0) return;
  const float stepY = (j.y1 - j.y0) / float(j.outH);
  const int64_t halfY = int64_t(stepY * 0.5f);
  const int64_t y0 = int64_t(j.y0);
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    const int64_t cy = int64_t(float(y) * stepY);
    int64_t r0 = y0 - halfY + cy;
    int64_t r1 = y0 + cy + halfY;
    if (r0 < 0) r0 = 0;
    if (r1 > j.srcH) r1 = j.srcH;
    uint16_t* out = j.dst + y * j.outStride * 3;
    for (int64_t x = 0; x < j.outW; ++x) {
      int64_t c0 = j.columns[2 * x], c1 = j.columns[2 * x + 1];
      int64_t rr0 = r0, rr1 = r1;
      // An empty box (a step below 2) takes the nearest source pixel rather
      // than dividing by a zero area.
      if (c1 <= c0) {
        c0 = c0 < j.srcW ? c0 : j.srcW - 1;
        c1 = c0 + 1;
      }
      if (rr1 <= rr0) {
        rr0 = rr0 < j.srcH ? rr0 : j.srcH - 1;
        rr1 = rr0 + 1;
      }
      uint64_t s0 = 0, s1 = 0, s2 = 0;
      for (int64_t r = rr0; r < rr1; ++r) {
        const uint16_t* px = j.src + (r * j.srcW + c0) * 3;
        for (int64_t c = c0; c < c1; ++c, px += 3) {
          s0 += px[0];
          s1 += px[1];
          s2 += px[2];
        }
      }
      const float inv = 1.0f / float((c1 - c0) * (rr1 - rr0));
      out[x * 3 + 0] = uint16_t(int32_t(float(s0) * inv));
      out[x * 3 + 1] = uint16_t(int32_t(float(s1) * inv));
      out[x * 3 + 2] = uint16_t(int32_t(float(s2) * inv));
    }
  }
}

void MP_SR_MT_CreateScaledImage(float outW, float outH, float outStride, float srcW, float srcH, float x0,
                                float y0, float x1, float y1, const uint16_t* src, uint16_t* dst) {
  const int64_t ow = int64_t(outW), oh = int64_t(outH);
  const int64_t sw = int64_t(srcW), sh = int64_t(srcH);
  if (src == nullptr || dst == nullptr || ow <= 0 || oh <= 0 || sw <= 0 || sh <= 0) return;
  std::unique_ptr<int32_t[]> columns(new (std::nothrow) int32_t[size_t(2 * ow)]);
  if (!columns) return;
  const float stepX = (x1 - x0) / outW;
  const int64_t halfX = int64_t(stepX * 0.5f);
  const int64_t ix0 = int64_t(x0);
  for (int64_t x = 0; x < ow; ++x) {
    const int64_t cx = int64_t(float(x) * stepX);
    int64_t first = ix0 - halfX + cx;
    int64_t end = cx + ix0 + halfX;
    if (first < 0) first = 0;
    if (end > sw) end = sw;
    columns[2 * x] = int32_t(first);
    columns[2 * x + 1] = int32_t(end);
  }
  BoxJob job{ow, oh, int64_t(outStride), sw, sh, x0, y0, x1, y1, src, dst, columns.get()};

  int T = MP_UI_GetIdealThreadCount();
  const int64_t P = sw * sh;
  if (T > 8 && P < 1000000) T = 8;
  else if (T > 16 && P < 2000000) T = 16;
  else if (T > 24 && P < 3000000) T = 24;
  else if (T > 32 && P < 4000000) T = 32;
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_BoxAverageWorker, tp, uint32_t(oh), T);
  if (MP_UI_GetCancelRequest() != 0) return;
  if (g_SR.SRpdn >= 0.001f && double(outW) * double(outH) < 715827881.0) DeNoise(dst, int(ow), int(oh));
}

void MP_SR_FreeScaledSet(SRScaledSet& set) {
  for (uint16_t*& l : set.level) {
    MP_FreeLarge(l);
    l = nullptr;
  }
  set.capacity = 0;
}

void MP_SR_FreeScaledTrainLevel(int slot, int level) {
  if (slot < 0 || slot >= MP_SR_TRAIN_SLOTS || level < 0 || level >= MP_SR_SCALED_LEVELS) return;
  MP_FreeLarge(MP_SR_ScaledTrain[slot][level]);
  MP_SR_ScaledTrain[slot][level] = nullptr;
  g_scaledTrainBytes[slot][level] = 0;
}

uint64_t MP_SR_ScaledBytes() {
  uint64_t bytes = 0;
  for (const SRScaledSet* set : {&scaledBase, &scaledBaseTrain, &scaledMaterial})
    if (set->level[0] || set->level[1] || set->level[2])
      bytes += set->capacity + (set->capacity >> 2) + (set->capacity >> 4);
  for (int slot = 0; slot < MP_SR_TRAIN_SLOTS; ++slot)
    for (int level = 0; level < MP_SR_SCALED_LEVELS; ++level)
      if (MP_SR_ScaledTrain[slot][level]) bytes += g_scaledTrainBytes[slot][level];
  return bytes;
}

void MP_SR_EnsureScaledBaseBuffers(uint64_t bytes) { EnsureSet(scaledBase, bytes); }
void MP_SR_EnsureScaledBaseTrainBuffers(uint64_t bytes) { EnsureSet(scaledBaseTrain, bytes); }
void MP_SR_EnsureScaledMaterialBuffers(uint64_t bytes) { EnsureSet(scaledMaterial, bytes); }

void MP_SR_CreateScaledBase(uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src) {
  const double start = MP_GetTicks();
  MP_SR_EnsureScaledBaseBuffers(Bytes(outW, outH));
  ScaleInto(scaledBase.level[0], srcW, srcH, outW, outH, src, SR_T_CreateScaledBase, start);
}

void MP_SR_CreateScaledBaseTrain(uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src) {
  const double start = MP_GetTicks();
  MP_SR_EnsureScaledBaseTrainBuffers(Bytes(outW, outH));
  ScaleInto(scaledBaseTrain.level[0], srcW, srcH, outW, outH, src, SR_T_CreateScaledBase, start);
}

void MP_SR_CreateScaledMaterial(uint32_t srcW, uint32_t srcH, int outW, int outH, const uint16_t* src) {
  const double start = MP_GetTicks();
  MP_SR_EnsureScaledMaterialBuffers(Bytes(outW, outH));
  ScaleInto(scaledMaterial.level[0], srcW, srcH, outW, outH, src, SR_T_CreateScaledMaterials, start);
}

void MP_SR_CreateScaledTrainImage(int slot, uint32_t srcW, uint32_t srcH, int outW, int outH,
                                  const uint16_t* src) {
  if (slot < 0 || slot >= MP_SR_TRAIN_SLOTS) return;
  const double start = MP_GetTicks();
  uint16_t** levels = MP_SR_ScaledTrain[slot];
  for (int level = 0; level < MP_SR_SCALED_LEVELS; ++level) MP_SR_FreeScaledTrainLevel(slot, level);
  const uint64_t bytes = Bytes(outW, outH);
  if (bytes == 0) return;
  const uint64_t sizes[MP_SR_SCALED_LEVELS] = {bytes, bytes >> 2, bytes >> 4};
  for (int level = 0; level < MP_SR_SCALED_LEVELS; ++level) {
    levels[level] = static_cast<uint16_t*>(MP_MallocLarge(sizes[level]));
    g_scaledTrainBytes[slot][level] = levels[level] ? sizes[level] : 0;
  }
  if (levels[1] == nullptr || levels[2] == nullptr) return;
  ScaleInto(levels[0], srcW, srcH, outW, outH, src, SR_T_CreateScaledTrainImages, start);
}
