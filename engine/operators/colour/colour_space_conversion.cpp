// Colour-space conversion: the colour times a first 3 x 3 matrix (into XYZ)
// and the result times a second one (out of XYZ), in signed fixed point with
// 10 fractional bits. The caller puts both matrices into the block. A reduced
// driver frame: no areas, no layer row, the one plain worker, no progress.

#include "operators/colour/colour_space_conversion.h"

#include "framework/operator_registry.h"
#include "operators/frame/plain_effect.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/colour_space_conversion_args.h"
#include "framework/operator_args_view.h"

namespace {

// The frame's passes of about 64 rows per band, without progress reports.
constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                    MP_ProgressCadence::Never, MP_FrameOutput::Direct};

struct ColorSpaceConversionOp : MP_PlainAsEffect<ColorSpaceConversionOp> {
  int32_t m1[9];
  int32_t m2[9];

  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    // The sums are taken in 64 bits: matrices far beyond the usual RGB
    // spaces cannot overflow them; the shifts are arithmetic.
    const int64_t r = s[0], g = s[1], b = s[2];
    const int64_t x = (r * m1[0] + g * m1[1] + b * m1[2]) >> 8;
    const int64_t y = (r * m1[3] + g * m1[4] + b * m1[5]) >> 8;
    const int64_t z = (r * m1[6] + g * m1[7] + b * m1[8]) >> 8;
    for (int k = 0; k < 3; ++k) {
      const int64_t v = (x * m2[3 * k] + y * m2[3 * k + 1] + z * m2[3 * k + 2]) >> 12;
      d[k] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
  }
};

int32_t Fixed10(float v) {
  const float f = v * 1024.0f;
  // Values beyond the int range (and NaN) would be undefined conversions.
  if (!(f > -2147483520.0f && f < 2147483520.0f)) return 0;
  return int32_t(f);
}

}  // namespace

int MP_calcPixelColorSpaceConversion(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ColorSpaceConversionArgs> named(params);
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1};
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  ColorSpaceConversionOp op;
  for (int j = 0; j < 9; ++j) {
    op.m1[j] = Fixed10(named.cells<"firstMatrix">()[j]);
    op.m2[j] = Fixed10(named.cells<"secondMatrix">()[j]);
  }
  return MP_RunFrame(kPolicy, args, op);
}

void MP_RegisterColorSpaceConversion() {
  MP_RegisterOperator("MP_calcPixelColorSpaceConversion", &MP_calcPixelColorSpaceConversion);
  MP_RegisterOperatorArgs("MP_calcPixelColorSpaceConversion", MP_ColorSpaceConversionArgs);
}
