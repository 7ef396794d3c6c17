// Basic tools and tonal operators on a 24-megapixel RGB48 image (6000 x
// 4000), all threads, side by side with their peers in one run:
// brightness/contrast/gamma (and the sharpening of the batch's preset) and
// the hue shifts against cv::LUT and
// cv::cvtColor (and a plain memcpy of the image for the bandwidth share),
// erosion/dilation per iteration against cv::erode/cv::dilate 3 x 3, the
// soft contrast (box-smoothed plane) at two radii against cv::blur at the
// same radii, and dithering (one thread) against ImageMagick's
// Floyd-Steinberg dither.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/tonal/tonal.h"
#include "operators/tools/basic_tools.h"
#include "operators/tools/tools.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr double kMP = double(kW) * kH / 1e6;

const std::vector<uint16_t>& Picture() { return bench::Picture24MP(); }

void Curve(MP_Params& p, int row) {
  for (int k = 0; k < 6; ++k) p.p[row][2 * k] = 0.2f * k, p.p[row][2 * k + 1] = 1.0f;
}

// Times `run` on a fresh copy of the picture per iteration.
template <class Run>
void Timed(benchmark::State& state, int threads, Run run, double perCall = 1.0) {
  MP_SetEngineThreadCount(threads);
  MP_BuildLookupTables();
  std::vector<uint16_t> img = Picture();
  double ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    img = Picture();
    state.ResumeTiming();
    ms += bench::TimeMs([&] { run(img); });
  }
  bench::ReportMsPerMP(state, ms / perCall, kMP);
}

int AllThreads() { return QThread::idealThreadCount(); }

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint16_t>& src = Picture();
  std::vector<uint16_t> dst(src.size());
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { std::memcpy(dst.data(), src.data(), src.size() * 2); });
  bench::ReportMsPerMP(state, ms, kMP);
}

void BM_BasicTools(benchmark::State& state) {
  Timed(state, AllThreads(), [](std::vector<uint16_t>& img) {
    MP_Params p;
    bench::DefaultBlock(p);
    p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.4f;
    Curve(p, 3);
    p.p[4][1] = 100.0f;
    MP_calcPixelBasicTools(kW, kH, img.data(), img.data(), 6, 6, &p);
  });
}

// The batch preset's sharpening at 0.5 (the 3 x 3 luminance range of every
// pixel), on the same picture.
void BM_Sharpen(benchmark::State& state) {
  Timed(state, AllThreads(), [](std::vector<uint16_t>& img) {
    MP_Params p;
    bench::DefaultBlock(p);
    p.p[0][0] = 0.5f;
    Curve(p, 1);
    p.p[2][1] = 100.0f;
    MP_calcPixelSharpen(kW, kH, img.data(), img.data(), 6, 6, &p);
  });
}

void BM_HSL(benchmark::State& state) {
  Timed(state, AllThreads(), [](std::vector<uint16_t>& img) {
    MP_Params p;
    bench::DefaultBlock(p);
    p.p[0][0] = 0.6f, p.p[1][0] = 0.6f, p.p[2][0] = 0.55f;
    Curve(p, 3);
    p.p[4][1] = 100.0f;
    MP_calcPixelHSL(kW, kH, img.data(), img.data(), 6, 6, &p);
  });
}

// "Radius" 0.1: two iterations (strengths 1 and 0); reported per iteration.
void BM_Erode(benchmark::State& state) {
  Timed(
      state, AllThreads(),
      [](std::vector<uint16_t>& img) {
        MP_Params p;
        bench::DefaultBlock(p);
        p.p[0][0] = 0.1f, p.p[1][0] = 0.75f;
        Curve(p, 2);
        p.p[3][1] = 100.0f;
        MP_calcPixelErode(kW, kH, img.data(), img.data(), 6, 6, &p);
      },
      2.0);
}

// Soft contrast with a box radius r = ks / 2 of the smoothing.
void BM_SoftContrast(benchmark::State& state) {
  const int r = int(state.range(0));
  Timed(state, AllThreads(), [r](std::vector<uint16_t>& img) {
    MP_Params p;
    bench::DefaultBlock(p);
    p.p[0][0] = float(2 * r) / (0.25f * float(kW)) + 1e-4f;  // ks = 2r
    p.p[1][0] = 0.8f;
    Curve(p, 2);
    p.p[3][1] = 100.0f;
    MP_calcPixelSoftContrast(kW, kH, img.data(), img.data(), 6, 6, &p);
  });
  state.SetLabel("radius " + std::to_string(r));
}

void BM_DitherFS(benchmark::State& state) {
  Timed(state, 1, [](std::vector<uint16_t>& img) {
    MP_Params p;
    bench::DefaultBlock(p);
    p.p[0][0] = 1.0f;
    p.p[1][1] = 100.0f;
    MP_calcPixelDitherFS(kW, kH, img.data(), img.data(), 6, 6, &p);
  });
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BasicTools)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Sharpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_HSL)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Erode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_SoftContrast)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DitherFS)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef VEXO_HAVE_OPENCV
cv::Mat Mat16() { return cv::Mat(kH, kW, CV_16UC3, const_cast<uint16_t*>(Picture().data())).clone(); }

// A 16-bit-to-16-bit table has no cv::LUT form; the 8-bit image through a
// 256-entry table is the peer's closest point operation.
void BM_OpenCVLUT(benchmark::State& state) {
  cv::setNumThreads(AllThreads());
  cv::Mat in8;
  Mat16().convertTo(in8, CV_8UC3, 1.0 / 257.0);
  cv::Mat lut(1, 256, CV_8U), out;
  for (int i = 0; i < 256; ++i) lut.at<uint8_t>(i) = uint8_t(std::pow(i / 255.0, 0.8) * 255.0);
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { cv::LUT(in8, lut, out); });
  bench::ReportMsPerMP(state, ms, kMP);
}

// RGB to HSV and back on floats, the peer of a hue shift.
void BM_OpenCVCvtColorHSV(benchmark::State& state) {
  cv::setNumThreads(AllThreads());
  cv::Mat f, hsv, back;
  Mat16().convertTo(f, CV_32FC3, 1.0 / 65535.0);
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] {
      cv::cvtColor(f, hsv, cv::COLOR_RGB2HSV);
      cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB);
    });
  bench::ReportMsPerMP(state, ms, kMP);
}

void BM_OpenCVErode3x3(benchmark::State& state) {
  cv::setNumThreads(AllThreads());
  cv::Mat in = Mat16(), out;
  const cv::Mat k = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { cv::erode(in, out, k); });
  bench::ReportMsPerMP(state, ms, kMP);
}

void BM_OpenCVDilate3x3(benchmark::State& state) {
  cv::setNumThreads(AllThreads());
  cv::Mat in = Mat16(), out;
  const cv::Mat k = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { cv::dilate(in, out, k); });
  bench::ReportMsPerMP(state, ms, kMP);
}

void BM_OpenCVBlur(benchmark::State& state) {
  cv::setNumThreads(AllThreads());
  const int r = int(state.range(0));
  cv::Mat in = Mat16(), out;
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { cv::blur(in, out, cv::Size(2 * r + 1, 2 * r + 1)); });
  bench::ReportMsPerMP(state, ms, kMP);
  state.SetLabel("radius " + std::to_string(r));
}

BENCHMARK(BM_OpenCVLUT)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCVCvtColorHSV)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenCVErode3x3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenCVDilate3x3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenCVBlur)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

// ImageMagick on one thread: Floyd-Steinberg to 32 levels per channel on
// the same picture as a 16-bit PPM, less a plain read and write of it.
double MagickMs(const QString& dir, const QStringList& ops) {
  QStringList args{dir + "/in.ppm"};
  args << ops << (dir + "/out.ppm");
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("MAGICK_THREAD_LIMIT", "1");
  p.setProcessEnvironment(env);
  return bench::TimeMs([&] {
    p.start("convert", args);
    p.waitForFinished(-1);
  });
}

void BM_MagickDitherFS(benchmark::State& state) {
  QTemporaryDir dir;
  {
    FILE* f = std::fopen((dir.path() + "/in.ppm").toLocal8Bit().constData(), "wb");
    if (!f) {
      state.SkipWithError("cannot write the picture");
      return;
    }
    std::fprintf(f, "P6\n%d %d\n65535\n", kW, kH);
    std::vector<uint8_t> be(Picture().size() * 2);
    for (size_t i = 0; i < Picture().size(); ++i)
      be[2 * i] = uint8_t(Picture()[i] >> 8), be[2 * i + 1] = uint8_t(Picture()[i]);
    std::fwrite(be.data(), 1, be.size(), f);
    std::fclose(f);
  }
  double ms = 0;
  for (auto _ : state) {
    const double io = MagickMs(dir.path(), {});
    ms += MagickMs(dir.path(), {"-dither", "FloydSteinberg", "-posterize", "32"}) - io;
  }
  bench::ReportMsPerMP(state, ms, kMP);
}
BENCHMARK(BM_MagickDitherFS)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
