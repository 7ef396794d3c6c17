#include "operators/structures/glow.h"

#include "core/progress.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/light_texture.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/glow_args.h"
#include "framework/operator_args_view.h"

namespace {
constexpr int kFirstSlot = 600;
constexpr int kVariants = 24;
constexpr int kLayerRow = 8, kGeometryRow = 9;
}  // namespace

int MP_calcPixelStructureGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureGlowArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, kFirstSlot, kVariants), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  // Light image, placement image and the blur's temporary image.
  MP_WorkImages images;
  MP_OverlayBlock widened(uint64_t(tw) * uint64_t(th), 6);
  if (!MP_GetWorkImages(width, height, 3, &images) || !widened.data) return MP_OUTOFMEMORY;
  uint16_t* light = images.image[0];
  uint16_t* placement = images.image[1];
  uint16_t* temporary = images.image[2];
  const MP_KeptGeometryRow kept(params, kGeometryRow);

  MP_WidenRGB24(texture.rgb24(), tw, th, widened.u16());
  if (MP_MT_ResampleTransformed(tw, th, widened.u16(), widened.u16(), 1.0f - named.get<"rotation">(), 0.5f, 0.0f,
                                0.5f, 0.5f, 0) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float intensity = named.get<"lightIntensity">();
  const int threads = MP_UI_GetIdealThreadCount() > 0 ? MP_UI_GetIdealThreadCount() : 1;
  MP_FillLightTables(params, named.Row<"masking">(), 1.2f * intensity + 1.0f, MP_MinI(16, threads));
  const MP_PlacementJob job{width,
                            height,
                            tw,
                            th,
                            MP_PlacementRectOf(width, height, named.get<"centreX">(), named.get<"centreY">(),
                                               named.get<"size">() * 2.49f + 0.01f, tw, th),
                            placement,
                            widened.u16(),
                            nullptr};
  MP_PlaceTexture(job, &MP_MT_PlaceTextureWorker);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.25f * g_fProgressScale);

  MP_LightTextureOp op =
      MP_LightOpOf(placement, width, intensity, (named.get<"hue">() - 0.5f) * 360.0f,
                   2.0f * named.get<"saturation">() - 1.0f, params, MP_TintForm::BranchFree, MP_TintForm::Classic);
  MP_FrameArgs args{width, height, src, light, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  int rc = MP_RunTextureStage(MP_FRAME_TEXTURE_STAGE, args, kept, true, true, op);
  if (rc != MP_SUCCESS) return rc;
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.5f * g_fProgressScale);
  const int kernel = MP_TruncToRange(MP_MinF(float(width), float(height)) * 0.48f, 0, 1 << 30);
  MP_MT_BlurRGB48KernelSizeEx(kernel, 3, width, height, placement, placement, 6, 6, temporary);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.75f * g_fProgressScale);
  // The halo: normal layer method, the operator's opacity.
  args.source = light;
  args.destination = dst;
  rc = MP_RunTextureStage(MP_FRAME_TEXTURE_STAGE, args, kept, false, true, op);
  if (rc != MP_SUCCESS) return rc;
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale);
  return MP_SUCCESS;
}

void MP_RegisterGlowStructure() {
  MP_RegisterOperator("MP_calcPixelStructureGlow", &MP_calcPixelStructureGlow);
  MP_RegisterOperatorArgs("MP_calcPixelStructureGlow", MP_StructureGlowArgs);
}
