#include "operators/artistic/flags_motiv.h"

#include "framework/operator_registry.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/flags_motiv_args.h"
#include "framework/operator_args_view.h"

namespace {

// Texture position: u = ((x / w - 0.5) * fx + 0.5) * tw for a motif,
// x * (1 / w) * 1.0 * tw for a flag; v likewise.
template <bool Multiply>
struct OverlayOp {
  MP_TextureView tex;
  float strength;
  float invW, invH, fx, fy;
  float W, H;

  float Row(int y) const {
    const float th = float(tex.height);
    return Multiply ? ((float(y) / H - 0.5f) * fy + 0.5f) * th : float(y) * invH * 1.0f * th;
  }
  void Effect(float v, int x, const uint16_t*, const float* S, float* E) const {
    const float tw = float(tex.width);
    const float u = Multiply ? ((float(x) / W - 0.5f) * fx + 0.5f) * tw : float(x) * invW * 1.0f * tw;
    float t[3];
    MP_SampleRGB24BilinearWrapF(t, u, v, tex.width, tex.height, tex.rgb24());
    for (int c = 0; c < 3; ++c)
      E[c] = Multiply ? S[c] * (1.0f - strength) + (t[c] * S[c]) * strength
                      : S[c] * (1.0f - strength) + t[c] * strength;
  }
};

constexpr MP_FramePolicy kOverlayPolicy = [] {
  MP_FramePolicy p = MP_FRAME_GEOMETRY;
  p.progress = MP_ProgressCadence::Every4th;
  return p;
}();

// The overlay of the operator with table `Table`: its strength slider.
template <bool Multiply, const auto& Table>
int RunOverlay(int firstSlot, int count, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
               int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  OverlayOp<Multiply> op{};
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, firstSlot, count), 3, &op.tex));
      !entry.run)
    return entry.code;
  op.strength = MP_ArgView<Table>(params).template get<"strength">();
  op.W = float(width);
  op.H = float(height);
  op.invW = 1.0f / op.W;
  op.invH = 1.0f / op.H;
  // Cover the picture at one scale, centred: the longer side of the motif is cut.
  const float A = op.W / op.H, T = float(op.tex.width) / float(op.tex.height);
  op.fx = A >= T ? 1.0f : A / T;
  op.fy = A >= T ? T / A : 1.0f;
  const MP_FrameArgs args{width,
                          height,
                          src,
                          dst,
                          srcPixelBytes,
                          dstPixelBytes,
                          params,
                          MP_ArgView<Table>::LayerRow(),
                          MP_ArgView<Table>::AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op, kOverlayPolicy);
}

}  // namespace

int MP_calcPixelFlags(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  return RunOverlay<false, MP_FlagsArgs>(MP_FLAG_TEXTURE_FIRST_SLOT, MP_FLAG_TEXTURES, width, height, src, dst,
                                         srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelMotiv(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  return RunOverlay<true, MP_MotivArgs>(MP_MOTIV_TEXTURE_FIRST_SLOT, MP_MOTIV_TEXTURES, width, height, src, dst,
                                        srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelHWMotiv(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  return RunOverlay<true, MP_HWMotivArgs>(MP_HWMOTIV_TEXTURE_FIRST_SLOT, MP_HWMOTIV_TEXTURES, width, height, src,
                                          dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterFlagsMotiv() {
  MP_RegisterOperator("MP_calcPixelFlags", &MP_calcPixelFlags);
  MP_RegisterOperatorArgs("MP_calcPixelFlags", MP_FlagsArgs);
  MP_RegisterOperator("MP_calcPixelMotiv", &MP_calcPixelMotiv);
  MP_RegisterOperatorArgs("MP_calcPixelMotiv", MP_MotivArgs);
  MP_RegisterOperator("MP_calcPixelHWMotiv", &MP_calcPixelHWMotiv);
  MP_RegisterOperatorArgs("MP_calcPixelHWMotiv", MP_HWMotivArgs);
}
