#include "operators/colour/lut_create.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/colormath.h"
#include "core/taskpool.h"

namespace {

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

inline size_t Entry(int N, int r, int g, int b) { return 3 * ((size_t(b) * N + g) * N + r); }

}  // namespace

void MP_LUTIdentity(int N, float* lut) {
  if (N < 2 || !lut) return;
  const float d = float(N - 1);
  for (int b = 0; b < N; ++b)
    for (int g = 0; g < N; ++g)
      for (int r = 0; r < N; ++r) {
        float* e = lut + Entry(N, r, g, b);
        e[0] = float(r) / d;
        e[1] = float(g) / d;
        e[2] = float(b) / d;
      }
}

// --- The look of one image ---------------------------------------------------

bool MP_LUTFromImage(const uint16_t* image, int width, int height, int N, bool type1, bool type2, bool type3,
                     float* lut) {
  if (!image || !lut || width < 1 || height < 1 || N < 2 || N > 64) return false;
  const size_t pixels = size_t(width) * size_t(height);
  std::unique_ptr<uint32_t[]> hist(new (std::nothrow) uint32_t[3 * 65536]());
  if (!hist) return false;
  double hueSum[360] = {};
  for (size_t i = 0; i < pixels; ++i) {
    const uint16_t* p = image + 3 * i;
    ++hist[p[0]];
    ++hist[65536 + p[1]];
    ++hist[2 * 65536 + p[2]];
    float h, s, v;
    MP_RGBtoHSV(float(p[0]) / 65535.0f, float(p[1]) / 65535.0f, float(p[2]) / 65535.0f, &h, &s, &v);
    hueSum[int(h * 359.0f)] += std::pow(s, 0.1f);
  }
  // Quantiles: the smallest value whose cumulative count passes k / (N - 1)
  // of the pixels (reaches it from the median on).
  int q[3][64];
  for (int c = 0; c < 3; ++c) {
    const uint32_t* hc = hist.get() + size_t(c) * 65536;
    for (int k = 0; k < N; ++k) {
      const uint64_t t = uint64_t(k) * pixels / uint64_t(N - 1);
      const bool strict = k < N / 2;
      uint64_t cumulative = hc[0];
      int v = 0;
      while (v < 65535 && (strict ? cumulative <= t : cumulative < t)) cumulative += hc[++v];
      q[c][k] = v;
    }
  }
  // Hue use, smoothed around the circle.
  float A[360], F[360];
  for (int h = 0; h < 360; ++h) A[h] = float(hueSum[h]) / float(pixels) * 30.0f;
  for (int h = 0; h < 360; ++h) {
    float sum = 0.0f, weights = 0.0f;
    for (int d = -60; d <= 60; ++d) {
      const float w = float(60 - std::abs(d)) / 60.0f;
      sum += w * w * A[(h + d + 360) % 360];
      weights += w * w;
    }
    F[h] = Clamp01(sum / weights);
  }
  float gamma[3];
  for (int c = 0; c < 3; ++c) gamma[c] = (0.5f - float(q[c][N / 2]) / 65536.0f) * 1.1f + 1.0f;
  const int variants = int(type1) + int(type2) + int(type3);
  const float divisor = float(std::max(1, variants));
  for (int b = 0; b < N; ++b)
    for (int g = 0; g < N; ++g)
      for (int r = 0; r < N; ++r) {
        const int idx[3] = {r, g, b};
        float c[3], T[3];
        for (int ch = 0; ch < 3; ++ch) {
          c[ch] = float(idx[ch]) / float(N - 1);
          const float m = 0.4f * float(q[ch][idx[ch]]) / 65536.0f + 0.6f * c[ch];
          T[ch] = std::pow(m, gamma[ch]);
        }
        const float L = 0.299f * T[0] + 0.587f * T[1] + 0.114f * T[2];
        float h, s, v;
        MP_RGBtoHSV(c[0], c[1], c[2], &h, &s, &v);
        const int i = int(h * 359.0f);
        const int j = i + 180 > 359 ? i + 180 - 360 : i + 180;
        const float w2 = std::pow(F[i], 0.25f);
        const float w3 = std::pow(std::max(F[i], F[j]), 0.25f);
        float* e = lut + Entry(N, r, g, b);
        for (int ch = 0; ch < 3; ++ch) {
          float sum = 0.0f;
          if (type1) sum += T[ch];
          if (type2) sum += w2 * T[ch] + (1.0f - w2) * L;
          if (type3) sum += w3 * T[ch] + (1.0f - w3) * L;
          e[ch] = Clamp01(sum / divisor);
        }
      }
  return true;
}

// --- The LUT between two images ----------------------------------------------

namespace {

constexpr int kDN = MP_LUT_DIFFERENCE_SIZE;
constexpr size_t kCells = size_t(kDN) * kDN * kDN;

// One band's samples per cell, exact.
struct SCellSums {
  uint64_t sum[3];
  uint64_t count;
};

struct SDifferenceJob {
  const uint16_t* source;
  const uint16_t* destination;
  int width, height, rowStep;
  uint32_t firstRow;  // rows of this dispatch start here
  bool scaled;
  const uint8_t* directIndex;  // the nearest of the 64 lattice steps for every 16-bit value
  SCellSums* bands;            // kCells per band
};

std::atomic<size_t> g_differenceMemoryLimit{0};

inline size_t Cell(int r, int g, int b) { return (size_t(b) * kDN + size_t(g)) * kDN + size_t(r); }

void DifferenceRows(TaskFuncParams p) {
  const SDifferenceJob& j = *static_cast<const SDifferenceJob*>(p.pJob);
  SCellSums* cells = j.bands + size_t(p.iBand) * kCells;
  for (uint32_t row = j.firstRow + p.iFirstRow; row < j.firstRow + p.iEndRow; ++row) {
    const uint16_t* s = j.source + size_t(row) * size_t(j.width) * 3;
    const uint16_t* d = j.destination + size_t(row) * size_t(j.width) * 3;
    if (!j.scaled) {
      for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
        SCellSums& c = cells[Cell(j.directIndex[s[0]], j.directIndex[s[1]], j.directIndex[s[2]])];
        c.sum[0] += d[0];
        c.sum[1] += d[1];
        c.sum[2] += d[2];
        ++c.count;
      }
      continue;
    }
    if (row % uint32_t(j.rowStep) != 0) continue;
    const int used = 2 * (j.width / 2);  // the last pixel of an odd row is left out
    for (int x = 0; x < used; ++x, s += 3, d += 3) {
      for (uint32_t f = 5; f <= 255; f += 10) {
        const uint32_t r = (uint32_t(s[0]) * f) >> 8, g = (uint32_t(s[1]) * f) >> 8, b = (uint32_t(s[2]) * f) >> 8;
        SCellSums& c = cells[Cell(int((63u * r + 32768u) >> 16), int((63u * g + 32768u) >> 16),
                                  int((63u * b + 32768u) >> 16))];
        c.sum[0] += (uint32_t(d[0]) * f) >> 8;
        c.sum[1] += (uint32_t(d[1]) * f) >> 8;
        c.sum[2] += (uint32_t(d[2]) * f) >> 8;
        ++c.count;
      }
    }
  }
}

}  // namespace

void MP_LUTDifferenceSetMemoryLimit(size_t bytes) { g_differenceMemoryLimit = bytes; }

int MP_LUTDifferenceRowStep(int64_t pixels) {
  static const struct {
    int64_t limit;
    int step;
  } kSteps[] = {{10000000, 1},  {40000000, 2},  {90000000, 3},  {160000000, 4},
                {250000000, 6}, {360000000, 7}, {490000000, 8}, {640000000, 9}};
  for (const auto& s : kSteps)
    if (pixels <= s.limit) return s.step;
  return 10;
}

int MP_LUTFromImageDifference(const uint16_t* source, const uint16_t* destination, int width, int height,
                              float* lut, MP_LUTProgress progress, void* context) {
  if (!source || !destination || !lut || width < 1 || height < 1) return -2;
  const auto report = [&](float v) {
    if (progress) progress(v, context);
  };
  const int bands = std::max(1, std::min(MP_UI_GetIdealThreadCount(), std::min(16, height)));
  const size_t need = kCells * (size_t(bands) * sizeof(SCellSums) + 4 * sizeof(double)) + 65536;
  if (g_differenceMemoryLimit != 0 && need > g_differenceMemoryLimit) return -1;
  std::unique_ptr<SCellSums[]> sums(new (std::nothrow) SCellSums[kCells * size_t(bands)]());
  std::unique_ptr<double[]> cell(new (std::nothrow) double[kCells * 4]);  // sum r, g, b, weight
  std::unique_ptr<uint8_t[]> directIndex(new (std::nothrow) uint8_t[65536]);
  if (!sums || !cell || !directIndex) return -1;
  // A sample counts for its nearest lattice point: the floor would credit a
  // cell with colours up to a whole step above it and shift the LUT by half
  // a step (about 2/255 for a look of slope 1).
  for (uint32_t v = 0; v < 65536; ++v) directIndex[v] = uint8_t((v * 63u + 32767u) / 65535u);
  report(0.05f);

  SDifferenceJob job{
      source, destination,       width,     height, MP_LUTDifferenceRowStep(int64_t(width) * height), 0,
      false,  directIndex.get(), sums.get()};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchBands(&DifferenceRows, tmpl, uint32_t(height), bands);
  report(0.1f);
  // The darkened passes in row chunks, so the progress moves while they run.
  const double t0 = MP_GetTicks();
  job.scaled = true;
  constexpr int kChunks = 8;
  for (int c = 0; c < kChunks; ++c) {
    const uint32_t first = uint32_t(int64_t(height) * c / kChunks),
                   end = uint32_t(int64_t(height) * (c + 1) / kChunks);
    if (end <= first) continue;
    job.firstRow = first;
    MP_DispatchBands(&DifferenceRows, tmpl, end - first, std::min<int>(bands, int(end - first)));
    report(0.1f + 0.8f * float(c + 1) / float(kChunks));
  }
  MP_LogAlways("Multiple Exposures: %g ms - Ystep: %d\n", MP_GetElapsedMs(t0), job.rowStep);

  // A quarter weight of every cell's own colour, then the samples.
  for (int b = 0; b < kDN; ++b)
    for (int g = 0; g < kDN; ++g)
      for (int r = 0; r < kDN; ++r) {
        const size_t i = Cell(r, g, b);
        double* c = cell.get() + 4 * i;
        const int idx[3] = {r, g, b};
        uint64_t n = 0;
        for (int ch = 0; ch < 3; ++ch) {
          uint64_t s = 0;
          for (int band = 0; band < bands; ++band) s += sums[size_t(band) * kCells + i].sum[ch];
          c[ch] = 0.25 * 65535.0 * idx[ch] / double(kDN - 1) + double(s);
        }
        for (int band = 0; band < bands; ++band) n += sums[size_t(band) * kCells + i].count;
        c[3] = 0.25 + double(n);
      }
  sums.reset();
  // Unreached cells take the mean of their reached neighbours; a cell filled
  // in a sweep counts for the cells after it. Sweeps stop once nothing changes.
  for (int sweep = 0; sweep < kDN; ++sweep) {
    bool changed = false;
    for (int r = 0; r < kDN; ++r)
      for (int g = 0; g < kDN; ++g)
        for (int b = 0; b < kDN; ++b) {
          double* c = cell.get() + 4 * Cell(r, g, b);
          if (c[3] >= 1.0) continue;
          double mean[3] = {0, 0, 0};
          int reached = 0;
          for (int dr = std::max(0, r - 1); dr <= std::min(kDN - 1, r + 1); ++dr)
            for (int dg = std::max(0, g - 1); dg <= std::min(kDN - 1, g + 1); ++dg)
              for (int db = std::max(0, b - 1); db <= std::min(kDN - 1, b + 1); ++db) {
                const double* o = cell.get() + 4 * Cell(dr, dg, db);
                if (o[3] < 1.0) continue;
                for (int ch = 0; ch < 3; ++ch) mean[ch] += o[ch] / o[3];
                ++reached;
              }
          if (reached < 1) continue;
          for (int ch = 0; ch < 3; ++ch) c[ch] = mean[ch];
          c[3] = reached;
          changed = true;
        }
    if (!changed) break;
  }
  report(0.98f);
  for (size_t i = 0; i < kCells; ++i)
    for (int ch = 0; ch < 3; ++ch)
      lut[3 * i + size_t(ch)] = Clamp01(float(cell[4 * i + size_t(ch)] / cell[4 * i + 3] / 65535.0));
  return 0;
}

// --- Hald images ---------------------------------------------------------------

int MP_HaldSide(int n) { return int(std::sqrt(double(n) + 0.01)) * n; }

void MP_HaldIdentityImage(int n, uint16_t* image) {
  if (n < 2 || !image) return;
  const int L = int(std::sqrt(double(n) + 0.01)), Z = L * n;
  std::vector<uint16_t> v(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) v[size_t(k)] = uint16_t(std::min<int64_t>(65535, int64_t(65536) * k / (n - 1)));
  for (int y = 0; y < Z; ++y) {
    uint16_t* p = image + size_t(y) * size_t(Z) * 3;
    const int b = y / L, gRow = (y % L) * L;
    for (int x = 0; x < Z; ++x, p += 3) {
      p[0] = v[size_t(x % n)];
      p[1] = v[size_t(gRow + x / n)];
      p[2] = v[size_t(b)];
    }
  }
}

int MP_LUTFromHaldImage(const uint16_t* image, int width, int height, float* lut) {
  if (!image || !lut || width != height) return 0;
  const auto value = [&](size_t pixel, int ch) {
    return Clamp01(float(image[3 * pixel + size_t(ch)]) / 65535.0f);
  };
  if (width == 125 || width == 512) {
    const int N = width == 125 ? 25 : 64;
    for (size_t k = 0; k < size_t(N) * N * N; ++k)
      for (int ch = 0; ch < 3; ++ch) lut[3 * k + size_t(ch)] = value(k, ch);
    return N;
  }
  if (width != 4096) return 0;
  const auto t = [](int i) { return size_t(i * 255 / 63); };
  for (int b = 0; b < 64; ++b)
    for (int g = 0; g < 64; ++g)
      for (int r = 0; r < 64; ++r) {
        const size_t pixel = t(r) + 256 * t(g) + 65536 * t(b);
        float* e = lut + Entry(64, r, g, b);
        for (int ch = 0; ch < 3; ++ch) e[ch] = value(pixel, ch);
      }
  return 64;
}
