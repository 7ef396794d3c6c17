// Opening a photo as the loader does, through the decode helper beside
// today's decode in the program's own process, in one run: a 24-megapixel
// JPEG and a 24-megapixel 16-bit TIFF, each with a colour profile, XMP and
// a comment; the JPEG's pixels alone, as the exposure has them decoded.
// Each open decodes into a fresh buffer of the exposure's kind, as an open
// of the program does (its pages made by the open), on both sides; the
// buffer's free is timed apart (`free_ms`).
// And what a helper's start costs: a start with its first request beside a
// request to a helper at rest. Report the ratios of the pairs.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/buffers.h"
#include "files/bitmap_decode.h"
#include "files/decode_client.h"
#include "files/decode_local.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "metadata_photo.h"
#include "files/jpeg_reader.h"
#include "startup/engine_startup.h"

namespace {

constexpr int kWidth = bench::kPhotoWidth, kHeight = bench::kPhotoHeight;

// The test photos, written once per run.
QString Photo(bool tiff) { return bench::MetadataPhoto(QStringLiteral("vexo_decode_bench"), tiff); }

// A photo's open as the loader runs it: its type and header for the size
// check, the decode for the exposure, its pixels into the exposure's RGB48
// buffer (a JPEG's straight from the JPEG reader), and the bitmap of its
// EXIF tables.
constexpr size_t kValues = size_t(kWidth) * kHeight * 3;

// The exposure's buffer for an open's pixels.
struct SExposureBuffer {
  uint16_t* values = MP_AllocLargeArray<uint16_t>(kValues);
  SExposureBuffer() = default;
  SExposureBuffer(const SExposureBuffer&) = delete;
  SExposureBuffer& operator=(const SExposureBuffer&) = delete;
  ~SExposureBuffer() { MP_FreeLarge(values); }
};

// The buffer freed outside the timing (it goes when the photo is put
// away, not before it shows); what that took, in milliseconds.
double Free(benchmark::State& state, std::unique_ptr<SExposureBuffer>* buffer) {
  state.PauseTiming();
  QElapsedTimer clock;
  clock.start();
  buffer->reset();
  const double ms = double(clock.nsecsElapsed()) * 1e-6;
  state.ResumeTiming();
  return ms;
}

void Open(benchmark::State& state, bool tiff, bool helper) {
  const QString path = Photo(tiff);
  // A helper at rest, as in a run of opens.
  if (FIBITMAP* warm = LoadImageToFiBitmap(path, nullptr)) FreeImage_Unload(warm);
  double freeing = 0.0;
  for (auto _ : state) {
    auto rgb48 = std::make_unique<SExposureBuffer>();
    SetDecodeRunsHere(!helper);
    const int fif = ImageFileFormat(path);
    SImageHeaderSize header;
    const bool sized = ReadImageHeaderSize(fif, path, &header);
    FIBITMAP* bitmap = LoadImageForExposure(path, nullptr);
    const bool decoded = sized && bitmap && int(FreeImage_GetWidth(bitmap)) == kWidth &&
                         int(FreeImage_GetHeight(bitmap)) == kHeight && rgb48->values &&
                         BitmapToRGB48(bitmap, rgb48->values, true, nullptr);
    if (bitmap) FreeImage_Unload(bitmap);
    FIBITMAP* tables = LoadImageMetadataBitmap(path, nullptr);
    SetDecodeRunsHere(false);
    if (!decoded || !tables) state.SkipWithError("not decoded");
    if (tables) FreeImage_Unload(tables);
    benchmark::DoNotOptimize(rgb48->values);
    freeing += Free(state, &rgb48);
  }
  state.counters["MP/s"] =
      benchmark::Counter(double(kWidth) * kHeight * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["free_ms"] = benchmark::Counter(freeing, benchmark::Counter::kAvgIterations);
}

// The JPEG's pixels alone, as the exposure has them decoded into its buffer.
void JpegPixels(benchmark::State& state, bool helper) {
  const QString path = Photo(false);
  double freeing = 0.0;
  for (auto _ : state) {
    auto rgb48 = std::make_unique<SExposureBuffer>();
    SetDecodeRunsHere(!helper);
    const bool decoded = rgb48->values && DecodeJpegFileToRGB48(path, rgb48->values, kWidth, kHeight, nullptr);
    SetDecodeRunsHere(false);
    if (!decoded) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(rgb48->values);
    freeing += Free(state, &rgb48);
  }
  state.counters["free_ms"] = benchmark::Counter(freeing, benchmark::Counter::kAvgIterations);
}

void BM_JpegInProcess(benchmark::State& state) { Open(state, false, false); }
void BM_JpegThroughHelper(benchmark::State& state) { Open(state, false, true); }
void BM_JpegPixelsInProcess(benchmark::State& state) { JpegPixels(state, false); }
void BM_JpegPixelsThroughHelper(benchmark::State& state) { JpegPixels(state, true); }
void BM_Tiff16InProcess(benchmark::State& state) { Open(state, true, false); }
void BM_Tiff16ThroughHelper(benchmark::State& state) { Open(state, true, true); }

// A small request (a TIFF's header size) to a helper at rest, and with a
// helper started for it.
void Request(benchmark::State& state, bool start) {
  const QString path = Photo(true);
  SImageHeaderSize size;
  ReadImageHeaderSize(FIF_TIFF, path, &size);
  for (auto _ : state) {
    if (start) StopDecodeHelpers();
    if (!ReadImageHeaderSize(FIF_TIFF, path, &size) || size.width != kWidth) state.SkipWithError("no answer");
  }
}
void BM_RequestToAHelperAtRest(benchmark::State& state) { Request(state, false); }
void BM_HelperStartAndRequest(benchmark::State& state) { Request(state, true); }

BENCHMARK(BM_JpegInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegThroughHelper)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegPixelsInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegPixelsThroughHelper)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tiff16InProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tiff16ThroughHelper)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RequestToAHelperAtRest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HelperStartAndRequest)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The engine's threads, which convert a bitmap into the buffer, as in
  // the program.
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StopEngine();
  return 0;
}
