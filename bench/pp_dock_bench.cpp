// From a slider change on the post-processing dock to the new 1-megapixel
// preview painted: the dock writes the value into the chain's record and
// asks for the update, which runs the five-operator chain on the working
// image, renders the result and paints it on a label (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QThread>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"
#include "core/parameters.h"
#include "kit/hdrslider.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"
#include "startup/engine_startup.h"
#include "support/fresh_gui_hosts.h"
#include "support/fresh_tool_hosts.h"

namespace {

std::vector<uint16_t> Picture(int width, int height) {
  std::vector<uint16_t> p(size_t(width) * size_t(height) * 3);
  uint32_t s = 12345;
  for (size_t i = 0; i < p.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    const int x = int((i / 3) % size_t(width));
    p[i] = uint16_t((x * 50000 / width + (s >> 22)) & 0xFFFF);
  }
  return p;
}

void BM_SliderToPreview1MP(benchmark::State& state) {
  const int w = 1224, h = 816;
  const std::vector<uint16_t> src = Picture(w, h);
  std::fflush(stdout);
  // The dock of a program without a main window around it.
  testsupport::CFreshPostProcessingDockHost host;
  testsupport::CFreshPPPanelServices services;
  testsupport::CFreshSRPanelHost srHost;
  HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), host, services,
                                   srHost);
  CPostProcessing pp;
  for (const char* kernel :
       {"MP_calcPixelExposureValue", "MP_calcPixelColorIntensity", "MP_calcPixelGradationLagrange",
        "MP_calcPixelBasicTools", "MP_calcPixelmanualbwpoint"}) {
    const int k = dock.GetOperatorIndex(PPKernelHash(QLatin1String(kernel)));
    if (k < 0) {
      state.SkipWithError("operator not defined");
      return;
    }
    SPPOperator op = dock.m_vOperatorDefinitions[k].op;
    op.vParameters = dock.defaultRows(k);
    pp.m_vOperators.append(op);
  }
  dock.SetPostProcessing(&pp);
  QLabel preview;
  preview.resize(w, h);
  preview.show();
  bool ok = true;
  double chainMs = 0.0, paintMs = 0.0;
  QObject::connect(&dock, &IPostProcessingDock::updateCurrentPostProcessing, [&] {
    if (!pp.m_bChanged) return;
    double t = MP_GetTicks();
    ok = CPostProcessing::AllocImageBuffer(src.data(), w, h, w, h, false) &&
         pp.Process(DockRecipe(dock.RenderValues()), w, h, false).completed();
    chainMs += MP_GetElapsedMs(t);
    t = MP_GetTicks();
    preview.setPixmap(QPixmap::fromImage(CPostProcessing::ImageBufferToPixmap(true, false)));
    preview.repaint();
    paintMs += MP_GetElapsedMs(t);
  });
  HDRSlider* slider = dock.operatorWidgets(dock.GetOperatorIndexOfRow(0)).vpSlider[0];
  int step = 0;
  for (auto _ : state) {
    slider->setSliderValue(slider->minimum() + (++step % 2 ? (slider->maximum() - slider->minimum()) / 3 : 0));
    Q_EMIT slider->valueUpdated();
    if (!ok) state.SkipWithError("chain did not complete");
  }
  // Milliseconds per change spent in the chain and in rendering and painting.
  state.counters["chain_ms"] = benchmark::Counter(chainMs, benchmark::Counter::kAvgIterations);
  state.counters["paint_ms"] = benchmark::Counter(paintMs, benchmark::Counter::kAvgIterations);
  state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
  CPostProcessing::FreeImageBuffers();
}

}  // namespace

BENCHMARK(BM_SliderToPreview1MP)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  return 0;
}
