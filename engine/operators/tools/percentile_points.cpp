// Percentile black, middle and white point (an S-curve of the luminance
// through the three points of the luminance histogram) and white balance
// by a picked colour.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/percentile_points_args.h"
#include "framework/operator_args_view.h"

namespace {

struct PercentOp {
  float B, M, W;
  const MP_Params* params;

  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* c, float* E) const {
    const float L = c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb;
    float T;
    if (L >= W) {
      const float y = W - L;
      T = (1.0f - y * y) * 0.5f + 0.5f;
    } else if (L >= M) {
      const float y = 1.0f - (L - M) / (W - M + 0.001f);
      T = (1.0f - y * y) * 0.5f + 0.5f;
    } else if (L >= B) {
      const float y = (L - B) / (M - B + 0.001f);
      T = y * y * 0.5f;
    } else {
      E[0] = E[1] = E[2] = 0.0f;
      return;
    }
    const float r = T / (L + 0.001f);
    for (int k = 0; k < 3; ++k) E[k] = c[k] * r;
  }
};

struct WhiteBalanceOp {
  float plainGain[3], blendGain[3];

  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    for (int k = 0; k < 3; ++k)
      d[k] = MP_FloatToU16(MP_ClampF(float(s[k]) * MP_U16_TO_FLOAT * plainGain[k], 0.0f, 1.0f));
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    for (int k = 0; k < 3; ++k) E[k] = S[k] * blendGain[k];
  }
};

}  // namespace

int MP_calcPixelpercentbwpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_PercentbwpointArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  std::vector<uint32_t> H;
  try {
    H.assign(65536, 0u);
  } catch (...) {
    return MP_OUTOFMEMORY;
  }
  const uint32_t wr = uint32_t(MP_TruncToRange(params->lumr * 16383.0f, 0, 16383));
  const uint32_t wg = uint32_t(MP_TruncToRange(params->lumg * 16383.0f, 0, 16383));
  const uint32_t wb = uint32_t(MP_TruncToRange(params->lumb * 16383.0f, 0, 16383));
  const size_t n = size_t(width) * size_t(height);
  for (size_t i = 0; i < n; ++i) {
    const uint16_t* s = src + 3 * i;
    // Weights summing above 1 could pass the last bin: it takes the rest.
    const uint64_t bin = (uint64_t(s[0]) * wr + uint64_t(s[1]) * wg + uint64_t(s[2]) * wb) >> 14;
    ++H[bin < 65535 ? bin : 65535];
  }
  for (int i = 1; i < 65536; ++i) H[i] += H[i - 1];
  const float N = float(n);
  const float p0 = args.get<"blackPoint">();
  // Thresholds beyond the pixel count (rows outside 0..1) take the last bin.
  auto threshold = [N](float t) { return uint64_t(MP_ClampF(t, 0.0f, N + 1.0f)); };
  const uint64_t tb = threshold(N * (p0 * p0 * p0 * p0) * 0.33f);
  const uint64_t tm = threshold(N * ((1.0f - args.get<"midpoint">()) * 0.33f + 0.335f));
  const uint64_t tw = threshold(N * (powf(MP_MaxF(args.get<"whitePoint">(), 0.0f), 0.25f) * 0.33f + 0.67f));
  int b = -1, m = -1, w = -1;
  for (int i = 0; i < 65536; ++i) {
    if (b < 0 && H[i] >= tb) b = i;
    if (m < 0 && H[i] >= tm) m = i;
    if (w < 0 && H[i] >= tw) w = i;
  }
  // A threshold above the pixel count (percentiles beyond 100 %) takes the last bin.
  if (b < 0) b = 65535;
  if (m < 0) m = 65535;
  if (w < 0) w = 65535;
  const PercentOp op{float(b) / 65536.0f, float(m) / 65536.0f, float(w) / 65536.0f, params};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelWhitebalance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_WhitebalanceArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float c[3] = {args.get<"greyPointRed">(), args.get<"greyPointGreen">(), args.get<"greyPointBlue">()};
  const float mp = (c[0] + c[1] + c[2]) * 0.33333f + 1.0f;
  const float mb = (c[0] + c[1] + c[2]) / 3.0f + 1.0f;
  WhiteBalanceOp op{};
  for (int k = 0; k < 3; ++k) {
    op.plainGain[k] = (mp - c[k]) * (mp - c[k]);
    op.blendGain[k] = (mb - c[k]) * (mb - c[k]);
  }
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterPercentilePoints() {
  MP_RegisterOperator("MP_calcPixelpercentbwpoint", &MP_calcPixelpercentbwpoint);
  MP_RegisterOperatorArgs("MP_calcPixelpercentbwpoint", MP_PercentbwpointArgs);
  MP_RegisterOperator("MP_calcPixelWhitebalance", &MP_calcPixelWhitebalance);
  MP_RegisterOperatorArgs("MP_calcPixelWhitebalance", MP_WhitebalanceArgs);
}
