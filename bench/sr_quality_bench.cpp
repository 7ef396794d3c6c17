// Enlargement quality, geometry and stage consistency against bicubic and
// Lanczos resampling, and the render's time and memory on a photo-sized
// picture.
//
// Test pictures: the photo-like pictures of sr_photo_pictures.h (a scene
// with sky, clouds, grass, foliage, a building with hard-edged windows and
// lit discs, plus three studies), shrunk by 2 and by 4 with an area filter
// and enlarged back. Peers: OpenCV's resize with INTER_CUBIC and
// INTER_LANCZOS4 when OpenCV is installed, else FreeImage_Rescale
// (FILTER_BICUBIC, FILTER_LANCZOS3).
//
// Modes:
//   sr_quality_bench [size]        per picture and factor: PSNR (R, G, B,
//       peak 65535) and SSIM (luminance, 11 x 11 Gaussian, sigma 1.5) against
//       the original, a border of 2k pixels left out; "back": PSNR of the
//       result shrunk again by k against the input (does the enlargement keep
//       the picture it enlarges); the best shift (-1 .. 1 output pixels,
//       quarter steps) of flat and of textured regions; the colour fringe of a
//       white-on-orange edge.
//   sr_quality_bench shifts [size] the same shifts below the quarter step
//       (a quadratic fit of the error around zero shift), for the render and
//       the peers: what the peers show is the picture's own bias.
//   sr_quality_bench stages [size] the "back" consistency after every stage
//       boundary of the render, for the defaults and with the optional
//       stages turned on.
//   sr_quality_bench lattice        fine random texture at x4: the spectrum's
//       peak at the diagonal period 4 against its neighbours, next to Lanczos4
//   sr_quality_bench photos [name] the real photographs of sr_photos.h
//       (scripts/setup-bench installs them), shrunk by 2 and 4: per stage of
//       the render at the engine's defaults and with the panel's first
//       settings switched on stage by stage (deblur, overdrive, masked grain),
//       next to Lanczos4: PSNR, the edge colour error (mean |dCb|, |dCr| within
//       3 px of the strongest 5 % of edges), the fine-band energy against the
//       truth's, the mean error per channel (a global colour shift) and the
//       sub-step shift of the textured regions.
//   sr_quality_bench time [w h [n]] one cold and one warm render x2 of a
//       photo-like w x h picture (default 3000 x 2000) at the defaults on all
//       engine threads: seconds, processor seconds, peak resident memory, the
//       step timers' table, OpenCV's Lanczos4 x2 of the same picture, and
//       the memory the process still holds after n renders (default 20).
#ifdef VEXO_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#else
#include <FreeImage.h>
#endif

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../tests/engine/superresolution/sr_photo_pictures.h"
#include "../tests/engine/superresolution/sr_zoom_args.h"
#include "bench_support.h"
#include "sr_photos.h"
#include "core/taskpool.h"
#include "lifecycle/engine_lifecycle.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_timing.h"

namespace {

using srtest::Picture;

#ifdef VEXO_HAVE_OPENCV
constexpr const char* kPeerNames[2] = {"bicubic", "Lanczos4"};
Picture Peer(const Picture& p, int w, int h, int which) {
  cv::Mat src(p.h, p.w, CV_16UC3, const_cast<uint16_t*>(p.px.data()));
  cv::Mat dst;
  cv::resize(src, dst, cv::Size(w, h), 0, 0, which == 0 ? cv::INTER_CUBIC : cv::INTER_LANCZOS4);
  Picture q{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
  for (int y = 0; y < h; ++y) std::memcpy(q.at(0, y), dst.ptr<uint16_t>(y), size_t(w) * 6);
  return q;
}
#else
constexpr const char* kPeerNames[2] = {"bicubic", "Lanczos3"};
Picture Peer(const Picture& p, int w, int h, int which) {
  FIBITMAP* src = FreeImage_AllocateT(FIT_RGB16, p.w, p.h);
  for (int y = 0; y < p.h; ++y) {
    auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(src, p.h - 1 - y));
    for (int x = 0; x < p.w; ++x) row[x] = FIRGB16{p.at(x, y)[0], p.at(x, y)[1], p.at(x, y)[2]};
  }
  FIBITMAP* dst = FreeImage_Rescale(src, w, h, which == 0 ? FILTER_BICUBIC : FILTER_LANCZOS3);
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
#endif

bool Enlarge(const SRZoomArgs& args, Picture* out) {
  if (MP_SR_ZoomWith(args) != MP_SUCCESS) return false;
  uint32_t W = 0, H = 0;
  const uint16_t* r = MP_SR_GetResultImage(&W, &H);
  *out = Picture{int(W), int(H), std::vector<uint16_t>(r, r + size_t(W) * H * 3)};
  MP_SR_FreeMemory();
  return true;
}

bool Enlarge(Picture p, int k, Picture* out) {
  return Enlarge(srtest::ZoomArgs(p.px.data(), p.w, p.h, float(k)), out);
}

std::vector<double> Luma(const Picture& p) {
  std::vector<double> y(size_t(p.w) * p.h);
  for (size_t i = 0; i < y.size(); ++i) {
    const uint16_t* q = &p.px[i * 3];
    y[i] = (0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]) / 65535.0;
  }
  return y;
}

double Ssim(const Picture& a, const Picture& b, int border) {
  const std::vector<double> A = Luma(a), B = Luma(b);
  double g[11], gs = 0;
  for (int i = 0; i < 11; ++i) gs += g[i] = std::exp(-double((i - 5) * (i - 5)) / (2 * 1.5 * 1.5));
  for (double& v : g) v /= gs;
  const double C1 = 0.01 * 0.01, C2 = 0.03 * 0.03;
  const int w = a.w, m = std::max(border, 5);
  double sum = 0;
  size_t n = 0;
  for (int y = m; y < a.h - m; ++y)
    for (int x = m; x < w - m; ++x) {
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

// PSNR of `out` shrunk back to the input's size against the input.
double Back(const Picture& out, const Picture& in) {
  if (out.w % in.w != 0 || out.w / in.w != out.h / in.h) return 0.0;
  const int k = out.w / in.w;
  return srtest::Psnr(k == 1 ? out : srtest::AreaShrink(out, k), in, 2);
}

// Best shifts of the flat and of the textured quarter of the truth's pixels.
void Shifts(const Picture& out, const Picture& truth, int k, srtest::Shift* flat, srtest::Shift* textured) {
  const std::vector<double> dev = srtest::LocalDeviation(truth, 2);
  std::vector<double> sorted(dev);
  std::sort(sorted.begin(), sorted.end());
  // Flat: the second quarter (smooth, but with gradients that fix a shift);
  // textured: the top quarter.
  const double lo = sorted[sorted.size() / 4], mid = sorted[sorted.size() / 2], hi = sorted[sorted.size() * 3 / 4];
  const int border = 4 * k;
  *flat = srtest::BestShift(out, truth, border, [&](int x, int y) {
    const double d = dev[size_t(y) * truth.w + x];
    return d >= lo && d <= mid;
  });
  *textured =
      srtest::BestShift(out, truth, border, [&](int x, int y) { return dev[size_t(y) * truth.w + x] >= hi; });
}

// A sharp white-on-orange edge (a white disc on orange), anti-aliased.
Picture EdgePicture(int n) {
  return srtest::Render(n, n, 4, [](double u, double v, double, double* c) {
    const bool white = std::hypot(u - 0.5, v - 0.5) < 0.3;
    c[0] = white ? 0.97 : 0.92;
    c[1] = white ? 0.97 : 0.45;
    c[2] = white ? 0.95 : 0.08;
  });
}

// Colour fringe: the largest deviation of the red share r / (r + g + b)
// (and the blue share) from the truth's, over the pixels within four output
// pixels of the edge, in percent.
double Fringe(const Picture& out, const Picture& truth) {
  double worst = 0;
  for (int y = 8; y < out.h - 8; ++y)
    for (int x = 8; x < out.w - 8; ++x) {
      const uint16_t* o = out.at(x, y);
      const uint16_t* t = truth.at(x, y);
      const double so = double(o[0]) + o[1] + o[2] + 1, st = double(t[0]) + t[1] + t[2] + 1;
      worst = std::max(worst, std::fabs(o[0] / so - t[0] / st));
      worst = std::max(worst, std::fabs(o[2] / so - t[2] / st));
    }
  return 100.0 * worst;
}

int Quality(int size) {
  struct Named {
    const char* name;
    Picture pic;
  };
  const Named pictures[] = {{"scene", srtest::Scene(size * 4 / 3, size, 3)},
                            {"clouds", srtest::Clouds(size)},
                            {"shapes", srtest::Shapes(size)},
                            {"foliage", srtest::Foliage(size)}};
  std::printf("%-8s %-2s | %-43s | %-43s | %-43s\n", "picture", "k", "MP_SR_Zoom", kPeerNames[0], kPeerNames[1]);
  std::printf("%-11s |", "");
  for (int i = 0; i < 3; ++i) std::printf(" %7s %7s %7s %19s |", "PSNR", "SSIM", "back", "shift flat/textured");
  std::printf("\n");
  double total[3][3] = {};
  int rows = 0;
  for (const Named& p : pictures)
    for (int k : {2, 4}) {
      const Picture small = srtest::AreaShrink(p.pic, k);
      const Picture truth = srtest::Crop(p.pic, small.w * k, small.h * k);
      Picture outs[3];
      if (!Enlarge(small, k, &outs[0]) || outs[0].w != truth.w || outs[0].h != truth.h) {
        std::printf("%-8s %-2d | render failed\n", p.name, k);
        continue;
      }
      outs[1] = Peer(small, truth.w, truth.h, 0);
      outs[2] = Peer(small, truth.w, truth.h, 1);
      srtest::Shift flat, textured;
      std::printf("%-8s %-2d |", p.name, k);
      for (int i = 0; i < 3; ++i) {
        const double ps = srtest::Psnr(outs[i], truth, 2 * k), ss = Ssim(outs[i], truth, 2 * k);
        const double back = Back(outs[i], small);
        total[i][0] += ps;
        total[i][1] += ss;
        total[i][2] += back;
        std::printf(" %7.3f %7.5f %7.3f", ps, ss, back);
        Shifts(outs[i], truth, k, &flat, &textured);
        std::printf("   %+.2f%+.2f/%+.2f%+.2f |", flat.dx, flat.dy, textured.dx, textured.dy);
      }
      std::printf("\n");
      ++rows;
    }
  if (rows > 0) {
    std::printf("%-11s |", "mean");
    for (int i = 0; i < 3; ++i) {
      std::printf(" %7.3f %7.5f %7.3f", total[i][0] / rows, total[i][1] / rows, total[i][2] / rows);
      std::printf(" %19s |", "");
    }
    std::printf("\n");
  }
  // Colour fringe along a sharp white-on-orange edge.
  const Picture edge = EdgePicture(size);
  std::printf("\nwhite-on-orange edge, largest channel-share error near the edge (%%):\n");
  for (int k : {2, 4}) {
    const Picture small = srtest::AreaShrink(edge, k);
    const Picture truth = srtest::Crop(edge, small.w * k, small.h * k);
    Picture sr;
    if (!Enlarge(small, k, &sr)) continue;
    std::printf("  x%d: MP_SR_Zoom %6.2f  %s %6.2f  %s %6.2f\n", k, Fringe(sr, truth), kPeerNames[0],
                Fringe(Peer(small, truth.w, truth.h, 0), truth), kPeerNames[1],
                Fringe(Peer(small, truth.w, truth.h, 1), truth));
  }
  return 0;
}

// ---- Sub-step shifts ----

// The shift of `out` against the truth below the quarter step: the squared
// error at shifts of -1/8, 0 and 1/8 output pixel on both axes, fitted by a
// quadratic surface whose minimum is returned. Flat: the second quarter of the
// truth's local deviation; textured: the top quarter, as in Shifts().
void FineShift(const Picture& out, const Picture& truth, int k, bool textured, double* fx, double* fy) {
  const std::vector<double> dev = srtest::LocalDeviation(truth, 2);
  std::vector<double> sorted(dev);
  std::sort(sorted.begin(), sorted.end());
  const double lo = sorted[sorted.size() / 4], mid = sorted[sorted.size() / 2], hi = sorted[sorted.size() * 3 / 4];
  const srtest::Shift s =
      srtest::FineShift(srtest::SmoothLuma(out), srtest::SmoothLuma(truth), 4 * k, [&](int x, int y) {
        const double d0 = dev[size_t(y) * truth.w + x];
        return textured ? d0 >= hi : (d0 >= lo && d0 <= mid);
      });
  *fx = s.dx;
  *fy = s.dy;
}

int FineShifts(int size) {
  struct Named {
    const char* name;
    Picture pic;
  };
  const Named pictures[] = {{"scene", srtest::Scene(size * 4 / 3, size, 3)},
                            {"clouds", srtest::Clouds(size)},
                            {"shapes", srtest::Shapes(size)},
                            {"foliage", srtest::Foliage(size)}};
  for (const Named& p : pictures)
    for (int k : {2, 4}) {
      const Picture small = srtest::AreaShrink(p.pic, k);
      const Picture truth = srtest::Crop(p.pic, small.w * k, small.h * k);
      Picture outs[3];
      Enlarge(small, k, &outs[0]);
      outs[1] = Peer(small, truth.w, truth.h, 0);
      outs[2] = Peer(small, truth.w, truth.h, 1);
      if (&p == pictures && k == 2)
        std::printf("flat x/y / textured x/y, output pixels: %s | %s | %s\n", "MP_SR_Zoom", kPeerNames[0],
                    kPeerNames[1]);
      std::printf("%-8s x%d", p.name, k);
      for (int i = 0; i < 3; ++i) {
        double a = 0, b = 0, c = 0, d = 0;
        FineShift(outs[i], truth, k, false, &a, &b);
        FineShift(outs[i], truth, k, true, &c, &d);
        std::printf(" | %+.3f %+.3f / %+.3f %+.3f", a, b, c, d);
      }
      std::printf("\n");
    }
  return 0;
}

// ---- Stage consistency ----

struct StageLog {
  const Picture* input = nullptr;
  const Picture* truth = nullptr;
  std::vector<std::string> lines;
};

void OnStage(void* user, const char* stage, const uint16_t* image, int w, int h) {
  StageLog& log = *static_cast<StageLog*>(user);
  const Picture out{w, h, std::vector<uint16_t>(image, image + size_t(w) * h * 3)};
  char line[160];
  if (w % log.input->w == 0 && h % log.input->h == 0 && w / log.input->w == h / log.input->h) {
    const double fringe = w == log.truth->w ? Fringe(out, *log.truth) : -1.0;
    std::snprintf(line, sizeof line, "  %-30s %5dx%-5d back %7.3f dB", stage, w, h, Back(out, *log.input));
    std::string s = line;
    if (fringe >= 0) {
      srtest::Shift flat, textured;
      Shifts(out, *log.truth, w / log.input->w, &flat, &textured);
      std::snprintf(line, sizeof line, "  PSNR %7.3f dB  fringe %6.2f %%  shift %+.2f%+.2f/%+.2f%+.2f",
                    srtest::Psnr(out, *log.truth, 8), fringe, flat.dx, flat.dy, textured.dx, textured.dy);
      s += line;
    }
    log.lines.push_back(s);
  } else {
    std::snprintf(line, sizeof line, "  %-30s %5dx%-5d (not an integer factor)", stage, w, h);
    log.lines.push_back(line);
  }
}

int Stages(int size) {
  const Picture scene = srtest::Scene(size * 4 / 3, size, 3);
  const Picture edge = EdgePicture(size);
  struct Config {
    const char* name;
    void (*set)(SRZoomArgs&);
  };
  const Config configs[] = {
      {"defaults", [](SRZoomArgs&) {}},
      {"symmetry passes and stack (symalias 2, qualityalias 1)",
       [](SRZoomArgs& a) {
         a.symalias = 2;
         a.qualityalias = 1;
       }},
      {"single-curve gamma passes (gammaaliasps 1, gammaalias 4)",
       [](SRZoomArgs& a) {
         a.gammaaliasps = 1;
         a.gammaalias = 4;
       }},
      {"enhancement passes (contrast 0.3, artifacts 0.2)",
       [](SRZoomArgs& a) {
         a.contrast = 0.3f;
         a.artifacts = 0.2f;
       }},
      {"sharpening (sharpen 0.5, overdrive 1, local 1)",
       [](SRZoomArgs& a) {
         a.sharpen = 0.5f;
         a.sharpenodrv = 1;
         a.sharpenlocal = 1;
       }},
      {"grain 0.3", [](SRZoomArgs& a) { a.grain = 0.3f; }},
      {"colornorm 0 (normalised against each doubling's input)", [](SRZoomArgs& a) { a.colornorm = 0; }},
  };
  for (const auto& [pname, pic] : {std::pair<const char*, const Picture*>{"scene", &scene}, {"edge", &edge}})
    for (int k : {2, 4}) {
      const Picture small = srtest::AreaShrink(*pic, k);
      const Picture truth = srtest::Crop(*pic, small.w * k, small.h * k);
      for (const Config& c : configs) {
        if (std::strcmp(pname, "edge") == 0 && c.set != configs[0].set && k == 2) continue;
        Picture in = small;
        SRZoomArgs a = srtest::ZoomArgs(in.px.data(), in.w, in.h, float(k));
        c.set(a);
        StageLog log;
        log.input = &small;
        log.truth = &truth;
        MP_SR_SetStageObserver(&OnStage, &log);
        Picture out;
        const bool ok = Enlarge(a, &out);
        MP_SR_SetStageObserver(nullptr, nullptr);
        std::printf("%s x%d, %s%s\n", pname, k, c.name, ok ? "" : " (render failed)");
        for (const std::string& l : log.lines) std::printf("%s\n", l.c_str());
      }
      std::printf("  peers: %s back %.3f dB, %s back %.3f dB\n\n", kPeerNames[0],
                  Back(Peer(small, truth.w, truth.h, 0), small), kPeerNames[1],
                  Back(Peer(small, truth.w, truth.h, 1), small));
    }
  return 0;
}

// ---- Real photographs: where each decibel goes ----

// BT.601 chroma of an RGB48 pixel, in 8-bit units.
void Chroma(const uint16_t* q, double* cb, double* cr) {
  const double r = q[0] / 257.0, g = q[1] / 257.0, b = q[2] / 257.0;
  *cb = -0.168736 * r - 0.331264 * g + 0.5 * b;
  *cr = 0.5 * r - 0.418688 * g - 0.081312 * b;
}

// The pixels within 3 pixels (Chebyshev) of the strongest 5 % of the truth's
// luminance edges (Sobel magnitude), away from the border.
std::vector<uint8_t> EdgeMask(const Picture& truth, int border) {
  const int w = truth.w, h = truth.h;
  const std::vector<double> Y = Luma(truth);
  std::vector<double> g(size_t(w) * h, 0.0);
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      auto L = [&](int dx, int dy) { return Y[size_t(y + dy) * w + x + dx]; };
      const double gx = L(1, -1) + 2 * L(1, 0) + L(1, 1) - L(-1, -1) - 2 * L(-1, 0) - L(-1, 1);
      const double gy = L(-1, 1) + 2 * L(0, 1) + L(1, 1) - L(-1, -1) - 2 * L(0, -1) - L(1, -1);
      g[size_t(y) * w + x] = std::hypot(gx, gy);
    }
  std::vector<double> sorted(g);
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() * 95 / 100, sorted.end());
  const double thr = sorted[sorted.size() * 95 / 100];
  std::vector<uint8_t> m(size_t(w) * h, 0);
  for (int y = border; y < h - border; ++y)
    for (int x = border; x < w - border; ++x) {
      if (!(g[size_t(y) * w + x] > thr)) continue;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
          const int yy = y + dy, xx = x + dx;
          if (yy >= border && yy < h - border && xx >= border && xx < w - border) m[size_t(yy) * w + xx] = 1;
        }
    }
  return m;
}

// Mean |dCb| and |dCr| (their average, 8-bit units) over the edge mask.
double EdgeColourError(const Picture& out, const Picture& truth, const std::vector<uint8_t>& mask) {
  double s = 0;
  size_t n = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (!mask[i]) continue;
    double cb0, cr0, cb1, cr1;
    Chroma(&out.px[i * 3], &cb0, &cr0);
    Chroma(&truth.px[i * 3], &cb1, &cr1);
    s += 0.5 * (std::fabs(cb0 - cb1) + std::fabs(cr0 - cr1));
    ++n;
  }
  return n ? s / double(n) : 0.0;
}

// Energy of the luminance's finest band (the picture minus its Gaussian of
// sigma 1) in percent of the truth's.
double FineBand(const Picture& out, const Picture& truth, int border) {
  auto energy = [border](const Picture& p) {
    const srtest::Plane s = srtest::SmoothLuma(p);
    double e = 0;
    for (int y = border; y < p.h - border; ++y)
      for (int x = border; x < p.w - border; ++x) {
        const uint16_t* q = p.at(x, y);
        const double d = 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2] - s.at(x, y);
        e += d * d;
      }
    return e;
  };
  const double t = energy(truth);
  return t > 0 ? 100.0 * energy(out) / t : 0.0;
}

struct PhotoRow {
  std::string stage;
  int w = 0, h = 0;
  double psnr = 0, ece = 0, fine = 0, mean[3] = {0, 0, 0}, sx = 0, sy = 0;
};

PhotoRow Measure(const std::string& stage, const Picture& out, const Picture& truth, int k) {
  PhotoRow r;
  r.stage = stage;
  r.w = out.w;
  r.h = out.h;
  const int border = std::max(4, 2 * k);
  r.psnr = srtest::Psnr(out, truth, border);
  r.ece = EdgeColourError(out, truth, EdgeMask(truth, border));
  r.fine = FineBand(out, truth, border);
  size_t n = 0;
  for (int y = border; y < out.h - border; ++y)
    for (int x = border; x < out.w - border; ++x, ++n)
      for (int c = 0; c < 3; ++c) r.mean[c] += double(out.at(x, y)[c]) - double(truth.at(x, y)[c]);
  for (double& m : r.mean) m /= double(n ? n : 1);
  FineShift(out, truth, std::max(1, k), true, &r.sx, &r.sy);
  return r;
}

void PrintRow(const PhotoRow& r) {
  std::printf("  %-28s %4dx%-4d %7.3f %6.2f %6.1f %+7.1f %+7.1f %+7.1f %+6.3f %+6.3f\n", r.stage.c_str(), r.w, r.h,
              r.psnr, r.ece, r.fine, r.mean[0], r.mean[1], r.mean[2], r.sx, r.sy);
}

struct PhotoLog {
  const Picture* truth = nullptr;  // at the output size
  int k = 1;
  std::vector<PhotoRow> rows;
};

// Every stage image whose size divides the truth's by a power of two is
// measured against the truth shrunk to its size (the input of a doubling
// against the input, a first doubling of x4 against the truth shrunk by 2).
void OnPhotoStage(void* user, const char* stage, const uint16_t* image, int w, int h) {
  PhotoLog& log = *static_cast<PhotoLog*>(user);
  if (w <= 0 || log.truth->w % w != 0 || log.truth->w / w != log.truth->h / h) return;
  const int f = log.truth->w / w;
  const Picture out{w, h, std::vector<uint16_t>(image, image + size_t(w) * h * 3)};
  const Picture t = f == 1 ? *log.truth : srtest::AreaShrink(*log.truth, f);
  log.rows.push_back(Measure(std::string(stage) + " (/" + std::to_string(f) + ")", out, t, log.k / f));
}

// The colour normalisation's own share of a colour shift: the truth's own
// brightness (channel sum) given the colour direction of the doubling's
// source as the normalisation samples it (3 : 1 taps a quarter pixel in, per
// axis), without and with the cap at 65535 per channel; the mean R G B error
// of both and the share of pixels the cap cuts.
void NormalisationBias(const Picture& small, const Picture& truth, int k) {
  if (k != 2) return;
  double e[2][3] = {}, capped = 0;
  size_t n = 0;
  auto tap = [](int X, int N, int* a, int* b) {
    *a = X >> 1;
    *b = std::clamp((X & 1) ? *a + 1 : *a - 1, 0, N - 1);
  };
  for (int y = 0; y < truth.h; ++y)
    for (int x = 0; x < truth.w; ++x, ++n) {
      int xa, xb, ya, yb;
      tap(x, small.w, &xa, &xb);
      tap(y, small.h, &ya, &yb);
      double sv[3], q = 0;
      for (int c = 0; c < 3; ++c) {
        sv[c] = (9.0 * small.at(xa, ya)[c] + 3.0 * small.at(xb, ya)[c] + 3.0 * small.at(xa, yb)[c] +
                 small.at(xb, yb)[c]) /
                16.0;
        q += sv[c];
      }
      const uint16_t* t = truth.at(x, y);
      const double T = double(t[0]) + t[1] + t[2];
      bool cut = false;
      for (int c = 0; c < 3; ++c) {
        const double v = q > 0 ? T * sv[c] / q : 0.0;
        e[0][c] += v - t[c];
        e[1][c] += std::floor(std::min(v, 65535.0)) - t[c];
        cut = cut || v > 65535.0;
      }
      capped += cut ? 1 : 0;
    }
  std::printf(
      "  colour normalisation of the truth's brightness: mean R G B error %+.1f %+.1f %+.1f uncapped, "
      "%+.1f %+.1f %+.1f capped and truncated (%.2f %% of pixels capped)\n",
      e[0][0] / n, e[0][1] / n, e[0][2] / n, e[1][0] / n, e[1][1] / n, e[1][2] / n, 100.0 * capped / n);
}

// The engine's defaults and the stages of the panel's first settings
// (sharpen 0.35, overdrive 1, masked grain 0.25) switched on one by one.
struct PhotoConfig {
  const char* name;
  float sharpen;
  int overdrive;
  float maskedgrain;
};
constexpr PhotoConfig kPhotoConfigs[] = {
    {"engine defaults", 0.0f, 0, 0.0f},
    {"+ deblur (sharpen 0.35)", 0.35f, 0, 0.0f},
    {"+ overdrive 1", 0.35f, 1, 0.0f},
    {"panel's first settings (+ masked grain 0.25)", 0.35f, 1, 0.25f},
};

int PhotoStages(const std::string& only) {
  const std::vector<srphotos::Named>& photos = srphotos::Photos();
  if (photos.empty()) {
    std::printf(
        "no photographs installed (scripts/setup-bench installs python3-skimage and "
        "python-matplotlib-data)\n");
    return 1;
  }
  std::printf(
      "columns: stage, size, PSNR dB, edge colour error (mean |dCb|,|dCr| within 3 px of the strongest 5 %% "
      "of edges, 8-bit units), fine-band energy %% of the truth's, mean R G B error (of 65535), shift x y "
      "(textured, output px)\n\n");
  // Means over the photographs per factor and configuration: PSNR, edge colour error.
  std::map<std::string, std::vector<double>> means;
  for (const srphotos::Named& p : photos) {
    if (!only.empty() && p.name != only) continue;
    for (int k : {2, 4}) {
      const Picture small = srtest::AreaShrink(p.pic, k);
      const Picture truth = srtest::Crop(p.pic, small.w * k, small.h * k);
      std::printf("%s %dx%d, x%d\n", p.name.c_str(), truth.w, truth.h, k);
      const PhotoRow lz = Measure(kPeerNames[1], Peer(small, truth.w, truth.h, 1), truth, k);
      PrintRow(lz);
      NormalisationBias(small, truth, k);
      auto& lm = means[std::string("x") + std::to_string(k) + " " + kPeerNames[1]];
      lm.push_back(lz.psnr);
      lm.push_back(lz.ece);
      for (const PhotoConfig& c : kPhotoConfigs) {
        Picture in = small;
        SRZoomArgs a = srtest::ZoomArgs(in.px.data(), in.w, in.h, float(k));
        a.sharpen = c.sharpen;
        a.sharpenodrv = c.overdrive;
        a.maskedgrain = c.maskedgrain;
        PhotoLog log;
        log.truth = &truth;
        log.k = k;
        MP_SR_SetStageObserver(&OnPhotoStage, &log);
        Picture out;
        const bool ok = Enlarge(a, &out);
        MP_SR_SetStageObserver(nullptr, nullptr);
        std::printf(" %s%s\n", c.name, ok ? "" : " (render failed)");
        for (const PhotoRow& r : log.rows) PrintRow(r);
        if (ok && out.w == truth.w) {
          const PhotoRow f = Measure("final", out, truth, k);
          auto& m = means[std::string("x") + std::to_string(k) + " " + c.name];
          m.push_back(f.psnr);
          m.push_back(f.ece);
        }
      }
      std::printf("\n");
    }
  }
  // A level the render loses or gains: flat and gently graded pictures
  // enlarged at the defaults, the mean error per channel against the
  // picture's own level (an exact enlargement keeps it).
  for (int k : {2, 4}) {
    const Picture ramp = srtest::Render(256, 192, 2, [](double u, double v, double, double* c) {
      c[0] = 0.2 + 0.6 * u;
      c[1] = 0.45 + 0.1 * v;
      c[2] = 0.7 - 0.4 * u * v;
    });
    const Picture small = srtest::AreaShrink(ramp, k);
    Picture out;
    if (!Enlarge(small, k, &out)) continue;
    const PhotoRow r = Measure("graded picture", out, srtest::Crop(ramp, out.w, out.h), k);
    std::printf("graded picture x%d: mean R G B error %+.1f %+.1f %+.1f (of 65535), PSNR %.2f dB\n", k, r.mean[0],
                r.mean[1], r.mean[2], r.psnr);
  }
  std::printf("means over the photographs (PSNR dB, edge colour error):\n");
  for (const auto& [name, v] : means) {
    double ps = 0, ec = 0;
    for (size_t i = 0; i + 1 < v.size(); i += 2) ps += v[i], ec += v[i + 1];
    const double n = double(v.size() / 2);
    std::printf("  %-52s %7.3f %6.3f\n", name.c_str(), ps / n, ec / n);
  }
  return 0;
}

// ---- Time and memory ----

double Seconds(const std::chrono::steady_clock::time_point& t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Processor time of the whole process (all threads): less dependent on the
// machine's other load than the wall-clock time.
double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

int Time(int w, int h, int heldRenders) {
  const auto g0 = std::chrono::steady_clock::now();
  Picture pic = srtest::Scene(w, h, 1);
  std::printf("photo-like %dx%d made in %.1f s; %d engine threads\n", w, h, Seconds(g0),
              MP_UI_GetIdealThreadCount());
  const double held0 = bench::StatusMiB("VmRSS:");
  for (int round = 0; round < 2; ++round) {
    SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), w, h, 2.0f);
    if (round == 0) {
      MP_SR_FreeMemory();
      MP_SR_FreePatchCache();
    }
    const double base = bench::StatusMiB("VmRSS:");
    bench::ResetPeakRss();
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ProcessorSeconds();
    const int rc = MP_SR_ZoomWith(a);
    const double s = Seconds(t0), cpu = ProcessorSeconds() - c0;
    const double peak = bench::StatusMiB("VmHWM:") - base;
    std::printf(
        "%s render x2: %.3f s (rc %d), processor time %.3f s on all threads, peak %.0f MiB above %.0f MiB\n",
        round == 0 ? "cold" : "warm", s, rc, cpu, peak, base);
    std::printf("%s", MP_SR_FormatTimingTable().c_str());
  }
  MP_SR_FreeMemory();
#ifdef VEXO_HAVE_OPENCV
  {
    const auto t0 = std::chrono::steady_clock::now();
    const Picture l = Peer(pic, 2 * w, 2 * h, 1);
    std::printf("OpenCV Lanczos4 x2: %.3f s\n", Seconds(t0));
  }
#endif
  // Memory held after 20 renders, each followed by the release that saving does.
  if (heldRenders < 1) return 0;
  for (int i = 0; i < heldRenders; ++i) {
    SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), w, h, i % 2 ? 2.0f : 1.5f);
    MP_SR_ZoomWith(a);
    MP_SR_FreeMemory();
  }
  const double held = bench::StatusMiB("VmRSS:");
  MP_SR_FreePatchCache();
  std::printf(
      "held after %d renders and releases: %.0f MiB, %.0f MiB without the patch cache (before the first "
      "render %.0f MiB)\n",
      heldRenders, held, bench::StatusMiB("VmRSS:"), held0);
  return 0;
}

// --- lattice: the strength of a period-4 lattice on fine random texture ---

// Power of the Hann-windowed luma's spectrum at (u, v) cycles per picture,
// for an n x n picture; each wanted u gets one pass over the rows.
class CSpectrum {
 public:
  explicit CSpectrum(const Picture& p) : m_n(p.w), m_y(Luma(p)) {
    double mean = 0;
    for (double v : m_y) mean += v;
    mean /= double(m_y.size());
    m_w.resize(size_t(m_n));
    for (int i = 0; i < m_n; ++i) m_w[size_t(i)] = 0.5 - 0.5 * std::cos(2 * M_PI * (i + 0.5) / m_n);
    for (int y = 0; y < m_n; ++y)
      for (int x = 0; x < m_n; ++x)
        m_y[size_t(y) * m_n + x] = (m_y[size_t(y) * m_n + x] - mean) * m_w[size_t(x)] * m_w[size_t(y)];
  }
  double power(int u, int v) {
    u = ((u % m_n) + m_n) % m_n;
    v = ((v % m_n) + m_n) % m_n;
    std::vector<std::pair<double, double>>& row = m_rows[u];
    if (row.empty()) {  // the transform along x at u, for every row
      row.resize(size_t(m_n));
      for (int y = 0; y < m_n; ++y) {
        double re = 0, im = 0;
        for (int x = 0; x < m_n; ++x) {
          const double a = -2 * M_PI * double(u) * x / m_n, s = m_y[size_t(y) * m_n + x];
          re += s * std::cos(a);
          im += s * std::sin(a);
        }
        row[size_t(y)] = {re, im};
      }
    }
    double re = 0, im = 0;
    for (int y = 0; y < m_n; ++y) {
      const double a = -2 * M_PI * double(v) * y / m_n, c = std::cos(a), s = std::sin(a);
      re += row[size_t(y)].first * c - row[size_t(y)].second * s;
      im += row[size_t(y)].first * s + row[size_t(y)].second * c;
    }
    return re * re + im * im;
  }
  // The mean power of the 3 x 3 bins at (u, v) (the window spreads a
  // lattice's line over them) against the mean of the bins 3 to 6 away, in
  // dB: about 0 on a smooth spectrum, above it for a lattice.
  double peakDb(int u, int v) {
    double core = 0, ring = 0;
    int cores = 0, rings = 0;
    for (int dv = -6; dv <= 6; ++dv)
      for (int du = -6; du <= 6; ++du) {
        const int d = std::max(std::abs(du), std::abs(dv));
        if (d <= 1) core += power(u + du, v + dv), ++cores;
        else if (d >= 3) ring += power(u + du, v + dv), ++rings;
      }
    return 10 * std::log10(std::max(core / cores, 1e-30) / std::max(ring / rings, 1e-30));
  }
  int n() const { return m_n; }

 private:
  int m_n;
  std::vector<double> m_y, m_w;
  std::map<int, std::vector<std::pair<double, double>>> m_rows;
};

struct LatticeScore {
  double diagonal4, axis4, diagonal2;
};

LatticeScore ScoreLattice(const Picture& p) {
  CSpectrum s(p);
  const int q = s.n() / 4, h = s.n() / 2;
  return {(s.peakDb(q, q) + s.peakDb(q, -q)) / 2, (s.peakDb(q, 0) + s.peakDb(0, q)) / 2, s.peakDb(h, h)};
}

Picture CropAt(const Picture& p, int x0, int y0, int n) {
  Picture q{n, n, std::vector<uint16_t>(size_t(n) * n * 3)};
  for (int y = 0; y < n; ++y) std::copy(p.at(x0, y0 + y), p.at(x0, y0 + y) + size_t(n) * 3, q.at(0, y));
  return q;
}

// The n x n window (on a 32-pixel grid) with the most fine detail: the
// largest mean squared Laplacian of the luma.
Picture MostTextured(const Picture& p, int n) {
  const std::vector<double> y = Luma(p);
  double best = -1;
  int bx = 0, by = 0;
  for (int y0 = 0; y0 + n <= p.h; y0 += 32)
    for (int x0 = 0; x0 + n <= p.w; x0 += 32) {
      double e = 0;
      for (int yy = y0 + 1; yy < y0 + n - 1; yy += 2)
        for (int xx = x0 + 1; xx < x0 + n - 1; xx += 2) {
          const size_t i = size_t(yy) * p.w + xx;
          const double l = 4 * y[i] - y[i - 1] - y[i + 1] - y[i - size_t(p.w)] - y[i + size_t(p.w)];
          e += l * l;
        }
      if (e > best) best = e, bx = x0, by = y0;
    }
  return CropAt(p, bx, by, n);
}

// Fine random texture (the gravel and grass photographs, and the most
// textured 256 x 256 of each sample photograph) shrunk by 4 and enlarged
// back: the spectrum's peak at the diagonal period 4 (and, beside it, the
// axis period 4 and the diagonal period 2) against its neighbours, in dB,
// for the original, Lanczos4 and the enlargement at the engine's defaults
// and with the panel's first settings.
int Lattice() {
  std::vector<srphotos::Named> pictures;
  for (const char* name : {"gravel", "grass"}) {
    Picture p = srphotos::Load(std::string(srphotos::kSkimage) + name + ".png");
    if (p.w >= 512 && p.h >= 512) pictures.push_back({name, CropAt(p, 0, 0, 512)});
  }
  for (const srphotos::Named& p : srphotos::Photos())
    if (p.pic.w >= 256 && p.pic.h >= 256) pictures.push_back({p.name + " crop", MostTextured(p.pic, 256)});
  if (pictures.empty()) {
    std::printf("no photographs installed (scripts/setup-bench installs python3-skimage)\n");
    return 1;
  }
  const char* const columns[] = {"original", kPeerNames[1], "SR defaults", "SR panel"};
  std::printf(
      "x4, spectrum peak against its neighbours (dB): diagonal period 4 / axis period 4 / diagonal period 2\n");
  std::printf("%-16s", "picture");
  for (const char* c : columns) std::printf(" | %-20s", c);
  std::printf("\n");
  double sums[4][3] = {};
  int count = 0;
  for (const srphotos::Named& p : pictures) {
    const Picture small = srtest::AreaShrink(p.pic, 4);
    Picture sr[2];
    for (int c = 0; c < 2; ++c) {
      Picture in = small;
      SRZoomArgs a = srtest::ZoomArgs(in.px.data(), in.w, in.h, 4.0f);
      if (c == 1) {
        const PhotoConfig& panel = kPhotoConfigs[3];
        a.sharpen = panel.sharpen;
        a.sharpenodrv = panel.overdrive;
        a.maskedgrain = panel.maskedgrain;
      }
      if (!Enlarge(a, &sr[c]) || sr[c].w != p.pic.w || sr[c].h != p.pic.h) {
        std::printf("%s: the enlargement failed\n", p.name.c_str());
        return 1;
      }
    }
    const LatticeScore scores[4] = {ScoreLattice(p.pic), ScoreLattice(Peer(small, p.pic.w, p.pic.h, 1)),
                                    ScoreLattice(sr[0]), ScoreLattice(sr[1])};
    std::printf("%-16s", p.name.c_str());
    for (int c = 0; c < 4; ++c) {
      std::printf(" | %6.1f %6.1f %6.1f", scores[c].diagonal4, scores[c].axis4, scores[c].diagonal2);
      sums[c][0] += scores[c].diagonal4;
      sums[c][1] += scores[c].axis4;
      sums[c][2] += scores[c].diagonal2;
    }
    std::printf("\n");
    ++count;
  }
  std::printf("%-16s", "mean");
  for (int c = 0; c < 4; ++c)
    std::printf(" | %6.1f %6.1f %6.1f", sums[c][0] / count, sums[c][1] / count, sums[c][2] / count);
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
#ifndef VEXO_HAVE_OPENCV
  FreeImage_Initialise(FALSE);
#endif
  const std::string mode = argc > 1 ? argv[1] : "";
  int rc = 0;
  if (mode == "photos") {
    rc = PhotoStages(argc > 2 ? argv[2] : "");
  } else if (mode == "lattice") {
    rc = Lattice();
  } else if (mode == "shifts") {
    rc = FineShifts(argc > 2 ? std::max(64, std::atoi(argv[2])) : 384);
  } else if (mode == "stages") {
    rc = Stages(argc > 2 ? std::max(64, std::atoi(argv[2])) : 192);
  } else if (mode == "time") {
    rc = Time(argc > 3 ? std::max(64, std::atoi(argv[2])) : 3000,
              argc > 3 ? std::max(64, std::atoi(argv[3])) : 2000, argc > 4 ? std::atoi(argv[4]) : 20);
  } else {
    rc = Quality(argc > 1 ? std::max(64, std::atoi(argv[1])) : 256);
  }
#ifndef VEXO_HAVE_OPENCV
  FreeImage_DeInitialise();
#endif
  MP_UI_ReleaseEngine();
  return rc;
}
