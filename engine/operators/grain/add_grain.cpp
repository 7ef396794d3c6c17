// Added grain: one hashed noise value per pixel (the same for the three
// channels), box-smoothed, under a masking curve. The hash depends only on
// the pixel coordinates and a seed of the video frame, so the grain repeats
// exactly from run to run and does not depend on the band split.
#include "operators/frame/entry_check.h"
#include "operators/grain/grain.h"

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/display.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/wrapping_blur_args.h"
#include "operators/grain/grain_mix.h"
#include "framework/tonal_tables.h"
#include "operators/frame/luminance_plane.h"
#include "operators/families.h"
#include "operators/grain/add_grain_args.h"
#include "framework/operator_args_view.h"

int MP_AddGrainNoise(uint32_t x, uint32_t y, uint32_t S, int A) {
  const uint32_t a = 7u * y + 236u + x * (y + 17u);
  const uint32_t b = 13u * y + 246u + x * (y + 11u);
  const uint32_t h = a * b * 51379u - S * 12727479u;
  const int32_t k = int32_t((h >> 16) & 0x7FFFu);
  return ((k * 2 * A) >> 15) - A;
}

namespace {

struct NoisePlane {
  const int16_t* plane;
  size_t width;
  const int16_t* Row(int y) const { return plane + size_t(uint32_t(y)) * width; }
  int Value(const int16_t* row, int x) const { return row[x]; }
  float Shift(float v, int) const { return v; }
};

}  // namespace

int MP_calcPixelAddGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_AddGrainArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float L = MP_MaxF(float(width), float(height));
  const float amp = L * (args.get<"grain">() * 32766.0f) / 4000.0f + 1.0f;
  const int A = amp >= 32767.0f ? 32767 : (amp > 1.0f ? int(amp) : 1);
  const uint32_t S = MP_GrainFrameSeed(0);

  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               MP_PlaneBytes(width, height, 2));
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<int16_t*>(run.extra);

  MP_FillCurveTables(params, args.Row<"masking">(), MP_SharedIntLUT, MP_UI_GetIdealThreadCount());
  const uint32_t w = uint32_t(width);
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (uint32_t y = y0; y < y1; ++y)
      for (uint32_t x = 0; x < w; ++x) plane[size_t(y) * w + x] = int16_t(MP_AddGrainNoise(x, y, S, A));
  });

  const float r = MP_MaxF(L * (args.get<"smoothing">() * 0.05f) * 0.48f - 1.0f, 1.0f);
  const int passes = r >= 3.0f ? 3 : (r >= 2.0f ? 2 : 1);
  if (MP_UI_GetPanoramaMode() == 0) {
    MP_MT_BlurShortBufferKernelSize(MP_TruncToRange(r, 1, 1 << 30), passes, width, height, plane, plane, 2, 2);
  } else {
    MP_Params blur{};
    const MP_ArgBlock<MP_WrappingBlurArgs> block(&blur);
    block.set<"radius">(r), block.set<"passes">(float(passes));
    MP_BlurShortBuffer(width, height, plane, plane, 2, 2, &blur);
  }

  MP_GrainMixOp<MP_GrainModel::RGB, NoisePlane> op{};
  op.src = NoisePlane{plane, size_t(w)};
  op.SetWeights(params);
  const float* c = args.cells<"masking">();
  op.masked = !(c[1] >= 1.0f && c[3] >= 1.0f && c[5] >= 1.0f && c[7] >= 1.0f && c[9] >= 1.0f && c[11] != 0.0f);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterAddGrain() {
  MP_RegisterOperator("MP_calcPixelAddGrain", &MP_calcPixelAddGrain);
  MP_RegisterOperatorArgs("MP_calcPixelAddGrain", MP_AddGrainArgs);
}
