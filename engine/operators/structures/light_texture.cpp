#include "operators/structures/light_texture.h"

#include <cmath>

#include "core/buffers.h"
#include "core/progress.h"
#include "framework/kernel_weights.h"
#include "framework/splines.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "framework/texture_slots.h"
#include "framework/tonal_tables.h"
#include "operators/frame/entry_check.h"

void MP_FillLightTables(const MP_Params* params, int curveRow, float gamma, int bands) {
  if (curveRow >= 0) MP_FillCurveTable(params, curveRow, bands);
  MP_FillGammaTable(gamma, bands);
}

MP_LightTextureOp MP_LightOpOf(const uint16_t* placement, int width, float intensity, float hue, float offset,
                               const MP_Params* params, MP_TintForm plainTint, MP_TintForm blendTint) {
  MP_LightTextureOp op;
  op.placement = placement;
  op.width = uint32_t(width);
  op.intensity = intensity;
  op.hue = hue;
  op.offset = offset;
  op.curve = MP_CurveTable;
  op.power = MP_SharedFloatTable;
  op.powerFinite = true;
  for (int i = 0; i < 65536; ++i)
    if (!std::isfinite(MP_SharedFloatTable[i])) op.powerFinite = false;
  op.lumr = params->lumr, op.lumg = params->lumg, op.lumb = params->lumb;
  op.plainTint = plainTint;
  op.blendTint = blendTint;
  return op;
}

MP_PlacementRect MP_CentredRectOf(int w, int h, float z) {
  const float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
  return MP_PlacementRectFrom(w, h, hw - z * hw, hw + z * hw, hh - z * hh, hh + z * hh);
}

namespace {

struct StretchJob {
  MP_PlacementJob place;  // first: the placement pass hands its address on
  float q;
};

void PlaceStretchRows(TaskFuncParams p) {
  const auto& sj = *static_cast<const StretchJob*>(p.pJob);
  const MP_PlacementJob& job = sj.place;
  const MP_PlacementRect& r = job.rect;
  const float tw = float(job.tw), th = float(job.th);
  const float hw = float(job.width) * 0.5f, hh = float(job.height) * 0.5f;
  const float q = sj.q;
  MP_PlaceRows(
      job, p.iFirstRow, p.iEndRow,
      [&](int y) {
        const float yy = q > 0.5f ? (float(y) - hh) * (1.5f - q) + hh : float(y);
        return (yy - float(r.y0)) / float(r.y1 - r.y0) * th;
      },
      [&](int x) {
        const float xx = q < 0.5f ? (float(x) - hw) * (q + 0.5f) + hw : float(x);
        return (xx - float(r.x0)) * tw / float(r.x1 - r.x0);
      },
      true);
}

// Every column of the rectangle: only the row test.
void PlaceColumnRows(TaskFuncParams p) {
  const auto& job = *static_cast<const MP_PlacementJob*>(p.pJob);
  const MP_PlacementRect& r = job.rect;
  const float tw = float(job.tw), th = float(job.th);
  MP_PlaceRows(
      job, p.iFirstRow, p.iEndRow, [&](int y) { return float(y - r.y0) / float(r.y1 - r.y0) * th; },
      [&](int x) { return float(x - r.x0) * tw / float(r.x1 - r.x0); }, false);
}

}  // namespace

int MP_RunLightGlow(const MP_LightGlowMember& member, int width, int height, uint16_t* src, uint16_t* dst,
                    int srcPixelBytes, int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, member.base, member.last + 1), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  // Light image, placement image and the blur's temporary image.
  MP_WorkImages images;
  MP_OverlayBlock widened(uint64_t(tw) * uint64_t(th), 6);
  if (!widened.data || !MP_GetWorkImages(width, height, 3, &images)) return MP_OUTOFMEMORY;
  uint16_t* light = images.image[0];
  uint16_t* placement = images.image[1];
  uint16_t* temporary = images.image[2];
  const MP_KeptGeometryRow kept(params, member.geometryRow);

  MP_WidenRGB24(texture.rgb24(), tw, th, widened.u16());
  if (MP_MT_ResampleTransformed(tw, th, widened.u16(), widened.u16(), 0.5f - member.rotation.get(params), 0.5f,
                                0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float k1 = member.intensity.get(params);
  const float glow = member.glow.get(params);
  const int threads = MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1;
  MP_FillLightTables(params, member.curveRow, 1.0f + 1.2f * k1,
                     member.allThreadTables ? threads : MP_MinI(16, threads));

  float z = 1.0f + member.sizeScale * member.size.get(params);
  if (member.clampSize) z = MP_ClampF(z, 1.0f, 1.5f);
  StretchJob job{{width, height, tw, th, MP_CentredRectOf(width, height, z), placement, widened.u16(), nullptr},
                 member.stretch.present() ? member.stretch.get(params) : 0.5f};
  MP_TaskFunc placer = member.placement == MP_GlowPlacement::Stretch   ? &PlaceStretchRows
                       : member.placement == MP_GlowPlacement::Columns ? &PlaceColumnRows
                                                                       : &MP_MT_PlaceTextureWorker;
  MP_PlaceTexture(job.place, placer);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.25f * g_fProgressScale);

  MP_LightTextureOp op =
      MP_LightOpOf(placement, width, k1, (member.hue.get(params) - 0.5f) * 360.0f,
                   2.0f * member.saturation.get(params) - 1.0f, params, member.plainTint, member.blendTint);
  const MP_FramePolicy& policy = member.singleSet ? MP_FRAME_TEXTURE_STAGE_SINGLE_SET : MP_FRAME_TEXTURE_STAGE;
  MP_FrameArgs args{
      width, height, src, light, srcPixelBytes, dstPixelBytes, params, member.layerRow, member.geometryRow};
  int rc = MP_RunTextureStage(policy, args, kept, true, true, op);
  if (rc != MP_SUCCESS) return rc;
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.5f * g_fProgressScale);
  const int kernel = MP_TruncToRange(MP_MinF(float(width), float(height)) * 0.3f * 0.5f * 3.0f * glow, 0, 1 << 30);
  MP_MT_BlurRGB48KernelSizeEx(kernel, 4, width, height, placement, placement, 6, 6, temporary);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.75f * g_fProgressScale);

  op.intensity = 3.0f * glow;
  args.source = light;
  args.destination = dst;
  rc = MP_RunTextureStage(policy, args, kept, false, false, op);
  if (rc != MP_SUCCESS) return rc;
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale);
  return MP_SUCCESS;
}
