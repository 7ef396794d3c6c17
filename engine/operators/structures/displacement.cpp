#include "operators/structures/displacement.h"

#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/texture_overlay.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/displacement_args.h"
#include "framework/operator_args_view.h"

namespace {

inline void StoreScaled(uint16_t* d, const float* c, float f, float hi) {
  for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_TruncToRangeU(MP_MinF(c[k] * (f * 65535.0f), hi), 65535));
}

struct ClothRow {
  float v;
  int y;
};

// The middle channel of a tiled texture, 0..1 (an RGB24 byte x 256 / 65535).
inline float MiddleChannel(const uint8_t* t, float u, float v, int tw, int th) {
  return MP_SampleRGB24ChannelBilinearWrapF(u, v, tw, th, t);
}
inline float MiddleChannel(const uint16_t* t, float u, float v, int tw, int th) {
  return MP_SampleRGB48ChannelBilinearWrapF(u, v, tw, th, t);
}

// Cloth, linen and crack (the RGB24 texture's middle byte, gain 1.8) and
// stone (the turned RGB48 texture, gain 2.5): the texture value shifts the
// source sample along the diagonal and scales it.
template <class Texel>
struct ShiftOp {
  const Texel* texture;
  const uint16_t* source;
  int tw, th, width, height;
  MP_TiledMapping map;
  float amount, shift, gain;

  ClothRow Row(int y) const { return {map.V(y), y}; }
  float Sample(const ClothRow& r, int x, float* c) const {
    const float t = MiddleChannel(texture, map.U(x), r.v, tw, th);
    const float d = (2.0f * t - 1.0f) * shift;
    MP_SampleRGB48BilinearF(c, float(x) - d, float(r.y) + d, width, height, source);
    return t * gain * amount + (1.0f - amount);
  }
  void Effect(const ClothRow& r, int x, const uint16_t*, const float*, float* E) const {
    float c[3];
    const float f = Sample(r, x, c);
    for (int k = 0; k < 3; ++k) E[k] = c[k] * f;
  }
  void Plain(const ClothRow& r, int x, const uint16_t*, uint16_t* d) const {
    float c[3];
    const float f = Sample(r, x, c);
    StoreScaled(d, c, f, 65535.0f);
  }
};

// Paper: red and blue displace, green scales, tinted per channel.
struct PaperOp {
  const uint8_t* texture;
  const uint16_t* source;
  int tw, th, width, height;
  MP_TiledMapping map;
  float amount, shift;
  float tint[3];

  ClothRow Row(int y) const { return {map.V(y), y}; }
  void Effect(const ClothRow& r, int x, const uint16_t*, const float*, float* E) const {
    float t[3], c[3];
    MP_SampleRGB24BilinearWrapF(t, map.U(x), r.v, tw, th, texture);
    MP_SampleRGB48BilinearF(c, float(x) + (2.0f * t[0] - 1.0f) * shift, float(r.y) - (2.0f * t[2] - 1.0f) * shift,
                            width, height, source);
    for (int k = 0; k < 3; ++k) E[k] = (t[1] * tint[k] + (1.0f - amount)) * c[k];
  }
  void Plain(const ClothRow& r, int x, const uint16_t* s, uint16_t* d) const {
    float E[3];
    Effect(r, x, s, nullptr, E);
    for (float& e : E) e = MP_ClampF(e, 0.0f, 1.0f);
    MP_FrameStore(d, E);
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::WorkBuffer};

float Step(float scale, int width, int height) { return scale / float(MP_MinI(width, height)); }

// Cloth, linen and crack share one layout.
using ClothArgs = MP_ArgView<MP_StructureClothArgs>;
static_assert(MP_SameArgLayout(MP_StructureClothArgs, MP_StructureLinenArgs) &&
              MP_SameArgLayout(MP_StructureClothArgs, MP_StructureCrackArgs));

int RunCloth(int base, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
             MP_Params* params) {
  const ClothArgs args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, base, 7), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  const ShiftOp<uint8_t> op{
      texture.rgb24(),
      src,
      tw,
      th,
      width,
      height,
      MP_TiledMappingOf(width, height, tw, th, Step(1.0f + 5.0f * args.get<"scaling">(), width, height)),
      args.get<"brightness">(),
      20.0f * args.get<"shift">() * params->previewscalingfactor,
      1.8f};
  return MP_RunFrame(kPolicy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                  ClothArgs::LayerRow(), ClothArgs::AreasRow()},
                     op);
}

}  // namespace

int MP_calcPixelStructureCloth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return RunCloth(4, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelStructureLinen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return RunCloth(46, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelStructureCrack(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return RunCloth(11, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelStructureStone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureStoneArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, 200, 28), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  const uint64_t texels = uint64_t(tw) * uint64_t(th);
  MP_OverlayBlock widened(texels, 6), rotated(texels, 6);
  if (!widened.data || !rotated.data) return MP_OUTOFMEMORY;
  MP_WidenRGB24(texture.rgb24(), tw, th, widened.u16());
  if (MP_MT_ResampleTransformed(tw, th, widened.u16(), rotated.u16(), 0.5f * args.get<"textureRotation">() + 0.5f,
                                0.5f, 0.0f, 0.5f, 0.5f, 1) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float k = (1.0f + 3.0f * args.get<"textureScale">()) / (2.0f * float(MP_MinI(width, height)));
  const ShiftOp<uint16_t> op{rotated.u16(),
                             src,
                             tw,
                             th,
                             width,
                             height,
                             MP_TiledMappingOf(width, height, tw, th, k, args.get<"textureOffsetX">() - 0.5f,
                                               args.get<"textureOffsetY">() - 0.5f),
                             args.get<"brightnessAmount">(),
                             20.0f * args.get<"displacement">() * params->previewscalingfactor,
                             2.5f};
  // Without displacement a pixel still reads, weighted below 0.02, its left
  // and lower neighbours: in place it keeps the work buffer, or it would read
  // results of this call.
  MP_FramePolicy policy = kPolicy;
  if (args.get<"displacement">() < 0.001f && src != dst) policy.output = MP_FrameOutput::Direct;
  return MP_RunFrame(policy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                                  args.AreasRow()},
                     op);
}

int MP_calcPixelStructurePaper(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructurePaperArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, 18, 7), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  const float amount = args.get<"brightness">();
  PaperOp op{texture.rgb24(),
             src,
             tw,
             th,
             width,
             height,
             MP_TiledMappingOf(width, height, tw, th, Step(1.0f + 5.0f * args.get<"scaling">(), width, height)),
             amount,
             30.0f * args.get<"brightness">() * params->previewscalingfactor,
             {}};
  const float r = MP_MaxF(args.get<"tintColourRed">(), 0.001f), g = MP_MaxF(args.get<"tintColourGreen">(), 0.001f),
              b = MP_MaxF(args.get<"tintColourBlue">(), 0.001f);
  const float m = MP_MaxF(r, MP_MaxF(g, b));
  op.tint[0] = (r / m + 0.5f) * amount;
  op.tint[1] = (g / m + 0.5f) * amount;
  op.tint[2] = (b / m + 0.5f) * amount;
  return MP_RunFrame(kPolicy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                                  args.AreasRow()},
                     op);
}

void MP_RegisterDisplacementStructures() {
  MP_RegisterOperator("MP_calcPixelStructureCloth", &MP_calcPixelStructureCloth);
  MP_RegisterOperatorArgs("MP_calcPixelStructureCloth", MP_StructureClothArgs);
  MP_RegisterOperator("MP_calcPixelStructureLinen", &MP_calcPixelStructureLinen);
  MP_RegisterOperatorArgs("MP_calcPixelStructureLinen", MP_StructureLinenArgs);
  MP_RegisterOperator("MP_calcPixelStructureCrack", &MP_calcPixelStructureCrack);
  MP_RegisterOperatorArgs("MP_calcPixelStructureCrack", MP_StructureCrackArgs);
  MP_RegisterOperator("MP_calcPixelStructureStone", &MP_calcPixelStructureStone);
  MP_RegisterOperatorArgs("MP_calcPixelStructureStone", MP_StructureStoneArgs);
  MP_RegisterOperator("MP_calcPixelStructurePaper", &MP_calcPixelStructurePaper);
  MP_RegisterOperatorArgs("MP_calcPixelStructurePaper", MP_StructurePaperArgs);
}
