#include "operators/paint/tilt_fog.h"

#include <cmath>

#include "framework/operator_registry.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/tilt_fog_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kFirstSlot = 520;
constexpr int kVariants = 8;

struct TiltFogOp {
  int width;
  int height;
  float strength;
  float protection;
  float x1, y1, dx, dy, len2;
  float colour[3];
  float band;  // 4 - 4 * width
  MP_TextureView texture;
  float lumr, lumg, lumb;

  // Distance measure of pixel (x, y) from the line: 1 at the band's edge.
  float Distance(int x, int y) const {
    const float u = float(x) / float(width);
    const float v = float(y) / float(height);
    const float t = ((u - x1) * dx + (v - y1) * dy) / len2;
    const float qx = x1 + t * dx - u;
    const float qy = y1 + t * dy - v;
    return std::sqrt(qx * qx + qy * qy) * 2.0f * band;
  }
  // Fog amount at distance d for a source of channel sums rgb (0..65535 units).
  float Amount(int x, int y, float d, float r, float g, float b) const {
    const float tex = MP_SampleRGB24ChannelBilinearWrapF(float(x) * float(texture.width - 1) / float(width),
                                                         float(y) * float(texture.height - 1) / float(height),
                                                         texture.width, texture.height, texture.rgb24());
    const float lum = (lumr * r + lumg * g + lumb * b) / 65535.0f;
    return tex * (1.0f - lum * protection) * (1.0f - d * d) * strength;
  }

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float dist = Distance(x, y);
    if (dist >= 1.0f) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    const float a = Amount(x, y, dist, float(s[0]), float(s[1]), float(s[2]));
    for (int k = 0; k < 3; ++k)
      d[k] = uint16_t(MP_TruncToRange((1.0f - a) * float(s[k]) + a * (colour[k] * 65535.0f), 0, 65535));
  }
  void Effect(int y, int x, const uint16_t* s, const float* S, float* E) const {
    float dist = Distance(x, y);
    if (dist > 1.0f) dist = 1.0f;
    const float a = Amount(x, y, dist, float(s[0]), float(s[1]), float(s[2]));
    for (int k = 0; k < 3; ++k) E[k] = (1.0f - a) * S[k] + a * colour[k];
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every8th, MP_FrameOutput::Direct};

}  // namespace

int MP_calcPixelTiltFog(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  const MP_ArgView<MP_TiltFogArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int slot = MP_VariantSlot(params, kFirstSlot, kVariants);
  TiltFogOp op{};
  // Textures not loaded yet leave the image as it is; a layout the reader cannot address fails.
  if (const MP_Entry entry = MP_CheckSlot(MP_UI_GetTexturePixels(slot) != nullptr, MP_ENTRY_SLOT_OPTIONAL);
      !entry.run)
    return entry.code;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(slot, 3, &op.texture)); !entry.run) return entry.code;
  op.width = width;
  op.height = height;
  op.strength = args.get<"strength">();
  op.protection = args.get<"brightnessProtection">();
  op.x1 = args.get<"gradientX1">();
  op.y1 = args.get<"gradientY1">();
  op.dx = args.get<"gradientX2">() - op.x1;
  op.dy = args.get<"gradientY2">() - op.y1;
  op.len2 = op.dx * op.dx + op.dy * op.dy;
  if (!(op.len2 > 0.0f)) op.len2 = 0.001f;
  op.colour[0] = args.get<"fogColourRed">();
  op.colour[1] = args.get<"fogColourGreen">();
  op.colour[2] = args.get<"fogColourBlue">();
  op.band = 4.0f - 4.0f * args.get<"width">();
  op.lumr = params->lumr;
  op.lumg = params->lumg;
  op.lumb = params->lumb;
  return MP_RunFrame(kPolicy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                                  args.AreasRow()},
                     op);
}

void MP_RegisterTiltFog() {
  MP_RegisterOperator("MP_calcPixelTiltFog", &MP_calcPixelTiltFog);
  MP_RegisterOperatorArgs("MP_calcPixelTiltFog", MP_TiltFogArgs);
}
