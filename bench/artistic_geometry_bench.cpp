// Geometry and artistic operators on a 24-megapixel RGB48 image (6000 x
// 4000), all threads. BM_RemapVsOpenCV: the remapping operators Trapez (a
// keystone), Perspective (both tilts and a zoom), LensCorrection (barrel),
// Twirl and Rotate (a 10-degree turn with zoom) each against cv::remap
// (INTER_LINEAR, constant border) of the same inverse map, alternating in
// every iteration, with their ratio. Dissolve (ten scatter steps, no peer);
// Rotate's turn against `vips affine` (bilinear, the same turn and zoom about
// the centre, the picture's own size); Posterize against cv::LUT of the
// luminance factor (8-bit: cv::LUT has no 16-bit form); FotoMosaik with 2000
// candidates. The vips figure is a whole program run on a memory-mapped .v
// file in /dev/shm, start-up and the written result included. Processor
// figures ("cpu_ms") are the processor time of all threads of the process per
// iteration, the steadier figure on a shared machine.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <time.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/artistic/mosaics.h"
#include "operators/artistic/posterize_wax.h"
#include "operators/geometry/rotate.h"
#include "operators/geometry/distortions.h"
#include "operators/geometry/lens_correction.h"
#include "operators/geometry/offset_trapez_mirror.h"
#include "operators/geometry/plane_warps.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;
constexpr float W = float(kW), H = float(kH);

using bench::ProcessCpuMs;

// Runs body once per iteration and reports its processor time per iteration.
template <class Body>
void TimedLoop(benchmark::State& state, Body&& body) {
  double cpu = 0;
  for (auto _ : state) {
    const double c0 = ProcessCpuMs();
    body();
    cpu += ProcessCpuMs() - c0;
  }
  state.counters["cpu_ms"] = cpu / double(state.iterations());
}

void Setup() {
  MP_UI_SetLogging(0);
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  MP_BuildLookupTables();
#ifdef VEXO_HAVE_OPENCV
  cv::setNumThreads(QThread::idealThreadCount());
#endif
}

// The remapping operators and their inverse maps for the peer, in plain floats.
using DriverFn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
using MapFn = std::function<void(int x, int y, float* sx, float* sy)>;

struct Case {
  DriverFn driver;
  void (*rows)(MP_Params&);
  MapFn map;
};

void TrapezRows(MP_Params& p) {
  p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f;
  p.p[4][1] = 100.0f;
}
void PerspectiveRows(MP_Params& p) {
  p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.1f, p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
  p.p[4][1] = 100.0f;
}
void LensRows(MP_Params& p) {
  p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[1][1] = 0.5f;
  p.p[2][1] = 100.0f;
}
void TwirlRows(MP_Params& p) {
  p.p[0][0] = 0.8f, p.p[1][0] = 0.2f, p.p[2][0] = 0.1f, p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
  p.p[4][1] = 100.0f;
}
void DissolveRows(MP_Params& p) {
  p.p[0][0] = 0.19f, p.p[1][0] = 0.5f, p.p[2][0] = 0.25f;
  p.p[3][1] = 100.0f;
}

const Case kTrapez{&MP_calcPixelTrapez, &TrapezRows, [](int x, int y, float* sx, float* sy) {
                     const float A = 0.4f;  // a = -0.4
                     float Y = float(y);
                     Y = (2.0f / (2.0f - Y / H) - 1.0f) * A * H + (1.0f - A) * Y;
                     const float m = (1.0f - Y / H) * W * 0.25f * A;
                     *sx = (W - 2.0f * m) * float(x) / W + m;
                     *sy = Y;
                   }};
const Case kPerspective{&MP_calcPixelPerspective, &PerspectiveRows, [](int x, int y, float* sx, float* sy) {
                          const float s = 1.0f / 1.1f, cx = W * 0.5f, cy = H * 0.5f;
                          const float ky = 0.2f, kx = -0.1f;
                          const float Y1 = (float(y) - cy) * s + cy, X1 = (float(x) - cx) * s + cx;
                          const float fy = std::log(1.0f + (Y1 - cy) * ky / H);
                          const float X2 = X1 - (X1 - cx) * fy, Y2 = Y1 - (Y1 - cy) * fy;
                          const float fx = std::log(1.0f + (X2 - cx) * kx / W);
                          *sx = X2 - (X2 - cx) * fx;
                          *sy = Y2 - (Y2 - cy) * fx;
                        }};
const Case kLens{&MP_calcPixelLensCorrection, &LensRows, [](int x, int y, float* sx, float* sy) {
                   const float k = 0.2f;  // |0.3 - 0.5|
                   const float E = 10.0f - 9.5f * std::pow(2.0f * k, 0.125f);
                   const float c = 1.0f / (1.0f + 0.4f * std::pow(2.0f * k, 4.0f));
                   const float M = H, u = (float(x) / W - 0.5f) * W / M, v = (float(y) / H - 0.5f);
                   const float f = std::sqrt(u * u + v * v + E * E) / E * c;
                   *sx = (float(x) - W / 2) * f + W / 2;
                   *sy = (float(y) - H / 2) * f + H / 2;
                 }};
const Case kTwirl{&MP_calcPixelTwirl, &TwirlRows, [](int x, int y, float* sx, float* sy) {
                    const float cx = W * 0.5f, cy = H * 0.5f, R = H * 0.801f * 0.5f;
                    const float q = 0.3f * 0.01f, k = 0.9995f / 1.1f;
                    const float X = float(x) - cx, Y = float(y) - cy, r = std::sqrt(X * X + Y * Y);
                    float t = std::atan2(Y, X) - 1.5707964f;
                    if (r < R) t += r * q * (1.0f - r / R) * (1.0f - r / R);
                    *sx = cx - r * std::sin(t) * k;
                    *sy = cy + r * std::cos(t) * k;
                  }};

void BM_Operator(benchmark::State& state, const Case* c) {
  Setup();
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  bench::DefaultBlock(p);
  c->rows(p);
  MP_Params q = p;
  c->driver(kW, kH, src.data(), dst.data(), 6, 6, &q);  // warm the scratch buffer
  TimedLoop(state, [&] {
    q = p;
    c->driver(kW, kH, src.data(), dst.data(), 6, 6, &q);
  });
}

const Case kDissolve{&MP_calcPixelDissolve, &DissolveRows, {}};
BENCHMARK_CAPTURE(BM_Operator, Dissolve10Steps, &kDissolve)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

double LoadAverage() {
  double load = 0.0;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0.0;
    std::fclose(f);
  }
  return load;
}

double WallMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

// A remapping operator and cv::remap (INTER_LINEAR, constant border) of the
// same inverse map, one after the other in every iteration, so both meet the
// same machine load: wall and processor milliseconds of each per iteration,
// their ratios (operator / peer; "ratio" of wall times) and the one-minute
// load average at the end. Without OpenCV only the operator runs.
void BM_RemapVsOpenCV(benchmark::State& state, const Case* c) {
  Setup();
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  bench::DefaultBlock(p);
  c->rows(p);
  MP_Params q = p;
  c->driver(kW, kH, src.data(), dst.data(), 6, 6, &q);  // warm the scratch buffer
#ifdef VEXO_HAVE_OPENCV
  cv::Mat in(kH, kW, CV_16UC3, src.data()), out;
  cv::Mat mx(kH, kW, CV_32F), my(kH, kW, CV_32F);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) c->map(x, y, &mx.at<float>(y, x), &my.at<float>(y, x));
  cv::remap(in, out, mx, my, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
#endif
  double wall[2] = {0, 0}, cpu[2] = {0, 0};
  for (auto _ : state) {
    double w0 = WallMs(), c0 = ProcessCpuMs();
    q = p;
    c->driver(kW, kH, src.data(), dst.data(), 6, 6, &q);
    wall[0] += WallMs() - w0, cpu[0] += ProcessCpuMs() - c0;
#ifdef VEXO_HAVE_OPENCV
    w0 = WallMs(), c0 = ProcessCpuMs();
    cv::remap(in, out, mx, my, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    wall[1] += WallMs() - w0, cpu[1] += ProcessCpuMs() - c0;
#endif
  }
  const double n = double(state.iterations());
  state.counters["vexo_ms"] = wall[0] / n;
  state.counters["vexo_cpu_ms"] = cpu[0] / n;
#ifdef VEXO_HAVE_OPENCV
  state.counters["opencv_ms"] = wall[1] / n;
  state.counters["opencv_cpu_ms"] = cpu[1] / n;
  state.counters["ratio"] = wall[0] / wall[1];
  state.counters["cpu_ratio"] = cpu[0] / cpu[1];
#endif
  state.counters["load1"] = LoadAverage();
}

// Rotate: a 10-degree turn with zoom 1.2, no twist.
void RotateRows(MP_Params& p) {
  p.p[0][0] = 0.5f + 10.0f / 360.0f;
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.2f;
  p.p[3][0] = 0.5f;
  p.p[3][1] = 0.5f;
  p.p[4][1] = 100.0f;
}
const Case kRotate{&MP_calcPixelRotate, &RotateRows, [](int x, int y, float* sx, float* sy) {
                     const float angle = ((1.0f - (0.5f + 10.0f / 360.0f)) - 0.75f) * 2.0f * 3.1415927f;
                     const float inv = 1.0f / 1.2f * 0.9995f, cx = kW * 0.5f, cy = kH * 0.5f;
                     const float dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy) * inv;
                     const float t = std::atan2(dy, dx) + angle;
                     *sx = cx - r * std::sin(t);
                     *sy = cy + r * std::cos(t);
                   }};

BENCHMARK_CAPTURE(BM_RemapVsOpenCV, Trapez, &kTrapez)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_RemapVsOpenCV, Perspective, &kPerspective)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_RemapVsOpenCV, LensCorrection, &kLens)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_RemapVsOpenCV, Twirl, &kTwirl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_RemapVsOpenCV, Rotate, &kRotate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_Posterize(benchmark::State& state) {
  Setup();
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 0.3f;
  p.p[1][1] = 100.0f;
  MP_Params q = p;
  MP_calcPixelPosterize(kW, kH, src.data(), dst.data(), 6, 6, &q);
  for (auto _ : state) {
    q = p;
    MP_calcPixelPosterize(kW, kH, src.data(), dst.data(), 6, 6, &q);
  }
}

// FotoMosaik with the finest source grid (n = 10: 2000 candidates per tile)
// and the largest tiles; the matching drops a candidate as soon as its
// running difference reaches the best one.
void BM_FotoMosaik2000(benchmark::State& state) {
  Setup();
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 0.0f;
  p.p[1][0] = 1.0f;
  p.p[2][0] = 0.5f;
  p.p[3][1] = 100.0f;
  for (auto _ : state) {
    MP_Params q = p;
    MP_calcPixelFotoMosaik(kW, kH, src.data(), dst.data(), 6, 6, &q);
  }
}

BENCHMARK(BM_FotoMosaik2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Posterize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// `vips affine` of the same turn, when the program is installed.
void BM_VipsAffine(benchmark::State& state) {
  const QString vips = QStandardPaths::findExecutable("vips");
  if (vips.isEmpty()) {
    state.SkipWithError("vips not installed");
    return;
  }
  const QString ppm = "/dev/shm/vexo_bench_rotate.ppm", in = "/dev/shm/vexo_bench_rotate.v",
                out = "/dev/shm/vexo_bench_rotated.v";
  {
    const std::vector<uint16_t>& pic = bench::Picture24MP();
    std::vector<uint8_t> bytes(pic.size() * 2);
    for (size_t i = 0; i < pic.size(); ++i)
      bytes[2 * i] = uint8_t(pic[i] >> 8), bytes[2 * i + 1] = uint8_t(pic[i]);
    FILE* f = std::fopen(ppm.toUtf8().constData(), "wb");
    if (!f) {
      state.SkipWithError("cannot write the picture");
      return;
    }
    std::fprintf(f, "P6\n%d %d\n65535\n", kW, kH);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  QProcess::execute(vips, {"copy", ppm, in});
  // Source-to-destination matrix of Rotate's inverse map: turn by the angle, zoom 1.2 / 0.9995.
  const double a = 10.0 * 3.14159265358979 / 180.0, z = 1.2 / 0.9995;
  const double m00 = std::cos(a) * z, m01 = -std::sin(a) * z, m10 = std::sin(a) * z, m11 = std::cos(a) * z;
  const double cx = kW * 0.5, cy = kH * 0.5;
  const double odx = cx - (m00 * cx + m01 * cy), ody = cy - (m10 * cx + m11 * cy);
  const QStringList args = {
      "affine",
      in,
      out,
      QString("%1 %2 %3 %4").arg(m00, 0, 'g', 12).arg(m01, 0, 'g', 12).arg(m10, 0, 'g', 12).arg(m11, 0, 'g', 12),
      "--interpolate",
      "bilinear",
      "--oarea",
      QString("0 0 %1 %2").arg(kW).arg(kH),
      "--odx",
      QString::number(odx, 'g', 12),
      "--ody",
      QString::number(ody, 'g', 12)};
  QProcess::execute(vips, args);
  for (auto _ : state) QProcess::execute(vips, args);
  for (const QString& f : {ppm, in, out}) std::remove(f.toUtf8().constData());
}
BENCHMARK(BM_VipsAffine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

#ifdef VEXO_HAVE_OPENCV
void BM_OpenCVLUT(benchmark::State& state) {
  Setup();
  cv::Mat in8, out;
  cv::Mat(kH, kW, CV_16UC3, const_cast<uint16_t*>(bench::Picture24MP().data())).convertTo(in8, CV_8U, 1.0 / 257.0);
  cv::Mat lut(1, 256, CV_8U);
  for (int i = 0; i < 256; ++i) lut.at<uint8_t>(i) = uint8_t(i - i % 64);
  cv::LUT(in8, lut, out);
  for (auto _ : state) cv::LUT(in8, lut, out);
}

BENCHMARK(BM_OpenCVLUT)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
#endif

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
