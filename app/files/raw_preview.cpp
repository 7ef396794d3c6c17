#include "files/raw_preview.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "image/image_stats.h"

namespace {

// The RAW decoder's output curve for power `pwr` with toe slope `ts` up to
// `imax` (its gamma curve, forward mode), computed as the decoder computes
// it so that every entry is the one its 8-bit output takes.
void DecoderGammaCurve(double pwr, double ts, int imax, uint16_t curve[0x10000]) {
  double g[6] = {pwr, ts, 0, 0, 0, 0}, bnd[2] = {0, 0};
  bnd[g[1] >= 1] = 1;
  if (g[1] != 0 && (g[1] - 1) * (g[0] - 1) <= 0) {
    for (int i = 0; i < 48; ++i) {
      g[2] = (bnd[0] + bnd[1]) / 2;
      if (g[0] != 0) bnd[(std::pow(g[2] / g[1], -g[0]) - 1) / g[0] - 1 / g[2] > -1] = g[2];
      else bnd[g[2] / std::exp(1 - 1 / g[2]) < g[1]] = g[2];
    }
    g[3] = g[2] / g[1];
    if (g[0] != 0) g[4] = g[2] * (1 / g[0] - 1);
  }
  for (int i = 0; i < 0x10000; ++i) {
    curve[i] = 0xffff;
    const double r = double(i) / imax;
    if (r < 1)
      curve[i] = uint16_t(int(
          0x10000 *
          (r < g[3] ? r * g[1] : (g[0] != 0 ? std::pow(r, g[0]) * (1 + g[4]) - g[4] : std::log(r) * g[2] + 1))));
  }
}

}  // namespace

const uint16_t* RawDisplayCurve() {
  // The 8-bit display decode: BT.709 (power 1/2.222, toe slope 4.5) on the
  // full 16-bit range, without automatic brightening; its samples become
  // the high byte of the RGB48 preview.
  static const std::unique_ptr<uint16_t[]> table = [] {
    std::unique_ptr<uint16_t[]> t(new uint16_t[0x10000]);
    DecoderGammaCurve(1 / 2.222, 4.5, 0x10000, t.get());
    for (int i = 0; i < 0x10000; ++i) t[i] = uint16_t((t[i] >> 8) << 8);
    return t;
  }();
  return table.get();
}

float RawDisplayLuminance(FIBITMAP* linear) {
  if (linear == nullptr || FreeImage_GetImageType(linear) != FIT_RGB16 || !FreeImage_HasPixels(linear))
    return -1.0f;
  const int w = int(FreeImage_GetWidth(linear)), h = int(FreeImage_GetHeight(linear));
  if (w <= 0 || h <= 0) return -1.0f;
  // The average reads every fourth row: only those rows pass the curve, one
  // at a time, instead of the whole image into a buffer of its size.
  std::vector<uint16_t> buffer(size_t(w) * 3);
  const uint16_t* curve = RawDisplayCurve();
  return MP_UI_GetAverageLuminanceOfRows(float(w), float(h), [&](int64_t y) {
    // The library keeps rows bottom-up.
    const auto* s = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(linear, h - 1 - int(y)));
    uint16_t* d = buffer.data();
    for (int x = 0; x < w; ++x, d += 3) {
      d[0] = curve[s[x].red];
      d[1] = curve[s[x].green];
      d[2] = curve[s[x].blue];
    }
    return static_cast<const uint16_t*>(buffer.data());
  });
}
