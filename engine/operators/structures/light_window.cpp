#include "operators/structures/light_window.h"

#include <cmath>

#include "core/lookup_tables.h"
#include "core/progress.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/light_texture.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/light_window_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr MP_LightGlowMember kLaser = MP_LightGlowMemberOf<MP_StructureLaserArgs>(
    930, 11, 0.999f, false, MP_GlowPlacement::Plain, false, true, MP_TintForm::Classic, MP_TintForm::Classic);

constexpr int kWindowSlot = 790, kWindowVariants = 10;
constexpr int kWindowLayerRow = 6, kWindowGeometryRow = 7;

}  // namespace

int MP_calcPixelStructureLaser(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return MP_RunLightGlow(kLaser, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelLightWindow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_LightWindowArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, kWindowSlot, kWindowVariants), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  // The light image, the placement image and the blur's temporary image, in
  // the engine's work buffer.
  const MP_KeptGeometryRow kept(params, kWindowGeometryRow);
  MP_WorkImages images;
  MP_OverlayBlock widened(uint64_t(tw) * uint64_t(th), 6);
  if (!MP_GetWorkImages(width, height, 3, &images) || !widened.data) return MP_OUTOFMEMORY;
  uint16_t* light = images.image[0];
  uint16_t* placement = images.image[1];
  uint16_t* temporary = images.image[2];

  MP_WidenRGB24(texture.rgb24(), tw, th, widened.u16());
  if (MP_MT_ResampleTransformed(tw, th, widened.u16(), widened.u16(), 0.5f - named.get<"rotation">(), 0.5f, 0.0f,
                                0.5f, 0.5f, 0) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float k1 = named.get<"intensity">();
  const float glow = named.get<"glow">();
  const float gamma2 = 1.0f + 0.8f * k1;
  const int threads = MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1;
  MP_FillLightTables(params, named.Row<"masking">(), 1.0f + 1.2f * k1, threads);
  MP_ParallelBands(65536, threads, [gamma2](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i)
      MP_SharedFloatTable3[i] = std::pow(float(i) * (1.0f / 65535.0f), gamma2);
  });
  const MP_PlacementJob job{
      width,     height,        tw,     th, MP_CentredRectOf(width, height, 1.0f + named.get<"size">()),
      placement, widened.u16(), nullptr};
  MP_PlaceTexture(job, &MP_MT_PlaceTextureWorker);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.25f * g_fProgressScale);

  MP_LightTextureOp op =
      MP_LightOpOf(placement, width, k1, 0.0f, 0.0f, params, MP_TintForm::Classic, MP_TintForm::Classic);
  op.power2 = MP_SharedFloatTable3;
  MP_FrameArgs args{
      width, height, src, light, srcPixelBytes, dstPixelBytes, params, kWindowLayerRow, kWindowGeometryRow};
  int rc = MP_RunTextureStage(MP_FRAME_TEXTURE_STAGE, args, kept, true, true, op);
  if (rc != MP_SUCCESS) return rc;
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.5f * g_fProgressScale);
  const int kernel =
      MP_TruncToRange(MP_MinF(float(width), float(height)) * 0.3f * 0.5f * 0.25f * glow, 0, 1 << 30);
  MP_MT_BlurRGB48KernelSizeEx(kernel, 4, width, height, placement, placement, 6, 6, temporary);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.75f * g_fProgressScale);
  // The second pass lights the first pass's result in place.
  op.intensity = 0.25f * glow;
  args.source = light;
  rc = MP_RunTextureStage(MP_FRAME_TEXTURE_STAGE, args, kept, false, false, op);
  if (rc != MP_SUCCESS) return rc;
  if (MP_UI_GetCancelRequest() == 0 && light != dst) MP_MT_CopyImage(light, dst, width, height);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale);
  return MP_SUCCESS;
}

void MP_RegisterLightWindowStructures() {
  MP_RegisterOperator("MP_calcPixelLightWindow", &MP_calcPixelLightWindow);
  MP_RegisterOperatorArgs("MP_calcPixelLightWindow", MP_LightWindowArgs);
  MP_RegisterOperator("MP_calcPixelStructureLaser", &MP_calcPixelStructureLaser);
  MP_RegisterOperatorArgs("MP_calcPixelStructureLaser", MP_StructureLaserArgs);
}
