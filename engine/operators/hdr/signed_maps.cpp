#include "operators/hdr/signed_maps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/parameters.h"
#include "framework/tonemap_luts.h"
#include "framework/operator_args_view.h"
#include "mp_params.h"

int MP_BoxBlurSigned16(int width, int height, const int16_t* source, int16_t* destination, int, int bytesPerValue,
                       const MP_Params* params) {
  if (!source || !destination || !params || width < 1 || height < 1) return 0;
  const MP_ArgView<MP_BoxBlurSigned16Args> args(params);
  const float p0 = args.get<"radius">(), p1 = args.get<"passes">();
  const int passes = int(p1);
  if (passes < 1) return 0;
  int r = int(p0 / p1);
  const size_t n = size_t(width) * size_t(height);
  std::unique_ptr<int32_t[]> sums(new (std::nothrow) int32_t[size_t(width)]);
  std::unique_ptr<int16_t[]> mid(new (std::nothrow) int16_t[n * size_t(std::max(bytesPerValue, 2)) / 2]);
  if (!sums || !mid) return -1;
  if (r < 1) return 0;
  for (int pass = 0; pass < passes; ++pass) {
    if (r >= width) r = width - 1;
    const int32_t m = 65536 / (2 * r + 1);
    auto out = [m](int32_t s) { return int16_t(((s >> 8) * m) >> 8); };
    for (int y = 0; y < height; ++y) {
      const int16_t* s = source + size_t(y) * size_t(width);
      int16_t* d = mid.get() + size_t(y) * size_t(width);
      int32_t sum = 0;
      for (int i = -r; i <= r; ++i) sum += s[std::clamp(i, 0, width - 1)];
      for (int x = 0; x < width; ++x) {
        d[x] = out(sum);
        sum -= s[std::max(x - r, 0)];
        sum += s[std::min(x + r + 1, width - 1)];
      }
    }
    int32_t* col = sums.get();
    std::fill(col, col + width, 0);
    for (int i = -r; i <= r; ++i) {
      const int16_t* row = mid.get() + size_t(std::clamp(i, 0, height - 1)) * size_t(width);
      for (int x = 0; x < width; ++x) col[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
      int16_t* d = destination + size_t(y) * size_t(width);
      for (int x = 0; x < width; ++x) d[x] = out(col[x]);
      const int16_t* leave = mid.get() + size_t(std::max(y - r, 0)) * size_t(width);
      const int16_t* enter = mid.get() + size_t(std::min(y + r + 1, height - 1)) * size_t(width);
      for (int x = 0; x < width; ++x) col[x] += enter[x] - leave[x];
    }
  }
  return 0;
}

void MP_zoomSigned16MapRect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                            float x0, float y0, float x1, float y1, const int16_t* source, int16_t* destination) {
  if (!source || !destination || !(dstWidth > 0.0f) || !(dstHeight > 0.0f)) return;
  const int nr = int(dstHeight), nc = int(dstWidth), stride = int(dstStride);
  const float sy = (y1 - y0) / dstHeight, sx = (x1 - x0) / dstWidth;
  const int hy = int(sy * 0.5f), hx = int(sx * 0.5f);
  const int ox0 = int(x0), oy0 = int(y0), sw = int(srcWidth), sh = int(srcHeight);
  for (int r = 0; r < nr; ++r) {
    const int oy = int(float(r) * sy);
    const int ya = std::max(oy0 + oy - hy, 0), yb = std::min(oy0 + oy + hy, sh - 1);
    for (int c = 0; c < nc; ++c) {
      const int ox = int(float(c) * sx);
      const int xa = std::max(ox0 + ox - hx, 0), xb = std::min(ox0 + ox + hx, sw - 1);
      int64_t sum = 0, count = 0;
      for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
          sum += source[size_t(y) * size_t(sw) + size_t(x)];
          ++count;
        }
      destination[size_t(r) * size_t(stride) + size_t(c)] =
          count ? int16_t(float(sum) / float(count)) : int16_t(0);
    }
  }
}

void MP_PaintSigned16Circle(int width, int height, float x, float y, int16_t* map, float radius, float value) {
  value = std::clamp(value, -1.0f, 1.0f);
  const int r = int(radius), cx = int(x), cy = int(y);
  if (!map || cx + r < 0 || cy + r < 0 || cx - r >= width || cy - r >= height) return;
  const float k = radius > 0.0f ? value / (radius * radius) * 32767.0f : value * 32767.0f;
  for (int row = std::max(cy - r, 0); row <= std::min(cy + r, height - 1); ++row) {
    const int dy = row - cy, q = r * r - dy * dy;
    const int half = int(std::sqrt(float(q)));
    const int xa = std::max(cx - half, 0), xb = std::min(cx + half, width - 1);
    if (xa >= width || cx + half < 0) continue;
    int16_t* m = map + size_t(row) * size_t(width);
    for (int px = xa; px <= xb; ++px) {
      const int dx = px - cx;
      const int a = int(float(q - dx * dx) * k);
      m[px] = int16_t(std::clamp(int(m[px]) + a, -32767, 32767));
    }
  }
}

void MP_SmoothSigned16Circle(int width, int height, float x, float y, int16_t* map, float radius) {
  if (!map || width < 1 || height < 1) return;
  const int r = int(radius), cx = int(x), cy = int(y);
  const int S = 2 * r + 70;
  if (r < 1) return;
  std::unique_ptr<int16_t[]> patch(new (std::nothrow) int16_t[size_t(S) * size_t(S)]);
  if (!patch) return;
  const int ox = cx - r - 35, oy = cy - r - 35;
  const bool panorama = MP_UI_GetPanoramaSeries() == 1;
  if (ox >= 0 && ox + S < width && oy >= 0 && oy + S < height) {
    for (int j = 0; j < S; ++j)
      std::memcpy(patch.get() + size_t(j) * size_t(S), map + size_t(oy + j) * size_t(width) + size_t(ox),
                  size_t(S) * 2);
  } else {
    for (int j = 0; j < S; ++j) {
      const int row = std::clamp(oy + j, 0, height - 1);
      for (int i = 0; i < S; ++i) {
        int col = ox + i;
        if (panorama) {
          col %= width;
          if (col < 0) col += width;
        } else {
          col = std::clamp(col, 0, width - 1);
        }
        patch[size_t(j) * size_t(S) + size_t(i)] = map[size_t(row) * size_t(width) + size_t(col)];
      }
    }
  }
  std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params{});
  if (!params) return;
  const MP_ArgBlock<MP_BoxBlurSigned16Args> blur(params.get());
  blur.set<"radius">(35.0f), blur.set<"passes">(1.0f);
  if (MP_BoxBlurSigned16(S, S, patch.get(), patch.get(), 0, 2, params.get()) != 0) return;
  const float inv = 1.0f / (radius * radius);
  const int ya = std::clamp(cy - r, 0, height - 1), yb = std::clamp(cy + r, 0, height - 1);
  for (int row = ya; row < yb; ++row) {
    const int dy = row - cy, q = r * r - dy * dy;
    const int half = int(std::sqrt(float(q)));
    const int xa = std::clamp(cx - half, 0, width - 1), xb = std::clamp(cx + half, 0, width - 1);
    int16_t* m = map + size_t(row) * size_t(width);
    const int16_t* p = patch.get() + size_t(row - oy) * size_t(S);
    for (int px = xa; px < xb; ++px) {
      const int dx = px - cx;
      const float t = float(q - dx * dx) * inv;
      m[px] = int16_t((1.0f - t) * float(m[px]) + t * float(p[px - ox]));
    }
  }
}

void MP_CombineWeightedMapRows(const SSeriesMapJob* job, int firstRow, int endRow) {
  // Without image, plane and map no image takes part and the weight sum has
  // no divisor: nothing is written.
  if (!job || !job->image || !job->plane || !job->map || !job->outputImage) return;
  const size_t w = size_t(job->width);
  for (int y = firstRow; y < endRow; ++y)
    for (size_t x = 0; x < w; ++x) {
      const size_t i = size_t(y) * w + x;
      int64_t weight = int64_t(job->plane[i]) + 2 * int64_t(MP_HDRCurveTable[job->map[i] + 32768]);
      if (weight < 32) weight = 32;
      const int64_t q = (int64_t(1) << 31) / weight;
      for (int c = 0; c < 3; ++c) {
        const int64_t acc = int64_t(job->image[i * 3 + size_t(c)]) * (weight * q);
        job->outputImage[i * 3 + size_t(c)] = uint16_t(std::clamp<int64_t>(acc >> 31, 0, 65535));
      }
    }
}

void MP_RenderLuminanceMapRows(const SSeriesMapJob* job, int firstRow, int endRow) {
  if (!job || !job->image || !job->outputImage) return;
  static constexpr float kKeys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  uint16_t ramp[256][3];
  for (int i = 0; i < 256; ++i) {
    const float t = float(i) * 5.0f / 256.0f;
    const int k = int(std::floor(t));
    const float f = t - float(k);
    for (int c = 0; c < 3; ++c) ramp[i][c] = uint16_t(((1.0f - f) * kKeys[k][c] + f * kKeys[k + 1][c]) * 65535.0f);
  }
  const size_t w = size_t(job->width);
  for (int y = firstRow; y < endRow; ++y)
    for (size_t x = 0; x < w; ++x) {
      const size_t i = (size_t(y) * w + x) * 3;
      const uint32_t s = uint32_t(job->image[i]) + job->image[i + 1] + job->image[i + 2];
      const uint32_t index = std::min<uint32_t>((((s / 3) >> 8) * 65536u) >> 16, 255u);
      std::memcpy(job->outputImage + i, ramp[index], 6);
    }
}

void MP_ApplySigned16MapRows(const SSeriesMapJob* job, int firstRow, int endRow, bool invert) {
  if (!job || !job->outputImage || !job->plane || !job->map || !job->outputPlane || job->width <= 0) return;
  const size_t w = size_t(job->width);
  // Two row buffers per call: the signed sums and the values they become.
  std::unique_ptr<int32_t[]> sums(new (std::nothrow) int32_t[w]);
  std::unique_ptr<int32_t[]> values(new (std::nothrow) int32_t[w]);
  if (!sums || !values) return;
  for (int y = firstRow; y < endRow; ++y) {
    const size_t row = size_t(y) * w;
    for (size_t x = 0; x < w; ++x) sums[x] = int32_t(job->plane[row + x]) + 2 * int32_t(job->map[row + x]);
    for (size_t x = 0; x < w; ++x) {
      const int32_t v = std::clamp<int32_t>(sums[x], 0, 65535);
      values[x] = invert ? 65535 - v : v;
    }
    for (size_t x = 0; x < w; ++x) job->outputPlane[row + x] = uint16_t(values[x]);
  }
}
