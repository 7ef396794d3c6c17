#include "operators/structures/spot.h"

#include <cmath>
#include <cstring>

#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/texture_overlay.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/structures/spot_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kFirstSlot = 740;
constexpr int kVariants = 24;
// The texture's last row and column land on canvas row and column 1098; the
// canvas is turned about its centre (587, 587), near the cone's light source.
constexpr int kCanvas = 1174;
constexpr int kCanvasEnd = 1099;

struct SpotOp {
  const uint16_t* placement;
  int width;
  int32_t colourInt[3];
  int32_t intensityInt;
  float colour[3];
  float intensity;

  const uint16_t* Row(int y) const { return placement + size_t(uint32_t(y)) * uint32_t(width) * 3; }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const uint16_t* e = row + size_t(x) * 3;
    for (int c = 0; c < 3; ++c) {
      const int64_t add = (((int64_t(e[c]) * colourInt[c]) >> 15) * intensityInt) >> 15;
      const int64_t v = int64_t(s[c]) + add;
      d[c] = uint16_t(v > 65535 ? 65535 : (v < 0 ? 0 : v));
    }
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* e = row + size_t(x) * 3;
    for (int c = 0; c < 3; ++c) E[c] = MP_MinF(S[c] + float(e[c]) * MP_U16_TO_FLOAT * colour[c] * intensity, 1.0f);
  }
};

constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::Never, MP_FrameOutput::WorkBuffer};

}  // namespace

int MP_calcPixelStructureSpot(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureSpotArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, kFirstSlot, kVariants), 3, &texture));
      !entry.run)
    return entry.code;
  const int tw = texture.width, th = texture.height;
  if (tw > kCanvasEnd || th > kCanvasEnd) return MP_OUTOFMEMORY;
  MP_OverlayBlock canvas(uint64_t(kCanvas) * kCanvas, 6);
  MP_OverlayBlock placement(uint64_t(width) * uint64_t(height), 6);
  MP_OverlayBlock falloff(65536, sizeof(int32_t));
  if (!canvas.data || !placement.data || !falloff.data) return MP_OUTOFMEMORY;

  auto* table = static_cast<int32_t*>(falloff.data);
  const float gamma = 3.0f * std::pow(args.get<"falloff">(), 0.75f) + 1.0f;
  MP_ParallelBands(65536, MP_UI_GetIdealThreadCount(), [table, gamma](uint32_t i0, uint32_t i1, uint32_t) {
    for (uint32_t i = i0; i < i1; ++i) table[i] = int32_t(std::pow(float(i) * 1.5259022e-5f, gamma) * 65535.0f);
  });
  uint16_t* c = canvas.u16();
  std::memset(c, 0, size_t(kCanvas) * kCanvas * 6);
  const uint8_t* t = texture.rgb24();
  for (int row = 0; row < th; ++row) {
    uint16_t* out = c + (size_t(kCanvasEnd - th + row) * kCanvas + size_t(kCanvasEnd - tw)) * 3;
    const uint8_t* in = t + size_t(row) * uint32_t(tw) * 3;
    for (int i = 0; i < tw * 3; ++i) out[i] = uint16_t(table[uint32_t(in[i]) << 8]);
  }
  if (MP_MT_ResampleTransformed(kCanvas, kCanvas, c, c, args.get<"rotation">() - 0.125f, 0.5f, 0.0f, 0.5f, 0.5f,
                                0) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const MP_PlacementJob job{width,
                            height,
                            kCanvas,
                            kCanvas,
                            MP_PlacementRectOf(width, height, args.get<"centreX">(), args.get<"centreY">(),
                                               args.get<"size">() * 2.99f + 0.01f, kCanvas, kCanvas),
                            placement.u16(),
                            c,
                            nullptr};
  MP_PlaceTexture(job, &MP_MT_PlaceTextureWorker);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.4f * g_fProgressScale);

  SpotOp op{};
  op.placement = placement.u16();
  op.width = width;
  op.intensity = std::pow(args.get<"intensity">(), 0.8f);
  op.intensityInt = int32_t(op.intensity * 32767.0f);
  const float colour[3] = {args.get<"lightColourRed">(), args.get<"lightColourGreen">(),
                           args.get<"lightColourBlue">()};
  for (int k = 0; k < 3; ++k) {
    op.colour[k] = colour[k];
    op.colourInt[k] = MP_TruncToRange(op.colour[k] * 32767.0f, 0, 1 << 20);
  }
  MP_FrameRun run;
  int rc = MP_FrameBegin(run, kPolicy,
                         MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                      args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) return rc;
  MP_FrameRunPasses(run, op);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + 0.9f * g_fProgressScale);
  rc = MP_FrameEnd(run);
  ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale);
  return rc;
}

void MP_RegisterSpotStructure() {
  MP_RegisterOperator("MP_calcPixelStructureSpot", &MP_calcPixelStructureSpot);
  MP_RegisterOperatorArgs("MP_calcPixelStructureSpot", MP_StructureSpotArgs);
}
