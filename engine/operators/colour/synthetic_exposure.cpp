// Synthetic exposure and re-exposure. Both run in the driver frame with one
// pass of one band per thread, no areas, no layer row (only the plain
// worker), a table pre-pass in one slice per thread and no progress report.
// Every worker reads only the pixel it writes, so in-place calls are exact.

#include "operators/colour/synthetic_exposure.h"

#include <cmath>
#include <cstdlib>

#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "operators/frame/plain_effect.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/colour/synthetic_exposure_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kTableSize = 65536;

MP_FrameArgs PlainArgs(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  return MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1};
}

// --- Synthetic exposure ------------------------------------------------------

struct SyntheticExposeOp : MP_PlainAsEffect<SyntheticExposeOp> {
  const float* table;  // (i / 65535)^(e - 1)
  float d;             // strength 0..1
  float lumr, lumg, lumb;
  bool brighten;

  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* out) const {
    const float c[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                        float(s[2]) * MP_U16_TO_FLOAT};
    const float y = lumr * c[0] + lumg * c[1] + lumb * c[2];
    const int index = MP_ClampI(int((y + 0.001f) * 65535.0f), 0, kTableSize - 1);
    const float t = table[index];
    for (int k = 0; k < 3; ++k) {
      const float v = brighten ? MP_MinF(t * c[k] + d * 0.5f, 1.0f) : MP_MaxF(t * c[k] - d * 0.125f, 0.0f);
      out[k] = MP_FloatToU16(v);
    }
  }
};

// --- Re-exposure ----------------------------------------------------------------

struct ReExposeOp : MP_PlainAsEffect<ReExposeOp> {
  const uint16_t* table;  // trunc((i / 65535)^g * 65535)

  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* out) const {
    out[0] = table[s[0]];
    out[1] = table[s[1]];
    out[2] = table[s[2]];
  }
};

}  // namespace

int MP_calcPixelSyntheticExposePicture(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                       int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_SyntheticExposePictureArgs> named(params);
  const MP_FrameArgs args = PlainArgs(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS, args);
  if (rc != MP_SUCCESS) return rc;

  const float v = named.get<"exposureValue">();
  const bool brighten = v > 0.5f;  // v = 0.5 darkens by nothing
  const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
  const float e = brighten ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
  const float exponent = e - 1.0f;
  MP_ParallelBands(kTableSize, MP_UI_GetIdealThreadCount(), [exponent](uint32_t i0, uint32_t i1, uint32_t) {
    for (uint32_t i = i0; i < i1; ++i) MP_SharedFloatTable[i] = std::pow(float(i) * MP_U16_TO_FLOAT, exponent);
  });

  const SyntheticExposeOp op{{}, MP_SharedFloatTable, d, params->lumr, params->lumg, params->lumb, brighten};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelReExposePicture(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ReExposePictureArgs> named(params);
  const MP_FrameArgs args = PlainArgs(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
  auto* table = static_cast<uint16_t*>(std::malloc(kTableSize * sizeof(uint16_t)));
  if (!table) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS, args);
  if (rc != MP_SUCCESS) {
    std::free(table);
    return rc;
  }

  const float a = named.get<"oldExposureValue">();
  const float b = named.get<"newExposureValue">();
  const float oldFactor = 1.0f / std::pow((1.0f - a) + 0.5f, 1.3f);
  const float newFactor = std::pow((1.0f - b) + 0.5f, 1.3f);
  const float g = oldFactor * newFactor;
  MP_ParallelBands(kTableSize, MP_UI_GetIdealThreadCount(), [table, g](uint32_t i0, uint32_t i1, uint32_t) {
    for (uint32_t i = i0; i < i1; ++i) table[i] = MP_FloatToU16(std::pow(float(i) * MP_U16_TO_FLOAT, g));
  });

  MP_FrameRunPasses(run, ReExposeOp{{}, table});
  const int result = MP_FrameEnd(run);
  std::free(table);
  return result;
}

void MP_RegisterSyntheticExposure() {
  MP_RegisterOperator("MP_calcPixelSyntheticExposePicture", &MP_calcPixelSyntheticExposePicture);
  MP_RegisterOperatorArgs("MP_calcPixelSyntheticExposePicture", MP_SyntheticExposePictureArgs);
  MP_RegisterOperator("MP_calcPixelReExposePicture", &MP_calcPixelReExposePicture);
  MP_RegisterOperatorArgs("MP_calcPixelReExposePicture", MP_ReExposePictureArgs);
}
