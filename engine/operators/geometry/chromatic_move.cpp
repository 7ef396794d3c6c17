#include "operators/geometry/chromatic_move.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/chromatic_move_args.h"
#include "framework/operator_args_view.h"

namespace {

struct ChromaticMoveOp {
  const uint16_t* src;
  int width, height;
  float a[3];              // per-channel offsets
  float cx, cy;            // centre point (fractions)
  float invW, invH;        // 1 / width, 1 / height
  float aspectX, aspectY;  // width / m, height / m with m the shorter side
  float halfW, halfH;

  int Row(int y) const { return y; }

  // One channel, bilinear with 14-bit weights; 0 outside the picture (and
  // for the NaN position of a block whose exponent has no real value).
  uint32_t Channel(float sx, float sy, int c) const {
    if (sx != sx || sy != sy) return 0;
    const int x0 = MP_detail::SaturatingTrunc(sx);
    const int y0 = MP_detail::SaturatingTrunc(sy);
    if (x0 < 0 || x0 >= width || y0 < 0 || y0 >= height) return 0;
    const int x1 = x0 + 1 < width ? x0 + 1 : width - 1;
    const int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    const int32_t fx = int32_t((sx - float(x0)) * 16384.0f);
    const int32_t fy = int32_t((sy - float(y0)) * 16384.0f);
    const size_t w = size_t(width);
    const uint16_t* r0 = src + size_t(y0) * w * 3;
    const uint16_t* r1 = src + size_t(y1) * w * 3;
    return uint32_t(MP_detail::Bilinear16(r0[x0 * 3 + c], r1[x0 * 3 + c], r0[x1 * 3 + c], r1[x1 * 3 + c], fx, fy));
  }

  void Values(int y, int x, uint32_t* v) const {
    const float dx = (float(x) * invW - cx) * aspectX;
    const float dy = (float(y) * invH - cy) * aspectY;
    const float d2 = dx * dx + dy * dy;
    for (int c = 0; c < 3; ++c) {
      const float n = a[c] / std::sqrt(a[c] * a[c] + d2);
      const float sx = (float(x) - halfW) * n + halfW;
      const float sy = (float(y) - halfH) * n + halfH;
      v[c] = Channel(sx, sy, c);
    }
  }

  void Plain(int y, int x, const uint16_t*, uint16_t* d) const {
    uint32_t v[3];
    Values(y, x, v);
    d[0] = uint16_t(v[0]);
    d[1] = uint16_t(v[1]);
    d[2] = uint16_t(v[2]);
  }
  void Effect(int y, int x, const uint16_t*, const float*, float* E) const {
    uint32_t v[3];
    Values(y, x, v);
    E[0] = float(v[0]) * MP_U16_TO_FLOAT;
    E[1] = float(v[1]) * MP_U16_TO_FLOAT;
    E[2] = float(v[2]) * MP_U16_TO_FLOAT;
  }
};

}  // namespace

int MP_calcPixelChromaticMove(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_ChromaticMoveArgs> p(params);
  ChromaticMoveOp op{};
  op.src = src;
  op.width = width;
  op.height = height;
  const float e = powf(p.get<"strength">() + 0.001f, 0.125f);
  const float D = 8.0f * e;
  for (int c = 0; c < 3; ++c) op.a[c] = p.series<"red", "blue">(c) * 0.25f / e + 10.0f - D;
  op.cx = p.get<"centreX">();
  op.cy = p.get<"centreY">();
  const float fw = float(width), fh = float(height);
  const float m = MP_MinF(fw, fh);
  op.invW = 1.0f / fw;
  op.invH = 1.0f / fh;
  op.aspectX = fw / m;
  op.aspectY = fh / m;
  op.halfW = fw * 0.5f;
  op.halfH = fh * 0.5f;
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op);
}

void MP_RegisterChromaticMove() {
  MP_RegisterOperator("MP_calcPixelChromaticMove", &MP_calcPixelChromaticMove);
  MP_RegisterOperatorArgs("MP_calcPixelChromaticMove", MP_ChromaticMoveArgs);
}
