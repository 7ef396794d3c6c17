// The panorama viewer's frame: a 1920 x 1080 view of a 24 MP equirectangular
// picture (6928 x 3464, RGB48), rendered by the viewer (engine renderer into
// its own buffer, then the picture for its label), next to ffmpeg's v360
// filter (equirectangular to flat) with the same yaw, pitch and field of view
// on the same picture. ffmpeg's time per frame is the difference of a run of
// 41 frames and a run of one frame (its start, the file read and the
// conversion cancel), divided by 40; the picture is converted once to the
// planar layout v360 works on, and the loop filter repeats it without
// reading or converting it again. Both use every core. The ratio is
// printed at the end with the machine's load.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "startup/engine_startup.h"
#include "windows/panorama/panorama_view.h"

namespace {

constexpr int kW = 6928, kH = 3464;  // 24.0 MP, 2:1
constexpr int kViewW = 1920, kViewH = 1080;
constexpr float kYaw = 0.5236f, kPitch = 0.1745f, kScale = 1.0f;
double g_oursMs = -1.0, g_peerMs = -1.0;

const std::vector<uint16_t>& Panorama() {
  static const std::vector<uint16_t> image = [] {
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint16_t* p = &v[(size_t(y) * kW + x) * 3];
        p[0] = uint16_t(x * 65535 / (kW - 1));
        p[1] = uint16_t(y * 65535 / (kH - 1));
        p[2] = uint16_t(((x / 64 + y / 64) % 2) ? 50000 + 10000 * std::sin(x * 0.05) : 8000);
      }
    return v;
  }();
  return image;
}

// The view's field of view at a magnification: the renderer spans +-1/f
// across and +-0.5/f up and down at a distance of 0.7.
double HorizontalFovDegrees(float f) { return 2.0 * std::atan(1.0 / (0.7 * f)) * 180.0 / M_PI; }
double VerticalFovDegrees(float f) { return 2.0 * std::atan(0.5 / (0.7 * f)) * 180.0 / M_PI; }

void BM_ViewerFrame(benchmark::State& state) {
  const std::vector<uint16_t>& image = Panorama();
  HDRPanoramaView view(nullptr, [&image](int* w, int* h) -> const uint16_t* {
    *w = kW;
    *h = kH;
    return image.data();
  });
  view.m_iWidth = kViewW;
  view.m_iHeight = kViewH;
  view.m_fFrameTime = 0.0f;  // no motion between frames: every frame is the same view
  view.m_fYaw = kYaw;
  view.m_fPitch = kPitch;
  view.m_fYawSpeed = view.m_fPitchSpeed = 0.0f;
  view.m_fMagnification = view.m_fMagnificationTarget = kScale;
  double ms = 0.0;
  int n = 0;
  for (auto _ : state) {
    view.m_bChanged = true;
    ms += bench::TimeMs([&] { view.calcView(); });
    ++n;
  }
  g_oursMs = ms / n;
  state.counters["ms_per_frame"] = g_oursMs;
}
BENCHMARK(BM_ViewerFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

double RunFfmpeg(const QString& in, int frames) {
  const QString filter =
      QStringLiteral(
          "format=gbrp16le,loop=loop=%1:size=1:start=0,v360=e:flat:yaw=%2:pitch=%3:h_fov=%4:v_fov=%5:w=%6:h=%7")
          .arg(frames - 1)
          .arg(double(kYaw) * 180.0 / M_PI, 0, 'f', 3)
          .arg(double(kPitch) * 180.0 / M_PI, 0, 'f', 3)
          .arg(HorizontalFovDegrees(kScale), 0, 'f', 3)
          .arg(VerticalFovDegrees(kScale), 0, 'f', 3)
          .arg(kViewW)
          .arg(kViewH);
  return bench::RunPeerMs(
      QStringLiteral("ffmpeg"),
      {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
       QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb48le"), QStringLiteral("-s"),
       QStringLiteral("%1x%2").arg(kW).arg(kH), QStringLiteral("-i"), in, QStringLiteral("-vf"), filter,
       QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
}

void BM_FfmpegV360Frame(benchmark::State& state) {
  QTemporaryDir dir;
  const QString in = dir.filePath(QStringLiteral("panorama.raw"));
  {
    std::ofstream f(in.toStdString(), std::ios::binary);
    f.write(reinterpret_cast<const char*>(Panorama().data()), std::streamsize(Panorama().size() * 2));
  }
  if (RunFfmpeg(in, 1) < 0) {
    state.SkipWithError("ffmpeg is not installed or has no v360 filter (scripts/setup-bench)");
    return;
  }
  constexpr int kFrames = 41;
  double ms = 0.0;
  int n = 0;
  for (auto _ : state) {
    const double many = RunFfmpeg(in, kFrames), one = RunFfmpeg(in, 1);
    const double perFrame = (many - one) / (kFrames - 1);
    state.SetIterationTime(perFrame / 1000.0);
    ms += perFrame;
    ++n;
  }
  g_peerMs = ms / n;
  state.counters["ms_per_frame"] = g_peerMs;
}
BENCHMARK(BM_FfmpegV360Frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  std::string load;
  {
    std::ifstream f("/proc/loadavg");
    std::getline(f, load);
  }
  std::fprintf(stderr, "load average: %s, %d threads\n", load.c_str(), QThread::idealThreadCount());
  const bool ran = bench::RunBenchmarks(argc, argv);
  if (g_oursMs > 0.0 && g_peerMs > 0.0)
    std::printf("viewer frame %.2f ms, ffmpeg v360 %.2f ms per frame: ratio %.2f (load average %s)\n", g_oursMs,
                g_peerMs, g_oursMs / g_peerMs, load.c_str());
  StopEngine();
  return ran ? 0 : 1;
}
