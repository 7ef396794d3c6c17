#include "operators/light/soft_kirlian.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/light/glow_field.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/light/soft_kirlian_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_SoftKirlianArgs>;
static_assert(MP_SameArgLayout(MP_SoftKirlianArgs, MP_FluidKirlianArgs));

namespace {

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

struct FlowJob {
  int width, height;
  const uint16_t* source;
  const uint16_t* field;
  float* flow;  // mean colours, 0..65535
  const MP_Params* params;
  bool areas;
  bool fluid;
  bool rescaled;
  int steps;
  float strength;
};

inline int FloorI(float v) {
  const int i = int(v);
  return i - (float(i) > v ? 1 : 0);
}

void FlowPixel(const FlowJob& j, int x, int y) {
  const float o = j.areas ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, kGeometryRow, j.params) : 1.0f;
  const int k = MP_MaxI(1, MP_TruncToRange(float(j.steps) * o, 0, 1 << 20));
  float px = float(x) + 0.5f, py = float(y) + 0.5f, vx = 0.0f, vy = 0.0f;
  uint32_t sum[3] = {0, 0, 0};
  int count = 0;
  const float c = j.strength * MP_U16_TO_FLOAT;
  for (int s = 0; s < k; ++s) {
    const int ix = j.rescaled ? FloorI(px) : MP_TruncToRange(px, -2, 1 << 30);
    const int iy = j.rescaled ? FloorI(py) : MP_TruncToRange(py, -2, 1 << 30);
    if (uint32_t(ix) >= uint32_t(j.width) || uint32_t(iy) >= uint32_t(j.height)) break;
    const size_t i = (size_t(iy) * size_t(j.width) + size_t(ix)) * 3;
    ++count;
    sum[0] += j.source[i], sum[1] += j.source[i + 1], sum[2] += j.source[i + 2];
    const int red = int(j.field[i]) - 32767, blue = int(j.field[i + 2]) - 32767;
    if (j.rescaled) {
      vx += float(red) / 32768.0f;
      vy += float(blue) / 32768.0f;
    } else if (j.fluid) {
      vx += float(red) * c * 2.0f;
      vy += float(blue) * c - 0.15f;
    } else {
      vx += float(red) * c;
      vy += float(blue) * c;
    }
    px += vx;
    py += vy;
  }
  const float inv = count > 0 ? 1.0f / float(count) : 1.0f;
  float* out = j.flow + (size_t(y) * size_t(j.width) + size_t(x)) * 3;
  for (int ch = 0; ch < 3; ++ch) out[ch] = float(sum[ch]) * inv;
}

// SoftKirlian: rows [iFirstRow, iEndRow), columns iBand + m * iUserC.
// FluidKirlian: columns [iFirstRow, iEndRow), rows iBand + m * iUserC.
void FlowWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const FlowJob*>(t.pJob);
  const uint32_t step = t.iUserC ? t.iUserC : 1;
  const uint32_t across = uint32_t(j.fluid ? j.height : j.width);
  for (uint32_t a = t.iFirstRow; a < t.iEndRow; ++a)
    for (uint32_t b = t.iBand; b < across; b += step)
      j.fluid ? FlowPixel(j, int(a), int(b)) : FlowPixel(j, int(b), int(a));
}

struct FlowOp {
  const float* flow;
  uint32_t width;
  size_t Row(int y) const { return size_t(uint32_t(y)) * width; }
  void Effect(size_t row, int x, const uint16_t*, const float*, float* E) const {
    const float* o = flow + (row + size_t(x)) * 3;
    for (int c = 0; c < 3; ++c) E[c] = o[c] * MP_U16_TO_FLOAT;
  }
};

inline uint16_t Rescale(int code, float f, float shift) {
  return uint16_t(
      MP_ClampI(32769 + MP_TruncToRange((float(code - 32767) * f - shift) * 32767.0f, -40000, 40000), 0, 65535));
}

int RunFlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
            MP_Params* params, bool fluid) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
  MP_LightBuffer<uint16_t> field(plane ? pixels * 3 : 0);
  if (!plane || !field) return MP_OUTOFMEMORY;
  MP_BuildGlowField(src, width, height, MP_GlowKernelRadius(params),
                    MP_GlowBlurHalfWidth(params, NamedArgs(params).get<"smoothing">()), plane, field.get(),
                    params);
  MP_LightBuffer<float> flow(pixels * 3);
  if (!flow) return MP_OUTOFMEMORY;

  FlowJob j{};
  j.width = width;
  j.height = height;
  j.source = src;
  j.field = field.get();
  j.flow = flow.get();
  j.params = params;
  j.areas = params->geometry_needed != 0;
  j.fluid = fluid;
  j.rescaled = width < 32767 && height < 32767;
  j.steps = MP_MaxI(1, MP_TruncToRange(std::sqrt(MP_MaxF(params->previewscalingfactor, 0.0f)) *
                                           MP_LightFinite(NamedArgs(params).get<"length">(), 0.0f, 1.0f) * 100.0f,
                                       0, 1 << 20));
  j.strength = MP_LightFinite((NamedArgs(params).get<"fieldStrength">() - 0.5f) * 2.0f, -1.0f, 1.0f);
  if (j.rescaled) {
    const float f = j.strength * MP_U16_TO_FLOAT;
    uint16_t* d = field.get();
    MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t a, uint32_t b, uint32_t) {
      for (size_t i = size_t(a) * size_t(width) * 3, e = size_t(b) * size_t(width) * 3; i < e; i += 3) {
        d[i] = Rescale(d[i], fluid ? f * 2.0f : f, 0.0f);
        d[i + 2] = Rescale(d[i + 2], f, fluid ? 0.15f : 0.0f);
      }
    });
  }

  MP_LightWalkPasses(&FlowWorker, &j, fluid ? width : height, fluid ? 32 : 8);
  field.reset();

  // SoftKirlian's areas act through the path length only.
  if (!fluid) run.job.geometryRow = -1;
  const FlowOp op{flow.get(), uint32_t(width)};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelSoftKirlian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return RunFlow(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, false);
}

int MP_calcPixelFluidKirlian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  return RunFlow(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, true);
}

void MP_RegisterSoftKirlian() {
  MP_RegisterOperator("MP_calcPixelSoftKirlian", &MP_calcPixelSoftKirlian);
  MP_RegisterOperatorArgs("MP_calcPixelSoftKirlian", MP_SoftKirlianArgs);
  MP_RegisterOperator("MP_calcPixelFluidKirlian", &MP_calcPixelFluidKirlian);
  MP_RegisterOperatorArgs("MP_calcPixelFluidKirlian", MP_FluidKirlianArgs);
}
