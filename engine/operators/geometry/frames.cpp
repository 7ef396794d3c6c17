#include "operators/geometry/frames.h"

#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/frames_args.h"
#include "framework/operator_args_view.h"

namespace {

// The picture at z / 0.9995 of its size about the centre, black around it.
struct ShrinkMap {
  float s, cx, cy;
  int width, height;

  int Row(int y) const { return y; }
  bool Source(int y, int x, float* sx, float* sy) const {
    *sx = (float(x) - cx) * s + cx;
    *sy = (float(y) - cy) * s + cy;
    return MP_InsidePicture(*sx, *sy, width, height);
  }
};

MP_RemapOp<ShrinkMap> MakeShrink(int width, int height, const uint16_t* src, float z, float cx, float cy) {
  return {ShrinkMap{1.0f / z * 0.9995f, cx, cy, width, height}, src, width, height};
}

// Rows [y0, y1) of the shrunk picture into `out`, without blend.
void ShrinkRows(const MP_RemapOp<ShrinkMap>& op, uint16_t* out, uint32_t y0, uint32_t y1) {
  const size_t w = size_t(op.width);
  for (uint32_t y = y0; y < y1; ++y) {
    uint16_t* d = out + size_t(y) * w * 3;
    for (size_t x = 0; x < w; ++x) op.Plain(int(y), int(x), nullptr, d + x * 3);
  }
}

}  // namespace

int MP_calcPixelAddFrame(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_AddFrameArgs> p(params);
  const auto op = MakeShrink(width, height, src, p.get<"imageSize">() * 0.5f + 0.5f,
                             float(width) * p.get<"centreX">(), float(height) * p.get<"centreY">());
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op);
}

int MP_calcPixelMotivFrame(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_MotivFrameArgs> p(params);
  const float hueShift = p.get<"hue">() - 0.5f;
  const float satShift = p.get<"saturation">() * 2.0f - 1.0f;
  const float lightShift = p.get<"brightness">() * 2.0f - 1.0f;
  const int n = MP_TruncToRange(p.get<"tiles">() * 16.01f + 4.0f, 1, 1 << 16);

  // R (result), T (frame picture) and O (the source) in one scratch block.
  const size_t pixels = size_t(width) * size_t(height);
  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(pixels), uint64_t(18), &bytes)) return MP_OUTOFMEMORY;
  auto* R = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!R) return MP_OUTOFMEMORY;
  uint16_t* T = R + pixels * 3;
  uint16_t* O = T + pixels * 3;
  std::memcpy(O, src, pixels * 6);
  std::memcpy(T, src, pixels * 6);
  if (p.get<"blur">() > 0.001f)  // a failing blur leaves the frame picture sharp
    MP_MT_BlurRGB48KernelSize(MP_MaxI(2, MP_TruncToRange(float(width) * 0.12f * p.get<"blur">(), 0, 1 << 20)), 2,
                              width, height, T, T, 6, 6);
  ProgressUpdate(g_iProgressStepId, 0.25f * g_fProgressScale + g_fProgressBase);

  const int bands = MP_UI_GetIdealThreadCount();
  MP_ParallelBands(uint32_t(height), bands, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i) {
      uint16_t* t = T + i * 3;
      float hue, sat, light;
      MP_RGBtoHSL(float(t[0]) * MP_U16_TO_FLOAT, float(t[1]) * MP_U16_TO_FLOAT, float(t[2]) * MP_U16_TO_FLOAT,
                  &hue, &sat, &light);
      light = MP_ClampF(light + lightShift, 0.0f, 1.0f);
      sat = MP_ClampF(sat + satShift, 0.001f, 1.0f);
      hue += hueShift;
      if (hue < 0.0f) hue += 1.0f;
      else if (hue >= 1.0f) hue -= 1.0f;
      float c[3];
      MP_HSLtoRGB(hue, sat, light, &c[0], &c[1], &c[2]);
      MP_FrameStore(t, c);
    }
  });
  const MP_FrameArgs args{width, height, O, dst, srcPixelBytes, dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  ProgressUpdate(g_iProgressStepId, 0.5f * g_fProgressScale + g_fProgressBase);

  // The centre picture, then the tile band: T reduced by n and repeated.
  const auto shrink =
      MakeShrink(width, height, O, p.get<"imageSize">() * 0.5f + 0.5f, float(width) * 0.5f, float(height) * 0.5f);
  const int bandY = height / n, bandX = width / n;
  MP_ParallelBands(uint32_t(height), bands, [&](uint32_t y0, uint32_t y1, uint32_t) {
    ShrinkRows(shrink, R, y0, y1);
    for (uint32_t y = y0; y < y1; ++y) {
      const bool rowInBand = int(y) < bandY || int(y) > height - bandY;
      for (int x = 0; x < width; ++x) {
        if (!rowInBand && x >= bandX && x <= width - bandX) continue;
        float c[3];
        MP_SampleRGB48BilinearWrapF(c, float(x * n), float(int(y) * n), width, height, T);
        MP_FrameStore(R + (size_t(y) * size_t(width) + size_t(x)) * 3, c);
      }
    }
  });
  ProgressUpdate(g_iProgressStepId, 0.75f * g_fProgressScale + g_fProgressBase);

  MP_FramePolicy policy = MP_FRAME_GEOMETRY;
  policy.output = MP_FrameOutput::Direct;
  policy.passRule = MP_PassRule::Fixed;
  policy.passValue = 1;
  policy.progress = MP_ProgressCadence::Never;
  const int rc = MP_FrameBlendResult(policy, args, R);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

void MP_RegisterFrames() {
  MP_RegisterOperator("MP_calcPixelAddFrame", &MP_calcPixelAddFrame);
  MP_RegisterOperatorArgs("MP_calcPixelAddFrame", MP_AddFrameArgs);
  MP_RegisterOperator("MP_calcPixelMotivFrame", &MP_calcPixelMotivFrame);
  MP_RegisterOperatorArgs("MP_calcPixelMotivFrame", MP_MotivFrameArgs);
}
