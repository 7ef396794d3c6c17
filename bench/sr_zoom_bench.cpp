// The full-resolution enlargement MP_SR_Zoom as saving calls it, with the
// panel's fastest quality preset, its defaults and its heaviest preset
// (enhancement passes neutral), on 1, 2 and all engine threads.
//
// Arguments: width, height, factor, preset (0 fast, 1 default, 2 heavy),
// engine threads (0 = all). Counters:
//   out_MPps  output megapixels per second
//   est_MiB   MP_SR_EstimateMemory for the render
//   rss_MiB   peak resident memory during the render above what the process
//             held before it
//
// The heavy preset (256 gamma curves, super-sampling by 4, two quality
// aliases) is run on the smallest picture only, to keep the run short.
// BM_ZoomWarm repeats renders without giving the working memory back.
// BM_ZoomPhoto enlarges a photo-like 3000 x 2000 picture (sr_photo_pictures.h:
// texture at pixel scale, so most blocks are searched, as in a photograph) x2
// at the defaults on all threads, from freed memory; BM_Lanczos4Photo is the
// same enlargement by OpenCV's Lanczos4 resize in the same run (when OpenCV is
// installed), for the ratio; BM_ZoomPhotoWarm the same render repeated on
// kept memory, /1 on the block search's widest vector path, /0 on SSE2
// alone. They print the step timers' table of their last render and its
// checksum on standard error (speed work must leave the checksum as it is),
// and count the processor time of all threads per render (cpu_ms, the
// steadier figure on a shared machine) with the load average in the label.
// BM_ZoomPhotoMode is BM_ZoomPhoto in deep mode and with the 6- and
// 24-arrangement searches, each over the run of probed classes and class by
// class (the reference form) in one run, beside BM_Lanczos4Photo.
// BM_ZoomCollage is the same x2 render on real photographs (sr_photos.h: six
// sample photographs of the Debian packages scripts/setup-bench installs,
// mirror-tiled to 3000 x 2000 without resampling), argument 0 the engine's
// defaults, 1 the panel's first settings (sharpen 0.35, overdrive 1, masked
// grain 0.25), argument 1 the engine threads (1 .. 8, 0 = all), argument 2
// the factor (2: the 3000 x 2000 collage, 4: the same photographs tiled to
// 1500 x 1000 in cells of 500); BM_Lanczos4Collage OpenCV's Lanczos4 of the same collage by
// the same factor for the ratio.
#include <benchmark/benchmark.h>
#ifdef VEXO_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/engine/superresolution/sr_photo_pictures.h"
#include "../tests/engine/superresolution/sr_zoom_args.h"
#include "bench_support.h"
#include "sr_photos.h"
#include "core/cpu_features.h"
#include "core/engine.h"
#include "core/taskpool.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_matching.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"

namespace {

constexpr srtest::Preset kPresets[3] = {srtest::Preset::Fast, srtest::Preset::Default, srtest::Preset::Heavy};
constexpr const char* kPresetNames[3] = {"fast", "default", "heavy"};

// A photograph-like picture: smooth structure, edges and fine texture.
std::vector<uint16_t> Picture(int w, int h, uint32_t seed) {
  std::vector<uint16_t> v(size_t(w) * h * 3);
  uint32_t s = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        s = s * 1664525u + 1013904223u;
        float value = 0.45f + 0.3f * std::sin(0.031f * x + c) * std::cos(0.023f * y - c);
        if ((x / 37 + y / 29) % 3 == 0) value += 0.15f;
        value += 0.06f * (float(s >> 20) / 4096.0f - 0.5f);
        v[(size_t(y) * w + x) * 3 + c] = uint16_t(std::fmin(1.0f, std::fmax(0.0f, value)) * 65535.0f);
      }
  return v;
}

// The timed loop: one render per iteration; returns the peak resident memory
// a render added. Cold: the working memory and the patch cache are given back
// before every render. Warm: one render beforehand, nothing given back.
double Renders(benchmark::State& state, const SRZoomArgs& a, bool warm, uint32_t* W, uint32_t* H,
               double* cpuMs = nullptr) {
  double peak = 0.0, cpu = 0.0;
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  if (warm && MP_SR_ZoomWith(a) != MP_SUCCESS) state.SkipWithError("render failed");
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) {
      MP_SR_FreeMemory();
      MP_SR_FreePatchCache();  // every render searches afresh
    }
    const double base = bench::StatusMiB("VmRSS:");
    bench::ResetPeakRss();
    const double c0 = bench::ProcessCpuMs();
    state.ResumeTiming();
    if (MP_SR_ZoomWith(a) != MP_SUCCESS) state.SkipWithError("render failed");
    state.PauseTiming();
    cpu += bench::ProcessCpuMs() - c0;
    peak = std::max(peak, bench::StatusMiB("VmHWM:") - base);
    MP_SR_GetResultImage(W, H);
    state.ResumeTiming();
  }
  if (cpuMs != nullptr) *cpuMs = state.iterations() > 0 ? cpu / double(state.iterations()) : 0.0;
  return peak;
}

// Renders the picture once per iteration. Cold, as after a single save; warm,
// as when several files are saved in a row.
void RunZoom(benchmark::State& state, bool warm) {
  const int w = int(state.range(0)), h = int(state.range(1));
  const float zoom = float(state.range(2));
  const int preset = int(state.range(3));
  const int threads = state.range(4) == 0 ? QThread::idealThreadCount() : int(state.range(4));
  MP_SetEngineThreadCount(threads);
  std::vector<uint16_t> image = Picture(w, h, 1);
  SRZoomArgs a = srtest::ZoomArgs(image.data(), w, h, zoom, kPresets[preset]);
  const double estimate =
      MP_SR_EstimateMemory(zoom, w, h, a.SRpr, a.subpixel, a.sharpen, a.sharpenodrv, a.mode, a.SRpmal,
                           a.denoisealias, a.qualityalias, a.gammaalias, a.symalias, a.multiexp);
  uint32_t W = 0, H = 0;
  const double peak = Renders(state, a, warm, &W, &H);
  const double outMP = double(W) * double(H) / 1e6;
  state.counters["out_MPps"] = benchmark::Counter(outMP, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["est_MiB"] = estimate;
  state.counters["rss_MiB"] = peak;
  state.SetLabel(std::string(kPresetNames[preset]) + ", " + std::to_string(threads) + " threads, " +
                 std::to_string(W) + "x" + std::to_string(H));
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
}

void BM_Zoom(benchmark::State& state) { RunZoom(state, false); }
void BM_ZoomWarm(benchmark::State& state) { RunZoom(state, true); }

void Cases(benchmark::internal::Benchmark* b) {
  struct Size {
    int w, h, factor;
  };
  for (const Size& s : {Size{512, 512, 2}, Size{1024, 768, 2}, Size{2048, 1536, 2}, Size{512, 512, 4}})
    for (int preset : {0, 1, 2}) {
      if (preset == 2 && !(s.w == 512 && s.factor == 2)) continue;
      for (int threads : {1, 2, 0}) b->Args({s.w, s.h, s.factor, preset, threads});
    }
}

}  // namespace

// Warm renders: the default preset on the two larger pictures, the heavy
// preset (which also averages in the 32-bit stack) on the smallest.
void WarmCases(benchmark::internal::Benchmark* b) {
  b->Args({1024, 768, 2, 1, 0});
  b->Args({2048, 1536, 2, 1, 0});
  b->Args({512, 512, 2, 2, 0});
}

// The load average at the end of a case, for its label.
std::string LoadLabel() {
  std::ifstream f("/proc/loadavg");
  std::string one;
  f >> one;
  return "load " + one;
}

const srtest::Picture& Photo() {
  static const srtest::Picture p = srtest::Scene(3000, 2000, 1);
  return p;
}

// Photo-like 3000 x 2000 x2 at the defaults, cold (from freed memory) or
// warm (repeated renders on kept memory, as when several files are saved in
// a row).
void RunZoomPhoto(benchmark::State& state, bool warm) {
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  srtest::Picture pic = Photo();
  SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, 2.0f);
  uint32_t W = 0, H = 0;
  double cpuMs = 0.0;
  const double peak = Renders(state, a, warm, &W, &H, &cpuMs);
  // The step timers of the last render, stage by stage, and its checksum
  // (speed work on the render must leave it unchanged).
  std::fprintf(stderr, "%s, step timers of the last render:\n%s", warm ? "BM_ZoomPhotoWarm" : "BM_ZoomPhoto",
               MP_SR_FormatTimingTable().c_str());
  if (const uint16_t* r = MP_SR_GetResultImage(&W, &H)) {
    uint64_t sum = 1469598103934665603ull;
    for (size_t i = 0, n = size_t(W) * H * 3; i < n; ++i) sum = (sum ^ r[i]) * 1099511628211ull;
    std::fprintf(stderr, "result %ux%u, checksum %016llx\n", W, H, static_cast<unsigned long long>(sum));
  }
  state.counters["out_MPps"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["rss_MiB"] = peak;
  state.counters["cpu_ms"] = cpuMs;  // processor time of all threads per render
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  state.counters["held_MiB"] = bench::StatusMiB("VmRSS:");
  state.SetLabel(LoadLabel());
}
void BM_ZoomPhoto(benchmark::State& state) { RunZoomPhoto(state, false); }
// Argument 0: the processor level capped at SSE2 (the block search on SSE2
// alone, the other wide paths portable), 1: the widest vector paths.
void BM_ZoomPhotoWarm(benchmark::State& state) {
  if (state.range(0) == 0) MP_CPU_SetCap(MP_CpuLevel::Sse2);
  RunZoomPhoto(state, true);
  MP_CPU_ResetCap();
}
BENCHMARK(BM_ZoomPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ZoomPhotoWarm)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The other search modes on the same photo-like 3000 x 2000 x2, from freed
// memory: argument 0 the mode (0 deep mode averaging up to 8 candidates,
// 1 the six square symmetries, 2 all 24 orders), argument 1 the search (1
// over the run of probed classes, 0 class by class, the reference). Both
// forms print their checksum (the same for both) and count cpu_ms.
void BM_ZoomPhotoMode(benchmark::State& state) {
  constexpr const char* kModes[3] = {"deep 8", "6 arrangements", "24 arrangements"};
  const int mode = int(state.range(0));
  const bool byClass = state.range(1) == 0;
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  MP_SR_SetMatchSearchByClass(byClass);
  srtest::Picture pic = Photo();
  SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, 2.0f);
  a.searchtype = mode == 0 ? 0 : mode;
  a.deepSearch = mode == 0 ? 8 : 0;
  uint32_t W = 0, H = 0;
  double cpuMs = 0.0;
  const double peak = Renders(state, a, false, &W, &H, &cpuMs);
  MP_SR_SetMatchSearchByClass(false);
  if (const uint16_t* r = MP_SR_GetResultImage(&W, &H)) {
    uint64_t sum = 1469598103934665603ull;
    for (size_t i = 0, n = size_t(W) * H * 3; i < n; ++i) sum = (sum ^ r[i]) * 1099511628211ull;
    std::fprintf(stderr, "BM_ZoomPhotoMode %s, %s: result %ux%u, checksum %016llx\n", kModes[mode],
                 byClass ? "class by class" : "run search", W, H, static_cast<unsigned long long>(sum));
  }
  state.counters["out_MPps"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["rss_MiB"] = peak;
  state.counters["cpu_ms"] = cpuMs;
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  state.SetLabel(std::string(kModes[mode]) + (byClass ? ", class by class, " : ", run search, ") + LoadLabel());
}
BENCHMARK(BM_ZoomPhotoMode)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The collage for a factor: 3000 x 2000 for x2, 1500 x 1000 for x4.
const srtest::Picture& CollagePicture(int factor = 2) {
  static const srtest::Picture p2 = srphotos::Collage(3000, 2000);
  static const srtest::Picture p4 = srphotos::Collage(1500, 1000, 500);
  return factor == 4 ? p4 : p2;
}

void BM_ZoomCollage(benchmark::State& state) {
  const int factor = state.range(2) == 4 ? 4 : 2;
  const srtest::Picture& pic = CollagePicture(factor);
  if (pic.w == 0) {
    state.SkipWithError("no photographs installed (scripts/setup-bench)");
    return;
  }
  const int threads = state.range(1) == 0 ? QThread::idealThreadCount() : int(state.range(1));
  MP_SetEngineThreadCount(threads);
  srtest::Picture in = pic;
  SRZoomArgs a = srtest::ZoomArgs(in.px.data(), in.w, in.h, float(factor));
  if (state.range(0) == 1) {  // the panel's first settings
    a.sharpen = 0.35f;
    a.sharpenodrv = 1;
    a.maskedgrain = 0.25f;
  }
  const double estimate =
      MP_SR_EstimateMemory(float(factor), in.w, in.h, a.SRpr, a.subpixel, a.sharpen, a.sharpenodrv, a.mode,
                           a.SRpmal, a.denoisealias, a.qualityalias, a.gammaalias, a.symalias, a.multiexp);
  uint32_t W = 0, H = 0;
  double cpuMs = 0.0;
  const double peak = Renders(state, a, false, &W, &H, &cpuMs);
  std::fprintf(stderr, "BM_ZoomCollage/%d/%d/%d (%s), step timers of the last render:\n%s", int(state.range(0)),
               threads, factor, srphotos::CollageNames().c_str(), MP_SR_FormatTimingTable().c_str());
  if (const uint16_t* r = MP_SR_GetResultImage(&W, &H)) {
    uint64_t sum = 1469598103934665603ull;
    for (size_t i = 0, n = size_t(W) * H * 3; i < n; ++i) sum = (sum ^ r[i]) * 1099511628211ull;
    std::fprintf(stderr, "result %ux%u, checksum %016llx\n", W, H, static_cast<unsigned long long>(sum));
  }
  state.counters["out_MPps"] =
      benchmark::Counter(double(W) * H / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["rss_MiB"] = peak;
  state.counters["est_MiB"] = estimate;
  state.counters["cpu_ms"] = cpuMs;
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  state.SetLabel(std::string(state.range(0) == 1 ? "panel" : "defaults") + ", " + std::to_string(threads) +
                 " threads, " + LoadLabel());
}
BENCHMARK(BM_ZoomCollage)
    ->ArgsProduct({{0, 1}, {8}, {2, 4}})
    ->Args({0, 1, 2})
    ->Args({0, 2, 2})
    ->Args({0, 3, 2})
    ->Args({0, 4, 2})
    ->Args({1, 1, 2})
    ->Args({1, 4, 2})
    ->Args({0, 6, 2})
    ->Args({1, 6, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

#ifdef VEXO_HAVE_OPENCV
// The peer's x2 of the same picture, timed as the renders are.
void TimeLanczos4(benchmark::State& state, const srtest::Picture& pic, int factor = 2) {
  cv::Mat src(pic.h, pic.w, CV_16UC3, const_cast<uint16_t*>(pic.px.data()));
  cv::Mat dst;
  const double c0 = bench::ProcessCpuMs();
  for (auto _ : state) cv::resize(src, dst, cv::Size(factor * pic.w, factor * pic.h), 0, 0, cv::INTER_LANCZOS4);
  state.counters["cpu_ms"] = (bench::ProcessCpuMs() - c0) / double(state.iterations());
  state.counters["out_MPps"] = benchmark::Counter(double(factor * factor) * pic.w * pic.h / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel(LoadLabel());
}

void BM_Lanczos4Photo(benchmark::State& state) { TimeLanczos4(state, Photo()); }
BENCHMARK(BM_Lanczos4Photo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_Lanczos4Collage(benchmark::State& state) {
  const int factor = state.range(0) == 4 ? 4 : 2;
  const srtest::Picture& pic = CollagePicture(factor);
  if (pic.w == 0) {
    state.SkipWithError("no photographs installed (scripts/setup-bench)");
    return;
  }
  TimeLanczos4(state, pic, factor);
}
BENCHMARK(BM_Lanczos4Collage)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

BENCHMARK(BM_Zoom)->Apply(Cases)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ZoomWarm)->Apply(WarmCases)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) { return bench::MainWithEngine(argc, argv); }
