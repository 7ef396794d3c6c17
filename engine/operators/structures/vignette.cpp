#include "operators/structures/vignette.h"

#include <cmath>

#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/vignette_args.h"
#include "framework/operator_args_view.h"

namespace {

struct VignetteOp {
  const uint8_t* texture;
  int tw, th, width, height;
  float k, e, px, py;
  const float* power;

  float Row(int y) const {
    const float Y = (float(y) / float(height) - 0.5f) * 2.0f;
    const float vy = Y >= 0.0f ? std::pow(Y, e) : -std::pow(-Y, e);
    return ((vy * 0.5f + 0.5f) * 0.75f + (1.0f - py) * 0.25f) * float(th);
  }
  float Factor(float v, int x) const {
    const float X = (float(x) / float(width) - 0.5f) * 2.0f;
    const float vx = X >= 0.0f ? power[MP_TruncToRangeU(X * 65535.0f, 0xFFFFFFFFu) & 0xFFFF]
                               : -power[MP_TruncToRangeU(-X * 65535.0f, 0xFFFFFFFFu) & 0xFFFF];
    const float u = ((vx * 0.5f + 0.5f) * 0.75f + (1.0f - px) * 0.25f) * float(tw);
    const float g = float(MP_SampleRGB24ChannelBilinear(u, v, tw, th, texture)) * MP_U16_TO_FLOAT;
    return 1.0f - k * (1.0f - g);
  }
  void Effect(float v, int x, const uint16_t*, const float* S, float* E) const {
    const float f = Factor(v, x);
    for (int c = 0; c < 3; ++c) {
      E[c] = MP_MaxF(S[c] * f, 0.0f);
      if (k < 0.0f) E[c] = MP_MinF(E[c], 1.0f);
    }
  }
  void Plain(float v, int x, const uint16_t* s, uint16_t* d) const {
    const float f = Factor(v, x);
    for (int c = 0; c < 3; ++c) {
      float o = MP_MaxF(float(s[c]) * f, 0.0f);
      if (k < 0.0f) o = MP_MinF(o, 65535.0f);
      d[c] = uint16_t(MP_TruncToRangeU(o, 65535));
    }
  }
};

// The workers read only the pixel they write, so they write the destination;
// the work buffer is still asked for, as the operator's contract has it.
constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};

}  // namespace

int MP_calcPixelStructureVignette(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureVignetteArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, 240, 21), 3, &texture));
      !entry.run)
    return entry.code;
  MP_FrameRun run;
  const uint64_t bytes = uint64_t(width > 0 ? width : 0) * uint64_t(height > 0 ? height : 0) * 6;
  int rc = MP_FrameBegin(run, kPolicy,
                         MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                      args.LayerRow(), args.AreasRow()},
                         bytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float e = args.get<"gradient">() + 1.0f;
  MP_FillGammaTable(e, MP_UI_GetIdealThreadCount());
  const VignetteOp op{texture.rgb24(),
                      texture.width,
                      texture.height,
                      width,
                      height,
                      4.0f * args.get<"strength">() - 2.0f,
                      e,
                      args.get<"centreX">(),
                      args.get<"centreY">(),
                      MP_SharedFloatTable};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterStructureVignette() {
  MP_RegisterOperator("MP_calcPixelStructureVignette", &MP_calcPixelStructureVignette);
  MP_RegisterOperatorArgs("MP_calcPixelStructureVignette", MP_StructureVignetteArgs);
}
