#include "operators/structures/micro_structure.h"

#include <cmath>

#include "core/colormath.h"
#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/micro_structure_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kFirstSlot = 1000;
constexpr int kTextures = 7;  // neutral, red, yellow, green, cyan, blue, purple

// The three frequencies each texture is read at.
constexpr float kFrequencies[kTextures][3] = {
    {1.01f, 0.43f, 2.71f}, {0.97f, 0.59f, 2.93f}, {1.07f, 0.53f, 2.77f}, {1.03f, 0.47f, 2.63f},
    {0.89f, 0.37f, 3.13f}, {1.09f, 0.31f, 2.91f}, {1.13f, 0.61f, 3.07f},
};

struct MicroStructureOp {
  const uint16_t* source;
  int width;
  int height;
  float strength;
  float weight[kTextures];
  int tw;
  int th;
  float stepX;
  float stepY;
  float ox;
  float oy;
  const uint8_t* texture[kTextures];

  // Three samples of texture t at pixel (x, y), centred on 0.
  float Detail(int t, int x, int y) const {
    int32_t sum = 0;
    for (float f : kFrequencies[t])
      sum += MP_SampleRGB24ChannelBilinearWrap(float(x) * stepX * f - ox, float(y) * stepY * f - oy, tw, th,
                                               texture[t]);
    return float(sum - 98304);
  }

  // Hue-band weight of band t (1..6) for the hue h in degrees; 0 outside the band.
  static float BandWeight(int t, float h) {
    if (t == 1) {
      float b = 0.0f;
      if (h < 55.0f) b = 1.0f - h / 55.0f;
      else if (h > 305.0f) b = 1.0f - (360.0f - h) / 55.0f;
      return b < 0.001f ? 0.0f : b;
    }
    const float centre = 60.0f * float(t - 1);
    if (!(h > centre - 55.0f && h < centre + 55.0f)) return 0.0f;
    return 1.0f - std::fabs(centre - h) / 55.0f;
  }

  // The brightness change of pixel (x, y), in value units.
  float Change(int x, int y, const float* S, float hue, float sat, float val) const {
    const float c = (S[0] + S[1] + S[2]) * 0.333333f;
    float sq = 0.0f;
    const size_t w = size_t(uint32_t(width));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const int nx = MP_ClampI(x + dx, 0, width - 1);
        const int ny = MP_ClampI(y + dy, 0, height - 1);
        const uint16_t* q = source + (size_t(uint32_t(ny)) * w + size_t(uint32_t(nx))) * 3;
        // The same form as the centre's, so a uniform neighbourhood gives exactly 0.
        const float d =
            (float(q[0]) * MP_U16_TO_FLOAT + float(q[1]) * MP_U16_TO_FLOAT + float(q[2]) * MP_U16_TO_FLOAT) *
                0.333333f -
            c;
        sq += d * d;
      }
    const float sigma = std::sqrt(sq * 0.125f);
    const float q = std::sqrt(MP_MaxF(0.0f, 1.0f - std::fabs(0.5f - sigma) * 2.0f));
    if (!(q > 0.0f) || !(val > 0.0f)) return 0.0f;

    const float h = hue * 360.0f;
    float sum = 0.0f;
    if (weight[0] != 0.0f) sum += (1.0f - std::pow(sat, 0.125f)) * strength * weight[0] * Detail(0, x, y);
    const float satRoot = std::sqrt(sat);
    for (int t = 1; t < kTextures; ++t) {
      if (weight[t] == 0.0f) continue;
      const float b = BandWeight(t, h);
      if (b == 0.0f) continue;
      sum += Detail(t, x, y) * b * strength * weight[t] * satRoot;
    }
    return sum * std::sqrt(val) * q * MP_U16_TO_FLOAT;
  }

  // The new colour of a pixel whose value changes by d.
  static void Recolour(float hue, float sat, float val, float d, float* E) {
    const float v1 = val + d;
    const float a = std::sqrt(std::fabs(v1 - val));
    const float v = MP_ClampF((1.0f - a) * v1 + a * val, 0.0f, 1.0f);
    const float h = hue * 360.0f / 360.0f;
    E[0] = E[1] = E[2] = v;  // a hue that rounds up to a full turn is grey
    if (h >= 0.0f && h < 1.0f) MP_HSVtoRGB(h, sat, v, &E[0], &E[1], &E[2]);
  }

  int Row(int y) const { return y; }
  // A pixel whose value does not change (flat surroundings, black, no
  // weight) is written back exactly.
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT, float(s[2]) * MP_U16_TO_FLOAT};
    float hue, sat, val;
    MP_RGBtoHSV(S[0], S[1], S[2], &hue, &sat, &val);
    const float change = Change(x, y, S, hue, sat, val);
    if (change == 0.0f) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    float E[3];
    Recolour(hue, sat, val, change, E);
    for (int k = 0; k < 3; ++k) E[k] = MP_ClampF(E[k], 0.0f, 1.0f);
    MP_FrameStore(d, E);
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    float hue, sat, val;
    MP_RGBtoHSV(S[0], S[1], S[2], &hue, &sat, &val);
    Recolour(hue, sat, val, Change(x, y, S, hue, sat, val), E);
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::WorkBuffer};

}  // namespace

int MP_calcPixelAddMicroStructure(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_AddMicroStructureArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int base = MP_VariantSlot(params, kFirstSlot, 56);
  MicroStructureOp op{};
  // All seven textures are read with the size of the first: a set whose
  // sizes differ is refused rather than read past a smaller texture.
  MP_TextureView views[kTextures];
  for (int t = 0; t < kTextures; ++t) {
    if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(base + t, 3, &views[t])); !entry.run)
      return entry.code;
    if (views[t].width != views[0].width || views[t].height != views[0].height) return MP_OUTOFMEMORY;
    op.texture[t] = views[t].rgb24();
  }
  op.source = src;
  op.width = width;
  op.height = height;
  op.strength = 3.0f * std::pow(args.get<"radius">(), 1.5f);
  const float preview = std::sqrt(params->previewscalingfactor);
  // The texture weights, one slider each from the third on.
  static_assert(kTextures == MP_ArgView<MP_AddMicroStructureArgs>::Row<"saturation">() -
                                 MP_ArgView<MP_AddMicroStructureArgs>::Row<"strength">() + 1);
  for (int t = 0; t < kTextures; ++t) op.weight[t] = args.series<"strength", "saturation">(t) * 6.0f * preview;
  op.tw = views[0].width;
  op.th = views[0].height;
  const float m = float(MP_MaxI(width, height)) / 2000.0f;
  const float k = m / float(MP_MaxI(1, MP_MinI(width, height)));
  op.stepX = float(op.tw) * k;
  op.stepY = float(op.th) * k;
  op.ox = float(width) * 0.5f * op.stepX;
  op.oy = float(height) * 0.5f * op.stepY;
  return MP_RunFrame(kPolicy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                                  args.AreasRow()},
                     op);
}

void MP_RegisterMicroStructure() {
  MP_RegisterOperator("MP_calcPixelAddMicroStructure", &MP_calcPixelAddMicroStructure);
  MP_RegisterOperatorArgs("MP_calcPixelAddMicroStructure", MP_AddMicroStructureArgs);
}
