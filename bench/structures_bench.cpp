// Texture overlay operators on the 24 MP picture (6000 x 4000), all engine
// threads, against `vips composite2` of one texture.
//   vexo   each texture overlay through the name dispatcher, its texture
//          family at the catalogue's size (synthetic content) in its first slot
//   peer   `vips composite2 base overlay out over` of a 16-bit base and an
//          8-bit RGBA overlay of the image's size (the texture stretched over
//          the image beforehand); its figure is the command's time less the
//          time of `vips copy` of the base (start-up and file input and output)
// Each operator runs once untimed before its timed calls (see BM_Overlay).
// The peer runs first; every operator's line then carries its ratios to the
// peer (x_peer wall-clock, x_peer_cpu processor time), so a filtered run
// gives its figures at once, e.g. --benchmark_filter='vips|StructureGlow'
// (keep "vips" in the filter for the ratios). The table at the end repeats
// each operator's time, the peer's and their ratio, in wall-clock time and in
// processor time (all threads of the process, or of the peer's processes):
// on a shared machine the processor time is the steadier figure of the work
// done. Its last column is a checksum of each operator's output, which a
// change meant only to be faster must leave as it was.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/buffers.h"
#include "framework/dispatcher.h"
#include "mp_params.h"
#include "mp_types.h"

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;
constexpr double kMP = double(kW) * kH / 1e6;

std::map<std::string, double>& Times() {
  static std::map<std::string, double> t;
  return t;
}
std::map<std::string, double>& CpuTimes() {
  static std::map<std::string, double> t;
  return t;
}

using bench::ProcessCpuMs;

using bench::ChildrenCpuMs;

using bench::Checksum;
using bench::Checksums;

// A soft disc of light on black with fine rings: a light, glow or material texture.
void InstallTexture(int slot, int size, int bytesPerTexel) {
  if (MP_UI_GetTexturePixels(slot)) return;
  if (MP_UI_AllocTexture(slot, size, size, bytesPerTexel, 0) != MP_SUCCESS) return;
  auto* b = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
  auto* w = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = float(x - size / 2), dy = float(y - size / 2);
      const float r = std::sqrt(dx * dx + dy * dy) / float(size / 2);
      const float v = r >= 1.0f ? 0.0f : (1.0f - r) * (0.75f + 0.25f * std::sin(r * 60.0f));
      for (int c = 0; c < 3; ++c) {
        const float f = v * (1.0f - 0.2f * float(c));
        const size_t i = (size_t(y) * size + x) * 3 + c;
        if (bytesPerTexel == 3) b[i] = uint8_t(f * 255.0f);
        else w[i] = uint16_t(f * 65535.0f);
      }
    }
}

void Curve(MP_Params& p, int row) {
  for (int k = 0; k < 6; ++k) p.p[row][2 * k] = 0.2f * k, p.p[row][2 * k + 1] = 1.0f;
}

struct Overlay {
  const char* name;
  int slot, size, bytes;
  int curveRow, layerRow;
  std::vector<float> rows;  // p[0][0], p[1][0], ...
};

const Overlay kOverlays[] = {
    {"MP_calcPixelStructureLight", 110, 512, 6, 5, 6, {0, 0.6f, 0.6f, 0.6f, 0.5f}},
    {"MP_calcPixelStructureGlow", 600, 1000, 3, 7, 8, {0, 0.4f, 0.5f, 0.7f, 0.5f, 0.6f, 0.5f}},
    {"MP_calcPixelStructureFirework", 720, 512, 3, -1, 8, {0, 0.6f, 0.5f, 0.7f, 0.5f, 0.6f, 0.3f, 0.5f}},
    {"MP_calcPixelStructureSparkler", 1290, 1024, 3, -1, 8, {0, 0.6f, 0.5f, 0.7f, 0.5f, 0.6f, 0.3f, 0.5f}},
    {"MP_calcPixelLightBorder", 630, 1000, 3, 7, 8, {0, 0.4f, 0.3f, 0.7f, 0.4f, 0.6f, 0.6f}},
    {"MP_calcPixelBokehGlow", 1200, 1024, 3, 8, 9, {0, 0.7f, 0.3f, 0.3f, 0.6f, 0.4f, 0.6f, 0.6f}},
    {"MP_calcPixelFaultExposure", 680, 1024, 3, 7, 8, {0, 0.4f, 0.3f, 0.7f, 0.4f, 0.6f, 0.6f}},
    {"MP_calcPixelStructureLaser", 930, 1000, 3, 7, 8, {0, 0.4f, 0.3f, 0.7f, 0.4f, 0.6f, 0.6f}},
    {"MP_calcPixelLightWindow", 790, 1000, 3, 5, 6, {0, 0.3f, 0.2f, 0.7f, 0.4f}},
    {"MP_calcPixelStructureDouble", 281, 768, 3, 5, 6, {0.1f, 0.8f, 0.6f, 0.6f, 0.5f}},
    {"MP_calcPixelStructureFilmframe", 300, 1024, 3, -1, 2, {0, 0.8f}},
    {"MP_calcPixelStructureProjection", 340, 1024, 3, -1, 4, {0, 0.6f, 0.4f, 0}},
    {"MP_calcPixelStructureVignette", 240, 320, 3, -1, 4, {0, 0.8f, 0.5f, 0.5f}},
    {"MP_calcPixelStructureCloth", 4, 512, 3, -1, 4, {0, 0.5f, 0.7f, 0.5f}},
    {"MP_calcPixelStructureStone", 200, 512, 3, -1, 6, {0, 0.5f, 0.7f, 0.5f, 0.3f, 0.5f}},
    {"MP_calcPixelStructurePaper", 18, 512, 3, -1, 4, {0, 0.5f, 0.7f}},
    {"MP_calcPixelStructureMetal", 25, 512, 3, -1, 5, {0, 0.5f, 0.7f, 0.5f, 0.7f}},
    {"MP_calcPixelStructureWave", 400, 1024, 3, -1, 4, {0, 0.7f, 0.3f, 0.7f}},
    {"MP_calcPixelStructurePuzzle", 33, 1024, 3, -1, 4, {0, 0.3f, 0.6f, 0.7f}},
};

void BM_Overlay(benchmark::State& state, const Overlay& o) {
  InstallTexture(o.slot, o.size, o.bytes);
  if (o.slot == 281) InstallTexture(280, o.size, o.bytes);  // the variant slider's first slot
  const std::vector<uint16_t>& src = bench::Picture24MP();
  std::vector<uint16_t> dst(src.size());
  std::vector<uint16_t> in = src;
  auto run = [&] {
    MP_Params p;
    bench::DefaultBlock(p);
    for (size_t r = 0; r < o.rows.size(); ++r) p.p[r][0] = o.rows[r];
    if (o.curveRow >= 0) Curve(p, o.curveRow);
    p.p[o.layerRow][1] = 100.0f;
    return MP_calcPixelByName(o.name, kW, kH, in.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f) == MP_SUCCESS;
  };
  // One untimed call first: the engine's work buffer, kept between calls as
  // in the program, has then grown to the operator's images, whose first
  // touch (page clearing by the system, up to 0.6 s of processor time for
  // three 24 MP images) is paid once per session, not per call.
  run();
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const double c0 = ProcessCpuMs();
    ms += bench::TimeMs([&] {
      if (!run()) state.SkipWithError("operator failed");
    });
    cpu += ProcessCpuMs() - c0;
  }
  Checksums()[o.name] = Checksum(dst);
  Times()[o.name] = ms / double(state.iterations());
  CpuTimes()[o.name] = cpu / double(state.iterations());
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  if (Times().count("peer") && Times()["peer"] > 0 && CpuTimes()["peer"] > 0) {
    state.counters["x_peer"] = Times()[o.name] / Times()["peer"];
    state.counters["x_peer_cpu"] = CpuTimes()[o.name] / CpuTimes()["peer"];
  }
  bench::ReportMsPerMP(state, ms, kMP);
}

double RunVips(const QStringList& args) {
  QProcess proc;
  const double ms = bench::TimeMs([&] {
    proc.start(QStringLiteral("vips"), args);
    proc.waitForFinished(-1);
  });
  return proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0 ? ms : -1.0;
}

void BM_CompositeVips(benchmark::State& state) {
  QTemporaryDir dir;
  const QString basePpm = dir.filePath(QStringLiteral("base.ppm")), base = dir.filePath(QStringLiteral("base.v")),
                overPpm = dir.filePath(QStringLiteral("over.ppm")), over = dir.filePath(QStringLiteral("over.v")),
                out = dir.filePath(QStringLiteral("out.v"));
  {
    const std::vector<uint16_t>& src = bench::Picture24MP();
    std::ofstream f(basePpm.toStdString(), std::ios::binary);
    f << "P6\n" << kW << " " << kH << "\n65535\n";
    std::vector<uint8_t> be(src.size() * 2);
    for (size_t i = 0; i < src.size(); ++i) be[2 * i] = uint8_t(src[i] >> 8), be[2 * i + 1] = uint8_t(src[i]);
    f.write(reinterpret_cast<const char*>(be.data()), std::streamsize(be.size()));
    std::ofstream g(overPpm.toStdString(), std::ios::binary);
    g << "P6\n" << kW << " " << kH << "\n255\n";
    std::vector<uint8_t> t(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) t[(size_t(y) * kW + x) * 3 + c] = uint8_t((x * 7 + y * 3 + c * 50) & 255);
    g.write(reinterpret_cast<const char*>(t.data()), std::streamsize(t.size()));
  }
  if (RunVips({QStringLiteral("copy"), basePpm, base}) < 0 ||
      RunVips({QStringLiteral("bandjoin_const"), overPpm, over, QStringLiteral("128")}) < 0) {
    state.SkipWithError("vips is not installed (scripts/setup-bench)");
    return;
  }
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const double c0 = ChildrenCpuMs();
    const double comp = RunVips({QStringLiteral("composite2"), base, over, out, QStringLiteral("over")});
    const double c1 = ChildrenCpuMs();
    const double copy = RunVips({QStringLiteral("copy"), base, out});
    ms += comp - copy;
    cpu += (c1 - c0) - (ChildrenCpuMs() - c1);
  }
  Times()["peer"] = ms / double(state.iterations());
  CpuTimes()["peer"] = cpu / double(state.iterations());
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  bench::ReportMsPerMP(state, ms, kMP);
}

void PrintRatios() {
  const double peer = Times().count("peer") ? Times()["peer"] : 0.0;
  const double peerCpu = CpuTimes().count("peer") ? CpuTimes()["peer"] : 0.0;
  std::printf("\n%-34s %10s %10s %8s %10s %10s %8s %9s\n", "operator (24 MP)", "vexo ms", "peer ms", "ratio",
              "vexo cpu", "peer cpu", "ratio", "checksum");
  for (const Overlay& o : kOverlays) {
    if (!Times().count(o.name)) continue;
    const double ours = Times()[o.name], oursCpu = CpuTimes()[o.name];
    std::printf("%-34s %10.1f %10.1f %8.2f %10.1f %10.1f %8.2f %08x\n", o.name, ours, peer,
                peer > 0 ? ours / peer : 0.0, oursCpu, peerCpu, peerCpu > 0 ? oursCpu / peerCpu : 0.0,
                Checksums()[o.name]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("vips_composite2", &BM_CompositeVips)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(2);
  for (const Overlay& o : kOverlays)
    benchmark::RegisterBenchmark(o.name, [&o](benchmark::State& s) { BM_Overlay(s, o); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2);
  const int rc = bench::MainWithEngine(argc, argv);
  PrintRatios();
  return rc;
}
