// Enlargement quality against bicubic and Lanczos resampling.
//
// Three natural-looking 16-bit pictures are generated (clouds over a
// landscape gradient, lit shapes with soft and hard edges, fine foliage),
// shrunk by 2 and by 4 with an area filter, and enlarged back with MP_SR_Zoom
// (the panel's default quality, grain, sharpening and colour passes neutral)
// and with FreeImage_Rescale (FILTER_BICUBIC, FILTER_LANCZOS3). Printed per
// picture and factor: PSNR over R, G and B (peak 65535) and SSIM of the
// luminance (11 x 11 Gaussian window, sigma 1.5, a border of 2k pixels left
// out for the factor k).
//
// Usage: sr_quality_bench [size] (default 384; the side of the pictures).
#include <FreeImage.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/engine/superresolution/sr_zoom_args.h"
#include "core/taskpool.h"
#include "lifecycle/engine_lifecycle.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint16_t> px;  // RGB48
  uint16_t* at(int x, int y) { return &px[(size_t(y) * w + x) * 3]; }
  const uint16_t* at(int x, int y) const { return &px[(size_t(y) * w + x) * 3]; }
};

// Smooth value noise: bilinear interpolation of a hashed lattice with a
// smoothstep, summed over octaves.
double Lattice(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return double((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}

double ValueNoise(double x, double y, uint32_t seed) {
  const int xi = int(std::floor(x)), yi = int(std::floor(y));
  const double fx = x - xi, fy = y - yi;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
  const double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
  return (a * (1 - sx) + b * sx) * (1 - sy) + (c * (1 - sx) + d * sx) * sy;
}

double Fbm(double x, double y, uint32_t seed, int octaves, double gain) {
  double sum = 0, amp = 0.5, f = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x * f, y * f, seed + uint32_t(o) * 31u);
    norm += amp;
    amp *= gain;
    f *= 2.03;
  }
  return sum / norm;
}

uint16_t To16(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5); }

// Supersampled so that edges are anti-aliased like a camera's.
template <class F>
Picture Render(int w, int h, F colour) {
  Picture p{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double acc[3] = {0, 0, 0};
      for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) {
          double c[3];
          colour((x + (sx + 0.5) / 3.0) / w, (y + (sy + 0.5) / 3.0) / h, c);
          for (int k = 0; k < 3; ++k) acc[k] += c[k] / 9.0;
        }
      for (int k = 0; k < 3; ++k) p.at(x, y)[k] = To16(acc[k]);
    }
  return p;
}

Picture Clouds(int n) {
  return Render(n, n, [](double u, double v, double* c) {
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

Picture Shapes(int n) {
  return Render(n, n, [](double u, double v, double* c) {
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

Picture Foliage(int n) {
  return Render(n, n, [](double u, double v, double* c) {
    const double leaves = Fbm(u * 25, v * 25, 17, 6, 0.65);
    const double veins = std::pow(std::fabs(std::sin((u * 3 + leaves * 2.5) * 9)), 6.0);
    const double light = 0.4 + 0.6 * Fbm(u * 3, v * 3, 23, 3, 0.5);
    c[0] = (0.12 + 0.25 * leaves + 0.2 * veins) * light;
    c[1] = (0.3 + 0.45 * leaves + 0.15 * veins) * light;
    c[2] = (0.08 + 0.15 * leaves) * light;
  });
}

Picture AreaShrink(const Picture& p, int k) {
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

Picture FreeImageRescale(const Picture& p, int w, int h, FREE_IMAGE_FILTER filter) {
  FIBITMAP* src = FreeImage_AllocateT(FIT_RGB16, p.w, p.h);
  for (int y = 0; y < p.h; ++y) {
    auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(src, p.h - 1 - y));
    for (int x = 0; x < p.w; ++x) row[x] = FIRGB16{p.at(x, y)[0], p.at(x, y)[1], p.at(x, y)[2]};
  }
  FIBITMAP* dst = FreeImage_Rescale(src, w, h, filter);
  Picture q{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(dst, h - 1 - y));
    for (int x = 0; x < w; ++x) {
      q.at(x, y)[0] = row[x].red;
      q.at(x, y)[1] = row[x].green;
      q.at(x, y)[2] = row[x].blue;
    }
  }
  FreeImage_Unload(src);
  FreeImage_Unload(dst);
  return q;
}

bool SuperResolution(Picture p, int k, Picture* out) {
  SRZoomArgs a = srtest::ZoomArgs(p.px.data(), p.w, p.h, float(k));
  if (MP_SR_ZoomWith(a) != MP_SUCCESS) return false;
  uint32_t W = 0, H = 0;
  const uint16_t* r = MP_SR_GetResultImage(&W, &H);
  *out = Picture{int(W), int(H), std::vector<uint16_t>(r, r + size_t(W) * H * 3)};
  MP_SR_FreeMemory();
  return true;
}

double Psnr(const Picture& a, const Picture& b, int border) {
  double se = 0;
  size_t n = 0;
  for (int y = border; y < a.h - border; ++y)
    for (int x = border; x < a.w - border; ++x)
      for (int c = 0; c < 3; ++c) {
        const double d = double(a.at(x, y)[c]) - double(b.at(x, y)[c]);
        se += d * d;
        ++n;
      }
  return 10.0 * std::log10(65535.0 * 65535.0 / (se / double(n)));
}

std::vector<double> Luma(const Picture& p) {
  std::vector<double> y(size_t(p.w) * p.h);
  for (int i = 0; i < p.w * p.h; ++i) {
    const uint16_t* q = &p.px[size_t(i) * 3];
    y[size_t(i)] = (0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]) / 65535.0;
  }
  return y;
}

double Ssim(const Picture& a, const Picture& b, int border) {
  const std::vector<double> A = Luma(a), B = Luma(b);
  double g[11], gs = 0;
  for (int i = 0; i < 11; ++i) gs += g[i] = std::exp(-double((i - 5) * (i - 5)) / (2 * 1.5 * 1.5));
  for (double& v : g) v /= gs;
  const double C1 = 0.01 * 0.01, C2 = 0.03 * 0.03;
  const int w = a.w;
  double sum = 0;
  size_t n = 0;
  for (int y = std::max(border, 5); y < a.h - std::max(border, 5); ++y)
    for (int x = std::max(border, 5); x < w - std::max(border, 5); ++x) {
      double ma = 0, mb = 0, saa = 0, sbb = 0, sab = 0;
      for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
          const double wt = g[dy + 5] * g[dx + 5];
          const double va = A[size_t(y + dy) * w + x + dx], vb = B[size_t(y + dy) * w + x + dx];
          ma += wt * va;
          mb += wt * vb;
          saa += wt * va * va;
          sbb += wt * vb * vb;
          sab += wt * va * vb;
        }
      const double va = saa - ma * ma, vb = sbb - mb * mb, cov = sab - ma * mb;
      sum += ((2 * ma * mb + C1) * (2 * cov + C2)) / ((ma * ma + mb * mb + C1) * (va + vb + C2));
      ++n;
    }
  return sum / double(n);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int size = argc > 1 ? std::max(64, std::atoi(argv[1])) : 384;
  MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  FreeImage_Initialise(FALSE);
  struct Named {
    const char* name;
    Picture pic;
  };
  const Named pictures[] = {{"clouds", Clouds(size)}, {"shapes", Shapes(size)}, {"foliage", Foliage(size)}};
  std::printf("%-8s %-3s | %-17s | %-17s | %-17s\n", "picture", "k", "MP_SR_Zoom", "bicubic", "Lanczos3");
  std::printf("%-8s %-3s | %8s %8s | %8s %8s | %8s %8s\n", "", "", "PSNR dB", "SSIM", "PSNR dB", "SSIM", "PSNR dB",
              "SSIM");
  double total[3][2] = {};
  int rows = 0;
  for (const Named& p : pictures)
    for (int k : {2, 4}) {
      const Picture small = AreaShrink(p.pic, k);
      const Picture truth = [&] {
        Picture t{small.w * k, small.h * k, {}};
        t.px.resize(size_t(t.w) * t.h * 3);
        for (int y = 0; y < t.h; ++y)
          for (int x = 0; x < t.w; ++x)
            for (int c = 0; c < 3; ++c) t.at(x, y)[c] = p.pic.at(x, y)[c];
        return t;
      }();
      Picture sr;
      if (!SuperResolution(small, k, &sr) || sr.w != truth.w || sr.h != truth.h) {
        std::printf("%-8s %-3d | render failed\n", p.name, k);
        continue;
      }
      const Picture cubic = FreeImageRescale(small, truth.w, truth.h, FILTER_BICUBIC);
      const Picture lanczos = FreeImageRescale(small, truth.w, truth.h, FILTER_LANCZOS3);
      const Picture* outs[3] = {&sr, &cubic, &lanczos};
      std::printf("%-8s %-3d |", p.name, k);
      for (int i = 0; i < 3; ++i) {
        const double ps = Psnr(*outs[i], truth, 2 * k), ss = Ssim(*outs[i], truth, 2 * k);
        total[i][0] += ps;
        total[i][1] += ss;
        std::printf(" %8.3f %8.5f |", ps, ss);
      }
      std::printf("\n");
      ++rows;
    }
  if (rows > 0) {
    std::printf("%-12s |", "mean");
    for (auto& t : total) std::printf(" %8.3f %8.5f |", t[0] / rows, t[1] / rows);
    std::printf("\n");
  }
  FreeImage_DeInitialise();
  MP_UI_ReleaseEngine();
  return 0;
}
