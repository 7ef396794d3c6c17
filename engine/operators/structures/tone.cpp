#include "operators/structures/tone.h"

#include <cmath>

#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/texture_overlay.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/tone_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_StructureGradientToneArgs>;
static_assert(MP_SameArgLayout(MP_StructureGradientToneArgs, MP_StructureToneArgs));

namespace {

struct ToneOp {
  const uint16_t* texture;  // the turned private copy
  int tw, th;
  int width, height;
  float window;  // fraction s of the texture shown
  float amount, hue, offset, pullDark, pullBright;
  float lumr, lumg, lumb;
  const float* curve;

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float u = (float(x) / float(width) * window + 0.5f * (1.0f - window)) * float(tw);
    const float v = (float(y) / float(height) * window + 0.5f * (1.0f - window)) * float(th);
    float t[3], tinted[3];
    MP_SampleRGB48BilinearF(t, u, v, tw, th, texture);
    MP_TintTexel(t, hue, offset, false, tinted);
    const float ls = lumr * S[0] + lumg * S[1] + lumb * S[2];
    float c[3], m[3];
    for (int k = 0; k < 3; ++k) c[k] = ls * tinted[k];
    const float lc = lumr * c[0] + lumg * c[1] + lumb * c[2];
    const float scale = lc <= 0.0f ? amount : ls / lc * amount;
    for (int k = 0; k < 3; ++k) m[k] = (1.0f - amount) * S[k] + scale * c[k];
    const float l = lumr * m[0] + lumg * m[1] + lumb * m[2] + 0.001f;
    const float q = l < 0.5f ? pullDark : pullBright;
    const float f = ((1.0f - q) * l + q * 0.5f) * 0.999f / l;
    const float w = curve[MP_TruncToRangeU(ls * 65535.0f, 0xFFFFFFFFu) & 0xFFFF];
    for (int k = 0; k < 3; ++k) E[k] = MP_MinF(w * ((m[k] + 0.001f) * f) + (1.0f - w) * S[k], 1.0f);
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};

int RunTone(int base, int variants, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
            int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, base, variants), 6, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  MP_OverlayBlock turned(uint64_t(tw) * uint64_t(th), 6);
  if (!turned.data) return MP_OUTOFMEMORY;
  const float a = 1.0f - NamedArgs(params).get<"rotation">();
  if (MP_MT_ResampleTransformed(tw, th, texture.rgb48(), turned.u16(), a, 0.5f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
    return MP_OUTOFMEMORY;

  const float* k = NamedArgs(params).cells<"masking">();
  MP_ParallelBands(MP_CURVE_TABLE_SIZE, MP_UI_GetIdealThreadCount(), [k](uint32_t first, uint32_t end, uint32_t) {
    MP_CalcSplineLUT(int(first), int(end), MP_CurveTable, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                     k[7], k[9], k[11]);
  });
  ToneOp op{};
  op.texture = turned.u16();
  op.tw = tw, op.th = th, op.width = width, op.height = height;
  // A centred window small enough that the corners the turn leaves black stay outside.
  op.window = 0.95f - (0.5f - std::fabs(0.5f - 4.0f * std::fmod(std::fabs(a - 0.5f), 0.25f))) * 0.85f;
  op.amount = NamedArgs(params).get<"intensity">();
  op.hue = (NamedArgs(params).get<"hue">() - 0.5f) * 360.0f;
  op.offset = 2.0f * NamedArgs(params).get<"saturation">() - 1.0f;
  op.pullDark = NamedArgs(params).get<"shadows">();
  op.pullBright = NamedArgs(params).get<"highlights">();
  op.lumr = params->lumr, op.lumg = params->lumg, op.lumb = params->lumb;
  op.curve = MP_CurveTable;
  return MP_RunFrame(kPolicy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                  NamedArgs::LayerRow(), NamedArgs::AreasRow()},
                     op);
}

}  // namespace

int MP_calcPixelStructureGradientTone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                      int dstPixelBytes, MP_Params* params) {
  return RunTone(1310, 50, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelStructureTone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  return RunTone(140, 32, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterToneStructures() {
  MP_RegisterOperator("MP_calcPixelStructureGradientTone", &MP_calcPixelStructureGradientTone);
  MP_RegisterOperatorArgs("MP_calcPixelStructureGradientTone", MP_StructureGradientToneArgs);
  MP_RegisterOperator("MP_calcPixelStructureTone", &MP_calcPixelStructureTone);
  MP_RegisterOperatorArgs("MP_calcPixelStructureTone", MP_StructureToneArgs);
}
