// Masked luminance non-local means (see nlm_masked.h).
#include "operators/frame/nlm_masked.h"

#include <cmath>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/mask_planes.h"
#include "framework/presmooth.h"
#include "framework/row_workers.h"
#include "operators/frame/entry_check.h"

void MP_MT_MaskStrengthBlendWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const MP_MaskStrengthBlendJob*>(t.pJob);
  // 64-bit products: the same values for strengths of the sliders' range,
  // and no overflow for the extreme ones a block may carry.
  const int64_t k = int64_t(j.strength * 256.0f);
  const size_t w = size_t(uint32_t(j.width));
  for (uint32_t y = t.iFirstRow; y < t.iEndRow; ++y) {
    const size_t row = size_t(y) * w;
    const uint16_t* m = j.mask + row;
    const uint16_t* s = j.source + row * 3;
    const uint16_t* r = j.intermediate + row * 3;
    uint16_t* d = j.destination + row * 3;
    for (size_t x = 0; x < w; ++x) {
      const int64_t wt = (int64_t(m[x]) * k) >> 10;
      for (int c = 0; c < 3; ++c) {
        const int64_t src = s[3 * x + c];
        const int64_t v = src + (((int64_t(r[3 * x + c]) - src) * wt) >> 14);
        d[3 * x + c] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
      }
    }
  }
}

int MP_NLMMaskedDriver(const MP_NLMMaskedForm& form, int width, int height, const uint16_t* src, uint16_t* dst,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int T = MP_UI_GetIdealThreadCount();
  const uint64_t px = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  const float psf = params->previewscalingfactor;
  const float p4 = form.maskBrightness.get(params) - 0.5f;
  const float c = MP_SignF(p4) * ((p4 * 2.0f) * (p4 * 2.0f));
  const float r = form.maskSmoothing.get(params) * 50.0f * psf;
  const float s = form.artifacts ? 1.0f : 1.0f + 0.75f * form.core.args.strength.get(params);
  const int overlay = int(form.maskShow.get(params) * 16384.0f);

  // The intermediate image: in the scratch after the float buffer for the
  // detail mask, a buffer of its own for the block-grid mask.
  const uint64_t imageBytes = px * 6u;
  const uint64_t reserved = form.artifacts ? 0 : imageBytes;
  const uint64_t total = MP_NLMLumScratchBytes(width, height, reserved);
  if (total == 0) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(total));
  if (!scratch) return MP_OUTOFMEMORY;
  uint16_t* own = nullptr;
  if (form.artifacts) {
    own = static_cast<uint16_t*>(MP_MallocLarge(imageBytes));
    if (!own) return MP_OUTOFMEMORY;
  }
  struct Free {
    uint16_t* p;
    ~Free() { MP_FreeLarge(p); }
  } freeOwn{own};
  uint16_t* inter = own ? own : reinterpret_cast<uint16_t*>(scratch + MP_NLMLumFloatBytes(width, height));

  const int rc = MP_NLMLumDriver(form.core, width, height, src, inter, params, reserved);
  if (rc != MP_SUCCESS) return rc;
  // A cancelled run leaves the destination as it was.
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;

  // After the passes the luminance plane, the mask and the blur's work plane
  // lie over the float buffer.
  uint16_t* lum = reinterpret_cast<uint16_t*>(scratch);
  uint16_t* mask = lum + px;
  uint16_t* work = mask + px;
  MP_SmoothedCopy smooth(true, width, height);
  if (smooth.data)
    MP_CalcPrecalcSmooth(form.core.args.strength.get(params), src, smooth.data, width, height, 6, 6);
  MP_LuminancePlaneJob lj{width, src, lum, smooth.data};
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
  tmpl.pJob = &lj;
  MP_DispatchBands(&MP_MT_PrecalcLuminancePlaneWorker, tmpl, uint32_t(height), T);

  const float d = form.maskStrength.get(params);
  if (form.artifacts) {
    MP_MT_CalcMaskArtifacts(d, c, 1.0f, T, width, height, lum, mask, params);
    if (r >= 0.001f) {
      MP_MT_BlurMaskTo(mask, width, height, r, work);
      MP_MT_StretchMask(mask, width, height, params);
    }
  } else {
    MP_MT_CalcMaskDetail(d, c, 1.0f, 1, T, width, height, lum, mask, params);
    if (r >= 0.001f) {
      MP_MT_StretchMask(mask, width, height, params);
      MP_MT_BlurMaskTo(mask, width, height, r, work);
    }
    MP_MT_StretchMask(mask, width, height, params);
  }
  MP_MT_InvertMask(mask, width, height, int(form.maskInvert.get(params) + 0.4f), params);

  MP_MaskStrengthBlendJob bj;
  bj.width = width;
  bj.source = src;
  bj.intermediate = inter;
  bj.mask = mask;
  bj.destination = dst;
  bj.strength = s;
  tmpl.pJob = &bj;
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = T;
  const float passes = float(height) / float(64 * T);
  plan.passes = passes >= 1.0f ? int(passes) : 1;
  MP_DispatchPlan(&MP_MT_MaskStrengthBlendWorker, tmpl, plan);

  if (overlay > 2) {
    MP_CurveMaskBlendJob oj{width, height, dst, lum, mask, overlay, form.core.geometryRow};
    tmpl.pJob = &oj;
    MP_DispatchBands(&MP_MT_CurveMaskBlendWorker, tmpl, uint32_t(height), T);
  }
  return MP_SUCCESS;
}
