#include "operators/structures/light_structure.h"

#include <cstring>

#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/image_stats.h"
#include "image/samplers.h"
#include "operators/colour/bw_points.h"
#include "operators/frame/driver_frame.h"
#include "operators/structures/light_texture.h"
#include "operators/structures/texture_slots.h"

namespace {

constexpr int kFirstSlot = 110;
constexpr int kVariants = 30;
constexpr int kLayerRow = 6, kGeometryRow = 7;

struct LightStructureOp {
  const uint16_t* texture;
  int tw, th, width, height;
  float qx, qy, amount, hue, offset;
  float lumr, lumg, lumb;
  const float* curve;

  float Row(int y) const {
    return (float(y) / float(height) * 0.5f + (1.0f - qy) * 0.5f) * float(th);
  }
  void Light(float v, int x, const float* S, MP_TintForm form, float* E) const {
    const float u = (float(x) * 0.5f / float(width) + (1.0f - qx) * 0.5f) * float(tw);
    float t[3], tinted[3];
    MP_SampleRGB48BilinearF(t, u, v, tw, th, texture);
    if (form == MP_TintForm::Classic) MP_TintTexel(t, hue, offset, true, tinted);
    else MP_TintTexelBranchFree(t, hue, offset, true, tinted);
    const float l = (lumr * S[0] + lumg * S[1] + lumb * S[2]) * 65535.0f;
    const float w = curve[MP_TruncToRangeU(l, 0xFFFFFFFFu) & 0xFFFF];
    for (int k = 0; k < 3; ++k)
      E[k] = MP_MinF((tinted[k] * amount + S[k]) * w + (1.0f - w) * S[k], 1.0f);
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
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};

}  // namespace

int MP_calcPixelStructureLight(int width, int height, uint16_t* src, uint16_t* dst,
                               int srcPixelBytes, int dstPixelBytes, MP_Params* params) {
  if (!params || !src || !dst) return MP_ZEROPOINTER;
  MP_TextureView texture;
  if (!MP_TextureSlotView(MP_VariantSlot(params, kFirstSlot, kVariants), 6, &texture))
    return MP_OUTOFMEMORY;
  if (width < 1 || height < 1) return MP_SUCCESS;
  const MP_KeptGeometryRow kept(params, kGeometryRow);
  MP_FrameRun run;
  int rc = MP_FrameBegin(run, kPolicy,
                         MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                      kLayerRow, kGeometryRow});
  if (rc != MP_SUCCESS) return rc;
  MP_FillCurveTable(params, 5, MP_UI_GetIdealThreadCount());
  LightStructureOp op{texture.rgb48(), texture.width, texture.height, width, height,
                      params->p[4][0], params->p[4][1], params->p[1][0],
                      (params->p[2][0] - 0.5f) * 360.0f, 2.0f * params->p[3][0] - 1.0f,
                      params->lumr, params->lumg, params->lumb, MP_CurveTable};
  MP_FrameRunPasses(run, op);
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;

  // Automatic black and white point on the result, with the operator's layer
  // method, opacity and areas.
  const int method = run.job.layerMethod;
  const float opacity = run.job.opacity;
  std::memset(params->p, 0, sizeof(params->p));
  params->p[0][0] = float(method);
  params->p[0][1] = opacity * 100.0f;
  kept.Restore(params, 1);
  MP_MT_GetLuminanceMinMax(float(width), float(height), dst, &params->lummin, &params->lummax);
  MP_calcPixelautomaticbwpoint(width, height, dst, dst, 6, 6, params);
  return MP_SUCCESS;
}

void MP_RegisterLightStructure() {
  MP_RegisterOperator("MP_calcPixelStructureLight", &MP_calcPixelStructureLight);
}
