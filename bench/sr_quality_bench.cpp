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
  const srtest::Plane t = srtest::SmoothLuma(truth), o = srtest::SmoothLuma(out);
  double E[3][3];
  const int border = 4 * k;
  for (int iy = -1; iy <= 1; ++iy)
    for (int ix = -1; ix <= 1; ++ix) {
      double e = 0;
      for (int y = border; y < o.h - border; ++y)
        for (int x = border; x < o.w - border; ++x) {
          const double d0 = dev[size_t(y) * truth.w + x];
          if (textured ? d0 < hi : (d0 < lo || d0 > mid)) continue;
          const double d = o.at(x, y) - srtest::CubicAt(t, x + ix * 0.125, y + iy * 0.125);
          e += d * d;
        }
      E[iy + 1][ix + 1] = e;
    }
  // Least-squares quadratic e = a + b x + c y + dxx x^2 + dyy y^2 + fxy x y over the 3 x 3 samples.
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
  *fx = 0.125 * (-b * 2 * dyy + c * fxy) / det;
  *fy = 0.125 * (-2 * dxx * c + fxy * b) / det;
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
    std::printf("%s render x2: %.3f s (rc %d), processor time %.3f s on all threads, peak %.0f MiB above %.0f MiB\n",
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
  std::printf("held after %d renders and releases: %.0f MiB, %.0f MiB without the patch cache (before the first "
              "render %.0f MiB)\n",
              heldRenders, held, bench::StatusMiB("VmRSS:"), held0);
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
  if (mode == "shifts") {
    rc = FineShifts(argc > 2 ? std::max(64, std::atoi(argv[2])) : 384);
  } else if (mode == "stages") {
    rc = Stages(argc > 2 ? std::max(64, std::atoi(argv[2])) : 192);
  } else if (mode == "time") {
    rc = Time(argc > 3 ? std::max(64, std::atoi(argv[2])) : 3000, argc > 3 ? std::max(64, std::atoi(argv[3])) : 2000,
              argc > 4 ? std::atoi(argv[4]) : 20);
  } else {
    rc = Quality(argc > 1 ? std::max(64, std::atoi(argv[1])) : 256);
  }
#ifndef VEXO_HAVE_OPENCV
  FreeImage_DeInitialise();
#endif
  MP_UI_ReleaseEngine();
  return rc;
}
