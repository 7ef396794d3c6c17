// The sequence player playing three 1500x1000 frames at full size, with its
// 10 ms timer and its frame render at most once per 50 ms, in a window of
// 80 % of a 1920x1080 screen (offscreen platform).
// - BM_SequencePlayer1500x1000: two seconds of playback through the real
//   event loop; "renders_per_s" is the frame renders per second of wall
//   time (the cap allows 20), "ticks_per_s" the timer ticks.
// - BM_SequenceFrameRender1500x1000: one frame render (cross-fade of two
//   frames scaled to the view) as the player runs it; "render_ms" is the
//   time one render takes of the 50 ms it may have.
// The load average is printed to standard error.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <memory>

#include "bench_support.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "windows/sequence/sequence_player.h"
#include "runtime/runtime_settings.h"
#include "series/exposure_series.h"
#include "startup/engine_startup.h"

namespace {

constexpr int kW = 1500, kH = 1000, kFrames = 3;

// Three full-size frames of one scene at different brightness.
std::unique_ptr<CExposureSeries> Frames() {
  CRuntimeSettings::Instance()->m_bPreviewMode = false;
  SetExposurePreviewMode(false);
  auto series = std::make_unique<CExposureSeries>();
  for (int k = 0; k < kFrames; ++k) {
    FIBITMAP* bitmap = FreeImage_Allocate(kW, kH, 24);
    for (int y = 0; y < kH; ++y) {
      BYTE* line = FreeImage_GetScanLine(bitmap, y);
      for (int x = 0; x < kW; ++x) {
        line[3 * x + FI_RGBA_RED] = BYTE(40 + 60 * k + (x * 40 / kW));
        line[3 * x + FI_RGBA_GREEN] = BYTE(x * 255 / kW);
        line[3 * x + FI_RGBA_BLUE] = BYTE(((x / 50 + y / 50) % 2) * 120 + y * 100 / kH);
      }
    }
    auto* e = new CExposureBatch;
    const bool ok = e->Load(QStringLiteral("/frames/F%1.jpg").arg(k), bitmap) && e->Prepare(bitmap, -1.0f);
    FreeImage_Unload(bitmap);
    if (!ok) {
      delete e;
      return nullptr;
    }
    series->AppendExposure(e);
  }
  series->UpdateMaster();
  series->m_strName = QStringLiteral("MP_calcPixelHDRaverage");
  series->PrepareExposures(nullptr);
  series->CalculateHDR(true, false);
  return series;
}

// Runs the event loop for `ms`.
void Spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

struct SPlayer {
  std::unique_ptr<CExposureSeries> series = Frames();
  std::unique_ptr<CSequencePlayer> player;
  SPlayer() {
    if (!series) return;
    CExposureSeries* s = series.get();
    player = std::make_unique<CSequencePlayer>(nullptr, [s] { return s; });
    player->show();
    Spin(200);
  }
  // The frame view's size in pixels.
  QSize view() const {
    const QRectF r = player->m_pImageLabel->m_imageRect;
    return r.size().toSize();
  }
};

void BM_SequencePlayer1500x1000(benchmark::State& state) {
  SPlayer p;
  if (!p.player || p.player->frameCount() != kFrames) {
    state.SkipWithError("the three frames could not be built");
    return;
  }
  int ticks = 0;
  QObject::connect(&p.player->m_timer, &QTimer::timeout, [&ticks] { ++ticks; });
  double renders = 0.0, tickCount = 0.0, seconds = 0.0;
  for (auto _ : state) {
    if (!p.player->m_state.bPlaying) p.player->OnPlay();
    p.player->m_iFrameRenders = 0;
    ticks = 0;
    QElapsedTimer clock;
    clock.start();
    Spin(2000);
    seconds = double(clock.nsecsElapsed()) * 1e-9;
    renders = p.player->m_iFrameRenders;
    tickCount = ticks;
    state.SetIterationTime(seconds);
  }
  if (renders == 0) state.SkipWithError("the player rendered no frame");
  state.counters["renders_per_s"] = renders / seconds;
  state.counters["ticks_per_s"] = tickCount / seconds;
  state.counters["view_w"] = p.view().width();
  state.counters["view_h"] = p.view().height();
  bench::PrintLoadAverage();
}

void BM_SequenceFrameRender1500x1000(benchmark::State& state) {
  SPlayer p;
  if (!p.player || p.player->frameCount() != kFrames) {
    state.SkipWithError("the three frames could not be built");
    return;
  }
  // Between the first two frames, cross-faded.
  p.player->OnSequencePosRel(0.25f);
  const int before = p.player->m_iFrameRenders;
  for (auto _ : state) p.player->m_pImageLabel->RenderFrame();
  if (p.player->m_iFrameRenders == before) state.SkipWithError("the player rendered no frame");
  state.counters["view_w"] = p.view().width();
  state.counters["view_h"] = p.view().height();
  bench::PrintLoadAverage();
}

}  // namespace

BENCHMARK(BM_SequencePlayer1500x1000)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_SequenceFrameRender1500x1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  // A 1920x1080 screen: the player takes 80 % of it.
  bench::UseOffscreenFullHdScreen("sequence");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  return 0;
}
