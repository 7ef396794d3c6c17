#include "views/histogram.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/colormath.h"
#include "mp_types.h"

namespace {

constexpr uint32_t kBackground = 0xFF202020u;
constexpr uint32_t kGrid = 0xFF606060u;

void Fill(uint32_t* out, int stride, int bins, int height) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < bins; ++x) out[int64_t(y) * stride + x] = kBackground;
}

void Grid(uint32_t* out, int stride, int bins, int height, int full) {
  const int s = height / 5, t = bins / 5;
  // A picture under 5 pixels has no grid step: only its outer lines.
  if (s > 0)
    for (int y = height - 1; y >= 0; y -= s)
      if (full == 1 || y == height - 1 || y == 0)
        for (int x = 0; x < bins; x += 2) out[int64_t(y) * stride + x] = kGrid;
  if (t > 0)
    for (int x = 0; x < bins; x += t)
      if (full == 1 || x == 0 || x == bins - 1)
        for (int y = 0; y < height; y += 2) out[int64_t(y) * stride + x] = kGrid;
}

}  // namespace

int MP_DrawHistogramLine(uint32_t* output, int stride, int width, int height, float x0, float y0, float x1,
                         float y1, uint8_t r, uint8_t g, uint8_t b) {
  if (!output) return MP_ZEROPOINTER;
  const float dx = x1 - x0, dy = y1 - y0;
  float L = std::sqrt(dx * dx + dy * dy);
  if (L == 0.0f) L = 1.0f;
  const int n = std::min(int(L), height);
  const uint32_t pixel = 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
  for (int k = 0; k < n; ++k) {
    const float f = (float(k) + 0.5f) / L;
    const int x = int(x0 + f * dx), y = int(y0 + f * dy);
    if (x < 0 || y < 0 || x >= width || y >= height) continue;
    output[int64_t(y) * stride + x] = pixel;
  }
  return 0;
}

int MP_UI_RenderHistogram(const uint16_t* source, uint32_t* output, int stride, int sourceWidth, int sourceHeight,
                          int bins, int height, int luminance, int red, int green, int blue, int cumulative,
                          int fullGrid) {
  if (output && bins > 0 && height > 0) {
    Fill(output, stride, bins, height);
    Grid(output, stride, bins, height, fullGrid);
  }
  if (!source || !output) return MP_ZEROPOINTER;
  if (bins < 1 || height < 1) return MP_SUCCESS;
  const int r = bins < 50 ? 0 : std::max(bins / 150, 1);
  std::vector<uint32_t> count[4], work;
  try {
    for (auto& c : count) c.assign(size_t(bins) + 1, 0);
    work.assign(size_t(bins) + 1, 0);
  } catch (...) {
    return MP_OUTOFMEMORY;
  }
  float lr = 0, lg = 0, lb = 0;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  const int xs = std::max(sourceWidth / 150, 4), ys = std::max(sourceHeight / 150, 4);
  const int wr = int(lr * 256.0f), wg = int(lg * 256.0f), wb = int(lb * 256.0f);
  for (int y = 0; y < sourceHeight; y += ys)
    for (int x = 0; x < sourceWidth; x += xs) {
      const uint16_t* p = source + (int64_t(y) * sourceWidth + x) * 3;
      const int R = p[0], G = p[1], B = p[2];
      int ir, ig, ib, il;
      if (bins < 16384) {
        const int L = (R * wr + G * wg + B * wb) >> 8;
        ir = int((int64_t(R) * bins) >> 16);
        ig = int((int64_t(G) * bins) >> 16);
        ib = int((int64_t(B) * bins) >> 16);
        il = int((int64_t(L) * bins) >> 16);
      } else {
        ir = int(float(bins) * float(R) / 65536.0f);
        ig = int(float(bins) * float(G) / 65536.0f);
        ib = int(float(bins) * float(B) / 65536.0f);
        const float rf = float(R) / 65536.0f, gf = float(G) / 65536.0f, bf = float(B) / 65536.0f;
        il = int(float(bins) * (rf * lr + gf * lg + bf * lb));
      }
      ++count[0][size_t(std::clamp(ir, 0, bins))];
      ++count[1][size_t(std::clamp(ig, 0, bins))];
      ++count[2][size_t(std::clamp(ib, 0, bins))];
      ++count[3][size_t(std::clamp(il, 0, bins))];
    }
  if (r > 0)
    for (auto& c : count) {
      for (int i = 0; i < bins; ++i) {
        uint64_t sum = 0;
        for (int j = i - r; j <= i + r; ++j) sum += c[size_t(std::clamp(j, 0, bins - 1))] * 64ull;
        work[size_t(i)] = uint32_t(sum / uint64_t(2 * r + 1));
      }
      std::copy(work.begin(), work.begin() + bins, c.begin());
    }
  if (cumulative)
    for (auto& c : count)
      for (int i = 0; i < bins; ++i) c[size_t(i)] += c[size_t(std::max(i - 1, 0))];
  const int enabled[4] = {red, green, blue, luminance};
  uint32_t m = 1;
  int e = bins - (r + 1);
  if (e <= r + 1) e = r + 2;
  for (int c = 0; c < 4; ++c)
    if (enabled[c])
      for (int i = r + 1; i < e && i < bins; ++i) m = std::max(m, count[c][size_t(i)]);
  auto top = [&](int c, int x) { return height - int(double(count[c][size_t(x)]) / double(m) * double(height)); };
  for (int x = 0; x < bins; ++x) {
    int tops[4];
    int minTop = height;
    for (int c = 0; c < 4; ++c) {
      tops[c] = enabled[c] ? top(c, x) : height;
      if (enabled[c]) minTop = std::min(minTop, tops[c]);
    }
    const uint32_t v = uint32_t(float(x) / float(bins) * 255.0f);
    const int lumTop = luminance ? std::max(tops[3], 0) : height;
    for (int y = std::max(minTop, 0); y < lumTop; ++y) {
      uint32_t& px = output[int64_t(y) * stride + x];
      uint32_t ch[3] = {(px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF};
      for (int c = 0; c < 3; ++c)
        if (enabled[c] && y > tops[c]) ch[c] = std::min(ch[c] + v, 255u);
      px = 0xFF000000u | (ch[0] << 16) | (ch[1] << 8) | ch[2];
    }
    for (int y = lumTop; y < height; ++y) output[int64_t(y) * stride + x] = (0xFF000000u | v * 0x010101u);
  }
  static const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  for (int x = 0; x + 1 < bins; ++x)
    for (int c = 0; c < 4; ++c) {
      if (!enabled[c]) continue;
      const float ya = float(height - int(double(count[c][size_t(x)]) / double(m) * height - 0.9));
      const float yb = float(height - int(double(count[c][size_t(x + 1)]) / double(m) * height - 0.9));
      MP_DrawHistogramLine(output, stride, bins, height, float(x), ya, float(x + 1), yb, colours[c][0],
                           colours[c][1], colours[c][2]);
    }
  Grid(output, stride, bins, height, fullGrid);
  return MP_SUCCESS;
}
