// Patch-list build of one doubling, plain and threaded, with the memory the
// build holds next to the panel's estimate of the render's peak memory.
//
// Arguments: width, height, preset (0 default, 1 heavy), engine threads
// (0 = all), builder (0 plain, 1 threaded). Counters:
//   est_MiB   MP_SR_EstimateMemory for a 2x render of the picture
//   alloc_MiB working memory the enlargement holds during the build
//             (patch lists, thread lists, result image, scaled images)
//   rss_MiB   peak resident memory during the build above what the process
//             held before the working memory was allocated
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/buffers.h"
#include "bench_support.h"
#include "core/engine.h"
#include "core/taskpool.h"
#include "superresolution/sr_builder.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_tables.h"

namespace {

struct Preset {
  const char* name;
  int patchtype;    // reflection count and blend depth of the patch list
  int pyramid;      // SRpgpd
  int reflections;  // SRrefl
  int trainImages;  // training images of the picture's size
  int materials;    // 512 x 512 materials
  float stepping;   // SRpstp
};

// The panel's defaults, and a heavy setting with every source and level.
constexpr Preset kPresets[2] = {
    {"default", 0, 0, 0, 0, 0, 0.5f},
    {"heavy", 25, 2, 2, 1, 1, 1.0f},
};

// A photograph-like picture: smooth structure with fine texture.
std::vector<uint16_t> Picture(int w, int h, uint32_t seed) {
  std::vector<uint16_t> v(size_t(w) * h * 3);
  uint32_t s = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        s = s * 1664525u + 1013904223u;
        const float smooth = 0.5f + 0.35f * std::sin(0.031f * x + c) * std::cos(0.023f * y - c);
        const float noise = float(s >> 20) / 4096.0f - 0.5f;
        const float value = std::fmin(1.0f, std::fmax(0.0f, smooth + 0.3f * noise));
        v[(size_t(y) * w + x) * 3 + c] = uint16_t(value * 65535.0f);
      }
  return v;
}

// The render lowers the patch thread count for small inputs.
int PatchThreads(int engineThreads, int64_t pixels, int patchtype) {
  int S = engineThreads < 32 ? engineThreads : 32;
  if (S > 16 && pixels < 8000000 - 100000 * patchtype) S = 16;
  if (S > 8 && pixels < 4000000 - 50000 * patchtype) S = 8;
  if (S > 4 && pixels < 2000000 - 50000 * patchtype) S = 4;
  return S;
}

void BM_PatchList(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  const Preset& preset = kPresets[state.range(2)];
  const int threads = state.range(3) == 0 ? QThread::idealThreadCount() : int(state.range(3));
  const bool threaded = state.range(4) != 0;
  MP_SetEngineThreadCount(threads);

  std::vector<uint16_t> image = Picture(w, h, 1);
  const int patchtype = preset.patchtype;
  MP_SR_ResetSettings();
  g_SR.patchtype = patchtype;
  g_SR.SRpgpd = preset.pyramid;
  g_SR.SRrefl = preset.reflections;
  g_SR.SRpstp = preset.stepping;
  g_SR.renderSource = image.data();
  g_SR.renderSourceWidth = w;
  g_SR.renderSourceHeight = h;
  for (int t = 0; t < preset.trainImages; ++t) {
    uint16_t* p = MP_SR_AllocTrainImage(t, w, h);
    const std::vector<uint16_t> pic = Picture(w, h, 100 + t);
    std::memcpy(p, pic.data(), pic.size() * 2);
  }
  for (int k = 0; k < preset.materials; ++k) {
    MP_UI_AllocTexture(SR_MATERIAL_FIRST_SLOT + k, 512, 512, 6, 0);
    const std::vector<uint16_t> pic = Picture(512, 512, 200 + k);
    std::memcpy(MP_UI_GetTexturePixels(SR_MATERIAL_FIRST_SLOT + k), pic.data(), pic.size() * 2);
    g_SR.materials |= 1 << k;
  }
  MP_SR_CalcPatchGammaTable(1.0f, 0);
  MP_SR_MT_CalcSplineTable(0, SR_CURVE_SIZE, methodTables[0], 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, -0.01f, 0.2f,
                           0.4f, 0.6f, 0.8f, 1.01f);
  methodTable = methodTables[0];

  const double estimate = MP_SR_EstimateMemory(2.0f, w, h, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0);
  const double base = bench::StatusMiB("VmRSS:");
  bench::ResetPeakRss();
  // What the render allocates before its first doubling.
  MP_SR_AllocResultImage(w, h, 1);
  MP_SR_AllocThreadedPatchMemory();
  MP_SR_AllocPatchMemory();
  g_SR.patchThreadCount = PatchThreads(threads, int64_t(w) * h, patchtype);
  const int rows = patchtype < 10 ? 1 : (patchtype < 20 ? 3 : (patchtype < 30 ? 6 : 24));
  const int blend = patchtype % 10 + 1;
  const bool canThread = threadedPatchMemoryReady == 1 && g_SR.patchThreadCount >= 2;
  if (threaded && !canThread) {
    state.SkipWithError("the threaded builder needs two or more threads");
  } else {
    for (auto _ : state) {
      if (threaded) MP_SR_CreateThreadedPatchlists(0, rows, 0, blend, w, h, 0, image.data(), -1, 0.0f, 1.0f);
      else MP_SR_CreatePatchlist(0, rows, 0, blend, w, h, 0, image.data(), -1, 0.0f, 1.0f);
    }
    state.counters["solid"] = double(g_patchList.solidCount);
  }
  state.counters["est_MiB"] = estimate;
  state.counters["alloc_MiB"] = double(MP_SR_WorkingMemoryBytes()) / 1048576.0;
  state.counters["rss_MiB"] = bench::StatusMiB("VmHWM:") - base;
  state.SetLabel(std::string(preset.name) + (threaded ? " threaded" : " plain") + ", " + std::to_string(threads) +
                 " threads, S=" + std::to_string(g_SR.patchThreadCount));

  MP_SR_FreeMemory();
  MP_SR_FreeAllTrainImages();
  for (int k = 0; k < preset.materials; ++k) MP_UI_ReleaseTexture(SR_MATERIAL_FIRST_SLOT + k);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const auto& size : {std::pair{512, 512}, std::pair{1024, 768}})
    for (int preset : {0, 1})
      for (int threads : {1, 2, 0})
        for (int threaded : {0, 1}) b->Args({size.first, size.second, preset, threads, threaded});
}

}  // namespace

BENCHMARK(BM_PatchList)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);

int main(int argc, char** argv) { return bench::MainWithEngine(argc, argv); }
