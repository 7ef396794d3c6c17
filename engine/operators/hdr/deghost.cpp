#include "operators/hdr/deghost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "core/parameters.h"
#include "operators/hdr/hdr_rows.h"
#include "operators/hdr/signed_maps.h"

void MP_CalcDeGhostMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* mtb45, float* mtb55) {
  if (!image || !bitmap || width < 1 || height < 1) return;
  int32_t wr, wg, wb;
  MP_HDRIntegerLuminanceWeights(16384.0f, &wr, &wg, &wb);
  auto bin = [&](const uint16_t* p) {
    return (uint32_t(p[0]) * uint32_t(wr) + uint32_t(p[1]) * uint32_t(wg) + uint32_t(p[2]) * uint32_t(wb)) >> 16;
  };
  std::vector<int64_t> cum(16384, 0);
  const int sx = std::max(width / 400, 1), sy = std::max(height / 400, 1);
  int64_t n = 0;
  for (int y = 0; y < height; y += sy)
    for (int x = 0; x < width; x += sx, ++n) ++cum[bin(image + (size_t(y) * size_t(width) + size_t(x)) * 3)];
  for (int i = 1; i < 16384; ++i) cum[size_t(i)] += cum[size_t(i - 1)];
  const int64_t t45 = n * 45 / 100, t55 = n * 55 / 100;
  float f45 = 0.0f, f55 = 1.0f;
  for (int i = 0; i < 16383; ++i) {
    if (cum[size_t(i)] < t45 && t45 <= cum[size_t(i + 1)]) f45 = float(i) / 16383.0f;
    if (cum[size_t(i)] < t55 && t55 <= cum[size_t(i + 1)]) f55 = float(i) / 16383.0f;
  }
  const int b45 = int(f45 * 16383.0f), b55 = int(f55 * 16383.0f);
  uint8_t table[16384];
  for (int i = 0; i < 16384; ++i) table[i] = i > b55 ? 1 : (i < b45 ? 0 : 2);
  const size_t total = size_t(width) * size_t(height);
  for (size_t i = 0; i < total; ++i) bitmap[i] = table[bin(image + i * 3)];
  if (mtb45) *mtb45 = f45;
  if (mtb55) *mtb55 = f55;
}

namespace {

struct LocalMethod {
  int radius;
  int (*level)(const uint16_t* p, int32_t wr, int32_t wg, int32_t wb);
};

const LocalMethod kLocalMethods[4] = {
    {4,
     [](const uint16_t* p, int32_t wr, int32_t wg, int32_t wb) {
       return int(
           (uint32_t(p[0]) * uint32_t(wr) + uint32_t(p[1]) * uint32_t(wg) + uint32_t(p[2]) * uint32_t(wb)) >> 22);
     }},
    {6,
     [](const uint16_t* p, int32_t, int32_t, int32_t) { return int((uint32_t(p[0]) + 2u * p[1] + p[2]) >> 10); }},
    {5,
     [](const uint16_t* p, int32_t, int32_t, int32_t) {
       return int(std::max({p[0], p[1], p[2]}) >> 8);
     }},
    {4,
     [](const uint16_t* p, int32_t, int32_t, int32_t) {
       return int((std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8);
     }},
};

}  // namespace

void MP_CalcDeGhostLocalMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* mtb45,
                            float* mtb55) {
  if (mtb45) *mtb45 = 0.45f;
  if (mtb55) *mtb55 = 0.55f;
  if (!image || !bitmap || width < 1 || height < 1) return;
  const int method = MP_UI_GetDeGhostLocalMethod();
  const size_t total = size_t(width) * size_t(height);
  if (method < 0 || method > 3) {
    std::fill(bitmap, bitmap + total, uint8_t(2));  // no classes for an unknown method
    return;
  }
  int32_t wr, wg, wb;
  MP_HDRIntegerLuminanceWeights(16384.0f, &wr, &wg, &wb);
  const LocalMethod& m = kLocalMethods[method];
  std::unique_ptr<uint16_t[]> levels(new (std::nothrow) uint16_t[total]);
  if (levels)
    for (size_t i = 0; i < total; ++i) levels[i] = uint16_t(m.level(image + i * 3, wr, wg, wb));
  auto levelAt = [&](int x, int y) {
    const size_t i = size_t(y) * size_t(width) + size_t(x);
    return levels ? int(levels[i]) : m.level(image + i * 3, wr, wg, wb);
  };
  const int r = m.radius;
  MP_HDRRunRows(-1, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
    int window[2 * 6 * 7 + 1 + 8];
    for (int y = int(first); y < int(end); ++y)
      for (int x = 0; x < width; ++x) {
        int n = 0;
        for (int dy = -r; dy <= r; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= height) continue;
          const int h = r - std::abs(dy);
          for (int dx = -h; dx <= h; ++dx) {
            const int xx = x + dx;
            if (xx >= 0 && xx < width) window[n++] = levelAt(xx, yy);
          }
        }
        // The smallest level whose cumulative count exceeds t is the
        // window's value of rank t.
        const int t45 = n * 45 / 100, t55 = n * 55 / 100;
        std::nth_element(window, window + t45, window + n);
        const int L45 = window[t45];
        std::nth_element(window + t45, window + t55, window + n);
        const int L55 = window[t55];
        const int v = levelAt(x, y);
        uint8_t c = 2;
        if (method == 0) {
          if (v > L55 && v < 248) c = 1;
          else if (v < L45 && v >= 9) c = 0;
        } else {
          if (v < L45) c = 0;
          else if (v > L55) c = 1;
        }
        bitmap[size_t(y) * size_t(width) + size_t(x)] = c;
      }
  });
}

float MP_DeGhostSliderCurve1(float v) { return std::pow(((1.0f - v) * 0.75f + 0.25f - 0.5f) * 1.5f + 1.0f, 2.5f); }

float MP_DeGhostSliderCurve2(float v) { return std::pow(v, 1.9f); }

float MP_CalcDeGhostWeight(int bits, float exponent, float floor, float x, float y, float width, float height) {
  if (bits == 0) return 1.0f;
  const float xc = std::clamp(x, 0.0f, width), yc = std::clamp(y, 0.0f, height);
  const float hw = width / 2.0f, hh = height / 2.0f;
  const float D = std::clamp(
      std::sqrt((xc - hw) * (xc - hw) + (yc - hh) * (yc - hh)) / std::sqrt(hw * hw + hh * hh), 0.0f, 1.0f);
  const float terms[8] = {1.0f - yc / height,
                          yc / height,
                          1.0f - xc / width,
                          xc / width,
                          1.0f - D,
                          D,
                          1.0f - std::fabs(xc - hw) * 2.0f / width,
                          1.0f - std::fabs(yc - hh) * 2.0f / height};
  float base = 0.0f;
  for (int b = 0; b < 8; ++b)
    if (bits & (1 << b)) base = std::max(base, terms[b]);
  return std::pow(base, exponent) * (1.0f - floor) + floor;
}

int DeGhost(int width, int height, int fullWidth, int fullHeight, const uint16_t* image,
            const uint8_t* referenceBitmap, int16_t* previewMap, int16_t* fullMap, float sharpness,
            float gradientSize, float gradientMinimum, int gradientBits) {
  if (!image || !referenceBitmap || width < 1 || height < 1) return 0;
  const float e = MP_DeGhostSliderCurve1(gradientSize), fl = MP_DeGhostSliderCurve2(gradientMinimum);
  const size_t n = size_t(width) * size_t(height);
  std::unique_ptr<uint8_t[]> own(new (std::nothrow) uint8_t[n]);
  if (!own) return -1;
  uint8_t* bitmap = own.get();
  const bool local = MP_UI_GetAutoDeGhost() != 0;
  float mtb45 = 0.0f, mtb55 = 1.0f;
  if (local) MP_CalcDeGhostLocalMTB(image, bitmap, width, height, &mtb45, &mtb55);
  else MP_CalcDeGhostMTB(image, bitmap, width, height, &mtb45, &mtb55);
  const float minError = (local ? 0.18f : 0.14f) - 0.06f * sharpness;
  MP_LogAlways("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(mtb45),
               double(mtb55));
  if (mtb45 <= 0.02f || mtb45 >= 0.98f || mtb55 <= 0.02f || mtb55 >= 0.98f) return 0;
  static constexpr int kBlocks[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
  const int method = MP_UI_GetDeGhostLocalMethod();
  const int blockCount = (method >= 0 && method <= 2) ? 7 : (method == 3 ? 9 : 0);
  if (blockCount == 0) return 0;
  // A preview scaling factor of 0 would give infinite radii: treat it as 1.
  float s = MP_UI_GetScalingFactor();
  if (!(s > 0.0f)) s = 1.0f;
  const bool panorama = MP_UI_GetPanoramaSeries() == 1;
  int result = 0;
  for (int bi = 0; bi < blockCount; ++bi) {
    const int B = kBlocks[bi];
    const float R0 = 66.0f * std::pow(float(B) * 0.0625f, 0.8f);
    for (int y0 = 0; y0 < height; y0 += B)
      for (int x0 = 0; x0 < width; x0 += B) {
        const int xe = std::min(x0 + B, width), ye = std::min(y0 + B, height);
        int count = 0, differ = 0, unsure = 0;
        for (int y = y0; y < ye; ++y)
          for (int x = x0; x < xe; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            const uint8_t a = referenceBitmap[i], b = bitmap[i];
            ++count;
            if (a == 2 || b == 2) ++unsure;
            else if (a != b) ++differ;
          }
        if (count == 0) continue;
        const float err = float(differ) / float(count);
        if (!(err > minError) || !(float(unsure) / float(count) < 0.65f)) continue;
        result = 1;
        for (int y = y0; y < ye; ++y)
          std::fill(bitmap + size_t(y) * size_t(width) + size_t(x0),
                    bitmap + size_t(y) * size_t(width) + size_t(xe), uint8_t(2));
        const float V = -(std::sqrt(std::sqrt(err)) * sharpness);
        const float cx = float(x0 + B / 2), cy = float(y0 + B / 2);
        const float X = cx / s, Y = cy / s;
        const float fw = float(fullWidth), fh = float(fullHeight);
        const float w = MP_CalcDeGhostWeight(gradientBits, e, fl, X, Y, fw, fh);
        float wR = 0.0f, wL = 0.0f;
        if (panorama) {
          wR = MP_CalcDeGhostWeight(gradientBits, e, fl, X + fw, Y, fw, fh);
          wL = MP_CalcDeGhostWeight(gradientBits, e, fl, X - fw, Y, fw, fh);
        }
        MP_PaintSigned16Circle(width, height, cx, cy, previewMap, R0 * w, V);
        if (panorama) {
          MP_PaintSigned16Circle(width, height, cx + float(width), cy, previewMap, R0 * wR, V);
          MP_PaintSigned16Circle(width, height, cx - float(width), cy, previewMap, R0 * wL, V);
        }
        MP_PaintSigned16Circle(fullWidth, fullHeight, X, Y, fullMap, R0 * w / s, V);
        if (panorama) {
          MP_PaintSigned16Circle(fullWidth, fullHeight, X + fw, Y, fullMap, R0 * wR / s, V);
          MP_PaintSigned16Circle(fullWidth, fullHeight, X - fw, Y, fullMap, R0 * wL / s, V);
        }
      }
  }
  return result;
}
