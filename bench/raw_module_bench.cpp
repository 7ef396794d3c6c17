// The RAW Adjust Window's developments on a 24-megapixel RGB48 picture
// (6000 x 4000), all threads:
//  - BM_NeutralPreview: the preview developed with the window's default
//    values (they change nothing: the chain copies the source) beside
//    BM_MemcpyPreview, a memcpy of the same buffer (target: at most 2x);
//  - BM_Thumbnail: one strip thumbnail (at most 160 x 120, resampled from a
//    1500 x 1000 preview) developed with white balance, denoise, exposure
//    and clarity (target: at most 30 ms, so 20 thumbnails fill in under 1 s);
//  - BM_EditedPreview: the full-size preview with the same edit (target: at
//    most 3 s), the development alone; BM_EditedPreviewInView: the same as
//    the window runs it, on its calculation thread while the shown view
//    repaints its progress ring, up to the developed picture shown;
//  - BM_DarktableCli: darktable-cli exporting the same picture (a 16-bit
//    TIFF) to a TIFF with its default processing, when installed. Its
//    modules' settings in an XMP sidecar are binary structures of its own
//    with no documented form, so no edit of ours can be given to it.
// The load average is printed with every run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "image/resample.h"
#include "series/exposure_series.h"
#include "series/raw_adjust_chain.h"
#include "series/raw_value_tables.h"
#include "windows/rawmodule/raw_labels.h"

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;

void Load(benchmark::State& state) {
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
}

CExposureSeries& Series() {
  static CExposureSeries series;
  return series;
}

// The window's default values with a warm white balance, light denoise,
// +1 EV and some clarity, as the group presets would set them.
SRawModuleData::ValueBlock Edited() {
  SRawModuleData d = RawModuleDefaultData();
  using D = SRawModuleData;
  *d.GetFloatValue(D::eWHITEBALANCE_TEMPERATURE) = (8000.0f - 1000.0f) / 13500.0f;
  *d.GetFloatValue(D::eDENOISE_NOISE) = 0.11f;
  *d.GetFloatValue(D::eDENOISE_COLOR) = 0.15f;
  *d.GetFloatValue(D::eEXPOSE_EV) = 0.55f;
  *d.GetFloatValue(D::eDETAIL_CLARITY) = 0.65f;
  return d.Values;
}

void BM_MemcpyPreview(benchmark::State& state) {
  const std::vector<uint16_t>& src = bench::Picture24MP();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(dst.data());
  }
  Load(state);
}

void BM_NeutralPreview(benchmark::State& state) {
  const std::vector<uint16_t>& src = bench::Picture24MP();
  std::vector<uint16_t> dst(src.size());
  const SRawModuleData::ValueBlock neutral = RawModuleDefaultData().Values;
  for (auto _ : state) {
    Series().CalcRAWAdjustOnBuffer(neutral, kW, kH, src.data(), dst.data(), -1, 0.0f, 1.0f, 1.0f);
    benchmark::DoNotOptimize(dst.data());
  }
  if (dst != src) state.SkipWithError("the default values changed the picture");
  Load(state);
}

void BM_Thumbnail(benchmark::State& state) {
  const std::vector<uint16_t>& full = bench::Picture24MP();
  const int pw = 1500, ph = 1000;
  static std::vector<uint16_t> preview = [&] {
    std::vector<uint16_t> p(size_t(pw) * ph * 3);
    MP_MT_zoomPictureRect(float(pw), float(ph), float(pw), float(kW), float(kH), 0, 0, float(kW), float(kH),
                          full.data(), p.data());
    return p;
  }();
  int tw = 0, th = 0;
  CalcThumbnailSize(pw, ph, &tw, &th);
  std::vector<uint16_t> thumb(size_t(tw) * th * 3);
  const SRawModuleData::ValueBlock edit = Edited();
  for (auto _ : state) {
    MP_MT_zoomPictureRect(float(tw), float(th), float(tw), float(pw), float(ph), 0, 0, float(pw), float(ph),
                          preview.data(), thumb.data());
    Series().CalcRAWAdjustOnBuffer(edit, tw, th, thumb.data(), thumb.data(), -1, 0.0f, 1.0f, 1.0f);
    benchmark::DoNotOptimize(thumb.data());
  }
  state.counters["width"] = tw;
  state.counters["height"] = th;
  Load(state);
}

void BM_EditedPreview(benchmark::State& state) {
  const std::vector<uint16_t>& src = bench::Picture24MP();
  std::vector<uint16_t> dst(src.size());
  const SRawModuleData::ValueBlock edit = Edited();
  for (auto _ : state) {
    Series().CalcRAWAdjustOnBuffer(edit, kW, kH, src.data(), dst.data(), -1, 0.0f, 1.0f, 1.0f);
    benchmark::DoNotOptimize(dst.data());
  }
  state.counters["checksum"] = double(bench::Checksum(dst));
  Load(state);
}

// Counts the paint events of a widget.
class CPaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

void BM_EditedPreviewInView(benchmark::State& state) {
  static CExposureSeries series;
  if (series.m_vExposures.empty()) {
    auto* e = new CExposure;  // kept to the end of the program
    e->m_iWidth = kW;
    e->m_iHeight = kH;
    e->m_iPreviewWidth = kW / 4;
    e->m_iPreviewHeight = kH / 4;
    if (!e->AllocateBuffers()) return state.SkipWithError("no memory for the exposure");
    const std::vector<uint16_t>& src = bench::Picture24MP();
    std::memcpy(e->m_pRGB48, src.data(), src.size() * sizeof(uint16_t));
    series.m_vExposures.push_back(e);
    series.m_pMaster = e;
  }
  SRawModuleLabelLinks links;
  links.series = [] { return &series; };
  CRawModuleImage view(nullptr, links);
  view.resize(1200, 800);
  view.show();
  CPaintCounter counter;
  view.installEventFilter(&counter);
  SRawModuleData values = RawModuleDefaultData();
  values.Values = Edited();
  QEventLoop loop;
  QObject::connect(&view, &CRawModuleLabel::SigUpdate, &loop, &QEventLoop::quit);
  for (auto _ : state) {
    view.UpdateImage(true, 0, values);
    if (!links.calculation->pThread) return state.SkipWithError("the development did not start");
    loop.exec();  // the view repaints its ring meanwhile; ends when the picture is shown
  }
  state.counters["repaints"] = benchmark::Counter(double(counter.paints), benchmark::Counter::kAvgIterations);
  Load(state);
}

void BM_DarktableCli(benchmark::State& state) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("darktable-cli"));
  if (program.isEmpty()) {
    state.SkipWithError("darktable-cli is not installed (scripts/setup-bench)");
    return;
  }
  static QTemporaryDir dir;
  const QString in = dir.path() + QStringLiteral("/in.tif");
  if (!QFile::exists(in) && !bench::SaveTiff16(in, bench::Picture24MP().data(), kW, kH)) {
    state.SkipWithError("the input TIFF could not be written");
    return;
  }
  for (auto _ : state) {
    const QString out = dir.path() + QStringLiteral("/out.tif");
    QFile::remove(out);
    QByteArray log;
    const double ms = bench::RunPeerMs(
        program,
        {in, out, QStringLiteral("--core"), QStringLiteral("--configdir"), dir.path() + QStringLiteral("/dt"),
         QStringLiteral("--library"), QStringLiteral(":memory:")},
        &log);
    if (ms < 0.0 || !QFile::exists(out)) {
      state.SkipWithError(("darktable-cli failed: " + log.left(400).toStdString()).c_str());
      return;
    }
    state.SetIterationTime(ms / 1000.0);
  }
  Load(state);
}

}  // namespace

BENCHMARK(BM_MemcpyPreview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NeutralPreview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditedPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_EditedPreviewInView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DarktableCli)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

int main(int argc, char** argv) {
  // The view needs a widget application; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  bench::PrintLoadAverage();
  MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  const bool ran = bench::RunBenchmarks(argc, argv);
  MP_UI_ReleaseEngine();
  return ran ? 0 : 1;
}
