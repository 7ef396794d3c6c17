// Chroma balance. Arguments: `strength` (s = strength * 0.1), `runs` (n =
// trunc(runs * 19 + 0.1) + 1, 1..20), `masking` (the mask curve), the layer
// row and `areas`.
//
// Per pixel alone: n steps pull each channel down by s * sqrt((1 - Y) / |q|^2)
// * q, q = u^2 + 0.001 (the strongest channel loses most), rescaled to the
// pixel's luminance and mixed in by v = min(15 Y, 1); then the channels go
// through (log2(1 + u))^ct, ct = 1.25 + 0.75 s n, with their sum kept, and
// the mask curve weights the result.

#include "operators/frame/entry_check.h"
#include "operators/smooth/chroma_balance.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/smooth/chroma_balance_args.h"
#include "framework/operator_args_view.h"

namespace {

struct ChromaBalanceOp {
  float s;
  int n;
  float lr, lg, lb;

  int Row(int) const { return 0; }

  float Lum(const float* c) const { return lr * c[0] + lg * c[1] + lb * c[2]; }

  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float Y = Lum(S);
    const float v = MP_MinF(15.0f * Y, 1.0f);
    const float m = MP_CurveTable[MP_TruncToRange(Y * 65535.0f, 0, 65535)];
    float u[3] = {S[0], S[1], S[2]};
    for (int it = 0; it < n; ++it) {
      const float Ys = Lum(u);
      float q[3], e[3];
      for (int c = 0; c < 3; ++c) q[c] = u[c] * u[c] + 0.001f;
      const float k = s * MP_Sqrt((1.0f - Ys) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]));
      for (int c = 0; c < 3; ++c) e[c] = MP_MaxF(u[c] - k * q[c], 0.001f);
      const float f = Ys * v / Lum(e);
      for (int c = 0; c < 3; ++c) u[c] = MP_MinF((1.0f - v) * u[c] + f * e[c], 1.0f);
    }
    const float l1 = u[0] + u[1] + u[2];
    float t[3];
    for (int c = 0; c < 3; ++c) t[c] = MP_SharedFloatTable[MP_TruncToRange(u[c] * 65535.0f, 0, 65535)];
    const float l2 = t[0] + t[1] + t[2];
    const float ratio = l2 > 0.0f ? l1 / l2 : 1.0f;
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - m) * S[c] + m * MP_MinF(t[c] * ratio, 1.0f);
  }
};

}  // namespace

int MP_calcPixelBalanceChroma(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_BalanceChromaArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FramePolicy policy = MP_FRAME_COLOUR;
  policy.progress = MP_ProgressCadence::EveryPass;
  // The driver asks for a plane-sized scratch buffer first and keeps its
  // failure code, though it writes nothing there.
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               MP_PlaneBytes(width, height));
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float s = args.get<"strength">() * 0.1f;
  const int n = MP_TruncToRange(args.get<"runs">() * 19.0f + 0.1f, 0, 19) + 1;
  const float ct = (s * 1.5f * float(n) / 20.0f + 0.5f - 0.375f) * 10.0f;
  const float factor = 1.0f / MP_Pow(MP_Log(2.0f), ct);
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [params, ct, factor](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i)
      MP_SharedFloatTable[i] = MP_Pow(MP_Log(1.0f + float(i) * MP_U16_TO_FLOAT), ct) * factor;
    MP_CurveRowLUT(params, 2, int(f), int(e));
  });
  MP_FrameRunPasses(run, ChromaBalanceOp{s, n, params->lumr, params->lumg, params->lumb});
  return MP_FrameEnd(run);
}

void MP_RegisterChromaBalance() {
  MP_RegisterOperator("MP_calcPixelBalanceChroma", &MP_calcPixelBalanceChroma);
  MP_RegisterOperatorArgs("MP_calcPixelBalanceChroma", MP_BalanceChromaArgs);
}
