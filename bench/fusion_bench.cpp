// Exposure-fusion weight maps and local tone mapping against their peers:
//  - the well-exposedness, contrast and saturation weight maps of a 24 MP
//    series of three exposures against `enfuse --save-masks` of the same
//    series (time), and the Pearson correlation of each of our maps with
//    enfuse's soft mask of that criterion alone (maps normalised over the
//    series, as enfuse's soft masks are);
//  - the local tone-mapping operators at radius 0.1 (25 pixels with the
//    engine's default unit multiplier 0.5) on the
//    24 MP picture against `luminance-hdr-cli` with fattal, mantiuk06 and
//    durand on the same picture. A peer's figure is the wall-clock time of
//    its whole run (start-up, reading the Radiance file, tone mapping,
//    writing the TIFF); nothing is subtracted from it. A run with the global
//    drago operator is timed beside them as the peer's share of start-up,
//    reading and writing, for reference only.
// Peers run with OMP_WAIT_POLICY=PASSIVE: on a loaded machine their OpenMP
// threads otherwise spin at every barrier, which slowed a 0.24 MP run from
// about 1 s to 37 s. Processor times (user and system, all threads) are
// reported beside the wall-clock times for both sides.
// A peer that is not installed is skipped.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/parameters.h"
#include "framework/kernel_shape.h"
#include "operators/hdr/weights.h"
#include "operators/tonemap/local_tm.h"

namespace {

// 24 MP; VEXO_FUSION_BENCH_ROWS=n takes the top n rows only (for a loaded
// machine: ours and the peer then run on the same smaller picture).
constexpr int kW = bench::kPictureWidth;
const int kH = [] {
  const char* e = std::getenv("VEXO_FUSION_BENCH_ROWS");
  const int n = e ? std::atoi(e) : 0;
  return n > 0 && n < bench::kPictureHeight ? n : bench::kPictureHeight;
}();
const double kMP = double(kW) * kH / 1e6;
const size_t kPx = size_t(kW) * size_t(kH);
using Image = std::vector<uint16_t>;
using Plane = std::vector<uint16_t>;

// The test picture, or its top rows.
const Image& Picture() {
  static const Image im(bench::Picture24MP().begin(), bench::Picture24MP().begin() + ptrdiff_t(kPx * 3));
  return im;
}

// The series: the picture at a quarter, one and two and a half times its
// brightness, clamped.
const std::vector<Image>& Series() {
  static const std::vector<Image> s = [] {
    std::vector<Image> v;
    for (float f : {0.25f, 1.0f, 2.5f}) {
      Image im(Picture());
      for (uint16_t& x : im) x = uint16_t(std::fmin(float(x) * f, 65535.0f));
      v.push_back(std::move(im));
    }
    return v;
  }();
  return s;
}

// --- Files for the peers ---------------------------------------------------------

bool SaveTiff16(const QString& path, const Image& im) { return bench::SaveTiff16(path, im.data(), kW, kH); }

// A grey mask as floats in 0..1, top row first; empty when unreadable.
std::vector<float> LoadMask(const QString& path) {
  FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData());
  if (!dib) return {};
  FIBITMAP* f = FreeImage_ConvertToFloat(dib);
  FreeImage_Unload(dib);
  if (!f) return {};
  std::vector<float> v;
  if (int(FreeImage_GetWidth(f)) == kW && int(FreeImage_GetHeight(f)) == kH) {
    v.resize(kPx);
    for (int y = 0; y < kH; ++y)
      std::memcpy(&v[size_t(y) * kW], FreeImage_GetScanLine(f, kH - 1 - y), size_t(kW) * 4);
  }
  FreeImage_Unload(f);
  return v;
}

// The picture as a Radiance HDR file, values 0..1.
bool SaveHdr(const QString& path, const Image& im) {
  FIBITMAP* dib = FreeImage_AllocateT(FIT_RGBF, kW, kH);
  if (!dib) return false;
  for (int y = 0; y < kH; ++y) {
    auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(dib, kH - 1 - y));
    const uint16_t* s = &im[size_t(y) * kW * 3];
    for (int x = 0; x < kW; ++x)
      row[x] = FIRGBF{s[3 * x] / 65535.0f, s[3 * x + 1] / 65535.0f, s[3 * x + 2] / 65535.0f};
  }
  const bool ok = FreeImage_Save(FIF_HDR, dib, path.toLocal8Bit().constData(), 0);
  FreeImage_Unload(dib);
  return ok;
}

using bench::ProcessCpuMs;

using bench::ChildrenCpuMs;

// One run of a peer: its wall-clock and processor milliseconds; wall < 0
// when it failed.
struct PeerRun {
  double wall = -1.0;
  double cpu = 0.0;
};
PeerRun RunPeer(const QString& program, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("OMP_WAIT_POLICY", "PASSIVE");
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  const double cpu0 = ChildrenCpuMs();
  const double ms = bench::TimeMs([&] {
    p.start(program, args);
    p.waitForFinished(-1);
  });
  const bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return {ok ? ms : -1.0, ChildrenCpuMs() - cpu0};
}

// --- The weight maps -----------------------------------------------------------

using Driver = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
struct Criterion {
  const char* name;
  Driver ours;
  const char* enfuseWeights;  // exposure, saturation, contrast weights of enfuse
};
const Criterion kCriteria[] = {
    {"exposure", &MP_calcPixelFastHDRdistance, "1:0:0"},
    {"saturation", &MP_calcPixelFastHDRrgrbgb, "0:1:0"},
    {"contrast", &MP_calcPixelHDRdetail, "0:0:1"},
};

void WeightBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.p[0][0] = 0.1f;  // radius 5 for the contrast map
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.5f;
  p.p[3][0] = 0.5f;
  p.p[5][0] = 1.0f;
  p.loopstep = 1;
  p.kernel_exponent = MP_UI_GetKernelExponent();
  p.unit_kernel_multiplier = 1.0f;
  p.cpu_loopstep_mulitplier = 1.0f;
  MP_CalcKernelGeometry(5, &p);
}

// Our three maps of every exposure: 9 planes, criterion-major.
std::vector<Plane> OurMaps() {
  MP_Params p;
  WeightBlock(p);
  std::vector<Plane> maps;
  for (const Criterion& c : kCriteria)
    for (const Image& im : Series()) {
      Plane m(kPx);
      c.ours(kW, kH, const_cast<uint16_t*>(im.data()), m.data(), 6, 2, &p);
      maps.push_back(std::move(m));
    }
  return maps;
}

void BM_WeightMaps(benchmark::State& state) {
  Series();
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuMs();
    ms += bench::TimeMs([] { benchmark::DoNotOptimize(OurMaps()); });
    cpu += ProcessCpuMs() - cpu0;
  }
  state.counters["ms_series"] = ms / double(state.iterations());
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  bench::ReportMsPerMP(state, ms, 3 * kMP);
}

bool Have(const char* program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

struct EnfuseDir {
  QTemporaryDir dir;
  QStringList inputs;
  bool ok = false;
  EnfuseDir() {
    if (!Have("enfuse")) return;
    for (size_t k = 0; k < Series().size(); ++k) {
      const QString path = dir.filePath(QString("exposure%1.tif").arg(k));
      if (!SaveTiff16(path, Series()[k])) return;
      inputs << path;
    }
    ok = true;
  }
  QStringList Args(const char* weights) const {
    const QStringList w = QString(weights).split(':');
    return QStringList{"--exposure-weight=" + w[0],
                       "--saturation-weight=" + w[1],
                       "--contrast-weight=" + w[2],
                       "--save-masks=" + dir.filePath("soft-%n.tif") + ":" + dir.filePath("hard-%n.tif"),
                       "-o",
                       dir.filePath("fused.tif")} +
           inputs;
  }
};

// The series written for enfuse; skips the benchmark when it cannot run.
bool Ready(benchmark::State& state, const EnfuseDir& e) {
  if (!Have("enfuse")) {
    state.SkipWithError("enfuse not found");
    return false;
  }
  if (!e.ok) {
    state.SkipWithError("cannot write the series");
    return false;
  }
  return true;
}

void BM_EnfuseMasks(benchmark::State& state) {
  const EnfuseDir e;
  if (!Ready(state, e)) return;
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const PeerRun t = RunPeer("enfuse", e.Args("1:1:1"));
    if (t.wall < 0) {
      state.SkipWithError("enfuse failed");
      return;
    }
    ms += t.wall;
    cpu += t.cpu;
  }
  state.counters["ms_series"] = ms / double(state.iterations());
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  bench::ReportMsPerMP(state, ms, 3 * kMP);
}

// Pearson correlation of two equally long series of values.
double Pearson(const std::vector<double>& a, const std::vector<double>& b) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
  ma /= double(a.size());
  mb /= double(b.size());
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double x = a[i] - ma, y = b[i] - mb;
    sab += x * y, saa += x * x, sbb += y * y;
  }
  return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

// The correlation of our maps with enfuse's soft masks, one criterion at a
// time; our weights normalised over the series like enfuse's.
void BM_EnfuseCorrelation(benchmark::State& state) {
  const EnfuseDir e;
  if (!Ready(state, e)) return;
  const std::vector<Plane> ours = OurMaps();
  for (auto _ : state) {
    for (size_t c = 0; c < std::size(kCriteria); ++c) {
      if (RunPeer("enfuse", e.Args(kCriteria[c].enfuseWeights)).wall < 0) {
        state.SkipWithError("enfuse failed");
        return;
      }
      std::vector<double> a, b;
      for (size_t k = 0; k < Series().size(); ++k) {
        const std::vector<float> mask = LoadMask(e.dir.filePath(QString("soft-%1.tif").arg(k + 1)));
        if (mask.empty()) {
          state.SkipWithError("cannot read enfuse's masks");
          return;
        }
        for (size_t i = 0; i < kPx; i += 7) {  // every seventh pixel
          double sum = 0;
          for (size_t j = 0; j < Series().size(); ++j) sum += ours[c * 3 + j][i];
          a.push_back(double(ours[c * 3 + k][i]) / sum);
          b.push_back(mask[i]);
        }
      }
      state.counters[std::string("r_") + kCriteria[c].name] = Pearson(a, b);
    }
  }
}

// --- Local tone mapping -----------------------------------------------------------

void ToneBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.p[0][0] = 0.1f;  // r0 = 50
  p.p[1][0] = 0.6f;
  p.p[2][0] = 0.4f;
  for (int k = 0; k < 6; ++k) p.p[5][2 * k] = 0.2f * k, p.p[5][2 * k + 1] = 1.0f;
  p.p[6][1] = 100.0f;
  p.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  p.loopstep = MP_UI_GetLoopStep();
  p.kernel_exponent = MP_UI_GetKernelExponent();
  p.cpu_loopstep_mulitplier =
      MP_UI_GetCPULoopStepMultiplier() * MP_GetLoopstepFactor("MP_calcPixelTMmeandiff") * 500.0f * 0.035f;
  p.tmedgeprotectexp = 1.0f;
  p.tmedgeprotectmul = 0.5f;
  MP_CalcKernelGeometry(int(p.p[0][0] * 500.0f * p.unit_kernel_multiplier), &p);
}

struct Local {
  const char* name;
  Driver driver;
};
const Local kLocal[] = {
    {"meandiff", &MP_calcPixelTMmeandiff}, {"meanlog", &MP_calcPixelTMmeanlog},
    {"meanlin", &MP_calcPixelTMmeanlin},   {"meanexp", &MP_calcPixelTMmeanexp},
    {"fattal", &MP_calcPixelTMfattal},     {"intense", &MP_calcPixelTMintense},
    {"gradlum", &MP_calcPixelTMgradlum},   {"constgradlum", &MP_calcPixelTMconstgradlum},
    {"sigmoid", &MP_calcPixelTMsigmoid},   {"lummeangrad", &MP_calcPixelTMlummeangrad},
};

// Wall-clock and processor milliseconds of every local operator and peer
// operator run, by name.
struct Timing {
  double wall = 0;
  double cpu = 0;
};
std::map<std::string, Timing>& Times() {
  static std::map<std::string, Timing> t;
  return t;
}

void BM_LocalToneMapping(benchmark::State& state) {
  const Local& op = kLocal[state.range(0)];
  state.SetLabel(op.name);
  MP_Params p;
  ToneBlock(p);
  const Image& src = Picture();
  Image dst(src.size());
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuMs();
    ms += bench::TimeMs([&] { op.driver(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p); });
    cpu += ProcessCpuMs() - cpu0;
  }
  const Timing t{ms / double(state.iterations()), cpu / double(state.iterations())};
  state.counters["ms"] = t.wall;
  state.counters["cpu_ms"] = t.cpu;
  Times()[op.name] = t;
}

// The local peer operators, then the global drago run (start-up, reading and
// writing), which the table shows for reference.
const char* const kPeerTmos[] = {"fattal", "mantiuk06", "durand", "drago"};
constexpr size_t kLocalPeers = 3;

struct PfmDir {
  QTemporaryDir dir;
  bool ok = SaveHdr(dir.filePath("picture.hdr"), Picture());
  PeerRun Run(const char* tmo) const {
    return RunPeer("luminance-hdr-cli", {"-l", dir.filePath("picture.hdr"), "--tmo", tmo, "-o",
                                         dir.filePath(QString("out-%1.tif").arg(tmo))});
  }
};

void BM_LuminanceHdr(benchmark::State& state) {
  const char* tmo = kPeerTmos[state.range(0)];
  state.SetLabel(tmo);
  if (!Have("luminance-hdr-cli")) {
    state.SkipWithError("luminance-hdr-cli not found");
    return;
  }
  static const PfmDir files;
  if (!files.ok) {
    state.SkipWithError("cannot write the picture");
    return;
  }
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const PeerRun t = files.Run(tmo);
    if (t.wall < 0) {
      state.SkipWithError("luminance-hdr-cli failed");
      return;
    }
    ms += t.wall;
    cpu += t.cpu;
  }
  const Timing t{ms / double(state.iterations()), cpu / double(state.iterations())};
  state.counters["ms"] = t.wall;
  state.counters["cpu_ms"] = t.cpu;
  Times()[std::string("peer ") + tmo] = t;
}

BENCHMARK(BM_WeightMaps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EnfuseMasks)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EnfuseCorrelation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LocalToneMapping)
    ->DenseRange(0, int(std::size(kLocal)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_LuminanceHdr)
    ->DenseRange(0, int(std::size(kPeerTmos)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Each local operator's wall-clock time against every local peer operator's
// and the fastest one's; then the processor times.
void PrintRatios() {
  const auto find = [](const std::string& name) -> const Timing* {
    const auto it = Times().find(name);
    return it != Times().end() && it->second.wall > 0 ? &it->second : nullptr;
  };
  const Timing* peers[kLocalPeers] = {};
  const Timing* fastest = nullptr;
  for (size_t k = 0; k < kLocalPeers; ++k) {
    peers[k] = find(std::string("peer ") + kPeerTmos[k]);
    if (peers[k] && (!fastest || peers[k]->wall < fastest->wall)) fastest = peers[k];
  }
  if (!std::any_of(std::begin(kLocal), std::end(kLocal),
                   [&](const Local& op) { return find(op.name) != nullptr; }))
    return;
  char title[32];
  std::snprintf(title, sizeof title, "local (%.1f MP)", kMP);
  std::printf("\n%-14s %9s %9s", title, "vexo ms", "cpu ms");
  for (size_t k = 0; k < kLocalPeers; ++k) std::printf(" %11s", (std::string("/") + kPeerTmos[k]).c_str());
  std::printf(" %9s\n", "/fastest");
  const auto ratio = [](const Timing* ours, const Timing* peer) { return peer ? ours->wall / peer->wall : 0.0; };
  for (const Local& op : kLocal) {
    const Timing* t = find(op.name);
    if (!t) continue;
    std::printf("%-14s %9.0f %9.0f", op.name, t->wall, t->cpu);
    for (const Timing* peer : peers) std::printf(" %11.3f", ratio(t, peer));
    std::printf(" %9.3f\n", ratio(t, fastest));
  }
  for (const char* tmo : kPeerTmos)
    if (const Timing* t = find(std::string("peer ") + tmo))
      std::printf("%-14s %9.0f %9.0f%s\n", (std::string("peer ") + tmo).c_str(), t->wall, t->cpu,
                  std::strcmp(tmo, "drago") == 0 ? "   (global: start-up, reading, writing)" : "");
}

void Quiet(FREE_IMAGE_FORMAT, const char*) {}  // the TIFF reader's tag warnings

}  // namespace

int main(int argc, char** argv) {
  FreeImage_Initialise();
  FreeImage_SetOutputMessage(&Quiet);
  const int rc = bench::MainWithEngine(argc, argv);
  PrintRatios();
  FreeImage_DeInitialise();
  return rc;
}
