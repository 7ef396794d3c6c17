#include "operators/structures/firework.h"

#include "core/progress.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/light_texture.h"
#include "framework/texture_slots.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/structures/firework_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_StructureFireworkArgs>;
static_assert(MP_SameArgLayout(MP_StructureFireworkArgs, MP_StructureSparklerArgs));

namespace {

constexpr int kLayerRow = 8, kGeometryRow = 9;

struct BurstMember {
  int base, variants;
  float sizeScale, intensityScale;
  MP_TaskFunc placer;
  float kernelScale;  // of both blur kernels
};

constexpr BurstMember kFirework = {720, 18, 0.39f, 1.9f, &MP_MT_PlaceTextureJitterWorker, 1.0f};
constexpr BurstMember kSparkler = {1290, 10, 0.75f, 1.3f, &MP_MT_PlaceTextureFineJitterWorker, 5.0f};

// Grows the row range [r0, r1) by k and blurs those rows of the placement
// (temporary: an image of the same size).
void BlurRows(uint16_t* placement, uint16_t* temporary, int width, int height, int k, int& r0, int& r1) {
  r0 = MP_MaxI(0, r0 - k);
  r1 = MP_MinI(height, r1 + k);
  if (r1 <= r0) return;
  uint16_t* first = placement + size_t(uint32_t(r0)) * uint32_t(width) * 3;
  MP_MT_BlurRGB48KernelSizeEx(k, 3, width, r1 - r0, first, first, 6, 6, temporary);
}

int RunBurst(const BurstMember& member, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
             int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, member.base, member.variants), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  const uint64_t texels = uint64_t(tw) * uint64_t(th);
  // The stages' output, the placement image and the blur's temporary image,
  // in the engine's grow-only work buffer (warm from earlier calls).
  MP_WorkImages images;
  MP_OverlayBlock widened(texels, 6), map(texels, 6);
  if (!MP_GetWorkImages(width, height, 3, &images) || !widened.data || !map.data) return MP_OUTOFMEMORY;
  uint16_t* work = images.image[0];
  uint16_t* placement = images.image[1];
  uint16_t* temporary = images.image[2];
  const MP_KeptGeometryRow kept(params, kGeometryRow);

  MP_WidenRGB24(texture.rgb24(), tw, th, widened.u16());
  if (MP_MT_ResampleTransformed(tw, th, widened.u16(), widened.u16(), 1.0f - NamedArgs(params).get<"rotation">(),
                                0.5f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float intensity = NamedArgs(params).get<"intensity">() * member.intensityScale;
  MP_FillGammaTable(1.2f * intensity + 1.0f, MP_UI_GetIdealThreadCount());
  MP_FillDisplacementMap(MP_TruncToRange(NamedArgs(params).get<"scatter">() * 1000.0f, 0, 1000), map.u16(), tw,
                         th);
  const MP_PlacementJob job{
      width,
      height,
      tw,
      th,
      MP_PlacementRectOf(width, height, NamedArgs(params).get<"centreX">(), NamedArgs(params).get<"centreY">(),
                         NamedArgs(params).get<"size">() * member.sizeScale + 0.01f, tw, th),
      placement,
      widened.u16(),
      map.u16()};
  MP_PlaceTexture(job, member.placer);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.25f * g_fProgressScale);

  MP_LightTextureOp op = MP_LightOpOf(
      placement, width, intensity, (NamedArgs(params).get<"hue">() - 0.5f) * 360.0f,
      2.0f * NamedArgs(params).get<"saturation">() - 1.0f, params, MP_TintForm::Classic, MP_TintForm::Classic);
  op.curve = nullptr;  // no luminance weight
  const float side = MP_MinF(float(width), float(height));
  const int k0 = MP_TruncToRange(side * 0.02f * member.kernelScale, 0, 1 << 30);
  const int k1 = MP_TruncToRange(side * 0.06f * member.kernelScale, 0, 1 << 30);
  int r0 = job.rect.y0c, r1 = job.rect.y1c;

  // Stage 0 reads the source, the later ones the work buffer in place.
  MP_FrameArgs args{width, height, src, work, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  int rc = MP_RunTextureStage(MP_FRAME_TEXTURE_STAGE, args, kept, true, true, op);
  if (rc != MP_SUCCESS) return rc;
  BlurRows(placement, temporary, width, height, k0, r0, r1);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.5f * g_fProgressScale);
  args.source = work;
  rc = MP_RunTextureStage(MP_FRAME_TEXTURE_STAGE, args, kept, false, true, op);
  if (rc != MP_SUCCESS) return rc;
  BlurRows(placement, temporary, width, height, k1, r0, r1);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.75f * g_fProgressScale);
  rc = MP_RunTextureStage(MP_FRAME_TEXTURE_STAGE, args, kept, false, true, op);
  if (rc != MP_SUCCESS) return rc;
  // After a cancel request some bands never ran: keep the destination.
  if (MP_UI_GetCancelRequest() == 0 && work != dst) MP_MT_CopyImage(work, dst, width, height);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelStructureFirework(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  return RunBurst(kFirework, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelStructureSparkler(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  return RunBurst(kSparkler, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterFireworkStructures() {
  MP_RegisterOperator("MP_calcPixelStructureFirework", &MP_calcPixelStructureFirework);
  MP_RegisterOperatorArgs("MP_calcPixelStructureFirework", MP_StructureFireworkArgs);
  MP_RegisterOperator("MP_calcPixelStructureSparkler", &MP_calcPixelStructureSparkler);
  MP_RegisterOperatorArgs("MP_calcPixelStructureSparkler", MP_StructureSparklerArgs);
}
