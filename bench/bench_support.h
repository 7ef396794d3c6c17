#pragma once
// Helpers shared by the benchmark programs: the default parameter block,
// wall-clock timing, the per-megapixel counter, PSNR, the main body, and the
// peers' side (16-bit TIFFs for them, timed peer runs).
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/engine.h"
#include "lifecycle/engine_lifecycle.h"
#include "core/taskpool.h"
#include "mp_params.h"

namespace bench {

// A "/proc/self/status" field given in kB (e.g. "VmHWM:"), in MiB.
inline double StatusMiB(const char* key) {
  std::ifstream f("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(key);
  while (std::getline(f, line))
    if (line.compare(0, n, key) == 0) return std::stod(line.substr(n + 1)) / 1024.0;
  return 0.0;
}

// Starts a new peak: the kernel resets VmHWM to the current resident size.
inline void ResetPeakRss() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// Zeroed block with the standard luminance weights, full preview scale.
inline void DefaultBlock(MP_Params& p) {
  std::memset(&p, 0, sizeof(p));
  p.lumr = 0.299f;
  p.lumg = 0.587f;
  p.lumb = 0.114f;
  p.previewscalingfactor = 1.0f;
}

// Non-local-means operators: flat masking curve (row 2), full opacity (row 3).
inline void NLMNeutralRows(MP_Params& p) {
  for (int k = 0; k < 6; ++k) p.p[2][2 * k] = 0.2f * k, p.p[2][2 * k + 1] = 1.0f;
  p.p[3][1] = 100.0f;
}

// Threads a benchmark that compares with a peer gives itself and the peer:
// VEXO_BENCH_THREADS, else 6 (the machine is shared), at most the processor's.
inline int BenchThreads() {
  const char* v = std::getenv("VEXO_BENCH_THREADS");
  const int asked = v != nullptr && std::atoi(v) > 0 ? std::atoi(v) : 6;
  return std::max(1, std::min(asked, QThread::idealThreadCount()));
}

// A 24-megapixel RGB48 test picture (6000 x 4000): gradients, a fine
// sine texture and a chequer of 40-pixel squares; built once.
inline constexpr int kPictureWidth = 6000, kPictureHeight = 4000;
inline const std::vector<uint16_t>& Picture24MP() {
  static const std::vector<uint16_t> im = [] {
    const int W = kPictureWidth, H = kPictureHeight;
    std::vector<uint16_t> v(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const float u = float(x) / W, w = float(y) / H;
        const float t = 0.5f + 0.5f * std::sin(u * 400.0f) * std::sin(w * 300.0f);
        for (int c = 0; c < 3; ++c) {
          const float f = 0.2f + 0.5f * u + 0.1f * c + 0.15f * t + ((x / 40 + y / 40) % 2 ? 0.1f : 0.0f);
          v[(size_t(y) * W + x) * 3 + c] = uint16_t((f > 1 ? 1 : f) * 65535.0f);
        }
      }
    return v;
  }();
  return im;
}

// Wall-clock milliseconds of one call of f.
template <class F>
double TimeMs(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Counter "ms_per_MP": the summed milliseconds per iteration and megapixel.
inline void ReportMsPerMP(benchmark::State& state, double ms, double megapixels) {
  state.counters["ms_per_MP"] = ms / double(state.iterations()) / megapixels;
}

// PSNR in dB of two 8-bit images of one size (99 when equal).
inline double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  double se = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double d = double(a[i]) - double(b[i]);
    se += d * d;
  }
  const double mse = se / double(a.size());
  return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// An RGB48 picture (rows top first) as an uncompressed 16-bit RGB TIFF.
inline bool SaveTiff16(const QString& path, const uint16_t* rgb, int width, int height) {
  FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, width, height);
  if (!dib) return false;
  for (int y = 0; y < height; ++y) {  // FreeImage rows run bottom-up
    auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(dib, height - 1 - y));
    const uint16_t* s = rgb + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; ++x) row[x] = FIRGB16{s[3 * x], s[3 * x + 1], s[3 * x + 2]};
  }
  const bool ok = FreeImage_Save(FIF_TIFF, dib, QFile::encodeName(path).constData(), TIFF_NONE);
  FreeImage_Unload(dib);
  return ok;
}

// Wall-clock ms of one run of a peer program (an argument list, no shell);
// negative when it did not start, crashed or exited with an error. `log`
// receives its standard output and error when given.
inline double RunPeerMs(const QString& program, const QStringList& args, QByteArray* log = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  const double ms = TimeMs([&] {
    p.start(program, args);
    p.waitForFinished(-1);
  });
  if (log) *log = p.readAll();
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1.0;
}

// The machine's load average on stderr, printed beside the figures so a
// reader can judge how busy the machine was.
inline void PrintLoadAverage() {
  std::ifstream load("/proc/loadavg");
  std::string line;
  std::getline(load, line);
  std::fprintf(stderr, "load average: %s\n", line.c_str());
}

// Unless the caller chose a platform, the offscreen platform with one
// 1920 x 1080 screen at 96 dpi, so window sizes do not follow the machine.
inline void UseOffscreenFullHdScreen(const char* name) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  const QString config = QDir::tempPath() + QStringLiteral("/vexo-%1-bench-screen.json").arg(QLatin1String(name));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
}

// Runs the benchmarks the command line selects; false (nothing run) on an
// argument the library does not know.
inline bool RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return true;
}

// Main body of a benchmark program (the engine wants a Qt application).
inline int Main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return RunBenchmarks(argc, argv) ? 0 : 1;
}

// The same for benchmarks of engine jobs: the engine runs with the machine's
// thread count and its log switched off (on with VEXO_BENCH_LOG set, for the
// passes' own timing lines).
inline int MainWithEngine(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(qEnvironmentVariableIsSet("VEXO_BENCH_LOG") ? 1 : 0);
  const bool ran = RunBenchmarks(argc, argv);
  MP_UI_ReleaseEngine();
  return ran ? 0 : 1;
}

// FNV-1a over an operator's output, kept per benchmark name and printed by
// the programs: a change that is meant to be only faster must leave these
// unchanged.
inline std::map<std::string, uint32_t>& Checksums() {
  static std::map<std::string, uint32_t> sums;
  return sums;
}
inline uint32_t Checksum(const std::vector<uint16_t>& v) {
  uint32_t h = 2166136261u;
  for (uint16_t x : v) h = (h ^ x) * 16777619u;
  return h;
}

// Processor milliseconds of all threads of this process: on a shared machine
// the steadier figure of the work done.
inline double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

// Processor milliseconds of the finished child processes.
inline double ChildrenCpuMs() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
         (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) * 1e-3;
}

}  // namespace bench
