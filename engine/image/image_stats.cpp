#include "image/image_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"

namespace {

// 1/65535 and 1/65536 as the engine writes them.
constexpr float kInv65535 = 1.5259022e-5f;
constexpr float kInv65536 = 1.5258789e-5f;
// 65535 * 16384: the luminance range of the 14-bit integer weights.
constexpr float kLumScale = 1073725440.0f;
constexpr int32_t kNoMinimum = 2147483647;
// Widths from here on accumulate per pixel in float (a u32 channel sum of a
// row could no longer hold the row).
constexpr int64_t kWideRow = 30000;

// A float size truncated to a non-negative 64-bit count.
int64_t SizeOf(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 2147483520.0f) return 2147483647;
  return int64_t(v);
}

struct Weights {
  float r, g, b;
};
Weights LuminanceWeights() {
  Weights w{};
  MP_UI_GetLuminanceWeights(&w.r, &w.g, &w.b);
  return w;
}

void Store(float* p, float v) {
  if (p != nullptr) *p = v;
}

// --- Sums of one row ---------------------------------------------------------

// Unscaled weighted luminance of row `y` and its channel sums; narrow rows
// sum integer channels first, wide rows accumulate per pixel in float.
struct RowSums {
  float lum, r, g, b;
};
RowSums SumRow(const uint16_t* row, int64_t w, const Weights& k) {
  RowSums s{};
  if (w < kWideRow) {
    uint64_t R = 0, G = 0, B = 0;
    for (int64_t x = 0; x < w; ++x, row += 3) {
      R += row[0];
      G += row[1];
      B += row[2];
    }
    s.r = float(R);
    s.g = float(G);
    s.b = float(B);
    s.lum = s.r * k.r + s.g * k.g + s.b * k.b;
  } else {
    for (int64_t x = 0; x < w; ++x, row += 3) {
      s.lum += float(row[0]) * k.r + float(row[1]) * k.g + float(row[2]) * k.b;
      s.r += float(row[0]);
      s.g += float(row[1]);
      s.b += float(row[2]);
    }
  }
  return s;
}

// Per-row sums of a whole image in row bands. The sums are added up in row
// order afterwards, so the total is the same for every band count. Returns
// false when the row array cannot be allocated.
bool RowSumsOf(const uint16_t* px, int64_t w, int64_t h, std::vector<RowSums>* rows) {
  try {
    rows->assign(size_t(h), RowSums{});
  } catch (...) {
    return false;
  }
  const Weights k = LuminanceWeights();
  MP_ParallelBands(uint32_t(h), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (int64_t y = first; y < int64_t(end); ++y) (*rows)[size_t(y)] = SumRow(px + y * w * 3, w, k);
  });
  return true;
}

// --- Luminance minimum and maximum -----------------------------------------------

struct MinMax {
  int64_t min = kNoMinimum;
  int64_t max = 0;
};

MinMax MinMaxOfRows(const uint16_t* px, int64_t w, int64_t first, int64_t end) {
  const Weights k = LuminanceWeights();
  const int64_t wr = int64_t(k.r * 16384.0f), wg = int64_t(k.g * 16384.0f), wb = int64_t(k.b * 16384.0f);
  MinMax m;
  const uint16_t* p = px + first * w * 3;
  for (int64_t i = 0; i < (end - first) * w; ++i, p += 3) {
    const int64_t L = p[0] * wr + p[1] * wg + p[2] * wb;
    m.min = std::min(m.min, L);
    m.max = std::max(m.max, L);
  }
  return m;
}

// --- Detail score ----------------------------------------------------------------

inline int32_t S3(const uint16_t* row, int64_t i) {
  return int32_t(row[i]) + int32_t(row[i + 1]) + int32_t(row[i + 2]);
}

inline float EighthRoot(float v) { return std::sqrt(std::sqrt(std::sqrt(v))); }

struct DetailBand {
  double score = 0.0;
  uint64_t count = 0;
};

DetailBand DetailOfRows(const uint16_t* img, const uint16_t* weights, int64_t w, int64_t h, int64_t first,
                        int64_t end, int64_t step) {
  DetailBand band;
  double sum = 0.0;
  float m = 0.0f;
  const int64_t rowLen = w * 3;
  for (int64_t y = first; y < end; y += step) {
    const uint16_t* r0 = img + (y > 0 ? y - 1 : 0) * rowLen;
    const uint16_t* r1 = img + y * rowLen;
    const uint16_t* r2 = img + (y + 1 < h ? y + 1 : h - 1) * rowLen;
    for (int64_t x = 1; x < w - 1; x += step) {
      const int64_t k = 3 * x;
      const int32_t ref = S3(r0, k);
      const int32_t d = std::abs(S3(r1, k - 1) - ref) + std::abs(S3(r1, k + 1) - ref) +
                        std::abs(S3(r0, k - 1) - ref) + std::abs(S3(r0, k + 1) - ref) +
                        std::abs(S3(r2, k - 1) - ref) + std::abs(S3(r2, k) - ref) + std::abs(S3(r2, k + 1) - ref);
      m = std::max(m, float(d));
      sum += double(EighthRoot(float(d)) * float(weights[y * w + x]));
      ++band.count;
    }
  }
  m = std::max(m, 0.001f);
  band.score = sum / double(EighthRoot(m));
  return band;
}

// The detail score normalises each band by its own maximum, so the bands
// are fixed in number (the engine's largest band count) rather than
// following the thread count: the score of an image must not depend on the
// machine.
constexpr int kDetailBands = 64;

// --- Mirrors ------------------------------------------------------------------------

void MirrorRows(uint16_t* px, int64_t w, int64_t first, int64_t end) {
  for (int64_t y = first; y < end; ++y) {
    uint16_t* row = px + y * w * 3;
    for (int64_t x = 0; x < w / 2; ++x) {
      uint16_t* a = row + x * 3;
      uint16_t* b = row + (w - 1 - x) * 3;
      std::swap(a[0], b[0]);
      std::swap(a[1], b[1]);
      std::swap(a[2], b[2]);
    }
  }
}

struct MirrorJob {
  uint16_t* pixels;
  int64_t width;
  int64_t height;
};

void MP_MT_MirrorHorizontalWorker(TaskFuncParams p) {
  if (MP_UI_GetCancelRequest() != 0) return;
  const auto* job = static_cast<const MirrorJob*>(p.pJob);
  MirrorRows(job->pixels, job->width, p.iFirstRow, p.iEndRow);
}

void MP_MT_MirrorVerticalWorker(TaskFuncParams p) {
  if (MP_UI_GetCancelRequest() != 0) return;
  const auto* job = static_cast<const MirrorJob*>(p.pJob);
  const int64_t rowLen = job->width * 3;
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    uint16_t* a = job->pixels + y * rowLen;
    uint16_t* b = job->pixels + (job->height - 1 - y) * rowLen;
    std::swap_ranges(a, a + rowLen, b);
  }
}

}  // namespace

// --- Border colour ---------------------------------------------------------------------

void MP_GetAverageBorderColor(int width, int height, const uint8_t* pixels, uint8_t* r, uint8_t* g, uint8_t* b) {
  uint64_t sum[3] = {0, 0, 0};
  uint64_t count = 0;
  auto add = [&](int64_t x, int64_t y) {
    const uint8_t* p = pixels + (y * width + x) * 4;  // blue, green, red, alpha
    sum[0] += p[2];
    sum[1] += p[1];
    sum[2] += p[0];
    ++count;
  };
  if (pixels != nullptr && width > 0 && height > 0) {
    const int64_t bw = std::clamp(width / 25, 0, 10);
    const int64_t bh = std::clamp(height / 25, 0, 10);
    for (int64_t i = 0; i < bh; ++i)
      for (int64_t x = 0; x < width; x += 4) {
        add(x, i);
        add(x, height - 1 - i);
      }
    for (int64_t i = 0; i < bw; ++i)
      for (int64_t y = 0; y < height; y += 4) {
        add(i, y);
        add(width - 1 - i, y);
      }
    if (count == 0)  // too small for a border strip: the whole image is its border
      for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x) add(x, y);
  }
  const uint64_t n = count > 0 ? count : 1;
  if (r) *r = uint8_t(sum[0] / n);
  if (g) *g = uint8_t(sum[1] / n);
  if (b) *b = uint8_t(sum[2] / n);
}

// --- Average luminance -----------------------------------------------------------------

float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* pixels) {
  if (pixels == nullptr) return 0.0f;
  const int64_t w = SizeOf(width);
  return MP_UI_GetAverageLuminanceOfRows(width, height, [&](int64_t y) { return pixels + y * w * 3; });
}

float MP_UI_GetAverageLuminanceOfRows(float width, float height,
                                      const std::function<const uint16_t*(int64_t y)>& rowAt) {
  const int64_t w = SizeOf(width), h = SizeOf(height);
  if (w < 1 || h < 1) return 0.0f;
  const Weights k = LuminanceWeights();
  const int64_t wr = int64_t(k.r * 256.0f), wg = int64_t(k.g * 256.0f), wb = int64_t(k.b * 256.0f);
  float total = 0.0f;
  int64_t samples = 0;
  for (int64_t y = 0; y < h; y += 4) {
    uint64_t rowSum = 0;
    const uint16_t* row = rowAt(y);
    if (row == nullptr) return 0.0f;
    for (int64_t x = 0; x < w; x += 4, ++samples) {
      const uint16_t* p = row + x * 3;
      rowSum += uint64_t((p[0] * wr + p[1] * wg + p[2] * wb) >> 8);
    }
    total += float(rowSum) * kInv65536;
  }
  const int64_t quarters = (w >> 2) * (h >> 2);
  const float divisor = float(quarters > 0 ? quarters : samples);
  return MP_ClampF(total / divisor, 0.0f, 1.0f);
}

float MP_UI_GetAverageLuminanceExact(float width, float height, const uint16_t* pixels) {
  const int64_t w = SizeOf(width), h = SizeOf(height);
  if (pixels == nullptr || w < 1 || h < 1) return 0.0f;
  const Weights k = LuminanceWeights();
  float total = 0.0f;
  for (int64_t y = 0; y < h; ++y) {
    const uint16_t* row = pixels + y * w * 3;
    if (w < kWideRow) {
      const RowSums s = SumRow(row, w, k);
      total += (s.r * k.r + s.g * k.g + s.b * k.b) * kInv65535;
    } else {
      for (int64_t x = 0; x < w; ++x, row += 3)
        total += float(row[0]) * k.r + float(row[1]) * k.g + float(row[2]) * k.b;
    }
  }
  if (w >= kWideRow) total *= kInv65535;
  return MP_ClampF(total / (float(w) * float(h)), 0.0f, 1.0f);
}

float MP_MT_GetAverageLuminance(float width, float height, const uint16_t* pixels) {
  float lum = 0.0f;
  MP_MT_GetAverageLuminanceRGB(width, height, pixels, &lum, nullptr, nullptr, nullptr);
  return lum;
}

void MP_MT_GetAverageLuminanceRGB(float width, float height, const uint16_t* pixels, float* lum, float* r,
                                  float* g, float* b) {
  const int64_t w = SizeOf(width), h = SizeOf(height);
  float t[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  std::vector<RowSums> rows;
  if (pixels != nullptr && w > 0 && h > 0 && RowSumsOf(pixels, w, h, &rows)) {
    for (const RowSums& s : rows) {
      t[0] += s.lum;
      t[1] += s.r;
      t[2] += s.g;
      t[3] += s.b;
    }
    const float n = float(w) * float(h);
    for (float& v : t) v = MP_ClampF(v * kInv65535 / n, 0.0f, 1.0f);
  }
  Store(lum, t[0]);
  Store(r, t[1]);
  Store(g, t[2]);
  Store(b, t[3]);
}

// --- Luminance minimum and maximum ----------------------------------------------------

void MP_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* min, float* max) {
  const int64_t w = SizeOf(width), h = SizeOf(height);
  MinMax m;
  if (pixels != nullptr && w > 0) m = MinMaxOfRows(pixels, w, 0, h);
  Store(min, float(m.min) / kLumScale);
  Store(max, float(m.max) / kLumScale);
}

int MP_LuminanceMinMaxBandCount(int threads, float pixels) {
  int n = std::min(threads, 64);
  if (pixels < 125000.0f) return std::min(n, 1);
  if (pixels < 250000.0f) return std::min(n, 2);
  if (pixels < 500000.0f) return std::min(n, 4);
  if (pixels < 1000000.0f) return std::min(n, 8);
  return n;
}

void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* min, float* max) {
  const int64_t w = SizeOf(width), h = SizeOf(height);
  if (pixels == nullptr || w < 1 || h < 1) {
    Store(min, float(kNoMinimum) / kLumScale);
    Store(max, 0.0f);
    return;
  }
  const int bands = MP_LuminanceMinMaxBandCount(MP_UI_GetIdealThreadCount(), float(w) * float(h));
  float mins[64], maxs[64];
  bool ran[64] = {};
  MP_ParallelBands(uint32_t(h), bands, [&](uint32_t first, uint32_t end, uint32_t band) {
    const MinMax m = MinMaxOfRows(pixels, w, first, end);
    mins[band] = float(m.min) / kLumScale;
    maxs[band] = float(m.max) / kLumScale;
    ran[band] = true;
  });
  float lo = 1e9f, hi = 0.0f;
  for (int i = 0; i < bands; ++i) {
    if (!ran[i]) continue;  // bands that did not start contribute nothing
    lo = std::min(lo, mins[i]);
    hi = std::max(hi, maxs[i]);
  }
  Store(min, lo);
  Store(max, hi);
}

// --- White balance ------------------------------------------------------------------------

void MP_GetWhiteValueFromTemperature(float kelvin, float* r, float* g, float* b) {
  float f[3] = {0.0f, 0.0f, 0.0f};
  if (kelvin > 0.0f) {
    const float p = std::pow(kelvin, -1.5f);
    const float l = std::log(kelvin);
    const float terms[3] = {
        kelvin >= 800.0f ? 5.61e7f * p + 148.0f : 36.09f * l - 2204.0f,
        kelvin > 6500.0f ? 3.52e7f * p + 184.0f : 100.04f * l - 623.6f,
        194.18f * l - 1448.6f,
    };
    for (int i = 0; i < 3; ++i) f[i] = std::pow(MP_ClampF(terms[i], 0.0f, 255.0f) / 255.0f, 2.0f);
  }
  Store(r, f[0]);
  Store(g, f[1]);
  Store(b, f[2]);
}

void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* pixels, float* r, float* g, float* b) {
  const int64_t w = SizeOf(width), h = SizeOf(height);
  float total[3] = {0.0f, 0.0f, 0.0f};
  int64_t count = 0;
  if (pixels != nullptr) {
    for (int64_t y = 0; y < h; y += 4) {
      uint64_t sum[3] = {0, 0, 0};
      const uint16_t* row = pixels + y * w * 3;
      for (int64_t x = 0; x < w - 4; x += 4, ++count)
        for (int c = 0; c < 3; ++c) sum[c] += row[x * 3 + c];
      for (int c = 0; c < 3; ++c) total[c] += float(sum[c]);
    }
  }
  float avg[3] = {1.0f, 1.0f, 1.0f};  // no sample: leave the colours as they are
  if (count > 0)
    for (int c = 0; c < 3; ++c) avg[c] = total[c] * kInv65535 / float(count);
  MP_LogAlways("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", avg[0], avg[1], avg[2]);
  Store(r, avg[0]);
  Store(g, avg[1]);
  Store(b, avg[2]);
}

void MP_GetWhiteValue(float kelvin, float width, float height, const uint16_t* pixels, float* r, float* g,
                      float* b) {
  float f[3];
  if (kelvin >= 0.0f) {
    MP_GetWhiteValueFromTemperature(kelvin, &f[0], &f[1], &f[2]);
  } else {
    MP_GetWhiteValueFromPicture(width, height, pixels, &f[0], &f[1], &f[2]);
    for (float& v : f) v = v * v;
  }
  Store(r, f[0]);
  Store(g, f[1]);
  Store(b, f[2]);
}

// --- Fit to megapixels ----------------------------------------------------------------------

void MP_FitSizeToMegapixels(float width, float height, float megapixels, float* outWidth, float* outHeight,
                            float* outScale) {
  const float limit = megapixels * 1e6f;
  float w = width, h = height;
  if (width * height > limit) {
    float f = 1.0f;
    while (f >= 0.0002f) {
      w = f * width;
      h = f * height;
      f -= 0.0001f;
      if (!(w * h > limit)) break;
    }
  }
  const float scale = width > 0.0f ? w / width : 1.0f;
  MP_UI_SetScalingFactor(scale);
  Store(outWidth, float(SizeOf(w)));
  Store(outHeight, float(SizeOf(h)));
  Store(outScale, scale);
}

// --- Congruence -----------------------------------------------------------------------------

void MP_MT_CalcCongruence180(const uint8_t* a, const uint8_t* bmp, int width, int height, float* same,
                             float* turned) {
  if (a == nullptr || bmp == nullptr) return;
  const int64_t w = width, h = height;
  if (w < 1 || h < 1) {
    Store(same, 0.0f);
    Store(turned, 0.0f);
    return;
  }
  const int bands = MP_UI_GetIdealThreadCount();
  std::vector<uint64_t> counts;
  try {
    counts.assign(size_t(bands) * 2, 0);
  } catch (...) {
    return;
  }
  MP_ParallelBands(uint32_t(h), bands, [&](uint32_t first, uint32_t end, uint32_t band) {
    uint64_t eq = 0, eqTurned = 0;
    for (int64_t y = first; y < int64_t(end); ++y) {
      const uint8_t* ra = a + y * w;
      const uint8_t* rb = bmp + y * w;
      const uint8_t* rt = bmp + (h - 1 - y) * w;
      for (int64_t x = 0; x < w; ++x) {
        eq += ra[x] == rb[x];
        eqTurned += ra[x] == rt[w - 1 - x];
      }
    }
    counts[size_t(band) * 2] = eq;
    counts[size_t(band) * 2 + 1] = eqTurned;
  });
  uint64_t s = 0, t = 0;
  for (int i = 0; i < bands; ++i) {
    s += counts[size_t(i) * 2];
    t += counts[size_t(i) * 2 + 1];
  }
  const float n = float(w) * float(h);
  Store(same, float(s) / n);
  Store(turned, float(t) / n);
}

// --- Detail score ----------------------------------------------------------------------------

double MP_MT_ComparePicturesStat(const uint16_t* image, const uint16_t* weights, int width, int height) {
  const int64_t w = width, h = height;
  if (image == nullptr || weights == nullptr || w < 3 || h < 1) return 0.0;
  const float pixels = float(w) * float(h);
  const int64_t step = pixels < 1e6f ? 1 : pixels < 4e6f ? 2 : pixels < 9e6f ? 3 : pixels < 16e6f ? 4 : 5;
  DetailBand bands[kDetailBands];
  MP_ParallelBands(uint32_t(h), kDetailBands, [&](uint32_t first, uint32_t end, uint32_t band) {
    bands[band] = DetailOfRows(image, weights, w, h, first, end, step);
  });
  double score = 0.0;
  uint64_t count = 0;
  for (const DetailBand& b : bands) {
    score += b.score;
    count += b.count;
  }
  return score / double(count < 2 ? 1 : count);
}

// --- Mirrors -----------------------------------------------------------------------------------

void MP_MT_MirrorHorizontal(uint16_t* pixels, int width, int height) {
  if (pixels == nullptr || width < 2 || height < 1) return;
  MirrorJob job{pixels, width, height};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchBands(&MP_MT_MirrorHorizontalWorker, tmpl, uint32_t(height), MP_UI_GetIdealThreadCount());
}

void MP_MT_MirrorVertical(uint16_t* pixels, int width, int height) {
  if (pixels == nullptr || width < 1 || height < 2) return;
  MirrorJob job{pixels, width, height};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchBands(&MP_MT_MirrorVerticalWorker, tmpl, uint32_t(height / 2), MP_UI_GetIdealThreadCount());
}

// --- Thread probe --------------------------------------------------------------------------------

int MP_GetThreadCount32Bit(int width, int height, int channels) {
  const uint64_t n =
      uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0)) * uint64_t(std::max(channels, 0));
  int k = 1;
  for (int trial = 2; trial <= 64; ++trial) {
    void* p = std::malloc(size_t(uint64_t(trial) * n + 65536));
    if (p == nullptr) break;
    std::free(p);
    k = trial;
  }
  return k;
}
