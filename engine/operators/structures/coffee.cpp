#include "operators/structures/coffee.h"

#include <cmath>

#include "core/progress.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/texture_overlay.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/coffee_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kFirstSlot = 1300;
constexpr int kVariants = 10;

struct CoffeeOp {
  const uint16_t* placement;
  int width;
  float amount;
  float hue;
  float offset;

  const uint16_t* Row(int y) const { return placement + size_t(uint32_t(y)) * uint32_t(width) * 3; }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* p = row + size_t(x) * 3;
    const float e[3] = {float(p[0]) * MP_U16_TO_FLOAT, float(p[1]) * MP_U16_TO_FLOAT,
                        float(p[2]) * MP_U16_TO_FLOAT};
    const float t = std::pow((e[0] + e[1] + e[2]) / 3.0f, 0.2f);
    float tinted[3] = {0.0f, 0.0f, 0.0f};
    if (p[0] || p[1] || p[2]) MP_TintTexel(e, hue, offset, true, tinted);
    const float k = 1.0f - t;
    for (int c = 0; c < 3; ++c) {
      float v = S[c];
      for (int i = 0; i < 5; ++i) v = k * v + t * S[c] * tinted[c];
      E[c] = MP_ClampF((1.0f - amount) * S[c] + amount * v, 0.0f, 1.0f);
    }
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Never, MP_FrameOutput::WorkBuffer};

}  // namespace

int MP_calcPixelStructureCoffee(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureCoffeeArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, kFirstSlot, kVariants), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  const uint64_t texels = uint64_t(tw) * uint64_t(th);
  MP_OverlayBlock widened(texels, 6), map(texels, 6);
  MP_OverlayBlock placement(uint64_t(width) * uint64_t(height), 6);
  if (!widened.data || !map.data || !placement.data) return MP_OUTOFMEMORY;

  MP_WidenRGB24(texture.rgb24(), tw, th, widened.u16());
  if (MP_MT_ResampleTransformedAlt(tw, th, widened.u16(), widened.u16(), 1.0f - args.get<"rotation">(), 0.5f, 0.0f,
                                   0.5f, 0.5f, 0) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  MP_FillDisplacementMap(MP_TruncToRange(args.get<"scatter">() * 1000.0f, 0, 1000), map.u16(), tw, th);
  const MP_PlacementJob job{width,
                            height,
                            tw,
                            th,
                            MP_PlacementRectOf(width, height, args.get<"centreX">(), args.get<"centreY">(),
                                               args.get<"size">() * 0.75f + 0.01f, tw, th),
                            placement.u16(),
                            widened.u16(),
                            map.u16()};
  MP_PlaceTexture(job, &MP_MT_PlaceTextureJitterWorker);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.25f * g_fProgressScale);

  const CoffeeOp op{placement.u16(), width, args.get<"intensity">(), (args.get<"hue">() - 0.5f) * 360.0f,
                    2.0f * args.get<"saturation">() - 1.0f};
  const int rc = MP_RunFrame(kPolicy,
                             MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                          args.LayerRow(), args.AreasRow()},
                             op);
  if (rc == MP_SUCCESS) ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale);
  return rc;
}

void MP_RegisterCoffeeStructure() {
  MP_RegisterOperator("MP_calcPixelStructureCoffee", &MP_calcPixelStructureCoffee);
  MP_RegisterOperatorArgs("MP_calcPixelStructureCoffee", MP_StructureCoffeeArgs);
}
