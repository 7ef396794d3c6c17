// Combined pre-pass. Arguments: `smoothingStrengthOfFlatAreas` n (the step
// runs when n >= 0), `desaturationOfDarkAreas` s, `whiteValueRed` ..
// `whiteValueBlue`, `firstColourMatrix` and `secondColourMatrix` (row-major).
// No layer row, no areas, no progress. The result goes to the scratch
// buffer first, so the series can run it in place.

#include "operators/enhance/prepass.h"

#include <cmath>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "operators/frame/plain_effect.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/enhance/prepass_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kC = MP_U16_TO_FLOAT;

struct PrePassOp : MP_PlainAsEffect<PrePassOp> {
  const uint16_t* source;
  int width;
  int height;
  bool panorama;
  bool smooth;    // n >= 0
  float n4, n25;  // n^4, n^0.25
  float lr, lg, lb;
  int32_t wr, wg, wb;  // trunc(lum * 16383)
  float s;
  float gain[3];
  float m3[9], m4[9];

  int Row(int y) const { return y; }

  int32_t Lum(const uint16_t* p) const {
    return int32_t((int64_t(p[0]) * wr + int64_t(p[1]) * wg + int64_t(p[2]) * wb) >> 14);
  }

  void Plain(int y, int x, const uint16_t* sp, uint16_t* d) const {
    float R = float(sp[0]), G = float(sp[1]), B = float(sp[2]);
    if (smooth) {
      const int L = MP_TruncToRange(((G * lg + R * lr) + B * lb) * kC * 65535.0f, -(1 << 30), 1 << 30);
      int64_t sum = 0;
      int count = 0, lo = 65535, hi = 0;
      const int y0 = y > 0 ? y - 1 : 0, y1 = y + 1 < height ? y + 1 : height - 1;
      for (int yy = y0; yy <= y1; ++yy) {
        const uint16_t* row = source + size_t(yy) * size_t(width) * 3;
        for (int dx = -1; dx <= 1; ++dx) {
          int xx = x + dx;
          if (panorama) {
            xx = Wrap(xx);
          } else if (xx < 0 || xx >= width) {
            continue;
          }
          const int32_t l = Lum(row + size_t(xx) * 3);
          sum += l;
          ++count;
          lo = l < lo ? l : lo;
          hi = l > hi ? l : hi;
        }
      }
      const int dd = hi - lo;
      if (dd > 0) {
        const float k = 1.0f - MP_MinF(((1.0f - n4) * 10.0f + 1.0f) * (float(dd) * kC), 1.0f);
        const float ratio = (float(sum) / float(count)) * kC / (float(L) * kC + 0.001f);
        R = (1.0f - n25) * R + ((1.0f - k) * R + ratio * R * k) * n25;
        G = (1.0f - n25) * G + ((1.0f - k) * G + ratio * G * k) * n25;
        B = (1.0f - n25) * B + ((1.0f - k) * B + ratio * B * k) * n25;
      }
    }
    const float lum = ((G * lg + R * lr) + B * lb) * kC;
    if (lum < 0.5f) {
      const float t = (0.5f - lum) * 2.0f;
      const float q = t * t;
      const float grey = lum * q * 65535.0f;
      R = (1.0f - s) * R + ((1.0f - q) * R + grey) * s;
      G = (1.0f - s) * G + ((1.0f - q) * G + grey) * s;
      B = (1.0f - s) * B + ((1.0f - q) * B + grey) * s;
    }
    R *= gain[0];
    G *= gain[1];
    B *= gain[2];
    const float R1 = m3[0] * R + m3[1] * G + m3[2] * B;
    const float G1 = m3[3] * R + m3[4] * G + m3[5] * B;
    const float B1 = m3[6] * R + m3[7] * G + m3[8] * B;
    const float out[3] = {m4[0] * R1 + m4[1] * G1 + m4[2] * B1, m4[3] * R1 + m4[4] * G1 + m4[5] * B1,
                          m4[6] * R1 + m4[7] * G1 + m4[8] * B1};
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(out[c], 0, 65535));
  }

  int Wrap(int xx) const {
    if (xx < 0) return xx + width;
    if (xx >= width) return xx - width;
    return xx;
  }
};

// 64 rows per thread and pass into the scratch image, no progress.
constexpr MP_FramePolicy kPrePassFrame = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                          MP_ProgressCadence::Never, MP_FrameOutput::WorkBuffer};

}  // namespace

int MP_calcPixelCombinedPrePass(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_CombinedPrePassArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  PrePassOp op{};
  op.source = src;
  op.width = width;
  op.height = height;
  op.panorama = MP_UI_GetPanoramaMode() != 0;
  const float n = args.get<"smoothingStrengthOfFlatAreas">();
  op.smooth = n >= 0.0f;
  op.n4 = n * n * n * n;
  op.n25 = op.smooth ? MP_Pow(n, 0.25f) : 0.0f;
  op.lr = params->lumr;
  op.lg = params->lumg;
  op.lb = params->lumb;
  op.wr = MP_TruncToRange(params->lumr * 16383.0f, 0, 16383);
  op.wg = MP_TruncToRange(params->lumg * 16383.0f, 0, 16383);
  op.wb = MP_TruncToRange(params->lumb * 16383.0f, 0, 16383);
  op.s = args.get<"desaturationOfDarkAreas">();
  const float m =
      (args.get<"whiteValueGreen">() + args.get<"whiteValueRed">() + args.get<"whiteValueBlue">()) * 0.33333f +
      1.0f;
  op.gain[0] = m - args.get<"whiteValueRed">(), op.gain[1] = m - args.get<"whiteValueGreen">();
  op.gain[2] = m - args.get<"whiteValueBlue">();
  for (int k = 0; k < 9; ++k) {
    op.m3[k] = args.cells<"firstColourMatrix">()[k];
    op.m4[k] = args.cells<"secondColourMatrix">()[k];
  }
  return MP_RunFrame(kPrePassFrame,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1}, op);
}

void MP_RegisterCombinedPrePass() {
  MP_RegisterOperator("MP_calcPixelCombinedPrePass", &MP_calcPixelCombinedPrePass);
  MP_RegisterOperatorArgs("MP_calcPixelCombinedPrePass", MP_CombinedPrePassArgs);
}
