// The painting looks on 6-megapixel (3000 x 2000, a crop of the benchmark
// picture) and 24-megapixel pictures with all threads, side by side with
// OpenCV's nearest looks when it is found: oil paint against
// xphoto::oilPainting, pencil against pencilSketch, comic against
// stylization (8-bit BGR, OpenCV's own thread count). Region painting at
// path limit 1000 on 24 MP shows that the fill stays bounded. A checksum of
// each of our operators' output is printed at the end.
#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"
#include "operators/paint/comic_paint.h"
#include "operators/paint/oil_paint.h"
#include "operators/paint/pencil_paint.h"
#include "operators/paint/region_painting.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#ifdef VEXO_HAVE_OPENCV_XPHOTO
#include <opencv2/xphoto/oilpainting.hpp>
#endif
#endif

namespace {

struct Picture {
  int width;
  int height;
  std::vector<uint16_t> rgb;
};

const Picture& ThePicture(int megapixels) {
  static const Picture six = [] {
    Picture p{3000, 2000, {}};
    const auto& big = bench::Picture24MP();
    p.rgb.resize(size_t(p.width) * p.height * 3);
    for (int y = 0; y < p.height; ++y)
      std::memcpy(&p.rgb[size_t(y) * p.width * 3], &big[size_t(y) * bench::kPictureWidth * 3],
                  size_t(p.width) * 6);
    return p;
  }();
  static const Picture full = [] {
    return Picture{bench::kPictureWidth, bench::kPictureHeight, bench::Picture24MP()};
  }();
  return megapixels == 24 ? full : six;
}

void Prepare() {
  static const bool once = [] {
    MP_BuildLookupTables();
    return true;
  }();
  (void)once;
  MP_UI_SetLogging(0);
  MP_SetEngineThreadCount(QThread::idealThreadCount());
}

// Oil paint radius 5 on the full grid; pencil at full preview scale (radius
// 25); comic radius 10; region painting at path limit 1000.
void OilBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.loopstep = 1;
  p.cpu_loopstep_mulitplier = 100.0f;
  p.unit_kernel_multiplier = 1.0f;
  p.kernel_exponent = 2.0f;
  p.p[0][0] = 0.01f;
  p.p[1][1] = 100.0f;
  MP_CalcKernelGeometry(5, &p);
}
void PencilBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.unit_kernel_multiplier = 1.0f;
  p.kernel_exponent = 2.0f;
  p.p[0][0] = 0.5f;
  p.p[1][0] = 0.5f;
  for (int k = 0; k < 6; ++k) p.p[2][2 * k] = 0.2f * k, p.p[2][2 * k + 1] = 1.0f;
  p.p[3][1] = 100.0f;
  MP_CalcKernelGeometry(MP_PencilRadius(&p), &p);
}
void ComicBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.unit_kernel_multiplier = 1.0f;
  p.kernel_exponent = 2.0f;
  p.p[0][0] = 0.2f;
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.3f;
  p.p[3][0] = 0.5f;
  p.p[5][1] = 100.0f;
  MP_CalcKernelGeometry(10, &p);
}
void RegionBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.p[0][0] = 1.0f;  // L = 1001
  p.p[1][0] = 0.1f;
  p.p[2][1] = 100.0f;
}

using Driver = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

using bench::ProcessCpuMs;

using bench::Checksum;
using bench::Checksums;

void RunOurs(benchmark::State& state, const char* name, Driver driver, void (*block)(MP_Params&)) {
  Prepare();
  const Picture& pic = ThePicture(int(state.range(0)));
  std::vector<uint16_t> src = pic.rgb, dst(src.size());
  MP_Params p;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    block(p);
    state.ResumeTiming();
    const double c0 = ProcessCpuMs();
    benchmark::DoNotOptimize(driver(pic.width, pic.height, src.data(), dst.data(), 6, 6, &p));
    cpu += ProcessCpuMs() - c0;
  }
  Checksums()[std::string(name) + "/" + std::to_string(state.range(0))] = Checksum(dst);
  state.counters["MP"] = double(pic.width) * pic.height / 1e6;
  state.counters["cpu_ms"] = cpu / double(state.iterations());
}

void BM_OilPaint(benchmark::State& s) { RunOurs(s, "OilPaint", &MP_calcPixelOilpaint, &OilBlock); }
void BM_PencilPaint(benchmark::State& s) { RunOurs(s, "PencilPaint", &MP_calcPixelPencilPaint, &PencilBlock); }
void BM_ComicPaint(benchmark::State& s) { RunOurs(s, "ComicPaint", &MP_calcPixelComicPaint, &ComicBlock); }
void BM_RegionPaintingLimit1000(benchmark::State& s) {
  RunOurs(s, "RegionPaintingLimit1000", &MP_calcPixelPainting, &RegionBlock);
}

BENCHMARK(BM_OilPaint)->Arg(6)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PencilPaint)->Arg(6)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ComicPaint)->Arg(6)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
// A flat picture: one long depth-first path after the other, the worst case
// of the fill.
void BM_RegionPaintingLimit1000Flat(benchmark::State& state) {
  Prepare();
  const int w = bench::kPictureWidth, h = bench::kPictureHeight;
  std::vector<uint16_t> src(size_t(w) * h * 3, 30000), dst(src.size());
  MP_Params p;
  for (auto _ : state) {
    state.PauseTiming();
    RegionBlock(p);
    state.ResumeTiming();
    benchmark::DoNotOptimize(MP_calcPixelPainting(w, h, src.data(), dst.data(), 6, 6, &p));
  }
}
BENCHMARK(BM_RegionPaintingLimit1000Flat)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_RegionPaintingLimit1000)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

#ifdef VEXO_HAVE_OPENCV
cv::Mat Bgr8(int megapixels) {
  const Picture& pic = ThePicture(megapixels);
  cv::Mat m(pic.height, pic.width, CV_8UC3);
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      for (int c = 0; c < 3; ++c)
        m.ptr<uint8_t>(y)[x * 3 + 2 - c] = uint8_t(pic.rgb[(size_t(y) * pic.width + x) * 3 + c] >> 8);
  return m;
}

void BM_OpenCVPencilSketch(benchmark::State& state) {
  const cv::Mat src = Bgr8(int(state.range(0)));
  cv::Mat grey, colour;
  double cpu = 0;
  for (auto _ : state) {
    const double c0 = ProcessCpuMs();
    cv::pencilSketch(src, grey, colour, 60.0f, 0.07f, 0.02f);
    cpu += ProcessCpuMs() - c0;
  }
  state.counters["cpu_ms"] = cpu / double(state.iterations());
}
void BM_OpenCVStylization(benchmark::State& state) {
  const cv::Mat src = Bgr8(int(state.range(0)));
  cv::Mat dst;
  for (auto _ : state) cv::stylization(src, dst, 60.0f, 0.45f);
}
BENCHMARK(BM_OpenCVPencilSketch)->Arg(6)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_OpenCVStylization)->Arg(6)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

#ifdef VEXO_HAVE_OPENCV_XPHOTO
void BM_OpenCVOilPainting(benchmark::State& state) {
  const cv::Mat src = Bgr8(int(state.range(0)));
  cv::Mat dst;
  for (auto _ : state) cv::xphoto::oilPainting(src, dst, 5, 1);
}
BENCHMARK(BM_OpenCVOilPainting)->Arg(6)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
#endif
#endif

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::MainWithEngine(argc, argv);
  for (const auto& [name, sum] : Checksums()) std::printf("output checksum %-50s %08x\n", name.c_str(), sum);
  return rc;
}
