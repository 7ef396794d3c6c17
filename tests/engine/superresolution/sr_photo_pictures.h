#pragma once
// Photo-like test pictures for the enlargement (no real photographs are
// needed): structure at every scale, as in a photograph.
//
// - Scene: a sky gradient with clouds (multi-octave value noise), hills with
//   grass texture at pixel scale, lit discs with soft shading, a building
//   with hard-edged windows, fine foliage with veins, and a little sensor
//   noise. Feature sizes are relative to the picture, textures relative to
//   the pixel, so a large picture holds as much fine detail per pixel as a
//   small one (the enlargement's speed depends on that: smooth pictures are
//   nearly all flat blocks).
// - Clouds, Shapes, Foliage: three smaller studies of one kind of content.
//
// Every picture is supersampled (s x s points per pixel) so that edges are
// anti-aliased like a camera's. AreaShrink reduces by an integer factor with
// a box filter (pixel x of the result is the mean of pixels kx .. kx + k - 1),
// the way the held-back test photographs were made.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace srtest {

// FNV-1a over the samples' bytes, low byte first: the checksum the pinned
// results of the enlargement are written in.
inline uint64_t Fnv1a(const uint16_t* p, size_t n) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) {
    h = (h ^ (p[i] & 0xFF)) * 1099511628211ull;
    h = (h ^ (p[i] >> 8)) * 1099511628211ull;
  }
  return h;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint16_t> px;  // RGB48, rows back to back
  uint16_t* at(int x, int y) { return &px[(size_t(y) * w + x) * 3]; }
  const uint16_t* at(int x, int y) const { return &px[(size_t(y) * w + x) * 3]; }
};

inline double Lattice(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return double((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth value noise: a hashed lattice, bilinear with a smoothstep.
inline double ValueNoise(double x, double y, uint32_t seed) {
  const double fxl = std::floor(x), fyl = std::floor(y);
  const int xi = int(fxl), yi = int(fyl);
  const double fx = x - fxl, fy = y - fyl;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
  const double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
  return (a * (1 - sx) + b * sx) * (1 - sy) + (c * (1 - sx) + d * sx) * sy;
}

inline double Fbm(double x, double y, uint32_t seed, int octaves, double gain) {
  double sum = 0, amp = 0.5, f = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x * f, y * f, seed + uint32_t(o) * 31u);
    norm += amp;
    amp *= gain;
    f *= 2.03;
  }
  return sum / norm;
}

inline uint16_t To16(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5); }

// colour(u, v, px, c): the colour at picture position (u, v) in 0..1, px
// being the width of one pixel in u.
template <class F>
Picture Render(int w, int h, int s, F colour) {
  Picture p{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      for (int y = int(t); y < h; y += int(threads))
        for (int x = 0; x < w; ++x) {
          double acc[3] = {0, 0, 0};
          for (int sy = 0; sy < s; ++sy)
            for (int sx = 0; sx < s; ++sx) {
              double c[3];
              colour((x + (sx + 0.5) / s) / w, (y + (sy + 0.5) / s) / h, 1.0 / w, c);
              for (int k = 0; k < 3; ++k) acc[k] += c[k] / (s * s);
            }
          for (int k = 0; k < 3; ++k) p.at(x, y)[k] = To16(acc[k]);
        }
    });
  for (std::thread& t : pool) t.join();
  return p;
}

// Sensor noise: a fixed pattern per pixel position, about 0.4 % of full scale.
inline double Grain(double u, double v, double px, int c) {
  return 0.004 * (Lattice(int(u / px), int(v / px), 101u + uint32_t(c)) - 0.5);
}

inline Picture Scene(int w, int h, int s = 2) {
  const double aspect = double(h) / double(w);
  return Render(w, h, s, [aspect](double u, double v, double px, double* c) {
    const double y = v * aspect;  // isotropic coordinates: u, y
    // Sky: gradient and clouds.
    const double cl = Fbm(u * 5, y * 5, 7, 8, 0.55);
    double r = 0.45 + 0.4 * cl * cl, g = 0.58 + 0.35 * cl * cl, b = 0.9 - 0.15 * v + 0.08 * cl;
    // Hills with grass at pixel scale.
    const double ridge = 0.55 + 0.06 * std::sin(u * 8) + 0.08 * (Fbm(u * 3, 1.5, 3, 5, 0.5) - 0.5);
    if (v > ridge) {
      const double grass = Fbm(u / (3 * px), v / (3 * px), 11, 4, 0.6);
      const double field = Fbm(u * 12, v * 12, 13, 4, 0.5);
      r = (0.16 + 0.18 * grass) * (0.7 + 0.5 * field);
      g = (0.3 + 0.3 * grass) * (0.7 + 0.5 * field);
      b = (0.08 + 0.08 * grass) * (0.7 + 0.5 * field);
    }
    // Building with lit windows: hard edges at many positions.
    if (u > 0.62 && u < 0.86 && v > 0.25 && v < 0.72) {
      r = 0.55;
      g = 0.5;
      b = 0.45;
      const double wx = std::fmod((u - 0.62) * 60, 1.0), wy = std::fmod((v - 0.25) * 45, 1.0);
      if (wx > 0.3 && wx < 0.8 && wy > 0.25 && wy < 0.75) {
        const double lit = Lattice(int((u - 0.62) * 60), int((v - 0.25) * 45), 5) > 0.5 ? 1.0 : 0.0;
        r = 0.1 + 0.85 * lit;
        g = 0.1 + 0.65 * lit;
        b = 0.12 + 0.25 * lit;
      }
    }
    // Two lit discs (orange and white) with soft shading and a hard rim.
    const double d1 = std::hypot(u - 0.28, y - 0.42 * aspect);
    if (d1 < 0.12) {
      const double shade = 0.55 + 0.45 * (1 - d1 / 0.12);
      r = 0.95 * shade;
      g = 0.5 * shade;
      b = 0.12 * shade;
    }
    const double d2 = std::hypot(u - 0.45, y - 0.3 * aspect);
    if (d2 < 0.05) r = g = b = 0.97;
    // Foliage in the lower left: fine veined leaves.
    if (u < 0.35 && v > 0.7) {
      const double leaves = Fbm(u / (6 * px), v / (6 * px), 17, 5, 0.65);
      const double veins = std::pow(std::fabs(std::sin((u * 40 + leaves * 2.5) * 9)), 6.0);
      r = 0.1 + 0.25 * leaves + 0.15 * veins;
      g = 0.22 + 0.4 * leaves + 0.12 * veins;
      b = 0.06 + 0.12 * leaves;
    }
    c[0] = r + Grain(u, v, px, 0);
    c[1] = g + Grain(u, v, px, 1);
    c[2] = b + Grain(u, v, px, 2);
  });
}

inline Picture Clouds(int n) {
  return Render(n, n, 3, [](double u, double v, double, double* c) {
    const double n1 = Fbm(u * 6, v * 6, 7, 7, 0.55);
    const double hill = v > 0.62 + 0.08 * std::sin(u * 9) + 0.1 * (Fbm(u * 4, 1, 3, 4, 0.5) - 0.5);
    if (hill) {
      const double g = Fbm(u * 40, v * 40, 11, 5, 0.6);
      c[0] = 0.18 + 0.2 * g;
      c[1] = 0.32 + 0.3 * g;
      c[2] = 0.12 + 0.1 * g;
    } else {
      c[0] = 0.35 + 0.55 * n1 * n1;
      c[1] = 0.5 + 0.45 * n1 * n1;
      c[2] = 0.85 + 0.1 * n1;
    }
  });
}

inline Picture Shapes(int n) {
  return Render(n, n, 3, [](double u, double v, double, double* c) {
    double r = 0.2 + 0.5 * u, g = 0.25 + 0.3 * v, b = 0.6 - 0.3 * u;
    const double d1 = std::hypot(u - 0.35, v - 0.4);
    if (d1 < 0.22) {
      const double shade = 0.6 + 0.4 * (1 - d1 / 0.22) * (0.5 + 0.5 * (0.3 - u + v));
      r = 0.9 * shade;
      g = 0.55 * shade;
      b = 0.2 * shade;
    }
    if (u > 0.58 && u < 0.9 && v > 0.2 && v < 0.75 && std::fmod((u + v) * 14, 1.0) > 0.35) {
      r = 0.15;
      g = 0.2;
      b = 0.25;
    }
    const double t = Fbm(u * 60, v * 60, 5, 3, 0.5) - 0.5;
    c[0] = r + 0.05 * t;
    c[1] = g + 0.05 * t;
    c[2] = b + 0.05 * t;
  });
}

inline Picture Foliage(int n) {
  return Render(n, n, 3, [](double u, double v, double, double* c) {
    const double leaves = Fbm(u * 25, v * 25, 17, 6, 0.65);
    const double veins = std::pow(std::fabs(std::sin((u * 3 + leaves * 2.5) * 9)), 6.0);
    const double light = 0.4 + 0.6 * Fbm(u * 3, v * 3, 23, 3, 0.5);
    c[0] = (0.12 + 0.25 * leaves + 0.2 * veins) * light;
    c[1] = (0.3 + 0.45 * leaves + 0.15 * veins) * light;
    c[2] = (0.08 + 0.15 * leaves) * light;
  });
}

inline Picture AreaShrink(const Picture& p, int k) {
  Picture q{p.w / k, p.h / k, {}};
  q.px.resize(size_t(q.w) * q.h * 3);
  for (int y = 0; y < q.h; ++y)
    for (int x = 0; x < q.w; ++x)
      for (int c = 0; c < 3; ++c) {
        double s = 0;
        for (int dy = 0; dy < k; ++dy)
          for (int dx = 0; dx < k; ++dx) s += p.at(x * k + dx, y * k + dy)[c];
        q.at(x, y)[c] = uint16_t(s / (k * k) + 0.5);
      }
  return q;
}

// The top-left (w / k * k) x (h / k * k) of a picture: what AreaShrink by k
// and an enlargement by k give back.
inline Picture Crop(const Picture& p, int w, int h) {
  Picture q{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
  for (int y = 0; y < h; ++y) std::copy(p.at(0, y), p.at(0, y) + size_t(w) * 3, q.at(0, y));
  return q;
}

inline double Psnr(const Picture& a, const Picture& b, int border) {
  double se = 0;
  size_t n = 0;
  for (int y = border; y < a.h - border; ++y)
    for (int x = border; x < a.w - border; ++x)
      for (int c = 0; c < 3; ++c) {
        const double d = double(a.at(x, y)[c]) - double(b.at(x, y)[c]);
        se += d * d;
        ++n;
      }
  if (se == 0) return 199.0;
  return 10.0 * std::log10(65535.0 * 65535.0 / (se / double(n)));
}

// Luminance local deviation over a (2r + 1)^2 window: the texture measure
// that separates flat from textured regions.
inline std::vector<double> LocalDeviation(const Picture& p, int r) {
  std::vector<double> out(size_t(p.w) * p.h, 0.0);
  for (int y = r; y < p.h - r; ++y)
    for (int x = r; x < p.w - r; ++x) {
      double s = 0, ss = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          const uint16_t* q = p.at(x + dx, y + dy);
          const double l = (0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]) / 65535.0;
          s += l;
          ss += l * l;
        }
      const double n = double((2 * r + 1) * (2 * r + 1));
      out[size_t(y) * p.w + x] = std::sqrt(std::max(0.0, ss / n - (s / n) * (s / n)));
    }
  return out;
}

// Luminance of a picture, low-passed with a Gaussian of sigma 1 pixel, so
// that sub-pixel shifts of it can be interpolated without adding blur of
// their own (an unfiltered truth interpolated at a quarter pixel is blurrier
// than at a whole pixel, which would pull a blurry result to quarter shifts).
struct Plane {
  int w = 0, h = 0;
  std::vector<double> v;
  double at(int x, int y) const { return v[size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)]; }
};

// value(pixel) of every pixel, low-passed.
template <class Value>
Plane SmoothPlane(const Picture& p, Value value) {
  double g[7], gs = 0;
  for (int i = 0; i < 7; ++i) gs += g[i] = std::exp(-double((i - 3) * (i - 3)) / 2.0);
  Plane l{p.w, p.h, std::vector<double>(size_t(p.w) * p.h)}, t = l, o = l;
  for (size_t i = 0; i < l.v.size(); ++i) l.v[i] = value(&p.px[i * 3]);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      double s = 0;
      for (int k = -3; k <= 3; ++k) s += g[k + 3] * l.at(x + k, y);
      t.v[size_t(y) * p.w + x] = s / gs;
    }
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      double s = 0;
      for (int k = -3; k <= 3; ++k) s += g[k + 3] * t.at(x, y + k);
      o.v[size_t(y) * p.w + x] = s / gs;
    }
  return o;
}

inline Plane SmoothLuma(const Picture& p) {
  return SmoothPlane(p, [](const uint16_t* q) { return 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]; });
}

// The red share r / (r + g + b): where a picture puts its colours.
inline Plane SmoothRedShare(const Picture& p) {
  return SmoothPlane(p, [](const uint16_t* q) { return q[0] / (double(q[0]) + q[1] + q[2] + 1.0); });
}

// Cubic (Keys, a = -0.5) interpolation of a plane at a sub-pixel position.
inline double CubicAt(const Plane& p, double x, double y) {
  auto w = [](double t) {
    t = std::fabs(t);
    return t < 1 ? (1.5 * t - 2.5) * t * t + 1 : (t < 2 ? ((-0.5 * t + 2.5) * t - 4) * t + 2 : 0.0);
  };
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  double s = 0;
  for (int j = -1; j <= 2; ++j) {
    double r = 0;
    for (int i = -1; i <= 2; ++i) r += w(x - (x0 + i)) * p.at(x0 + i, y0 + j);
    s += w(y - (y0 + j)) * r;
  }
  return s;
}

struct Shift {
  double dx = 0, dy = 0;
};

// The shift (dx, dy) in -1 .. 1 output pixels, quarter steps, at which the
// truth sampled at (x + dx, y + dy) best matches `out` over the pixels that
// `mask` selects (squared error of the low-passed luminances). A result
// shifted right by half a pixel gives dx = -0.5.
template <class Mask>
Shift BestShift(const Plane& o, const Plane& t, int border, Mask mask) {
  Shift best;
  double bestErr = 1e300;
  for (int iy = -4; iy <= 4; ++iy)
    for (int ix = -4; ix <= 4; ++ix) {
      const double dx = ix * 0.25, dy = iy * 0.25;
      double e = 0;
      for (int y = border; y < o.h - border; ++y)
        for (int x = border; x < o.w - border; ++x) {
          if (!mask(x, y)) continue;
          const double d = o.at(x, y) - CubicAt(t, x + dx, y + dy);
          e += d * d;
        }
      if (e < bestErr) {
        bestErr = e;
        best = {dx, dy};
      }
    }
  return best;
}

template <class Mask>
Shift BestShift(const Picture& out, const Picture& truth, int border, Mask mask) {
  return BestShift(SmoothLuma(out), SmoothLuma(truth), border, mask);
}

// The shift of `out` against the truth below the quarter step, over the
// pixels that `mask` selects: the squared error at shifts of -1/8, 0 and 1/8
// output pixel on both axes, fitted by a quadratic surface whose minimum is
// returned (same sign as BestShift).
template <class Mask>
Shift FineShift(const Plane& o, const Plane& t, int border, Mask mask) {
  double E[3][3];
  for (int iy = -1; iy <= 1; ++iy)
    for (int ix = -1; ix <= 1; ++ix) {
      double e = 0;
      for (int y = border; y < o.h - border; ++y)
        for (int x = border; x < o.w - border; ++x) {
          if (!mask(x, y)) continue;
          const double d = o.at(x, y) - CubicAt(t, x + ix * 0.125, y + iy * 0.125);
          e += d * d;
        }
      E[iy + 1][ix + 1] = e;
    }
  // Least squares e = a + b x + c y + dxx x^2 + dyy y^2 + fxy x y over the 3 x 3 samples.
  double b = 0, c = 0, fxy = 0;
  for (int iy = -1; iy <= 1; ++iy)
    for (int ix = -1; ix <= 1; ++ix) {
      const double v = E[iy + 1][ix + 1];
      b += ix * v / 6.0;
      c += iy * v / 6.0;
      fxy += ix * iy * v / 4.0;
    }
  const double dxx =
      (E[0][0] + E[1][0] + E[2][0] + E[0][2] + E[1][2] + E[2][2] - 2 * (E[0][1] + E[1][1] + E[2][1])) / 6.0;
  const double dyy =
      (E[0][0] + E[0][1] + E[0][2] + E[2][0] + E[2][1] + E[2][2] - 2 * (E[1][0] + E[1][1] + E[1][2])) / 6.0;
  // Its minimum: b + 2 dxx x + fxy y = 0, c + fxy x + 2 dyy y = 0.
  const double det = 4 * dxx * dyy - fxy * fxy;
  return {0.125 * (-b * 2 * dyy + c * fxy) / det, 0.125 * (-2 * dxx * c + fxy * b) / det};
}

}  // namespace srtest
