#pragma once
// Masked luminance non-local means: the luminance core writes an
// intermediate image, a grey16 mask built from the source (local detail or
// the 8 x 8 block grid of block-based compression) is smoothed, stretched
// and optionally inverted, and the destination becomes the source mixed
// with the intermediate image by mask x strength; the mask can be overlaid
// as a grey image. Shared by the masked HD luminance sharpener and the
// masked luminance denoisers.

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/frame/nlm_core.h"
#include "framework/mask_blocks.h"

struct MP_NLMMaskedForm {
  bool sharpen;    // the core sharpens (else it denoises)
  bool artifacts;  // block-grid mask (else the detail mask)
  MP_NLMLumForm core;
  // The mask amount, smoothing radius, luminance addition, inversion and
  // overlay.
  MP_ArgSlot maskStrength, maskSmoothing, maskBrightness, maskInvert, maskShow;
};
// The form of the masked operator with table `Table`.
template <const auto& Table>
consteval MP_NLMMaskedForm MP_NLMMaskedFormOf(bool sharpen, bool artifacts) {
  return {sharpen,
          artifacts,
          MP_NLMLumFormOf<Table>(MP_NLMLumKind::HD, sharpen),
          MP_SlotOf<Table, "maskStrength">(),
          MP_SlotOf<Table, "maskSmoothing">(),
          MP_SlotOf<Table, "maskBrightness">(),
          MP_SlotOf<Table, "maskInvert">(),
          MP_SlotOf<Table, "maskShow">()};
}

// The strength, quality and mask sliders, the curve, the layer row and the
// areas as the form's table places them. MP_SUCCESS, or MP_OUTOFMEMORY with
// the destination untouched.
int MP_NLMMaskedDriver(const MP_NLMMaskedForm& form, int width, int height, const uint16_t* src, uint16_t* dst,
                       MP_Params* params);

// Job record of the mask-strength blend worker.
struct MP_MaskStrengthBlendJob {
  int width = 0;
  const uint16_t* source = nullptr;
  const uint16_t* intermediate = nullptr;
  const uint16_t* mask = nullptr;
  uint16_t* destination = nullptr;
  float strength = 1.0f;
};
// Rows [first, end): w = (mask * trunc(s * 256)) >> 10; per channel
// destination = source + (((intermediate - source) * w) >> 14), clamped.
void MP_MT_MaskStrengthBlendWorker(TaskFuncParams t);

// The block-grid mask (MP_MT_CalcMaskArtifacts) and MP_MT_InvertMask are
// mask building blocks (framework/mask_blocks.h).
