// Masks on a 24-megapixel picture: one mask operator of the chain (luminance
// plane, measure, stretch, two-pass box blur, intersection, stretch) against
// the same chain in OpenCV (luminance transform, normalise, cv::blur twice,
// normalise, cv::min, normalise), and the stencil search at radius 0.03,
// quality level 1 and scale 0.5 against cv::matchTemplate (TM_SQDIFF) of the
// stencil's disc box on the same reduced picture; and the painter's search on
// the whole picture (scale 1) against matchTemplate on the whole picture.
// After the run a table gives each search's wall and processor time beside
// its peer's, the speed ratios (peer time over ours), the source found and
// the machine's load average.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/buffers.h"
#include "core/taskpool.h"
#include "operators/masks/mask_operators.h"
#include "operators/masks/stencil_search.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int W = bench::kPictureWidth, H = bench::kPictureHeight;

// Milliseconds per search by benchmark name, one record a repetition, and
// the source each engine search found (as pixels of the full picture).
struct SearchRecord {
  double ms = 0, cpuMs = 0;
  float sx = -1, sy = -1;
};
std::map<std::string, std::vector<SearchRecord>>& Searches() {
  static std::map<std::string, std::vector<SearchRecord>> r;
  return r;
}

void Record(benchmark::State& state, const char* name, double ms, double cpuMs, float sx = -1, float sy = -1) {
  const double n = double(state.iterations());
  Searches()[name].push_back(SearchRecord{ms / n, cpuMs / n, sx * float(W), sy * float(H)});
  state.counters["cpu_ms"] = cpuMs / n;
}

// The median repetition by wall time (the last found source).
SearchRecord Median(std::vector<SearchRecord> runs) {
  if (runs.empty()) return {};
  const SearchRecord last = runs.back();
  std::sort(runs.begin(), runs.end(), [](const SearchRecord& a, const SearchRecord& b) { return a.ms < b.ms; });
  SearchRecord m = runs[runs.size() / 2];
  m.sx = last.sx, m.sy = last.sy;
  return m;
}

void MaskBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.p[0][0] = 0.5f;  // linear response
  p.p[1][0] = 0.1f;  // "Maske glätten": radius 5
  p.p[2][0] = 0.5f;
}

void BM_MaskLuminance(benchmark::State& state) {
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  MaskBlock(p);
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  MP_calcPixelMaskLuminance(W, H, src.data(), dst.data(), 6, 6, &p);  // warm the planes
  for (auto _ : state) {
    state.PauseTiming();
    MP_UI_AllocOperatorMaskBuffer(W, H, 1);
    state.ResumeTiming();
    MP_calcPixelMaskLuminance(W, H, src.data(), src.data(), 6, 6, &p);
    benchmark::DoNotOptimize(MP_UI_GetOperatorMaskGrey1());
  }
  MP_UI_ReleaseOperatorMaskBuffer(1);
}
BENCHMARK(BM_MaskLuminance)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXO_HAVE_OPENCV
void BM_MaskLuminanceOpenCV(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  cv::Mat src(H, W, CV_16UC3, const_cast<uint16_t*>(pic.data()));
  cv::Mat combined(H, W, CV_16U, cv::Scalar(65535)), lum, own;
  const cv::Matx13f weights(0.299f, 0.587f, 0.114f);
  for (auto _ : state) {
    cv::transform(src, lum, weights);
    cv::normalize(lum, own, 0, 65535, cv::NORM_MINMAX);
    cv::blur(own, own, cv::Size(5, 5));
    cv::blur(own, own, cv::Size(5, 5));
    cv::normalize(own, own, 0, 65535, cv::NORM_MINMAX);
    cv::min(combined, own, combined);
    cv::normalize(combined, combined, 0, 65535, cv::NORM_MINMAX);
    benchmark::DoNotOptimize(combined.data);
  }
}
BENCHMARK(BM_MaskLuminanceOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The stencil search at `scale`: target at the picture's centre, radius
// 0.03, level 1, no other stencils.
void StencilSearch(benchmark::State& state, float scale, const char* label) {
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  MP_SetStencilQuality(1);
  const float tx = 0.5f, ty = 0.5f, r = 0.03f;
  float sx = 0, sy = 0;
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const double cpu0 = bench::ProcessCpuMs();
    ms += bench::TimeMs([&] { MP_StencilFindBestMatch(scale, 1, 0, &tx, &ty, &r, W, H, pic.data(), &sx, &sy); });
    cpu += bench::ProcessCpuMs() - cpu0;
    benchmark::DoNotOptimize(sx);
  }
  Record(state, label, ms, cpu, sx, sy);
}

// The search of the stencil's source at scale 0.5.
void BM_StencilSearch(benchmark::State& state) { StencilSearch(state, 0.5f, "search 0.5"); }
BENCHMARK(BM_StencilSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXO_HAVE_OPENCV
// The picture reduced as the search at `scale` reduces it (its 0.99 steps),
// the stencil's disc box as the template, TM_SQDIFF over every position.
void StencilSearchOpenCV(benchmark::State& state, float scale, const char* label) {
  cv::setNumThreads(QThread::idealThreadCount());
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  float ws = float(W), hs = float(H);
  const float budget = (scale * 0.9f + 0.1f) * float(W) * float(H);
  while (ws * hs > budget) ws *= 0.99f, hs *= 0.99f;
  cv::Mat full(H, W, CV_16UC3, const_cast<uint16_t*>(pic.data())), reduced, f32;
  if (int(ws) == W && int(hs) == H) reduced = full;
  else cv::resize(full, reduced, cv::Size(int(ws), int(hs)), 0, 0, cv::INTER_AREA);
  reduced.convertTo(f32, CV_32FC3);
  const int R = int(0.03f * float(std::min(int(ws), int(hs))));
  const cv::Rect box(int(ws) / 2 - R, int(hs) / 2 - R, 2 * R + 1, 2 * R + 1);
  const cv::Mat templ = f32(box).clone();
  cv::Mat result;
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    const double cpu0 = bench::ProcessCpuMs();
    cv::Point at;
    ms += bench::TimeMs([&] {
      cv::matchTemplate(f32, templ, result, cv::TM_SQDIFF);
      double mn;
      cv::minMaxLoc(result, &mn, nullptr, &at, nullptr);
    });
    cpu += bench::ProcessCpuMs() - cpu0;
    benchmark::DoNotOptimize(at);
  }
  Record(state, label, ms, cpu);
}
// The search's reduced picture: 55 % of the pixels at scale 0.5.
void BM_StencilSearchOpenCV(benchmark::State& state) { StencilSearchOpenCV(state, 0.5f, "matchTemplate 0.5"); }
BENCHMARK(BM_StencilSearchOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The painter's search: the whole picture (scale 1), quality level 1, radius
// 0.03 at the centre, against cv::matchTemplate of the disc box on the whole
// picture.
void BM_StencilSearchPainter(benchmark::State& state) { StencilSearch(state, 1.0f, "search 1"); }
BENCHMARK(BM_StencilSearchPainter)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXO_HAVE_OPENCV
void BM_StencilSearchPainterOpenCV(benchmark::State& state) {
  StencilSearchOpenCV(state, 1.0f, "matchTemplate 1");
}
BENCHMARK(BM_StencilSearchPainterOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The searches beside their peers at each scale, with the load average.
void PrintSearchTable() {
  std::string load;
  std::ifstream("/proc/loadavg") >> load;
  std::printf("\nstencil search, 24 MP, quality 1, radius 0.03, medians (load average %s)\n", load.c_str());
  std::printf("%-6s %10s %10s %18s %14s %8s %9s %16s\n", "scale", "search ms", "cpu ms", "matchTemplate ms",
              "its cpu ms", "speed", "cpu speed", "source (px)");
  for (const char* scale : {"1", "0.5"}) {
    const auto ours = Searches().find(std::string("search ") + scale);
    if (ours == Searches().end()) continue;
    const auto peer = Searches().find(std::string("matchTemplate ") + scale);
    const SearchRecord p = peer != Searches().end() ? Median(peer->second) : SearchRecord{};
    const SearchRecord o = Median(ours->second);
    // Speed against the peer: its time over ours (above 1: the search is faster).
    std::printf("%-6s %10.1f %10.1f %18.1f %14.1f %7.2fx %8.2fx %9.0f,%6.0f\n", scale, o.ms, o.cpuMs, p.ms,
                p.cpuMs, p.ms > 0 ? p.ms / o.ms : 0.0, p.cpuMs > 0 ? p.cpuMs / o.cpuMs : 0.0, double(o.sx),
                double(o.sy));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::MainWithEngine(argc, argv);
  PrintSearchTable();
  return rc;
}
