#pragma once
// The light pass of the texture light operators: a placement image of light
// shapes, tinted, scaled by the pass intensity and added to the source as
// light through a power table, weighted by a curve over the source
// luminance. The glows, the glow structure, the fireworks, the laser and the
// light window run it in stages over a placement image that is blurred in
// between (texture_overlay.h, MP_RunTextureStage).

#include <cstdint>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_args_view.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/structures/texture_overlay.h"

// Tint forms of the two workers: the classic or the branch-free hue conversion.
enum class MP_TintForm : uint8_t { Classic, BranchFree };

struct MP_LightTextureOp {
  const uint16_t* placement = nullptr;  // RGB48, image size
  uint32_t width = 0;
  float intensity = 0.0f;         // of the pass
  float hue = 0.0f;               // degrees
  float offset = 0.0f;            // saturation offset; mix-back above 0
  const float* curve = nullptr;   // weight over the source luminance; null: 1
  const float* power = nullptr;   // 65536 entries, (i / 65535)^gamma
  const float* power2 = nullptr;  // window light: the darkening table; null: light addition
  float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
  MP_TintForm plainTint = MP_TintForm::BranchFree;
  MP_TintForm blendTint = MP_TintForm::Classic;

  const uint16_t* Row(int y) const { return placement + size_t(uint32_t(y)) * width * 3; }

  // Every entry of `power` is finite: a black texel then adds nothing
  // (0 x power + 1 x base + 0 is the base), so its lookups are skipped.
  bool powerFinite = false;

  // The light of one pixel, limited to at most 1.
  void Light(const uint16_t* row, int x, const float* S, MP_TintForm form, float* E) const {
    if (form == MP_TintForm::Classic) LightOf<MP_TintForm::Classic>(row + size_t(x) * 3, S, E);
    else LightOf<MP_TintForm::BranchFree>(row + size_t(x) * 3, S, E);
  }
  template <MP_TintForm Form>
  [[gnu::always_inline]] void LightOf(const uint16_t* t, const float* S, float* E) const {
    float w = 1.0f;
    if (curve) {
      const float l = (lumr * S[0] + lumg * S[1] + lumb * S[2]) * 65535.0f;
      w = curve[MP_TruncToRangeU(l, 0xFFFFFFFFu) & 0xFFFF];
    }
    if (!(t[0] | t[1] | t[2]) && powerFinite && !power2) {
      for (int k = 0; k < 3; ++k) E[k] = MP_MinF((1.0f - w) * S[k] + w * S[k], 1.0f);
      return;
    }
    float c[3] = {0.0f, 0.0f, 0.0f};
    if (t[0] || t[1] || t[2]) {
      const float in[3] = {float(t[0]) * MP_U16_TO_FLOAT, float(t[1]) * MP_U16_TO_FLOAT,
                           float(t[2]) * MP_U16_TO_FLOAT};
      if constexpr (Form == MP_TintForm::Classic) MP_TintTexel(in, hue, offset, true, c);
      else MP_TintTexelBranchFree(in, hue, offset, true, c);
      for (float& v : c) v *= intensity;
    }
    for (int k = 0; k < 3; ++k) {
      const uint32_t j = MP_TruncToRangeU(S[k] * 65535.0f, 65535);
      const float base = power2 ? power2[j] : S[k];
      const float e = c[k] * power[j] + (1.0f - c[k]) * base + c[k];
      E[k] = MP_MinF((1.0f - w) * S[k] + w * e, 1.0f);
    }
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    Light(row, x, S, blendTint, E);
  }
  // The plain pixels of row y (source s, destination d, which may be the
  // same), sixteen at a time where the processor has AVX-512: bit for bit
  // what Plain writes pixel by pixel.
  void PlainRow(int y, const uint16_t* s, uint16_t* d) const;
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                        float(s[2]) * MP_U16_TO_FLOAT};
    float E[3];
    Light(row, x, S, plainTint, E);
    MP_FrameStore(d, E);
  }
};

// The light pass over `placement` with the shared curve and power tables
// and the block's luminance weights.
MP_LightTextureOp MP_LightOpOf(const uint16_t* placement, int width, float intensity, float hue, float offset,
                               const MP_Params* params, MP_TintForm plainTint, MP_TintForm blendTint);

// Curve table from `curveRow` (MP_CurveTable) and the power table
// (i / 65535)^gamma (MP_SharedFloatTable), in `bands` table bands each.
void MP_FillLightTables(const MP_Params* params, int curveRow, float gamma, int bands);

// How a glow driver draws its light picture into the placement image.
enum class MP_GlowPlacement : uint8_t {
  Plain,    // the placement worker with its row and column tests
  Stretch,  // shapes drawn taller (q > 0.5) or wider (q < 0.5)
  Columns,  // every column of the rectangle, only the row test
};

// The light-texture glow drivers: a light picture, turned, centred on the
// image and stretched to its aspect z times its size, added as light in a
// first stage and, blurred, as a glow in a second. The members differ only
// in their rows and these few choices.
struct MP_LightGlowMember {
  int base;         // first slot
  int last;         // variant factor: slot = base + trunc(variant * last + 0.05)
  MP_ArgSlot size;  // z = 1 + sizeScale * size
  float sizeScale;
  bool clampSize;  // z held to 1 .. 1.5
  MP_ArgSlot rotation, intensity, glow, hue, saturation;
  MP_ArgSlot stretch;  // the aspect ratio; absent: no stretch
  int curveRow, layerRow, geometryRow;
  MP_GlowPlacement placement;
  bool singleSet;        // each stage one set of thread-count bands
  bool allThreadTables;  // table bands: thread count (else at most 16)
  MP_TintForm plainTint, blendTint;
};

// The member of the operator with table `Table`: its sliders by identifier.
template <const auto& Table>
consteval MP_LightGlowMember MP_LightGlowMemberOf(int base, int last, float sizeScale, bool clampSize,
                                                  MP_GlowPlacement placement, bool singleSet, bool allThreadTables,
                                                  MP_TintForm plainTint, MP_TintForm blendTint) {
  using View = MP_ArgView<Table>;
  return {base,
          last,
          MP_SlotOf<Table, "size">(),
          sizeScale,
          clampSize,
          MP_SlotOf<Table, "rotation">(),
          MP_SlotOf<Table, "intensity">(),
          MP_SlotOf<Table, "glow">(),
          MP_SlotOf<Table, "hue">(),
          MP_SlotOf<Table, "saturation">(),
          MP_FindSlot<Table>("aspectRatio"),
          View::template Row<"masking">(),
          View::LayerRow(),
          View::AreasRow(),
          placement,
          singleSet,
          allThreadTables,
          plainTint,
          blendTint};
}

int MP_RunLightGlow(const MP_LightGlowMember& member, int width, int height, uint16_t* src, uint16_t* dst,
                    int srcPixelBytes, int dstPixelBytes, MP_Params* params);

// The rectangle of a light picture centred on the image, z times its size.
MP_PlacementRect MP_CentredRectOf(int w, int h, float z);
