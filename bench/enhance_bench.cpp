// Enhance, denoise and smoothing operators on 24 MP (6000 x 4000), all
// threads, next to their peers in the same run; the table printed at the end
// gives our time over the peer's:
//   median      MP_calcPixelDeNoiseMedian (share 1, flat curve) / cv::medianBlur 3x3, 16 bit
//   bilateral   MP_calcPixelDeNoiseVariance (radius 5) / cv::bilateralFilter (d 11), 8 bit,
//               both on the same noisy picture, with the PSNR of each against the clean one
//   banding     MP_calcPixelDeNoiseBanding (radius 16, loop step 5) / ffmpeg's deband filter
//               (range 16, its default four samples per pixel), 16 bit planar RGB; the ffmpeg
//               figure is its command's time less the same command with only the format
//               conversion (start-up, raw file input and output)
//   smoothing   MP_calcPixelGaussSmooth (4 box passes, sigma about 40) / `vips gaussblur`
//               of the same sigma, 16 bit; the vips figure is its command's time less the
//               time of `vips copy` of the same file (start-up and file input and output)
//   clouds, flatten, colour smooth  MP_calcPixelColorClouds, MP_calcPixelDeNoiseFlatten and
//               MP_calcPixelColorSmooth (radius 5, loop step 1) / the bilateral row's
//               cv::bilateralFilter run, with the PSNR of the two denoisers
// There is no real photograph on the benchmark machines: the picture is a
// synthetic one (gradients, flat objects with sharp borders, texture, fine
// lines) with Gaussian noise of sigma 8 of 255.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "framework/kernel_shape.h"
#include "operators/denoise/banding.h"
#include "operators/denoise/colour_clouds.h"
#include "operators/denoise/flatten_recover.h"
#include "operators/denoise/median.h"
#include "operators/denoise/variance.h"
#include "operators/smooth/colour_smooth.h"
#include "operators/smooth/gauss_smooth.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr double kMP = double(kW) * kH / 1e6;

std::map<std::string, double>& Times() {
  static std::map<std::string, double> t;
  return t;
}
std::map<std::string, std::string>& Notes() {
  static std::map<std::string, std::string> n;
  return n;
}

using Image8 = std::vector<uint8_t>;
using Image16 = std::vector<uint16_t>;

Image8 Clean8() {
  Image8 im(size_t(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float u = float(x) / kW, v = float(y) / kH;
      float c[3] = {40 + 150 * u, 60 + 120 * v, 200 - 140 * u * v};
      const float dx = u - 0.3f, dy = v - 0.35f;
      if (dx * dx + dy * dy < 0.04f) c[0] = 220, c[1] = 90, c[2] = 60;
      if (u > 0.55f && u < 0.9f && v > 0.15f && v < 0.45f) c[0] = 30, c[1] = 160, c[2] = 90;
      if (v > 0.6f && u < 0.5f) {
        const float t = 0.5f + 0.5f * std::sin(u * 700.0f) * std::sin(v * 500.0f);
        for (float& k : c) k = k * 0.6f + 80 * t;
      }
      if (v > 0.6f && u > 0.6f && (x / 6) % 2 == 0) c[0] = c[1] = c[2] = 235;
      for (int k = 0; k < 3; ++k)
        im[(size_t(y) * kW + x) * 3 + k] = uint8_t(c[k] < 0 ? 0 : (c[k] > 255 ? 255 : c[k]));
    }
  return im;
}

const Image8& Clean() {
  static const Image8 c = Clean8();
  return c;
}

const Image8& Noisy() {
  static const Image8 n = [] {
    std::mt19937 rng(5);
    std::normal_distribution<float> g(0.0f, 8.0f);
    Image8 o(Clean().size());
    for (size_t i = 0; i < o.size(); ++i) {
      const float v = float(Clean()[i]) + g(rng);
      o[i] = uint8_t(std::lround(v < 0 ? 0 : (v > 255 ? 255 : v)));
    }
    return o;
  }();
  return n;
}

Image16 To16(const Image8& a) {
  Image16 o(a.size());
  for (size_t i = 0; i < a.size(); ++i) o[i] = uint16_t(a[i] * 257);
  return o;
}
Image8 To8(const Image16& a) {
  Image8 o(a.size());
  for (size_t i = 0; i < a.size(); ++i) o[i] = uint8_t((a[i] + 128) / 257);
  return o;
}

MP_Params* Block() {
  static MP_Params p;
  bench::DefaultBlock(p);
  return &p;
}

void Record(benchmark::State& state, const char* key, double ms) {
  Times()[key] = ms / double(state.iterations());
  bench::ReportMsPerMP(state, ms, kMP);
}

// --- median ----------------------------------------------------------------------

void BM_MedianVexo(benchmark::State& state) {
  const Image16 src = To16(Noisy());
  Image16 dst(src.size());
  MP_Params* p = Block();
  p->p[0][0] = 1.0f;
  for (int k = 0; k < 6; ++k) p->p[1][2 * k] = 0.2f * k, p->p[1][2 * k + 1] = 1.0f;
  p->p[2][1] = 100.0f;
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs(
        [&] { MP_calcPixelDeNoiseMedian(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p); });
  Record(state, "median vexo", ms);
#ifdef VEXO_HAVE_OPENCV
  cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data())), out;
  cv::medianBlur(in, out, 3);
  Notes()["median"] =
      std::memcmp(out.data, dst.data(), dst.size() * 2) == 0 ? "results identical" : "results differ";
#endif
}
BENCHMARK(BM_MedianVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

#ifdef VEXO_HAVE_OPENCV
void BM_MedianOpenCV(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const Image16 src = To16(Noisy());
  cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data())), out(kH, kW, CV_16UC3);
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { cv::medianBlur(in, out, 3); });
  Record(state, "median peer", ms);
}
BENCHMARK(BM_MedianOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
#endif

// --- bilateral ------------------------------------------------------------------

void BM_BilateralVexo(benchmark::State& state) {
  const Image16 src = To16(Noisy());
  Image16 dst(src.size());
  MP_Params* p = Block();
  p->p[0][0] = 0.1f;  // radius 5
  p->p[1][0] = 0.3f;
  for (int k = 0; k < 6; ++k) p->p[2][2 * k] = 0.2f * k, p->p[2][2 * k + 1] = 1.0f;
  p->p[3][1] = 100.0f;
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(5, p);
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs(
        [&] { MP_calcPixelDeNoiseVariance(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p); });
  Record(state, "bilateral vexo", ms);
  char note[96];
  std::snprintf(note, sizeof(note), "PSNR noisy %.2f dB, vexo %.2f dB", bench::Psnr(Noisy(), Clean()),
                bench::Psnr(To8(dst), Clean()));
  Notes()["bilateral vexo"] = note;
}
BENCHMARK(BM_BilateralVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

#ifdef VEXO_HAVE_OPENCV
void BM_BilateralOpenCV(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  cv::Mat in(kH, kW, CV_8UC3, const_cast<uint8_t*>(Noisy().data())), out;
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { cv::bilateralFilter(in, out, 11, 25.0, 5.0); });
  Record(state, "bilateral peer", ms);
  Image8 o(out.data, out.data + Noisy().size());
  char note[64];
  std::snprintf(note, sizeof(note), "PSNR OpenCV %.2f dB", bench::Psnr(o, Clean()));
  Notes()["bilateral peer"] = note;
}
BENCHMARK(BM_BilateralOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
#endif

// --- Gauss smoothing ------------------------------------------------------------------

constexpr float kGaussSize = 0.12f;  // r = trunc(4000 * 0.12^1.3 * 0.48): 4 box passes

double GaussSigma() {
  const int r = MP_GaussSmoothSize(kW, kH, kGaussSize) / 4;
  const double n = 2.0 * r + 1.0;
  return std::sqrt(4.0 * (n * n - 1.0) / 12.0);  // four box passes of radius r
}

void BM_GaussSmoothVexo(benchmark::State& state) {
  const Image16 src = To16(Noisy());
  Image16 dst(src.size());
  MP_Params* p = Block();
  p->p[0][0] = kGaussSize;
  p->p[1][1] = 100.0f;
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs(
        [&] { MP_calcPixelGaussSmooth(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p); });
  Record(state, "smoothing vexo", ms);
  char note[64];
  std::snprintf(note, sizeof(note), "sigma %.1f", GaussSigma());
  Notes()["smoothing vexo"] = note;
}
BENCHMARK(BM_GaussSmoothVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Runs the vips command and returns its wall time in ms, or -1.
double RunVips(const QStringList& args) {
  QProcess proc;
  const double ms = bench::TimeMs([&] {
    proc.start(QStringLiteral("vips"), args);
    proc.waitForFinished(-1);
  });
  return proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0 ? ms : -1.0;
}

void BM_GaussSmoothVips(benchmark::State& state) {
  QTemporaryDir dir;
  const QString ppm = dir.filePath(QStringLiteral("in.ppm")), in = dir.filePath(QStringLiteral("in.v")),
                out = dir.filePath(QStringLiteral("out.v"));
  {
    const Image16 src = To16(Noisy());
    std::ofstream f(ppm.toStdString(), std::ios::binary);
    f << "P6\n" << kW << " " << kH << "\n65535\n";
    std::vector<uint8_t> be(src.size() * 2);
    for (size_t i = 0; i < src.size(); ++i) be[2 * i] = uint8_t(src[i] >> 8), be[2 * i + 1] = uint8_t(src[i]);
    f.write(reinterpret_cast<const char*>(be.data()), std::streamsize(be.size()));
  }
  if (RunVips({QStringLiteral("copy"), ppm, in}) < 0) {
    state.SkipWithError("vips is not installed (scripts/setup-bench)");
    return;
  }
  const QString sigma = QString::number(GaussSigma(), 'f', 2);
  double ms = 0;
  for (auto _ : state) {
    const double blur = RunVips(
        {QStringLiteral("gaussblur"), in, out, sigma, QStringLiteral("--precision"), QStringLiteral("integer")});
    const double copy = RunVips({QStringLiteral("copy"), in, out});
    ms += blur - copy;
  }
  Record(state, "smoothing peer", ms);
}
BENCHMARK(BM_GaussSmoothVips)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// --- banding ------------------------------------------------------------------------

// A soft 8-bit gradient in 16 bits: steps of 257 with light noise.
const Image16& Banded() {
  static const Image16 b = [] {
    Image16 o(size_t(kW) * kH * 3);
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> n(-60, 60);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) {
          const int v = (40 + (x * 120) / kW + (y * 40) / kH + c * 20) * 257 + n(rng);
          o[(size_t(y) * kW + x) * 3 + c] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    return o;
  }();
  return b;
}

void BM_BandingVexo(benchmark::State& state) {
  const Image16& src = Banded();
  Image16 dst(src.size());
  MP_Params* p = Block();
  p->p[0][0] = 16.0f / 500.0f;
  p->p[1][0] = 0.5f;
  for (int k = 0; k < 6; ++k) p->p[2][2 * k] = 0.2f * k, p->p[2][2 * k + 1] = 1.0f;
  p->p[3][1] = 100.0f;
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 4.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(16, p);
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs(
        [&] { MP_calcPixelDeNoiseBanding(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p); });
  Record(state, "banding vexo", ms);
}
BENCHMARK(BM_BandingVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

double RunFfmpeg(const QString& in, const QString& out, const QString& filters) {
  QProcess proc;
  const QStringList args = {QStringLiteral("-hide_banner"),
                            QStringLiteral("-loglevel"),
                            QStringLiteral("error"),
                            QStringLiteral("-y"),
                            QStringLiteral("-f"),
                            QStringLiteral("rawvideo"),
                            QStringLiteral("-pix_fmt"),
                            QStringLiteral("rgb48le"),
                            QStringLiteral("-s"),
                            QStringLiteral("%1x%2").arg(kW).arg(kH),
                            QStringLiteral("-i"),
                            in,
                            QStringLiteral("-vf"),
                            filters,
                            QStringLiteral("-f"),
                            QStringLiteral("rawvideo"),
                            out};
  const double ms = bench::TimeMs([&] {
    proc.start(QStringLiteral("ffmpeg"), args);
    proc.waitForFinished(-1);
  });
  return proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0 ? ms : -1.0;
}

void BM_BandingFfmpeg(benchmark::State& state) {
  QTemporaryDir dir;
  const QString in = dir.filePath(QStringLiteral("in.raw")), out = dir.filePath(QStringLiteral("out.raw"));
  {
    std::ofstream f(in.toStdString(), std::ios::binary);
    f.write(reinterpret_cast<const char*>(Banded().data()), std::streamsize(Banded().size() * 2));
  }
  const QString convert = QStringLiteral("format=gbrp16le");
  if (RunFfmpeg(in, out, convert) < 0) {
    state.SkipWithError("ffmpeg is not installed (scripts/setup-bench)");
    return;
  }
  double ms = 0;
  for (auto _ : state) {
    const double deband = RunFfmpeg(in, out, convert + QStringLiteral(",deband=r=16"));
    ms += deband - RunFfmpeg(in, out, convert);
  }
  Record(state, "banding peer", ms);
}
BENCHMARK(BM_BandingFfmpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// --- colour clouds, flatten denoising, colour smoothing ------------------------------
// Radius 5 on a loop step of 1, full curve and opacity, next to the same
// cv::bilateralFilter run as the bilateral row (d 11); PSNR against the
// clean picture for the two denoisers.

MP_Params* NeighbourhoodBlock(float radiusRow) {
  MP_Params* p = Block();
  p->p[0][0] = radiusRow;
  for (int k = 0; k < 6; ++k) p->p[2][2 * k] = 0.2f * k, p->p[2][2 * k + 1] = 1.0f;
  p->p[3][0] = 0.0f;
  p->p[3][1] = 100.0f;
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(5, p);
  return p;
}

void RunNeighbourhood(benchmark::State& state, const char* key,
                      int (*driver)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*), MP_Params* p,
                      bool psnr) {
  const Image16 src = To16(Noisy());
  Image16 dst(src.size());
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] { driver(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p); });
  const std::string k = std::string(key) + " vexo";
  Record(state, k.c_str(), ms);
  if (psnr) {
    char note[64];
    std::snprintf(note, sizeof(note), "PSNR vexo %.2f dB", bench::Psnr(To8(dst), Clean()));
    Notes()[k] = note;
  }
}

void BM_ColorCloudsVexo(benchmark::State& state) {
  MP_Params* p = NeighbourhoodBlock(0.01f);
  p->p[1][0] = 0.5f;
  RunNeighbourhood(state, "clouds", &MP_calcPixelColorClouds, p, true);
}
BENCHMARK(BM_ColorCloudsVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_DeNoiseFlattenVexo(benchmark::State& state) {
  MP_Params* p = NeighbourhoodBlock(0.1f);
  p->p[1][0] = 0.5f;
  RunNeighbourhood(state, "flatten", &MP_calcPixelDeNoiseFlatten, p, true);
}
BENCHMARK(BM_DeNoiseFlattenVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ColorSmoothVexo(benchmark::State& state) {
  MP_Params* p = NeighbourhoodBlock(0.01f);
  p->p[1][0] = 0.6f;
  p->p[2][2] = 0.3f, p->p[2][3] = 0.5f, p->p[2][4] = 0.8f;
  RunNeighbourhood(state, "colour smooth", &MP_calcPixelColorSmooth, p, false);
}
BENCHMARK(BM_ColorSmoothVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void PrintRatios() {
  // The neighbourhood rows share the bilateral row's peer run.
  for (const char* w : {"clouds peer", "flatten peer", "colour smooth peer"})
    if (Times().count("bilateral peer")) Times()[w] = Times()["bilateral peer"];
  std::printf("\n%-12s %12s %12s %8s  %s\n", "work", "vexo ms", "peer ms", "ratio", "notes");
  for (const char* w : {"median", "bilateral", "banding", "smoothing", "clouds", "flatten", "colour smooth"}) {
    const std::string a = std::string(w) + " vexo", b = std::string(w) + " peer";
    if (!Times().count(a)) continue;
    const double ours = Times()[a], peer = Times().count(b) ? Times()[b] : 0.0;
    std::string notes = Notes()[w] + " " + Notes()[a] + " " + Notes()[b];
    std::printf("%-12s %12.1f %12.1f %8.2f  %s\n", w, ours, peer, peer > 0 ? ours / peer : 0.0, notes.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::MainWithEngine(argc, argv);
  PrintRatios();
  return rc;
}
