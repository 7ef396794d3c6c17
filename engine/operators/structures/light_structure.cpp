#include "operators/structures/light_structure.h"

#include <cstring>

#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/image_stats.h"
#include "image/samplers.h"
#include "operators/colour/bw_points.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/light_texture.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/colour/bw_points_args.h"
#include "operators/structures/light_structure_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operator of this file, by identifier.
using NamedArgs = MP_ArgView<MP_StructureLightArgs>;

namespace {

constexpr int kFirstSlot = 110;
constexpr int kVariants = 30;
constexpr int kLayerRow = 6, kGeometryRow = 7;

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};

}  // namespace

int MP_calcPixelStructureLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureLightArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, kFirstSlot, kVariants), 6, &texture));
      !entry.run)
    return entry.code;
  const MP_KeptGeometryRow kept(params, kGeometryRow);
  MP_FrameRun run;
  int rc = MP_FrameBegin(
      run, kPolicy,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow});
  if (rc != MP_SUCCESS) return rc;
  MP_FillCurveTable(params, args.Row<"masking">(), MP_UI_GetIdealThreadCount());
  MP_LightStructureOp op{texture.rgb48(),
                         texture.width,
                         texture.height,
                         width,
                         height,
                         args.get<"centreX">(),
                         args.get<"centreY">(),
                         args.get<"intensity">(),
                         (args.get<"hue">() - 0.5f) * 360.0f,
                         2.0f * args.get<"saturation">() - 1.0f,
                         params->lumr,
                         params->lumg,
                         params->lumb,
                         MP_CurveTable};
  MP_RunOverlayPasses(run, op);
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;

  // Automatic black and white point on the result, with the operator's layer
  // method, opacity and areas.
  const int method = run.job.layerMethod;
  const float opacity = run.job.opacity;
  const MP_ArgBlock<MP_AutomaticbwpointArgs> bw(params);
  bw.clearAll();
  bw.setLayer(float(method), opacity * 100.0f);
  kept.Restore(params, MP_ArgView<MP_AutomaticbwpointArgs>::AreasRow());
  MP_MT_GetLuminanceMinMax(float(width), float(height), dst, &params->lummin, &params->lummax);
  MP_calcPixelautomaticbwpoint(width, height, dst, dst, 6, 6, params);
  return MP_SUCCESS;
}

void MP_RegisterLightStructure() {
  MP_RegisterOperator("MP_calcPixelStructureLight", &MP_calcPixelStructureLight);
  MP_RegisterOperatorArgs("MP_calcPixelStructureLight", MP_StructureLightArgs);
}
