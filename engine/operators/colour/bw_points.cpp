// Black and white points. Every operator of the family fills its levels
// table(s) in a table pre-pass and then runs one pass of one band per thread
// (no progress report, except the final one of manualbwpoint). The tables of
// all but bwpoint live in the engine's scratch buffer.
//
// Levels table for black point lo and white point hi (0..1):
//   hi - lo > 0: L[i] = trunc(clamp((i * (1/65535) - lo) * (1 / (hi - lo)), 0, 1) * 65535)
//   otherwise:   L[i] = i

#include "operators/colour/bw_points.h"

#include <algorithm>
#include <cstdlib>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "operators/frame/plain_effect.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/bw_points_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kTableSize = 65536;
constexpr uint64_t kTableBytes = kTableSize * sizeof(uint16_t);

// Fills the levels table for lo..hi in `slices` tasks and waits.
void FillLevelsTable(uint16_t* table, float lo, float hi, int slices) {
  MP_ParallelBands(kTableSize, slices, [table, lo, hi](uint32_t i0, uint32_t i1, uint32_t) {
    const float span = hi - lo;
    if (!(span > 0.0f)) {
      for (uint32_t i = i0; i < i1; ++i) table[i] = uint16_t(i);
      return;
    }
    const float inv = 1.0f / span;
    for (uint32_t i = i0; i < i1; ++i)
      table[i] = MP_FloatToU16(MP_ClampF((float(i) * MP_U16_TO_FLOAT - lo) * inv, 0.0f, 1.0f));
  });
}

int TableSlices() { return MP_MinI(16, MP_UI_GetIdealThreadCount()); }

// One table for all three channels, or one per channel.
struct LevelsOp {
  const uint16_t* red;
  const uint16_t* green;
  const uint16_t* blue;

  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    d[0] = red[s[0]];
    d[1] = green[s[1]];
    d[2] = blue[s[2]];
  }
  void Effect(int, int, const uint16_t* s, const float*, float* E) const {
    E[0] = float(red[s[0]]) * MP_U16_TO_FLOAT;
    E[1] = float(green[s[1]]) * MP_U16_TO_FLOAT;
    E[2] = float(blue[s[2]]) * MP_U16_TO_FLOAT;
  }
};

struct HalfLevelsOp : MP_PlainAsEffect<HalfLevelsOp> {
  const uint16_t* table;

  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    for (int k = 0; k < 3; ++k) d[k] = uint16_t((uint32_t(table[s[k]]) + s[k]) >> 1);
  }
};

MP_FrameArgs Args(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                  MP_Params* params, int layerRow, int geometryRow) {
  return MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow};
}

// The levels table in the scratch buffer, the areas of `geometryRow`
// prepared, `fill` building the tables, then the plain or blending pass.
// MP_OUTOFMEMORY (destination untouched) when the scratch buffer cannot be had.
template <class Fill>
int RunScratchLevels(const MP_FrameArgs& args, int tables, Fill fill) {
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS, args, kTableBytes * uint64_t(tables));
  if (rc != MP_SUCCESS) return rc;
  auto* t = reinterpret_cast<uint16_t*>(run.extra);
  if (run.empty) return MP_FrameEnd(run);
  fill(t);
  const LevelsOp op = tables == 3 ? LevelsOp{t, t + kTableSize, t + 2 * kTableSize} : LevelsOp{t, t, t};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelbwpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  auto* table = static_cast<uint16_t*>(std::malloc(kTableBytes));
  if (!table) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS,
                               Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1));
  int result = rc;
  if (rc == MP_SUCCESS) {
    FillLevelsTable(table, params->lummin, params->lummax, TableSlices());
    MP_FrameRunPasses(run, LevelsOp{table, table, table});
    result = MP_FrameEnd(run);
  }
  std::free(table);
  return result;
}

int MP_CalcHalfBWPoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FrameRun run;
  const int rc =
      MP_FrameBegin(run, MP_FRAME_SINGLE_PASS,
                    Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1), kTableBytes);
  if (rc != MP_SUCCESS) return rc;
  if (run.empty) return MP_FrameEnd(run);
  auto* table = reinterpret_cast<uint16_t*>(run.extra);
  FillLevelsTable(table, params->lummin, params->lummax, TableSlices());
  MP_FrameRunPasses(run, HalfLevelsOp{{}, table});
  return MP_FrameEnd(run);
}

int MP_calcPixelautomaticbwpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params) {
  const MP_FrameArgs args = Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 0, 1);
  return RunScratchLevels(args, 1, [params](uint16_t* t) {
    FillLevelsTable(t, params->lummin, params->lummax, MP_UI_GetIdealThreadCount());
  });
}

int MP_calcPixelmanualbwpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ManualbwpointArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float lo = named.get<"intensity">() * 0.499f;
  const float hi = named.get<"radius">() * 0.499f + 0.501f;
  const MP_FrameArgs args = Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3);
  const int result = RunScratchLevels(args, 1, [params, lo, hi](uint16_t* t) {
    params->lummin = lo;
    params->lummax = hi;
    FillLevelsTable(t, lo, hi, MP_UI_GetIdealThreadCount());
  });
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return result;
}

int MP_calcPixelManualRGBpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  using Named = MP_ArgView<MP_ManualRGBpointArgs>;
  const Named named(params);
  const MP_FrameArgs args =
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow());
  return RunScratchLevels(args, 3, [params, named](uint16_t* t) {
    for (int channel = 0; channel < 3; ++channel) {
      // Black and white point of each channel in turn.
      params->lummin = named.series<"blackPointRed", "whitePointBlue">(2 * channel) * 0.499f;
      params->lummax = named.series<"blackPointRed", "whitePointBlue">(2 * channel + 1) * 0.499f + 0.501f;
      FillLevelsTable(t + channel * kTableSize, params->lummin, params->lummax, MP_UI_GetIdealThreadCount());
    }
  });
}

void MP_RegisterBlackWhitePoints() {
  MP_RegisterOperator("MP_calcPixelbwpoint", &MP_calcPixelbwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelbwpoint", {});
  MP_RegisterOperator("MP_calcPixelmanualbwpoint", &MP_calcPixelmanualbwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelmanualbwpoint", MP_ManualbwpointArgs);
  MP_RegisterOperator("MP_calcPixelautomaticbwpoint", &MP_calcPixelautomaticbwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelautomaticbwpoint", MP_AutomaticbwpointArgs);
  MP_RegisterOperator("MP_calcPixelManualRGBpoint", &MP_calcPixelManualRGBpoint);
  MP_RegisterOperatorArgs("MP_calcPixelManualRGBpoint", MP_ManualRGBpointArgs);
}
