// Gradient sharpening (see gradient_sharpen.h). Arguments: `radius`,
// `strength` (the amount), `smoothing` (of the luminance),
// `brightnessProtection` (against luminance changes), `detailModulation`,
// `hueKeep`, the layer row and `areas`.
#include "operators/frame/entry_check.h"
#include "operators/sharpen/gradient_sharpen.h"

#include <cmath>
#include <cstring>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/mask_planes.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/sharpen/gradient_sharpen_args.h"
#include "framework/operator_args_view.h"

namespace {

struct GradientSharpenOp {
  int w, h;
  const uint16_t* source;
  const uint16_t* lu;  // luminance plane
  const uint16_t* ls;  // smoothed luminance plane
  int r, hw;
  float A, P3, P4, P5;
  float lr, lg, lb;

  int Row(int y) const { return y; }

  void Effect(int y, int x, const uint16_t*, const float* Q, float* out) const {
    const size_t W = size_t(w);
    // Gradient of the smoothed luminance over the window.
    const int dx0 = -hw > -x ? -hw : -x;
    const int dx1 = x + hw >= w - 1 ? w - 1 - x : hw;
    const int dy0 = -hw > -y ? -hw : -y;
    const int dy1 = y + hw >= h - 1 ? h - 1 - y : hw;
    const int32_t c = ls[size_t(y) * W + size_t(x)];
    int32_t gy = 0, gx = 0;
    for (int dy = dy0; dy <= dy1; ++dy) {
      const uint16_t* row = ls + size_t(y + dy) * W + size_t(x);
      int32_t left = 0, right = 0, all = 0;
      for (int dx = dx0; dx <= dx1; ++dx) {
        const int32_t d = c - int32_t(row[dx]);
        all += d;
        if (dx < 0) left += d;
        if (dx > 0) right += d;
      }
      if (dy < 0) gy += all;
      if (dy > 0) gy -= all;
      gx += left - right;
    }
    const float kf = 0.0030518044f / float((dx1 - dx0 + 1) * (dy1 - dy0 + 1)) * float(r) * A;
    const float sx = kf * float(gx), sy = kf * float(gy);
    const float fx = float(x), fy = float(y);
    const float dxl = (fx + sx) - (fx - sx), dyl = (fy + sy) - (fy - sy);
    // At least 1; held to 65535 (and NaN to 1) for blocks far outside the
    // sliders' range, so that the conversion stays defined.
    const float len = sqrtf(sqrtf(dxl * dxl + dyl * dyl));
    const int n = len >= 2.0f ? (len < 65535.0f ? int(len) : 65535) : 1;
    // Two lines of n + 1 samples, along and across the gradient.
    uint32_t sum[3] = {0, 0, 0};
    const float ends[2][4] = {{fx - sx, fy - sy, fx + sx, fy + sy}, {fx - sy, fy + sx, fx + sy, fy - sx}};
    for (const auto& e : ends) {
      const float stx = (e[2] - e[0]) / float(n), sty = (e[3] - e[1]) / float(n);
      float px = e[0], py = e[1];
      for (int i = 0; i <= n; ++i) {
        MP_SampleRGB48BilinearU32(px, py, w, h, source, &sum[0], &sum[1], &sum[2]);
        px += stx;
        py += sty;
      }
    }
    const float k = MP_U16_TO_FLOAT / float(2 * n + 2);
    float S[3];
    for (int ch = 0; ch < 3; ++ch) {
      const float avg = float(sum[ch]) * k;
      S[ch] = Q[ch] - (avg - Q[ch]) * A;
    }
    // Detail of the unsmoothed luminance over the clipped 5 x 5 window.
    const int ya = y - 2 > 0 ? y - 2 : 0, yb = y + 2 < h - 1 ? y + 2 : h - 1;
    const int xa = x - 2 > 0 ? x - 2 : 0, xb = x + 2 < w - 1 ? x + 2 : w - 1;
    const int32_t l0 = lu[size_t(y) * W + size_t(x)];
    int32_t sad = 0;
    for (int yy = ya; yy <= yb; ++yy)
      for (int xx = xa; xx <= xb; ++xx) {
        const int32_t d = l0 - int32_t(lu[size_t(yy) * W + size_t(xx)]);
        sad += d < 0 ? -d : d;
      }
    const float D = sqrtf(float(sad) / float((yb - ya + 1) * (xb - xa + 1)) * MP_U16_TO_FLOAT);
    const float sd = (D - 1.0f) * P4 + 1.0f;
    float Q2[3], Q3[3];
    for (int ch = 0; ch < 3; ++ch) Q2[ch] = (1.0f - sd) * Q[ch] + sd * S[ch];
    // Luminance-change protection.
    const float delta = lg * Q2[1] + lr * Q2[0] + lb * Q2[2] - float(l0) * MP_U16_TO_FLOAT;
    const float t = 1.0f - fabsf(delta);
    const float w3 = t * t * t * P3 + (1.0f - P3);
    for (int ch = 0; ch < 3; ++ch) Q3[ch] = (1.0f - w3) * Q[ch] + w3 * Q2[ch];
    // Hue keeping: the result's luminance along the pixel's colour direction.
    const float len2 = Q[0] * Q[0] + Q[1] * Q[1] + Q[2] * Q[2];
    float N[3];
    if (len2 > 0.0f) {
      const float len = sqrtf(len2);
      for (int ch = 0; ch < 3; ++ch) N[ch] = Q[ch] / len;
    } else {
      N[0] = N[1] = N[2] = 0.57734996f;
    }
    float ln = lg * N[1] + lr * N[0] + lb * N[2];
    if (!(ln > 0.0f)) ln = 0.001f;
    const float fl = (lg * Q3[1] + lr * Q3[0] + lb * Q3[2]) / ln * P5;
    for (int ch = 0; ch < 3; ++ch) {
      const float o = (1.0f - P5) * Q3[ch] + fl * N[ch];
      out[ch] = o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o);
    }
  }
};

}  // namespace

int MP_calcPixelGradientSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int dstPixelBytes,
                                MP_Params* params) {
  const MP_ArgView<MP_GradientSharpenArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float psf = params->previewscalingfactor;
  const int r = 1 - int((named.get<"radius">() * -24.0f) * psf);
  const int hw = r / 2 > 1 ? r / 2 : 1;
  const int n = int(named.get<"smoothing">() * 100.0f);
  const int kq = int(float(width) * 0.75f * float(n) / 100.0f);
  const int k = kq > 3 ? kq : 3;

  const MP_FrameArgs args{width, height, src, dst, 6, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  const uint64_t px = width > 0 && height > 0 ? uint64_t(width) * uint64_t(height) : 0;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SHARPEN, args, px * 4u);
  if (rc != MP_SUCCESS || run.empty) return rc;
  uint16_t* lu = reinterpret_cast<uint16_t*>(run.extra);
  uint16_t* ls = lu + px;

  const uint32_t wr = MP_LuminanceWeight14(params->lumr), wg = MP_LuminanceWeight14(params->lumg),
                 wb = MP_LuminanceWeight14(params->lumb);
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    MP_MaskLuminanceRows(src, nullptr, lu, width, first, end, wr, wg, wb);
  });
  std::memcpy(ls, lu, size_t(px) * 2);
  // On failure of its temporary buffer the plane stays unblurred.
  MP_MT_BlurUnsignedShortBufferKernelSize(k, 3, width, height, ls, ls, 2, 2);

  const GradientSharpenOp op{width,
                             height,
                             src,
                             lu,
                             ls,
                             r,
                             hw,
                             4.0f * sqrtf(named.get<"strength">()),
                             named.get<"brightnessProtection">(),
                             named.get<"detailModulation">(),
                             named.get<"hueKeep">(),
                             params->lumr,
                             params->lumg,
                             params->lumb};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterGradientSharpen() {
  MP_RegisterOperator("MP_calcPixelGradientSharpen", &MP_calcPixelGradientSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelGradientSharpen", MP_GradientSharpenArgs);
}
