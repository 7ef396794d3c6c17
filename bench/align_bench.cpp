// Alignment of a hand-held bracketed series against `align_image_stack`:
// a 24 MP series of three (-2, 0 and +2 EV) made from one photograph
// (VEXO_BENCH_PHOTO, else the coffee photograph of the image-processing
// package scripts/setup-bench installs, else a synthetic scene), upscaled;
// the outer two exposures turned, zoomed and shifted by known amounts, each
// exposure with its own sensor noise.
//  - ours: the series' alignment (shift, rotation and zoom, no crop) onto
//    the middle exposure, with the program's defaults (quality preset 2, no
//    interpolation, one iteration) and with the window's other settings in
//    a table (preset 4, linear interpolation, the genetic option's
//    iterations, the detail pass). One iteration leaves the turn up to half
//    a preset step off (the turns of preset 2 lie 0.375 and 0.458 degrees apart
//    around one degree, several pixels at the frame's edges); the iterations
//    refine it with the small turns near zero;
//  - peer: `align_image_stack -a <prefix> -m --align-to-first
//    --dont-remap-ref` on 16-bit TIFFs with the middle exposure first (all
//    onto it, zoom as a change of field of view), less the time of reading
//    its three inputs and writing its two outputs (measured here with the
//    same files and format).
// Time per aligned exposure, and the RMS residual of each result on a 32 x 32
// grid of points: at every point whose neighbourhood is textured and lies
// inside both outer exposures under the known transform, the aligned
// exposure is registered (zero-mean normalised correlation, coarse to fine,
// sub-pixel) against the noise-free middle exposure rendered at the outer
// exposure's brightness; the residual is the offset found. The same
// measurement of the unaligned exposures, beside their known offsets, shows
// the measurement's own error. The table at the end gives both times, their
// ratio and the errors. A missing peer is skipped.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "image/image_stats.h"
#include "series/exposure_series.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;
constexpr size_t kPx = size_t(kW) * size_t(kH);
constexpr double kPi = 3.14159265358979;
using Image = std::vector<uint16_t>;
using Plane = std::vector<float>;

// body(first, end) over [0, n) in one slice per hardware thread.
template <class Body>
void Parallel(int n, Body&& body) {
  const int t = std::max(1, std::min(int(std::thread::hardware_concurrency()), n));
  std::vector<std::thread> pool;
  for (int k = 0; k < t; ++k) pool.emplace_back([&, k] { body(n * k / t, n * (k + 1) / t); });
  for (std::thread& th : pool) th.join();
}

// --- The scene -------------------------------------------------------------------

// The photograph in linear light (RGB floats), or a synthetic scene.
struct Photo {
  int w = 0, h = 0;
  std::vector<float> rgb;
  std::string name;
};

const Photo& Source() {
  static const Photo ph = [] {
    Photo p;
    const char* env = std::getenv("VEXO_BENCH_PHOTO");
    const std::string path = env && *env ? env : "/usr/lib/python3/dist-packages/skimage/data/coffee.png";
    if (FIBITMAP* raw = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0)) {
      FIBITMAP* bmp = FreeImage_ConvertTo24Bits(raw);
      FreeImage_Unload(raw);
      if (bmp) {
        p.w = int(FreeImage_GetWidth(bmp));
        p.h = int(FreeImage_GetHeight(bmp));
        p.rgb.resize(size_t(p.w) * p.h * 3);
        for (int y = 0; y < p.h; ++y) {
          const BYTE* row = FreeImage_GetScanLine(bmp, p.h - 1 - y);
          for (int x = 0; x < p.w; ++x) {
            float* o = &p.rgb[(size_t(y) * p.w + x) * 3];
            o[0] = std::pow(row[3 * x + FI_RGBA_RED] / 255.0f, 2.2f);
            o[1] = std::pow(row[3 * x + FI_RGBA_GREEN] / 255.0f, 2.2f);
            o[2] = std::pow(row[3 * x + FI_RGBA_BLUE] / 255.0f, 2.2f);
          }
        }
        FreeImage_Unload(bmp);
        const size_t slash = path.find_last_of('/');
        p.name = path.substr(slash == std::string::npos ? 0 : slash + 1);
      }
    }
    if (p.rgb.empty()) {  // soft shapes and edges at several scales
      p.w = 600;
      p.h = 400;
      p.rgb.resize(size_t(p.w) * p.h * 3);
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
          for (int c = 0; c < 3; ++c) {
            const double v = 0.3 + 0.2 * std::sin(x * 0.043 + c) * std::cos(y * 0.031) +
                             0.15 * std::sin((x + 2 * y) * 0.11) + (((x / 37 + y / 23) % 3) ? 0.1 : -0.1) +
                             0.05 * std::sin(x * 0.7) * std::sin(y * 0.9);
            p.rgb[(size_t(y) * p.w + x) * 3 + c] = float(std::clamp(v, 0.0, 1.0));
          }
      p.name = "synthetic";
    }
    return p;
  }();
  return ph;
}

// Catmull-Rom sample of the photograph at photo coordinates (u, v), clamped.
void SamplePhoto(const Photo& p, double u, double v, float* out) {
  const int iu = int(std::floor(u)), iv = int(std::floor(v));
  const double fu = u - iu, fv = v - iv;
  auto weights = [](double t, double* w) {
    const double t2 = t * t, t3 = t2 * t;
    w[0] = 0.5 * (-t3 + 2 * t2 - t);
    w[1] = 0.5 * (3 * t3 - 5 * t2 + 2);
    w[2] = 0.5 * (-3 * t3 + 4 * t2 + t);
    w[3] = 0.5 * (t3 - t2);
  };
  double wu[4], wv[4];
  weights(fu, wu);
  weights(fv, wv);
  double acc[3] = {0, 0, 0};
  for (int j = 0; j < 4; ++j) {
    const int yy = std::clamp(iv - 1 + j, 0, p.h - 1);
    for (int i = 0; i < 4; ++i) {
      const int xx = std::clamp(iu - 1 + i, 0, p.w - 1);
      const float* s = &p.rgb[(size_t(yy) * p.w + xx) * 3];
      const double w = wu[i] * wv[j];
      for (int c = 0; c < 3; ++c) acc[c] += w * s[c];
    }
  }
  for (int c = 0; c < 3; ++c) out[c] = float(std::max(acc[c], 0.0));
}

// Where pixel q of an exposure shows the scene (middle-exposure pixel
// coordinates): s = c + zoom * rot(angle) * (q - c) + shift, c the centre.
struct Transform {
  double angleDeg, zoom, dx, dy;
  void Apply(double qx, double qy, double* sx, double* sy) const {
    const double a = angleDeg * kPi / 180.0, cx = kW * 0.5, cy = kH * 0.5;
    const double x = qx - cx, y = qy - cy;
    *sx = cx + zoom * (std::cos(a) * x - std::sin(a) * y) + dx;
    *sy = cy + zoom * (std::sin(a) * x + std::cos(a) * y) + dy;
  }
  void Invert(double sx, double sy, double* qx, double* qy) const {
    const double a = angleDeg * kPi / 180.0, cx = kW * 0.5, cy = kH * 0.5;
    const double x = (sx - dx - cx) / zoom, y = (sy - dy - cy) / zoom;
    *qx = cx + std::cos(a) * x + std::sin(a) * y;
    *qy = cy - std::sin(a) * x + std::cos(a) * y;
  }
};

struct Shot {
  double gain;  // linear exposure factor
  Transform t;
  uint32_t seed;
};
// Middle exposure first (the reference); the outer two moved by hand.
const Shot kShots[3] = {
    {1.0, {0.0, 1.0, 0.0, 0.0}, 11u},
    {0.25, {0.9, 1.012, 23.6, -14.3}, 23u},
    {4.0, {-1.3, 0.988, -31.2, 18.7}, 37u},
};
constexpr double kNoise = 0.006;  // sensor noise, standard deviation of the encoded value

inline double Encode(double linear) { return std::pow(std::min(linear, 1.0), 1.0 / 2.2); }

// Exposure `shot` as RGB48 (noisy), or its noise-free luminance plane
// rendered with the reference's geometry at the shot's brightness.
void Render(const Shot& shot, bool reference, Image* rgb, Plane* lum) {
  const Photo& p = Source();
  const double k = std::max(double(kW) / p.w, double(kH) / p.h);
  Parallel(kH, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      uint32_t s = shot.seed * 2654435761u ^ uint32_t(y) * 40503u;
      auto uniform = [&s] {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        return (double(s) + 1.0) / 4294967297.0;
      };
      for (int x = 0; x < kW; ++x) {
        double sx = x, sy = y;
        if (!reference) shot.t.Apply(x, y, &sx, &sy);
        const double u = (sx + 0.5 - kW * 0.5) / k + p.w * 0.5 - 0.5;
        const double v = (sy + 0.5 - kH * 0.5) / k + p.h * 0.5 - 0.5;
        float c[3];
        SamplePhoto(p, u, v, c);
        if (reference) {
          (*lum)[size_t(y) * kW + x] = float(0.299 * Encode(c[0] * shot.gain) + 0.587 * Encode(c[1] * shot.gain) +
                                             0.114 * Encode(c[2] * shot.gain));
          continue;
        }
        for (int ch = 0; ch < 3; ++ch) {
          const double n = kNoise * std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * kPi * uniform());
          const double e = std::clamp(Encode(c[ch] * shot.gain) + n, 0.0, 1.0);
          (*rgb)[(size_t(y) * kW + x) * 3 + ch] = uint16_t(e * 65535.0 + 0.5);
        }
      }
    }
  });
}

const std::vector<Image>& Series() {
  static const std::vector<Image> s = [] {
    std::vector<Image> v(3, Image(kPx * 3));
    for (int i = 0; i < 3; ++i) Render(kShots[i], false, &v[size_t(i)], nullptr);
    return v;
  }();
  return s;
}

// The noise-free middle exposure at the brightness of outer exposure 1 or 2.
const Plane& ReferenceLuminance(int shot) {
  static std::map<int, Plane> planes;
  Plane& p = planes[shot];
  if (p.empty()) {
    p.resize(kPx);
    Render(kShots[shot], true, nullptr, &p);
  }
  return p;
}

// --- Registration of a result ------------------------------------------------------

Plane Luminance(const uint16_t* rgb, int channels) {
  Plane l(kPx);
  Parallel(kH, [&](int first, int end) {
    for (size_t i = size_t(first) * kW; i < size_t(end) * kW; ++i) {
      const uint16_t* c = rgb + i * size_t(channels);
      l[i] = float((0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / 65535.0);
    }
  });
  return l;
}

struct Level {
  int w, h;
  Plane v;
  float At(int x, int y) const { return v[size_t(std::clamp(y, 0, h - 1)) * w + size_t(std::clamp(x, 0, w - 1))]; }
};
Level Reduce(const Level& a, int f) {
  Level r{a.w / f, a.h / f, {}};
  r.v.resize(size_t(r.w) * r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      double s = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) s += a.v[size_t(y * f + j) * a.w + size_t(x * f + i)];
      r.v[size_t(y) * r.w + x] = float(s / (f * f));
    }
  return r;
}

// Zero-mean normalised correlation of a's patch at (ax, ay) with b's at (bx, by).
double Zncc(const Level& a, int ax, int ay, const Level& b, int bx, int by, int half) {
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
  for (int j = -half; j <= half; ++j)
    for (int i = -half; i <= half; ++i) {
      const double u = a.At(ax + i, ay + j), v = b.At(bx + i, by + j);
      sa += u, sb += v, saa += u * u, sbb += v * v, sab += u * v;
    }
  const double n = double(2 * half + 1) * (2 * half + 1);
  const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
  return va > 0 && vb > 0 ? (sab - sa * sb / n) / std::sqrt(va * vb) : -1.0;
}

// The best integer offset within +-range of (cx, cy) at one level.
void Search(const Level& a, int ax, int ay, const Level& b, int half, int range, int* cx, int* cy) {
  double best = -2.0;
  int bx = *cx, by = *cy;
  for (int dy = -range; dy <= range; ++dy)
    for (int dx = -range; dx <= range; ++dx) {
      const double z = Zncc(a, ax, ay, b, ax + *cx + dx, ay + *cy + dy, half);
      if (z > best) best = z, bx = *cx + dx, by = *cy + dy;
    }
  *cx = bx, *cy = by;
}

constexpr int kGrid = 32, kHalf = 32;

struct Point {
  int x, y;
};

// Grid points whose patch is textured in both references and lies inside
// both outer exposures under the known transforms.
const std::vector<Point>& MeasuredPoints() {
  static const std::vector<Point> pts = [] {
    std::vector<Point> v;
    for (int j = 0; j < kGrid; ++j)
      for (int i = 0; i < kGrid; ++i) {
        const Point p{int((i + 0.5) * kW / kGrid), int((j + 0.5) * kH / kGrid)};
        bool ok = true;
        for (int s = 1; s <= 2 && ok; ++s) {
          for (int c = 0; c < 4 && ok; ++c) {
            const int e = kHalf + 8;
            double qx, qy;
            kShots[s].t.Invert(p.x + ((c & 1) ? e : -e), p.y + ((c & 2) ? e : -e), &qx, &qy);
            ok = qx >= 4 && qy >= 4 && qx < kW - 4 && qy < kH - 4;
          }
          // Structure tensor: the weaker direction must carry gradient too.
          const Plane& r = ReferenceLuminance(s);
          double xx = 0, yy = 0, xy = 0;
          for (int y = p.y - kHalf; y <= p.y + kHalf && ok; ++y)
            for (int x = p.x - kHalf; x <= p.x + kHalf; ++x) {
              const double gx = 0.5 * (r[size_t(y) * kW + x + 1] - r[size_t(y) * kW + x - 1]);
              const double gy = 0.5 * (r[size_t(y + 1) * kW + x] - r[size_t(y - 1) * kW + x]);
              xx += gx * gx, yy += gy * gy, xy += gx * gy;
            }
          const double n = double(2 * kHalf + 1) * (2 * kHalf + 1);
          const double lmin = 0.5 * (xx + yy) - std::sqrt(0.25 * (xx - yy) * (xx - yy) + xy * xy);
          ok = ok && lmin / n > 1e-6;
        }
        if (ok) v.push_back(p);
      }
    return v;
  }();
  return pts;
}

struct Offset {
  double x, y;
};

// The offsets at which `aligned` (luminance) matches the reference of outer
// exposure `shot` around the measured points.
std::vector<Offset> MeasuredOffsets(const Plane& aligned, int shot) {
  const std::vector<Point>& pts = MeasuredPoints();
  const Level a0{kW, kH, aligned}, b0{kW, kH, ReferenceLuminance(shot)};
  const Level a4 = Reduce(a0, 4), b4 = Reduce(b0, 4), a16 = Reduce(a4, 4), b16 = Reduce(b4, 4);
  std::vector<Offset> d(pts.size());
  Parallel(int(pts.size()), [&](int first, int end) {
    for (int k = first; k < end; ++k) {
      const Point p = pts[size_t(k)];
      int dx = 0, dy = 0;
      Search(a16, p.x / 16, p.y / 16, b16, 5, 12, &dx, &dy);
      dx *= 4, dy *= 4;
      Search(a4, p.x / 4, p.y / 4, b4, 8, 6, &dx, &dy);
      dx *= 4, dy *= 4;
      Search(a0, p.x, p.y, b0, kHalf, 5, &dx, &dy);
      auto z = [&](int ox, int oy) { return Zncc(a0, p.x, p.y, b0, p.x + ox, p.y + oy, kHalf); };
      const double c = z(dx, dy);
      auto vertex = [c](double m, double q) {
        const double den = m - 2 * c + q;
        return den < 0 ? std::clamp(0.5 * (m - q) / den, -0.5, 0.5) : 0.0;
      };
      d[size_t(k)] = {dx + vertex(z(dx - 1, dy), z(dx + 1, dy)), dy + vertex(z(dx, dy - 1), z(dx, dy + 1))};
    }
  });
  return d;
}

// The known offsets of the unaligned outer exposure `shot` there.
std::vector<Offset> KnownOffsets(int shot) {
  std::vector<Offset> d;
  for (const Point& p : MeasuredPoints()) {
    double sx, sy;
    kShots[shot].t.Apply(p.x, p.y, &sx, &sy);
    d.push_back({sx - p.x, sy - p.y});
  }
  return d;
}

// RMS length of a - b (b empty: of a), -1 without points.
double Rms(const std::vector<Offset>& a, const std::vector<Offset>& b = {}) {
  if (a.empty()) return -1.0;
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double x = a[i].x - (b.empty() ? 0.0 : b[i].x), y = a[i].y - (b.empty() ? 0.0 : b[i].y);
    sum += x * x + y * y;
  }
  return std::sqrt(sum / double(a.size()));
}

// A plane projective map (h[8] = 1), in coordinates centred on the frame and
// scaled by its half width.
struct Homography {
  double h[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  void Apply(double x, double y, double* u, double* v) const {
    const double s = kW * 0.5, X = (x - kW * 0.5) / s, Y = (y - kH * 0.5) / s;
    const double w = h[6] * X + h[7] * Y + 1.0;
    *u = (h[0] * X + h[1] * Y + h[2]) / w * s + kW * 0.5;
    *v = (h[3] * X + h[4] * Y + h[5]) / w * s + kH * 0.5;
  }
};

// Least-squares fit of p -> q over the points with use[i] (linearised).
Homography FitHomography(const std::vector<Point>& p, const std::vector<Offset>& d, const std::vector<bool>& use) {
  double A[8][9] = {};
  const double s = kW * 0.5;
  for (size_t i = 0; i < p.size(); ++i) {
    if (!use[i]) continue;
    const double X = (p[i].x - kW * 0.5) / s, Y = (p[i].y - kH * 0.5) / s;
    const double U = (p[i].x + d[i].x - kW * 0.5) / s, V = (p[i].y + d[i].y - kH * 0.5) / s;
    const double r1[9] = {X, Y, 1, 0, 0, 0, -X * U, -Y * U, U};
    const double r2[9] = {0, 0, 0, X, Y, 1, -X * V, -Y * V, V};
    for (const double* r : {r1, r2})
      for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 9; ++b) A[a][b] += r[a] * r[b];
  }
  for (int c = 0; c < 8; ++c) {  // Gauss-Jordan with partial pivoting
    int piv = c;
    for (int r = c + 1; r < 8; ++r)
      if (std::fabs(A[r][c]) > std::fabs(A[piv][c])) piv = r;
    std::swap(A[c], A[piv]);
    if (std::fabs(A[c][c]) < 1e-12) return {};
    for (int r = 0; r < 8; ++r) {
      if (r == c) continue;
      const double f = A[r][c] / A[c][c];
      for (int k = c; k < 9; ++k) A[r][k] -= f * A[c][k];
    }
  }
  Homography H;
  for (int k = 0; k < 8; ++k) H.h[k] = A[k][8] / A[k][k];
  return H;
}

// The map from a result's pixels to the scene points they show, fitted to
// the measured offsets (twice, leaving out the points whose offset lies more
// than three times the median distance off the first fit), and its RMS
// distance from the identity over the full 32 x 32 grid.
double GridError(const std::vector<Offset>& d) {
  const std::vector<Point>& pts = MeasuredPoints();
  if (pts.size() < 8) return -1.0;
  std::vector<bool> use(pts.size(), true);
  Homography H = FitHomography(pts, d, use);
  std::vector<double> miss(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    double u, v;
    H.Apply(pts[i].x, pts[i].y, &u, &v);
    miss[i] = std::hypot(u - pts[i].x - d[i].x, v - pts[i].y - d[i].y);
  }
  std::vector<double> sorted = miss;
  std::nth_element(sorted.begin(), sorted.begin() + ptrdiff_t(sorted.size() / 2), sorted.end());
  const double limit = std::max(3.0 * sorted[sorted.size() / 2], 0.5);
  for (size_t i = 0; i < pts.size(); ++i) use[i] = miss[i] <= limit;
  H = FitHomography(pts, d, use);
  double sum = 0;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      const double x = (i + 0.5) * kW / kGrid, y = (j + 0.5) * kH / kGrid;
      double u, v;
      H.Apply(x, y, &u, &v);
      sum += (u - x) * (u - x) + (v - y) * (v - y);
    }
  return std::sqrt(sum / double(kGrid * kGrid));
}

// The same of the known map of an unaligned outer exposure.
double KnownGridError(int shot) {
  double sum = 0;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      const double x = (i + 0.5) * kW / kGrid, y = (j + 0.5) * kH / kGrid;
      double u, v;
      kShots[shot].t.Apply(x, y, &u, &v);
      sum += (u - x) * (u - x) + (v - y) * (v - y);
    }
  return std::sqrt(sum / double(kGrid * kGrid));
}

double RmsResidual(const Plane& aligned, int shot) { return GridError(MeasuredOffsets(aligned, shot)); }

// --- Results ------------------------------------------------------------------------

struct Result {
  double msPerExposure = -1;
  double rms[3] = {-1, -1, -1};  // per outer exposure 1, 2; [0] both
};
std::map<std::string, Result>& Results() {
  static std::map<std::string, Result> r;
  return r;
}

void Record(benchmark::State& state, const std::string& key, double ms, const Plane& a1, const Plane& a2) {
  Result r;
  r.msPerExposure = ms / 2.0;
  r.rms[1] = RmsResidual(a1, 1);
  r.rms[2] = RmsResidual(a2, 2);
  r.rms[0] = std::sqrt(0.5 * (r.rms[1] * r.rms[1] + r.rms[2] * r.rms[2]));
  state.counters["ms_per_exposure"] = r.msPerExposure;
  state.counters["rms_px"] = r.rms[0];
  state.counters["points"] = double(MeasuredPoints().size());
  Results()[key] = r;
}

// --- Ours ------------------------------------------------------------------------------

CExposure* MakeExposure(const Image& rgb) {
  auto* e = new CExposure;
  e->m_iWidth = kW;
  e->m_iHeight = kH;
  e->m_iPreviewWidth = kW / 4;
  e->m_iPreviewHeight = kH / 4;
  if (!e->AllocateBuffers()) {
    delete e;
    return nullptr;
  }
  std::memcpy(e->m_pRGB48, rgb.data(), kPx * 6);
  std::memset(e->m_pPreviewRGB48, 0, size_t(kW / 4) * (kH / 4) * 6);
  std::fill_n(e->m_pWeightAdjust, kPx, int16_t(0));
  std::fill_n(e->m_pPreviewWeightAdjust, size_t(kW / 4) * (kH / 4), int16_t(0));
  e->AvgLuminance = MP_UI_GetAverageLuminance(float(kW), float(kH), e->m_pRGB48);
  return e;
}

// The series' alignment settings of one run: the RAW development window's
// quality preset, its "Ausrichtungsartefakte reduzieren" interpolation, the
// iterations of the genetic option, and the detail pass (which runs from the
// second iteration on).
struct Settings {
  const char* name;
  int quality, interpolation;
  bool genetic, detail;
};
const Settings kSettings[] = {
    {"vexo q2", 2, 0, false, false},  // the program's defaults
    {"vexo q4", 4, 0, false, false},
    {"vexo q2 iter", 2, 0, true, false},
    {"vexo q2 linear iter", 2, 1, true, false},
    {"vexo q2 linear iter detail", 2, 1, true, true},
    {"vexo q4 linear iter", 4, 1, true, false},
};

void BM_Ours(benchmark::State& state) {
  const Settings& set = kSettings[state.range(0)];
  state.SetLabel(set.name);
  SOpenRequest request;
  request.raw.alignmentQuality = set.quality;
  request.calculation.masterMode = 0;  // the middle exposure by luminance
  Series();
  MeasuredPoints();
  double ms = 0;
  Plane aligned[3];
  for (auto _ : state) {
    CExposureSeries series;
    series.SetRequest(request);
    CExposure* made[3];
    for (int i = 0; i < 3; ++i) {
      made[i] = MakeExposure(Series()[size_t(i)]);
      if (!made[i]) {
        state.SkipWithError("out of memory");
        return;
      }
      series.AppendExposure(made[i]);
    }
    series.UpdateMaster();
    if (series.m_pMaster != made[0]) {
      state.SkipWithError("the middle exposure is not the master");
      break;
    }
    // The program's slider defaults: radius and accuracy at the middle.
    ms += bench::TimeMs([&] {
      series.Align(2, true, true, true, set.detail, false, 0.5f, 0.5f, false, set.interpolation, set.genetic,
                   nullptr);
    });
    if (series.m_iWidth != kW || series.m_iHeight != kH) {
      state.SkipWithError("the series changed its size");
      break;
    }
    for (int i = 1; i < 3; ++i) aligned[i] = Luminance(made[i]->m_pRGB48, 3);
  }
  if (aligned[1].empty()) return;
  Record(state, set.name, ms / double(state.iterations()), aligned[1], aligned[2]);
}

// --- The peer ------------------------------------------------------------------------------

// The luminance of a 16-bit RGB or RGBA TIFF; empty when unreadable or of
// another size.
Plane LoadLuminance(const QString& path) {
  FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData());
  if (!dib) return {};
  Plane l;
  const FREE_IMAGE_TYPE t = FreeImage_GetImageType(dib);
  if ((t == FIT_RGB16 || t == FIT_RGBA16) && int(FreeImage_GetWidth(dib)) == kW &&
      int(FreeImage_GetHeight(dib)) == kH) {
    const int channels = t == FIT_RGB16 ? 3 : 4;
    Image rgb(kPx * size_t(channels));
    for (int y = 0; y < kH; ++y)
      std::memcpy(&rgb[size_t(y) * kW * channels], FreeImage_GetScanLine(dib, kH - 1 - y),
                  size_t(kW) * channels * 2);
    l = Luminance(rgb.data(), channels);
  }
  FreeImage_Unload(dib);
  return l;
}

// Reading the inputs and writing the outputs as the peer does, in ms (the
// outputs in their own format and compression, read beforehand untimed).
double PeerFileMs(const QStringList& inputs, const QStringList& outputs, int compression, const QDir& scratch) {
  std::vector<FIBITMAP*> written;
  for (const QString& f : outputs)
    if (FIBITMAP* d = FreeImage_Load(FIF_TIFF, f.toLocal8Bit().constData())) written.push_back(d);
  const double ms = bench::TimeMs([&] {
    for (const QString& f : inputs)
      if (FIBITMAP* d = FreeImage_Load(FIF_TIFF, f.toLocal8Bit().constData())) FreeImage_Unload(d);
    for (size_t k = 0; k < written.size(); ++k)
      FreeImage_Save(FIF_TIFF, written[k],
                     scratch.filePath(QString("copy%1.tif").arg(k)).toLocal8Bit().constData(), compression);
  });
  for (FIBITMAP* d : written) FreeImage_Unload(d);
  return ms;
}

// The peer writes its aligned images as LZW-compressed 16-bit RGBA TIFFs.
constexpr int kPeerCompression = TIFF_LZW;

// The peer as run for a hand-held bracket, and the same told the lens is long
// (10 degrees across instead of the 50 it assumes without camera data), so
// its camera turns come close to the shifts of the series.
const char* const kPeerRuns[] = {"align_image_stack", "align_image_stack -f 10"};

void BM_AlignImageStack(benchmark::State& state) {
  const bool longLens = state.range(0) == 1;
  state.SetLabel(kPeerRuns[state.range(0)]);
  const QString program = QStandardPaths::findExecutable("align_image_stack");
  if (program.isEmpty()) {
    state.SkipWithError("align_image_stack not found (scripts/setup-bench)");
    return;
  }
  // VEXO_ALIGN_BENCH_KEEP=folder keeps the series, the peer's images, its
  // project file and its log there.
  QTemporaryDir temporary;
  const QString keep = qEnvironmentVariable("VEXO_ALIGN_BENCH_KEEP");
  const QDir dir(keep.isEmpty() ? temporary.path() : keep);
  if (!keep.isEmpty()) QDir().mkpath(keep);
  QStringList inputs;
  for (int i = 0; i < 3; ++i) {
    const QString path = dir.filePath(QString("exposure%1.tif").arg(i));
    if (!bench::SaveTiff16(path, Series()[size_t(i)].data(), kW, kH)) {
      state.SkipWithError("cannot write the series");
      return;
    }
    inputs << path;
  }
  MeasuredPoints();
  const QString prefix = dir.filePath("aligned_");
  for (const QString& old : QDir(dir.path()).entryList({"aligned_*.tif"}, QDir::Files))
    QFile::remove(dir.filePath(old));
  double ms = 0;
  QStringList outputs;
  for (auto _ : state) {
    QStringList args{"-a", prefix, "-m", "--align-to-first", "--dont-remap-ref"};
    if (longLens)
      args << "-f"
           << "10";
    if (!keep.isEmpty())
      args << "-v"
           << "-p" << dir.filePath("aligned.pto");
    args += inputs;
    QByteArray log;
    const double t = bench::RunPeerMs(program, args, &log);
    if (!keep.isEmpty()) {
      QFile f(dir.filePath("align_image_stack.log"));
      if (f.open(QIODevice::WriteOnly)) f.write(log);
    }
    if (t < 0) {
      std::fprintf(stderr, "%s\n", log.constData());
      state.SkipWithError("align_image_stack failed");
      return;
    }
    outputs = QDir(dir.path()).entryList({"aligned_*.tif"}, QDir::Files, QDir::Name);
    for (QString& o : outputs) o = dir.filePath(o);
    if (outputs.size() != 2) {
      state.SkipWithError("align_image_stack wrote no two images");
      return;
    }
    QTemporaryDir scratch;
    ms += t - PeerFileMs(inputs, outputs, kPeerCompression, QDir(scratch.path()));
  }
  const Plane a1 = LoadLuminance(outputs[0]), a2 = LoadLuminance(outputs[1]);
  if (a1.empty() || a2.empty()) {
    state.SkipWithError("cannot read align_image_stack's images");
    return;
  }
  Record(state, kPeerRuns[state.range(0)], ms / double(state.iterations()), a1, a2);
}

// The measurement itself on the unaligned exposures: the grid error of the
// fitted map beside the known one, and the RMS of the measured offsets
// beside the known offsets at the measured points.
void BM_Unaligned(benchmark::State& state) {
  for (auto _ : state) {
    double fitted = 0, known = 0, pointError = 0;
    for (int s = 1; s <= 2; ++s) {
      const std::vector<Offset> m = MeasuredOffsets(Luminance(Series()[size_t(s)].data(), 3), s),
                                k = KnownOffsets(s);
      const double f = GridError(m), g = KnownGridError(s), e = Rms(m, k);
      fitted += 0.5 * f * f;
      known += 0.5 * g * g;
      pointError += 0.5 * e * e;
      if (qEnvironmentVariableIsSet("VEXO_ALIGN_BENCH_POINTS"))
        for (size_t i = 0; i < m.size(); ++i)
          if (std::hypot(m[i].x - k[i].x, m[i].y - k[i].y) > 1.0)
            std::printf("exposure %d point %d,%d: measured %.2f,%.2f known %.2f,%.2f\n", s, MeasuredPoints()[i].x,
                        MeasuredPoints()[i].y, m[i].x, m[i].y, k[i].x, k[i].y);
    }
    state.counters["grid_rms_fitted_px"] = std::sqrt(fitted);
    state.counters["grid_rms_known_px"] = std::sqrt(known);
    state.counters["point_rms_measured_vs_known_px"] = std::sqrt(pointError);
    state.counters["points"] = double(MeasuredPoints().size());
  }
}

void PrintTable() {
  const auto peer = Results().find("align_image_stack");
  std::printf("\nphoto: %s, %zu of %d grid points measured\n", Source().name.c_str(), MeasuredPoints().size(),
              kGrid * kGrid);
  std::printf("%-28s %16s %10s %10s %10s %12s\n", "alignment (24 MP)", "ms per exposure", "rms px", "rms -2EV",
              "rms +2EV", "time ratio");
  for (const auto& [name, r] : Results()) {
    const double ratio = peer != Results().end() && peer->second.msPerExposure > 0
                             ? r.msPerExposure / peer->second.msPerExposure
                             : 0.0;
    std::printf("%-28s %16.1f %10.3f %10.3f %10.3f %12.2f\n", name.c_str(), r.msPerExposure, r.rms[0], r.rms[1],
                r.rms[2], ratio);
  }
}

void Quiet(FREE_IMAGE_FORMAT, const char*) {}  // the TIFF reader's tag warnings

}  // namespace

BENCHMARK(BM_Unaligned)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Ours)
    ->DenseRange(0, int(std::size(kSettings)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_AlignImageStack)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  FreeImage_Initialise();
  FreeImage_SetOutputMessage(&Quiet);
  StartEngine(QDir::tempPath(), QThread::idealThreadCount(), 1920, 1080);
  // VEXO_BENCH_LOG=1 keeps the alignment's timed log lines.
  MP_UI_SetLogging(qEnvironmentVariableIsSet("VEXO_BENCH_LOG") ? 1 : 0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  PrintTable();
  StopEngine();
  FreeImage_DeInitialise();
  return 0;
}
