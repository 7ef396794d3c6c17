#include "operators/structures/film_frame.h"

#include <cmath>

#include "framework/operator_registry.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/film_frame_args.h"
#include "framework/operator_args_view.h"

namespace {

struct FilmframeOp {
  const uint8_t* texture;
  int tw, th, width, height;
  float k;

  float Row(int y) const { return float(y) / float(height) * float(th); }
  void Frame(float v, int x, const float* S, float k0, float* E) const {
    float t[3];
    MP_SampleRGB24BilinearF(t, float(x) * float(tw) / float(width), v, tw, th, texture);
    for (int c = 0; c < 3; ++c) E[c] = t[c] * S[c] * k0 + (1.0f - k0) * S[c];
  }
  void Effect(float v, int x, const uint16_t*, const float* S, float* E) const { Frame(v, x, S, k, E); }
  void Plain(float v, int x, const uint16_t* s, uint16_t* d) const {
    const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                        float(s[2]) * MP_U16_TO_FLOAT};
    float E[3];
    Frame(v, x, S, MP_ClampF(k, 0.0f, 1.0f), E);
    MP_FrameStore(d, E);
  }
};

struct ProjectionOp {
  const uint8_t* texture;
  const uint16_t* source;
  int tw, th, width, height;
  float k, z;
  bool upsideDown;

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float*, float* E) const {
    const float fx = float(x) / float(width), fy = float(y) / float(height);
    float bl[2];
    MP_SampleRGB24BilinearF2(bl, fx * float(tw), fy * float(th), tw, th, texture);
    const float b = bl[0], l = bl[1];
    const float scale = 1.0f / (1.0f + z + l);
    float u = (fx - 0.5f) * scale + 0.5f, v = (fy - 0.5f) * scale + 0.5f;
    if (upsideDown) u = 1.0f - u, v = 1.0f - v;
    float s[3] = {0.0f, 0.0f, 0.0f};
    if (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)
      MP_SampleRGB48BilinearF(s, u * float(width), v * float(height), width, height, source);
    const float dark = (1.0f - l) * 0.5f + 0.5f;
    for (int c = 0; c < 3; ++c) E[c] = (s[c] * k + (1.0f - k) * b) * dark;
  }
};

constexpr MP_FramePolicy kFramePolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                         MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};
constexpr MP_FramePolicy kProjectionPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                              MP_ProgressCadence::Every4th, MP_FrameOutput::WorkBuffer};

}  // namespace

int MP_calcPixelStructureFilmframe(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                   int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureFilmframeArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, 300, 30), 3, &texture));
      !entry.run)
    return entry.code;
  const FilmframeOp op{texture.rgb24(), texture.width, texture.height, width, height, args.get<"strength">()};
  return MP_RunFrame(kFramePolicy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                                  args.AreasRow()},
                     op);
}

int MP_calcPixelStructureProjection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                    int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureProjectionArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, 340, 6), 3, &texture));
      !entry.run)
    return entry.code;
  const ProjectionOp op{texture.rgb24(),
                        src,
                        texture.width,
                        texture.height,
                        width,
                        height,
                        0.8f * args.get<"share">() + 0.1f,
                        1.0f - std::sqrt(0.9f * args.get<"magnification">() + 0.1f),
                        args.get<"invert">() > 0.5f};
  return MP_RunFrame(kProjectionPolicy,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                                  args.AreasRow()},
                     op);
}

void MP_RegisterFilmFrameStructures() {
  MP_RegisterOperator("MP_calcPixelStructureFilmframe", &MP_calcPixelStructureFilmframe);
  MP_RegisterOperatorArgs("MP_calcPixelStructureFilmframe", MP_StructureFilmframeArgs);
  MP_RegisterOperator("MP_calcPixelStructureProjection", &MP_calcPixelStructureProjection);
  MP_RegisterOperatorArgs("MP_calcPixelStructureProjection", MP_StructureProjectionArgs);
}
