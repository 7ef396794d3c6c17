// Opening a photo: a 24-megapixel JPEG and a 24-megapixel 16-bit TIFF, each
// with a colour profile, XMP and a comment, decoded, converted, prepared and
// calculated to their first preview through the series, each decoded in the
// decode helper beside the same open decoded in the program's own process
// (the ratio the open is measured by), and the JPEG's beside the peer
// `vips copy` of the same file to its own format (skipped when vips is not
// installed); the JPEG decoding alone, by the JPEG reader straight into a
// warm RGB48 buffer beside the image library's decode and conversion; and
// the bitmap conversion into RGB48 beside a plain memcpy of the bitmap's
// bytes and of the converted bytes; the size check every open runs before it
// decodes (what the series' open adds to the JPEG reader's header, and a
// file's header read once more as the library path reads it) beside the
// open to the first preview. Report the ratios of the pairs.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"
#include "files/bitmap_decode.h"
#include "files/decode_client.h"
#include "files/decode_local.h"
#include "exposure/exposure_services.h"
#include "core/platform.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "metadata_photo.h"
#include "files/jpeg_reader.h"
#include "series/exposure_series.h"
#include "startup/engine_startup.h"

namespace {

constexpr int kWidth = bench::kPhotoWidth, kHeight = bench::kPhotoHeight;

// The test photos, written once per run.
QString Photo(bool tiff = false) { return bench::MetadataPhoto(QStringLiteral("vexo_open_bench"), tiff); }

// One photo opened to its first preview, decoded in the helper or here.
// The series' close after it is timed apart (`close_ms`, its mean): it
// comes when the photo is put away, not before its title shows.
void OpenToFirstPreview(benchmark::State& state, bool tiff, bool helper) {
  const QString path = Photo(tiff);
  // A helper at rest, as in a run of opens.
  if (FIBITMAP* warm = LoadImageToFiBitmap(path, nullptr)) FreeImage_Unload(warm);
  double closing = 0.0;
  for (auto _ : state) {
    SetDecodeRunsHere(!helper);
    auto series = std::make_unique<CExposureSeries>();
    VecSExp files{SExp{path}};
    series->LoadExposures(files);
    if (series->Count() != 1 || !series->m_pPreviewRGB48) state.SkipWithError("not opened");
    SetDecodeRunsHere(false);
    state.PauseTiming();
    QElapsedTimer clock;
    clock.start();
    series.reset();
    closing += double(clock.nsecsElapsed()) * 1e-6;
    state.ResumeTiming();
  }
  state.counters["MP/s"] =
      benchmark::Counter(double(kWidth) * kHeight * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["close_ms"] = benchmark::Counter(closing, benchmark::Counter::kAvgIterations);
}

void BM_OpenToFirstPreview(benchmark::State& state) { OpenToFirstPreview(state, false, true); }
void BM_OpenToFirstPreviewInProcess(benchmark::State& state) { OpenToFirstPreview(state, false, false); }
void BM_OpenTiff16ToFirstPreview(benchmark::State& state) { OpenToFirstPreview(state, true, true); }
void BM_OpenTiff16ToFirstPreviewInProcess(benchmark::State& state) { OpenToFirstPreview(state, true, false); }

void BM_VipsCopy(benchmark::State& state) {
  const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
  if (vips.isEmpty()) {
    state.SkipWithError("vips is not installed (scripts/setup-bench)");
    return;
  }
  const QString path = Photo();
  const QString out = QDir::tempPath() + QStringLiteral("/vexo_open_bench.v");
  for (auto _ : state) {
    QProcess p;
    p.start(vips, {QStringLiteral("copy"), path, out});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) state.SkipWithError("vips failed");
  }
  QFile::remove(out);
}

void BM_JpegReaderDecode(benchmark::State& state) {
  const QString path = Photo();
  std::vector<uint16_t> dst(size_t(kWidth) * kHeight * 3, 1);  // warm
  for (auto _ : state) {
    if (!DecodeJpegFileToRGB48(path, dst.data(), kWidth, kHeight, nullptr)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(dst.data());
  }
}

void BM_LibraryJpegDecode(benchmark::State& state) {
  const QString path = Photo();
  std::vector<uint16_t> dst(size_t(kWidth) * kHeight * 3, 1);
  for (auto _ : state) {
    FIBITMAP* b = LoadImageToFiBitmap(path, nullptr);
    if (!b) state.SkipWithError("decode failed");
    FiBitmapToRGB48(b, dst.data(), true);
    FreeImage_Unload(b);
    benchmark::DoNotOptimize(dst.data());
  }
}

// What the series' open adds: the JPEG reader's header (read for the
// decoding anyway, so outside the loop) against the engine's limit and the
// free memory.
void BM_SizeCheckOfTheOpen(benchmark::State& state) {
  const QString path = Photo();
  SJpegHeader header;
  if (!ReadJpegFileHeader(path, &header, nullptr)) state.SkipWithError("no header");
  for (auto _ : state) {
    QString message;
    const bool allowed = ImageSizeAllowed(SImageHeaderSize{header.width, header.height, 0}, MaxDecodePixels(),
                                          MP_OS_AvailableMemoryBytes(), &message);
    if (!allowed) state.SkipWithError("refused");
    benchmark::DoNotOptimize(allowed);
  }
}

// The check of the library path: the file's own header read once more.
void BM_SizeCheckOfAFile(benchmark::State& state) {
  const QString path = Photo();
  for (auto _ : state) {
    QString message;
    const bool allowed = ImageFileSizeAllowed(FIF_JPEG, path, &message);
    if (!allowed) state.SkipWithError("refused");
    benchmark::DoNotOptimize(allowed);
  }
}

FIBITMAP* Bitmap() {
  static FIBITMAP* b = nullptr;
  if (!b) {
    b = FreeImage_Allocate(kWidth, kHeight, 24);
    std::memset(FreeImage_GetBits(b), 0x5A, size_t(FreeImage_GetPitch(b)) * kHeight);
  }
  return b;
}

void BM_FiBitmapToRGB48(benchmark::State& state) {
  std::vector<uint16_t> dst(size_t(kWidth) * kHeight * 3);
  FIBITMAP* bitmap = Bitmap();
  FiBitmapToRGB48(bitmap, dst.data(), true);  // warm
  for (auto _ : state) {
    FiBitmapToRGB48(bitmap, dst.data(), true);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dst.size()) * 2);
}

void BM_MemcpyBitmapBytes(benchmark::State& state) {
  FIBITMAP* bitmap = Bitmap();
  const size_t bytes = size_t(FreeImage_GetPitch(bitmap)) * kHeight;
  std::vector<uint8_t> dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), FreeImage_GetBits(bitmap), bytes);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BM_MemcpyConvertedBytes(benchmark::State& state) {
  const size_t values = size_t(kWidth) * kHeight * 3;
  std::vector<uint16_t> src(values, 0x5A5A), dst(values);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), values * 2);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(values) * 2);
}

}  // namespace

BENCHMARK(BM_OpenToFirstPreviewInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenToFirstPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenTiff16ToFirstPreviewInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenTiff16ToFirstPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_VipsCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SizeCheckOfTheOpen)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SizeCheckOfAFile)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_JpegReaderDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibraryJpegDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiBitmapToRGB48)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpyBitmapBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpyConvertedBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  // VEXO_BENCH_LOG=1 prints the engine's timed log lines of every step.
  MP_UI_SetLogging(qEnvironmentVariableIsSet("VEXO_BENCH_LOG") ? 1 : 0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  return 0;
}
