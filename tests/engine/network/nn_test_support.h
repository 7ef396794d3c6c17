#pragma once
// Helpers of the network tests: small images, a configured network with
// seeded weights, and an independent forward pass in double precision.

#include <cmath>
#include <cstdint>
#include <vector>

#include "network/nn_model.h"

namespace nntest {

using Image = std::vector<uint16_t>;

inline Image Textured(int w, int h, int seed = 1) {
  Image im(size_t(w) * h * 3);
  uint32_t x = 0x9E3779B9u * uint32_t(seed);
  for (size_t i = 0; i < im.size(); ++i) {
    x = x * 1664525u + 1013904223u;
    const int px = int(i / 3) % w, py = int(i / 3) / w;
    im[i] = uint16_t((px * 1500 + py * 900 + int(i % 3) * 7000 + int(x >> 22)) % 65536);
  }
  return im;
}

// The same image with its channels rotated (R, G, B) -> (G, B, R).
inline Image Swapped(const Image& a) {
  Image b(a.size());
  for (size_t i = 0; i < a.size(); i += 3) {
    b[i] = a[i + 1];
    b[i + 1] = a[i + 2];
    b[i + 2] = a[i];
  }
  return b;
}

// A plain network of the given patch sizes with seeded weights.
inline void MakeNetwork(int sx, int sy, int dx, int dy, int sc, int dc, int extended = -3, int position = 0,
                        int averages = 0, uint16_t seed = 7, int step = 10) {
  MP_NN_Reset();
  MP_NN_Configure(sx, sy, dx, dy, step, 1, sc, dc, 1, 1, position, 0, extended, 0, 0, 0, averages, 0, 1, -1, -1,
                  -1, -1, -1, seed);
  MP_NN_RandomizeWeights();
}

inline bool SameConfig(const MP_NNConfig& a, const MP_NNConfig& b) {
  auto t = [](const MP_NNConfig& c) {
    return std::vector<int64_t>{c.sx,
                                c.sy,
                                c.sourcechannel,
                                c.dx,
                                c.dy,
                                c.destchannel,
                                c.s1,
                                c.s2,
                                c.s3,
                                c.s4,
                                c.se,
                                c.position,
                                c.fourier,
                                c.gridsize,
                                c.averages,
                                c.extended,
                                int64_t(c.convolutionblur),
                                c.convolutionblurchannel};
  };
  return t(a) == t(b);
}

inline double Sig(double t) { return 1.0 / (1.0 + std::exp(-0.5 * t)); }

// Forward pass of g_NN's weights in double precision.
inline std::vector<double> Reference(const std::vector<double>& in) {
  const MP_NNLayerSizes& s = g_NN.sizes;
  const int n[5] = {s.s1, s.s2, s.s3, s.s4, s.se};
  std::vector<double> a = in;
  for (int k = 0; k < 4; ++k) {
    std::vector<double> b(static_cast<size_t>(n[k + 1]));
    const float* w = g_NN.W[k];
    for (int j = 0; j < n[k + 1]; ++j) {
      double t = w[size_t(n[k + 1]) * n[k] + j];
      for (int i = 0; i < n[k]; ++i) t += a[size_t(i)] * w[size_t(j) * n[k] + i];
      b[size_t(j)] = Sig(t);
    }
    a.swap(b);
  }
  return a;
}

// Source patch inputs of pixel (x, y), three channels or the grey.
inline void PatchInputs(std::vector<double>& in, const Image& im, int w, int h, int x, int y, int sx, int sy,
                        int sc) {
  for (int j = -(sy / 2); j < (sy + 1) / 2; ++j)
    for (int i = -(sx / 2); i < (sx + 1) / 2; ++i) {
      const int xx = std::min(std::max(x + i, 0), w - 1), yy = std::min(std::max(y + j, 0), h - 1);
      const uint16_t* p = &im[(size_t(yy) * w + xx) * 3];
      if (sc == 3)
        for (int c = 0; c < 3; ++c) in.push_back(p[c] / 65535.0);
      else in.push_back((p[0] + p[1] + p[2]) / 3.0 / 65535.0);
    }
}

}  // namespace nntest
