#include "operators/structures/double_exposure.h"

#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/resample.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/texture_overlay.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/double_exposure_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kFirstSlot = 280;
constexpr int kVariants = 12;

struct DoubleOp {
  const uint8_t* picture;  // RGB24, tw x th
  int tw, th, width, height;
  float k, contrast, offset, qx, qy;
  float lumr, lumg, lumb;
  const float* curve;

  float Row(int y) const { return (float(y) / float(height) * 0.5f + (1.0f - qy) * 0.5f) * float(th); }
  // The mix m and the curve weight w of a pixel.
  void Mix(float v, int x, const float* S, float* m, float* w) const {
    const float u = (float(x) / float(width) * 0.5f + (1.0f - qx) * 0.5f) * float(tw);
    float t[3], c[3];
    MP_SampleRGB24BilinearF(t, u, v, tw, th, picture);
    MP_TintTexel(t, 0.0f, offset, false, c);
    for (int i = 0; i < 3; ++i) m[i] = (1.0f - k) * S[i] + k * ((c[i] - 0.5f) * contrast + 0.5f);
    const float l = (lumr * S[0] + lumg * S[1] + lumb * S[2]) * 65535.0f;
    *w = curve[MP_TruncToRangeU(l, 0xFFFFFFFFu) & 0xFFFF];
  }
  void Effect(float v, int x, const uint16_t*, const float* S, float* E) const {
    float m[3], w;
    Mix(v, x, S, m, &w);
    for (int i = 0; i < 3; ++i) E[i] = MP_MinF((1.0f - w) * S[i] + w * m[i], 1.0f);
  }
  void Plain(float v, int x, const uint16_t* s, uint16_t* d) const {
    const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                        float(s[2]) * MP_U16_TO_FLOAT};
    float m[3], w, E[3];
    Mix(v, x, S, m, &w);
    for (int i = 0; i < 3; ++i) E[i] = (1.0f - w) * S[i] + w * MP_ClampF(m[i], 0.0f, 1.0f);
    MP_FrameStore(d, E);
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};

}  // namespace

int MP_calcPixelStructureDouble(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureDoubleArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int slot = MP_VariantSlot(params, kFirstSlot, kVariants);
  MP_TextureView texture;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(slot, 3, &texture)); !entry.run) return entry.code;
  const int tw = texture.width, th = texture.height;
  MP_OverlayBlock buffer(uint64_t(tw) * uint64_t(th), 6);
  if (!buffer.data) return MP_OUTOFMEMORY;

  const uint8_t* picture = texture.rgb24();
  if (slot == kFirstSlot) {
    // The photograph reduced to the texture's size and to 8 bits, in the
    // private buffer: the catalogue's texture in the slot stays as it is.
    uint16_t* wide = buffer.u16();
    MP_MT_zoomPictureRect(float(tw), float(th), float(tw), float(width), float(height), 0.0f, 0.0f, float(width),
                          float(height), src, wide);
    auto* narrow = static_cast<uint8_t*>(buffer.data);
    const size_t n = size_t(tw) * size_t(th) * 3;
    for (size_t i = 0; i < n; ++i) narrow[i] = uint8_t(wide[i] >> 8);  // byte i lies before value i
    picture = narrow;
  }
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kPolicy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) return rc;
  MP_FillCurveTable(params, args.Row<"masking">(), MP_MinI(16, MP_UI_GetIdealThreadCount()));
  const DoubleOp op{picture,
                    tw,
                    th,
                    width,
                    height,
                    0.75f * args.get<"intensity">(),
                    2.0f * args.get<"contrast">(),
                    2.0f * args.get<"saturation">() - 1.0f,
                    args.get<"cropX">(),
                    args.get<"cropY">(),
                    params->lumr,
                    params->lumg,
                    params->lumb,
                    MP_CurveTable};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterDoubleExposure() {
  MP_RegisterOperator("MP_calcPixelStructureDouble", &MP_calcPixelStructureDouble);
  MP_RegisterOperatorArgs("MP_calcPixelStructureDouble", MP_StructureDoubleArgs);
}
