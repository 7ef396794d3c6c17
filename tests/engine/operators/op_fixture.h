#pragma once
// Small generated images and parameter blocks for the operator tests.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "mp_types.h"

namespace optest {

using Image = std::vector<uint16_t>;

// The engine's start-up tables, built once for the suite.
inline void EnsureTables() {
  static const bool built = (MP_BuildLookupTables(), true);
  (void)built;
}

inline std::unique_ptr<MP_Params> Block() {
  EnsureTables();
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  return p;
}

// Six-knot curve row with every value y.
inline void FlatCurve(MP_Params* p, int row, float y) {
  for (int k = 0; k < 6; ++k) {
    p->p[row][2 * k] = 0.2f * float(k);
    p->p[row][2 * k + 1] = y;
  }
}

inline void Layer(MP_Params* p, int row, float mode, float opacityPercent) {
  p->p[row][0] = mode;
  p->p[row][1] = opacityPercent;
}

inline Image Flat(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
  Image im(size_t(w) * h * 3);
  for (size_t i = 0; i < im.size(); i += 3) {
    im[i] = r;
    im[i + 1] = g;
    im[i + 2] = b;
  }
  return im;
}

// Smooth gradients, a soft edge and seeded noise: texture for every operator.
inline Image Textured(int w, int h, unsigned seed = 7, int noise = 1500) {
  Image im(size_t(w) * h * 3);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> n(-noise, noise);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        int v = 8000 + x * 30000 / (w > 1 ? w - 1 : 1) + c * 5000 + ((x / 5 + y / 3) % 2) * 9000;
        if (x > w / 2) v += 12000;
        v += n(rng);
        im[(size_t(y) * w + x) * 3 + c] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
      }
  return im;
}

inline uint16_t RoundTrip(uint16_t v) { return uint16_t(int(float(v) * MP_U16_TO_FLOAT * 65535.0f)); }

inline Image RoundTrip(const Image& im) {
  Image o(im.size());
  for (size_t i = 0; i < im.size(); ++i) o[i] = RoundTrip(im[i]);
  return o;
}

using Driver = std::function<int(int, int, uint16_t*, uint16_t*, int, int, MP_Params*)>;
using BlockMaker = std::function<std::unique_ptr<MP_Params>()>;

// Runs the driver into a separate destination with `threads` engine threads.
inline Image RunSep(Driver d, const Image& src, int w, int h, const BlockMaker& mk, int threads = 4,
                    int* rc = nullptr) {
  MP_SetEngineThreadCount(threads);
  Image s = src, dst(src.size(), 0);
  auto p = mk();
  const int r = d(w, h, s.data(), dst.data(), 6, 6, p.get());
  if (rc) *rc = r;
  return dst;
}

inline Image RunInPlace(Driver d, const Image& src, int w, int h, const BlockMaker& mk, int threads = 4) {
  MP_SetEngineThreadCount(threads);
  Image s = src;
  auto p = mk();
  d(w, h, s.data(), s.data(), 6, 6, p.get());
  return s;
}

inline double MeanAbsDiff(const Image& a, const Image& b) {
  double s = 0;
  for (size_t i = 0; i < a.size(); ++i) s += std::abs(int(a[i]) - int(b[i]));
  return s / double(a.size());
}

}  // namespace optest
