#pragma once
// Light structure: half of a light texture, stretched over the image and
// centred on a chosen point, tinted and added to the source by a curve over
// the source luminance; an automatic black and white point on the result
// then restores the tonal range. Textures RGB48 in slots 110..139.
//   `texture` (the variant), `intensity` (the amount), `hue` (its shift),
//   `saturation`, `centreX` / `centreY`, `masking` (the curve), the layer row,
//   `areas`
// The after-pass rewrites the block's value rows, lummin and lummax.

#include <cstdint>

#include "core/mathutil.h"
#include "framework/frame_rows.h"
#include "framework/index_guard.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/structures/light_texture.h"

// The light pass: the texture sample at the pixel's place, tinted, scaled by
// the amount and added to the source by the curve.
struct MP_LightStructureOp {
  const uint16_t* texture;  // RGB48, tw x th
  int tw, th, width, height;
  float qx, qy, amount, hue, offset;
  float lumr, lumg, lumb;
  const float* curve;

  float Row(int y) const { return (float(y) / float(height) * 0.5f + (1.0f - qy) * 0.5f) * float(th); }
  void Light(float v, int x, const float* S, MP_TintForm form, float* E) const {
    const float u = (float(x) * 0.5f / float(width) + (1.0f - qx) * 0.5f) * float(tw);
    float t[3], tinted[3];
    MP_SampleRGB48BilinearF(t, u, v, tw, th, texture);
    if (form == MP_TintForm::Classic) MP_TintTexel(t, hue, offset, true, tinted);
    else MP_TintTexelBranchFree(t, hue, offset, true, tinted);
    const float l = (lumr * S[0] + lumg * S[1] + lumb * S[2]) * 65535.0f;
    const float w = curve[MP_TruncToRangeU(l, 0xFFFFFFFFu) & 0xFFFF];
    for (int k = 0; k < 3; ++k) E[k] = MP_MinF((tinted[k] * amount + S[k]) * w + (1.0f - w) * S[k], 1.0f);
  }
  void Effect(float v, int x, const uint16_t*, const float* S, float* E) const {
    Light(v, x, S, MP_TintForm::Classic, E);
  }
  void Plain(float v, int x, const uint16_t* s, uint16_t* d) const {
    const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                        float(s[2]) * MP_U16_TO_FLOAT};
    float E[3];
    Light(v, x, S, MP_TintForm::BranchFree, E);
    MP_FrameStore(d, E);
  }
  // The plain pixels of row y (source s, destination d, which may be the
  // same), sixteen at a time where the processor has AVX-512: bit for bit
  // what Plain writes pixel by pixel.
  void PlainRow(int y, const uint16_t* s, uint16_t* d) const;
};

// MP_OUTOFMEMORY (destination untouched) for an empty slot.
int MP_calcPixelStructureLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
