#pragma once
// The pieces that the network application and the training error share: the
// input vector of one sample and the forward pass.
//
// Vectors hold P slots interleaved by element (element e of slot k at
// e * P + k), so one pass over a weight row serves P samples while every
// slot's sum keeps the order of a single evaluation.

#include <cmath>
#include <cstdint>

#include "image/samplers.h"
#include "network/nn_model.h"

namespace MP_nn {

inline constexpr float kK = 1.0f / 65535.0f;
inline constexpr float kPi = 3.1415927f;

inline float Sigmoid(float t) { return 1.0f / (1.0f + std::exp(-0.5f * t)); }

// One layer for P interleaved slots: out[j] = sigmoid(sum_i in[i] w[j*n+i] + bias_j).
template <int P>
inline void Layer(const float* in, int n, const float* w, int m, float* out) {
  const float* bias = w + size_t(m) * size_t(n);
  for (int j = 0; j < m; ++j) {
    const float* row = w + size_t(j) * size_t(n);
    float acc[P] = {};
    for (int i = 0; i < n; ++i) {
      const float wi = row[i];
      const float* x = in + size_t(i) * P;
      for (int k = 0; k < P; ++k) acc[k] += x[k] * wi;
    }
    for (int k = 0; k < P; ++k) out[size_t(j) * P + k] = Sigmoid(acc[k] + bias[j]);
  }
}

// Working vectors of one task, P slots each.
struct Vectors {
  float* in = nullptr;
  float* h1 = nullptr;
  float* h2 = nullptr;
  float* h3 = nullptr;
  float* out = nullptr;
};

template <int P>
inline void Forward(const MP_NNLayerSizes& s, const float* const W[4], Vectors& v) {
  Layer<P>(v.in, s.s1, W[0], s.s2, v.h1);
  Layer<P>(v.h1, s.s2, W[1], s.s3, v.h2);
  Layer<P>(v.h2, s.s3, W[2], s.s4, v.h3);
  Layer<P>(v.h3, s.s4, W[3], s.se, v.out);
}

// Writes the values of a sample into `lanes` consecutive slots starting at
// `slot`: lane 0 the plain values, with permutation two colour-rotated
// lanes, with contrast two lanes raised to 0.8 and 1.25.
struct LaneWriter {
  float* base;
  int P;
  int slot;
  bool perm;
  bool contrast;
  int e = 0;  // element index

  int Lanes() const { return 1 + (perm ? 2 : 0) + (contrast ? 2 : 0); }
  float* At() { return base + size_t(e) * P + slot; }
  int ConLane(int i) const { return (perm ? 3 : 1) + i; }
  static float Pow(float v, int i) { return std::pow(v, i == 0 ? 0.8f : 1.25f); }

  void One(float v) {
    float* o = At();
    for (int l = 0, n = Lanes(); l < n; ++l) o[l] = v;
    ++e;
  }
  void Value(float v) {
    float* o = At();
    o[0] = v;
    if (perm) o[1] = o[2] = v;
    if (contrast)
      for (int i = 0; i < 2; ++i) o[ConLane(i)] = Pow(v, i);
    ++e;
  }
  void Average(float v, float m) {
    float* o = At();
    const float a = (v - m) * 0.5f + 0.5f;
    o[0] = a;
    if (perm) o[1] = o[2] = a;
    if (contrast)
      for (int i = 0; i < 2; ++i) o[ConLane(i)] = (Pow(v, i) - Pow(m, i)) * 0.5f + 0.5f;
    ++e;
  }
  // A colour triple; `reverse` rotates the permutation lanes the other way.
  void Triple(float r, float g, float b, bool reverse) {
    const float c[3] = {r, g, b};
    const int rot1 = reverse ? 2 : 1, rot2 = reverse ? 1 : 2;
    for (int ch = 0; ch < 3; ++ch) {
      float* o = At();
      o[0] = c[ch];
      if (perm) {
        o[1] = c[(ch + rot1) % 3];
        o[2] = c[(ch + rot2) % 3];
      }
      if (contrast)
        for (int i = 0; i < 2; ++i) o[ConLane(i)] = Pow(c[ch], i);
      ++e;
    }
  }
  // One grey value of a patch pixel from its 16-bit channels.
  void Grey(int R, int G, int B) {
    float* o = At();
    const float plain = float(R + G + B) * 0.333333f * kK;
    if (perm) {
      o[0] = float(2 * R + G + B) * 0.25f * kK;
      o[1] = float(R + 2 * G + B) * 0.25f * kK;
      o[2] = float(R + G + 2 * B) * 0.25f * kK;
    } else {
      o[0] = plain;
    }
    if (contrast)
      for (int i = 0; i < 2; ++i) o[ConLane(i)] = Pow(plain, i);
    ++e;
  }
  void Pixel(const uint16_t* p, int channels) {
    if (channels == 3) Triple(float(p[0]) * kK, float(p[1]) * kK, float(p[2]) * kK, false);
    else if (channels == 1) Grey(p[0], p[1], p[2]);
  }
};

inline int ClampI(int v, int hi) { return v < 0 ? 0 : (v < hi ? v : hi); }

// The input vector of pixel (x, y) of `src` (width x height RGB48) with the
// configuration and planes of g_NN; u, v the position inputs' coordinates.
// `reducedOffset` is the distance of the four reduced-plane samples.
inline void BuildInputs(LaneWriter& w, const SNeuralNetwork& n, const uint16_t* src, int width, int height, int x,
                        int y, float u, float v, float reducedOffset) {
  if (n.position > 0) {
    w.One(u);
    w.One(v);
    w.One(((v - 0.5f) * (v - 0.5f) + (u - 0.5f) * (u - 0.5f)) * 2.0f);
  }
  if (n.fourier > 0) {
    const float a = (2.0f * u - 1.0f) * kPi, b = (2.0f * v - 1.0f) * kPi;
    for (int i = 1; i <= n.fourier; ++i) {
      const float sa = std::sin(float(i) * a), ca = std::cos(float(i) * a);
      w.One(sa);
      w.One(ca);
      w.One(std::sin(float(i) * b));
      w.One(std::cos(float(i) * b));
      for (int m = 1; m <= n.fourier; ++m) {
        const float sb = std::sin(float(m) * b), cb = std::cos(float(m) * b);
        w.One(sb * sa);
        w.One(cb * sa);
        w.One(sb * ca);
        w.One(cb * ca);
      }
    }
  }
  if (n.gridsize > 0) {
    const float G = float(n.gridsize);
    for (int r = 0; r < n.gridsize; ++r)
      for (int c = 0; c < n.gridsize; ++c) {
        const float du = u - (float(c) + 0.5f) / G, dv = v - (float(r) + 0.5f) / G;
        w.One((du * du + dv * dv) * 0.5f);
      }
  }
  const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
  const uint16_t* px = src + at;
  if (n.averages & 0x7F) {
    const int R = px[0], G = px[1], B = px[2];
    if (n.averages & 1) w.Average(float(R + G + B) / 3.0f * kK, n.greyaverage);
    if (n.averages & 2) w.Average(float(R) * kK, n.channelaverage[0]);
    if (n.averages & 4) w.Average(float(G) * kK, n.channelaverage[1]);
    if (n.averages & 8) w.Average(float(B) * kK, n.channelaverage[2]);
    if (n.averages & 16) w.Average(float(R + G) * 0.5f * kK, n.pairaverage[0]);
    if (n.averages & 32) w.Average(float(R + B) * 0.5f * kK, n.pairaverage[1]);
    if (n.averages & 64) w.Average(float(G + B) * 0.5f * kK, n.pairaverage[2]);
  }
  const uint64_t mask = n.convolutionblur;
  if (mask) {
    const MP_NNFeaturePlanes& P = n.planes;
    const uint16_t* rgb9[9] = {P.blurplane[0], P.blurplane[1], P.blurplane[2],
                               P.blurplane[3], P.enhanceplane, P.localcontrastplane,
                               P.sharpenplane, P.denoiseplane, P.noiseplane};
    for (int b = 0; b <= 8; ++b) {
      if (!((mask >> b) & 1u)) continue;
      const uint16_t* p = rgb9[b] + at;
      if (n.convolutionblurchannel == 1) w.Value(float(int(p[0]) + int(p[1]) + int(p[2])) / 3.0f * kK);
      else w.Triple(float(p[0]) * kK, float(p[1]) * kK, float(p[2]) * kK, false);
    }
    const size_t g = size_t(y) * size_t(width) + size_t(x);
    for (int k = 0; k < 4; ++k) {
      if (!((mask >> (12 + k)) & 1u)) continue;
      w.Value(float(P.textureplane[2 * k][g]) * kK);
      w.Value(float(P.textureplane[2 * k + 1][g]) * kK);
    }
    for (int k = 0; k < 4; ++k) {
      if (!((mask >> (20 + k)) & 1u)) continue;
      const uint16_t* p = P.gradientplane[k] + at;
      w.Value(float(p[0]) * kK);
      w.Value(float(p[2]) * kK);
    }
    for (int k = 0; k < 4; ++k) {
      if (!((mask >> (32 + k)) & 1u)) continue;
      const uint16_t* p = P.differenceplane[k] + at;
      w.Triple(float(p[0]) * kK, float(p[1]) * kK, float(p[2]) * kK, false);
    }
    for (int k = 0; k < 4; ++k) {
      if (!((mask >> (40 + k)) & 1u)) continue;
      const int rw = width >> (k + 1), rh = height >> (k + 1);
      const float cu = float(x) / float(width) * float(rw);
      const float cv = float(y) / float(height) * float(rh);
      const float d = reducedOffset;
      const float sx[4] = {cu - d, cu + d, cu - d, cu + d};
      const float sy[4] = {cv - d, cv - d, cv + d, cv + d};
      for (int s = 0; s < 4; ++s) {
        float r = 0.0f, gg = 0.0f, bb = 0.0f;
        // A plane of size 0 (image narrower than the reduction) reads as black.
        if (rw > 0 && rh > 0) MP_SampleFeaturePlane(sx[s], sy[s], rw, rh, P.reducedplane[k], &r, &gg, &bb);
        w.Triple(r, gg, bb, true);
      }
    }
  }
  for (int j = -(n.sy / 2); j < n.sy / 2 + n.sy % 2; ++j) {
    const int yy = ClampI(y + j, height - 1);
    for (int i = -(n.sx / 2); i < n.sx / 2 + n.sx % 2; ++i) {
      const int xx = ClampI(x + i, width - 1);
      w.Pixel(src + (size_t(yy) * size_t(width) + size_t(xx)) * 3, n.sourcechannel);
    }
  }
}

}  // namespace MP_nn
