// Image stacking against the peers' chains on 20 frames of 24 MP (6000 x
// 4000; VEXO_STACK_BENCH_MP and VEXO_STACK_BENCH_FRAMES change the size and
// count): one clean scene (texture around a flat grey field), each frame
// shifted by a known whole-pixel amount and given its own Gaussian noise,
// written as 16-bit TIFFs.
//  - aligned: our light-frame stack (brightness match, turn check, shift,
//    rotation and zoom alignment to the first frame, sum) and the average
//    written as a 16-bit TIFF, against `align_image_stack -a` followed by
//    ImageMagick's `convert -evaluate-sequence mean`;
//  - unaligned: our flat-frame stack (converted and summed) and the average
//    written, against `convert -evaluate-sequence mean` alone.
// Each side reads the same files and writes one averaged TIFF. Reported:
// wall time, the ratio to the peer chain, the residual noise (RMS against
// the clean frame on the inner flat field, in 16-bit units), the peak
// resident memory beside the bound T x 2 frames + 12 bytes per pixel (the
// peers': their largest process), and the machine's load average.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "core/align_params.h"
#include "core/buffers.h"
#include "stacking/stack_run.h"
#include "stacking/stack_selection.h"
#include "startup/engine_startup.h"

namespace {

int Megapixels() { return std::clamp(qEnvironmentVariableIntValue("VEXO_STACK_BENCH_MP"), 0, 100) ?: 24; }
int FrameCount() { return std::clamp(qEnvironmentVariableIntValue("VEXO_STACK_BENCH_FRAMES"), 0, 200) ?: 20; }
int Width() { return int(std::lround(std::sqrt(Megapixels() * 1e6 * 1.5))); }
int Height() { return int(std::lround(Width() / 1.5)); }

constexpr double kNoise = 1200.0;
constexpr uint16_t kFlatLevel = 30000;
constexpr int kMaxShift = 24;
// The flat field and the part of it measured (away from every shifted edge).
struct SRect {
  int x0, y0, x1, y1;
};
SRect Flat() { return {Width() / 30, Height() / 20, Width() / 4, Height() / 4}; }
SRect Measured() {
  const SRect f = Flat();
  return {f.x0 + 2 * kMaxShift, f.y0 + 2 * kMaxShift, f.x1 - 2 * kMaxShift, f.y1 - 2 * kMaxShift};
}

uint16_t Clean(int x, int y, int c) {
  const SRect f = Flat();
  if (x >= f.x0 && x < f.x1 && y >= f.y0 && y < f.y1) return kFlatLevel;
  const float u = float(x) / float(Width()), w = float(y) / float(Height());
  const float t = 0.5f + 0.5f * std::sin(float(x) * 0.07f) * std::sin(float(y) * 0.05f);
  const float v =
      0.2f + 0.4f * u + 0.1f * w + 0.05f * float(c) + 0.2f * t + ((x / 40 + y / 40) % 2 ? 0.08f : 0.0f);
  return uint16_t(std::min(v, 1.0f) * 65535.0f);
}

// The known shift of frame i (the first is the reference).
std::pair<int, int> Shift(int i) {
  if (i == 0) return {0, 0};
  return {(i * 7) % (2 * kMaxShift + 1) - kMaxShift, (i * 11) % (2 * kMaxShift + 1) - kMaxShift};
}

void ParallelRows(int h, const std::function<void(int y0, int y1, unsigned seed)>& rows) {
  const int n = std::max(1, QThread::idealThreadCount());
  std::vector<std::thread> threads;
  for (int k = 0; k < n; ++k) threads.emplace_back([&, k] { rows(h * k / n, h * (k + 1) / n, unsigned(k)); });
  for (std::thread& t : threads) t.join();
}

// The frames, written once per run into a temporary folder, or kept in and
// taken again from VEXO_STACK_BENCH_KEEP=folder (the sizes must match). The
// folder also holds the peer's resource policy: the system's default caps
// ImageMagick's memory and disk far below 20 frames of 24 MP.
struct SFrames {
  QTemporaryDir temporary;
  QDir dir;
  QStringList paths;
  QString filePath(const QString& name) const { return dir.filePath(name); }
};
SFrames& Frames() {
  static SFrames f = [] {
    SFrames s;
    const QString keep = qEnvironmentVariable("VEXO_STACK_BENCH_KEEP");
    if (!keep.isEmpty()) QDir().mkpath(keep);
    s.dir = QDir(keep.isEmpty() ? s.temporary.path() : keep);
    QFile policy(s.dir.filePath("policy.xml"));
    if (policy.open(QIODevice::WriteOnly))
      policy.write(
          "<policymap>\n  <policy domain=\"resource\" name=\"memory\" value=\"12GiB\"/>\n"
          "  <policy domain=\"resource\" name=\"map\" value=\"16GiB\"/>\n"
          "  <policy domain=\"resource\" name=\"disk\" value=\"64GiB\"/>\n"
          "  <policy domain=\"resource\" name=\"area\" value=\"4GP\"/>\n</policymap>\n");
    policy.close();
    qputenv("MAGICK_CONFIGURE_PATH", QFile::encodeName(s.dir.path()));
    const int w = Width(), h = Height();
    // Gaussian noise from a table of a million samples, picked at random.
    std::vector<float> gauss(1u << 20);
    std::mt19937 random{1u};
    std::normal_distribution<float> normal(0.0f, float(kNoise));
    for (float& g : gauss) g = normal(random);
    std::vector<uint16_t> frame, clean;
    const qint64 bytes = qint64(w) * h * 6;
    for (int i = 0; i < FrameCount(); ++i) {
      s.paths << s.dir.filePath(QString::asprintf("frame%02d.tif", i));
      if (QFileInfo(s.paths.back()).size() > bytes) continue;
      frame.resize(size_t(w) * h * 3);
      if (clean.empty()) {
        clean.resize(frame.size());
        ParallelRows(h, [&](int y0, int y1, unsigned) {
          for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x)
              for (int c = 0; c < 3; ++c) clean[(size_t(y) * w + x) * 3 + c] = Clean(x, y, c);
        });
      }
      const auto [dx, dy] = Shift(i);
      ParallelRows(h, [&, dx = dx, dy = dy](int y0, int y1, unsigned seed) {
        uint64_t state = 0x9E3779B97F4A7C15ull * (seed + 1) + uint64_t(i) * 0xD1B54A32D192ED03ull;
        for (int y = y0; y < y1; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
              state ^= state << 13, state ^= state >> 7, state ^= state << 17;
              const int sx = std::clamp(x - dx, 0, w - 1), sy = std::clamp(y - dy, 0, h - 1);
              const float v = float(clean[(size_t(sy) * w + sx) * 3 + c]) + gauss[size_t(state >> 44)];
              frame[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(std::lround(v), 0L, 65535L));
            }
      });
      bench::SaveTiff16(s.paths.back(), frame.data(), w, h);
    }
    return s;
  }();
  return f;
}

// RMS of a written average against the clean flat field.
double ResidualNoise(const QString& path) {
  FIBITMAP* loaded = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
  if (!loaded) return -1.0;
  FIBITMAP* rgb = FreeImage_ConvertToRGB16(loaded);
  FreeImage_Unload(loaded);
  if (!rgb) return -1.0;
  const int h = int(FreeImage_GetHeight(rgb));
  const SRect m = Measured();
  double squares = 0.0;
  size_t n = 0;
  for (int y = m.y0; y < m.y1; ++y) {
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, h - 1 - y));
    for (int x = m.x0; x < m.x1; ++x, n += 3)
      for (double v : {double(row[x].red), double(row[x].green), double(row[x].blue)})
        squares += (v - kFlatLevel) * (v - kFlatLevel);
  }
  FreeImage_Unload(rgb);
  return std::sqrt(squares / double(n));
}

struct SResult {
  double ms = 0, noise = 0, peakMiB = 0, boundMiB = 0;
  int threads = 0;
};
std::map<std::string, SResult>& Results() {
  static std::map<std::string, SResult> r;
  return r;
}

double LoadAverage() {
  double load[1] = {0.0};
  return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

void BM_Ours(benchmark::State& state) {
  const bool aligned = state.range(0) == 1;
  const std::string name = aligned ? "aligned: ours" : "unaligned: ours";
  state.SetLabel(name);
  const QStringList& list = Frames().paths;
  const QString out = Frames().dir.filePath(aligned ? "ours_aligned.tif" : "ours_unaligned.tif");
  SResult r;
  for (auto _ : state) {
    MP_UI_SetAlignQuality(2);
    MP_UI_CalcZoomTable(0);
    bench::ResetPeakRss();
    const double before = bench::StatusMiB("VmRSS:");
    r.ms = bench::TimeMs([&] {
      SStackRunSettings s;
      s.frameType = aligned ? kStackLight : kStackFlat;
      s.threads = StackThreadCount();
      s.tempFolder = StackingTempFolder();
      SStackSums sums = StackFrames(list, s, QStringLiteral("Stapeln"));
      r.threads = sums.threadsUsed;
      const size_t values = size_t(sums.width) * size_t(sums.height) * 3;
      std::vector<uint16_t> average(values);
      AverageStack(sums.sums.get(), values, sums.count, average.data(), nullptr);
      sums.sums.reset();
      bench::SaveTiff16(out, average.data(), sums.width, sums.height);
    });
    r.peakMiB = bench::StatusMiB("VmHWM:") - before;
  }
  const double pixels = double(Width()) * double(Height());
  r.boundMiB = (double(r.threads) * 2.0 * 6.0 + 12.0) * pixels / 1048576.0;
  r.noise = ResidualNoise(out);
  Results()[name] = r;
  state.counters["noise"] = r.noise;
  state.counters["peak_MiB"] = r.peakMiB;
}

void BM_Peer(benchmark::State& state) {
  const bool aligned = state.range(0) == 1;
  const std::string name = aligned ? "aligned: align_image_stack + convert" : "unaligned: convert";
  state.SetLabel(name);
  const QString convert = QStandardPaths::findExecutable("convert");
  const QString align = QStandardPaths::findExecutable("align_image_stack");
  if (convert.isEmpty() || (aligned && align.isEmpty())) {
    state.SkipWithError("peer not found (scripts/setup-bench)");
    return;
  }
  const QStringList& list = Frames().paths;
  QTemporaryDir work;
  const QString out = Frames().dir.filePath(aligned ? "peer_aligned.tif" : "peer_unaligned.tif");
  SResult r;
  for (auto _ : state) {
    QByteArray log;
    QStringList inputs = list;
    double ms = 0.0;
    if (aligned) {
      const QString prefix = QDir(work.path()).filePath("aligned_");
      const double t = bench::RunPeerMs(align, QStringList{"-a", prefix} + list, &log);
      if (t < 0) {
        std::fprintf(stderr, "%s\n", log.constData());
        state.SkipWithError("align_image_stack failed");
        return;
      }
      ms += t;
      inputs = QDir(work.path()).entryList({"aligned_*.tif"}, QDir::Files, QDir::Name);
      for (QString& i : inputs) i = QDir(work.path()).filePath(i);
    }
    const double t = bench::RunPeerMs(convert, inputs + QStringList{"-evaluate-sequence", "mean", out}, &log);
    if (t < 0) {
      std::fprintf(stderr, "%s\n", log.constData());
      state.SkipWithError("convert failed");
      return;
    }
    r.ms = ms + t;
  }
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  r.peakMiB = double(u.ru_maxrss) / 1024.0;
  r.noise = ResidualNoise(out);
  Results()[name] = r;
  state.counters["noise"] = r.noise;
}

void PrintTable() {
  std::printf("\n%d frames of %d x %d (%.1f MP), noise %.0f, load average %.2f, %d threads\n", FrameCount(),
              Width(), Height(), double(Width()) * Height() / 1e6, kNoise, LoadAverage(),
              QThread::idealThreadCount());
  std::printf("%-40s %10s %8s %10s %12s %12s\n", "run", "seconds", "ratio", "noise", "peak MiB", "bound MiB");
  for (const char* kind : {"aligned", "unaligned"}) {
    const auto peer = std::find_if(Results().begin(), Results().end(), [&](const auto& e) {
      return e.first.rfind(kind, 0) == 0 && e.first.find("ours") == std::string::npos;
    });
    for (const auto& [name, r] : Results()) {
      if (name.rfind(kind, 0) != 0) continue;
      const double ratio = peer != Results().end() && peer->second.ms > 0 ? r.ms / peer->second.ms : 0.0;
      std::printf("%-40s %10.2f %8.2f %10.1f %12.0f %12s\n", name.c_str(), r.ms / 1000.0, ratio, r.noise,
                  r.peakMiB, r.boundMiB > 0 ? QByteArray::number(r.boundMiB, 'f', 0).constData() : "-");
    }
  }
}

void Quiet(FREE_IMAGE_FORMAT, const char*) {}

}  // namespace

BENCHMARK(BM_Ours)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Peer)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  FreeImage_Initialise();
  FreeImage_SetOutputMessage(&Quiet);
  StartEngine(QDir::tempPath(), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(qEnvironmentVariableIsSet("VEXO_BENCH_LOG") ? 1 : 0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  PrintTable();
  return 0;
}
